/*
 * Connects one zone to the panel of the chosen type. OnSelect builds a config from the zone's
 * panel user, shows the panel and starts a timer, and each refresh builds a new config until the
 * panel closes. Zone upgrades and finished harvests refresh an open panel as well. When the zone
 * is a resource field, the rig also grows the crops with the remaining time, and an action that
 * ends with no time left fills the stations' stocks and sets the field going again.
 */
#include "game/dev/ClassicPanelRig.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/resources/dormant/ResourceFieldZone.h"
#include "game/production/resources/dormant/TownResourceStation.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/dormant/ClassicPanelConfigs.h"

namespace Tovak {

REGISTER_CLASS(ClassicPanelRig);

namespace {

constexpr float k_SeedlingScale = 0.15f;

} // namespace

void ClassicPanelRig::Describe(Fields& fields) {
    fields.Required("m_Zone", m_Zone);
    fields("m_PanelType", m_PanelType);
    fields("m_SelectsZone", m_SelectsZone);
    fields("m_BuildsZone", m_BuildsZone);
    fields("m_Crops", m_Crops);
    fields("m_HarvestSize", m_HarvestSize);
    fields("m_Status", m_Status);
}

void ClassicPanelRig::Start() {
    // Zones open only in a town whose first line stands.
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstRailLineStationBuilt);
    if (m_BuildsZone) {
        m_Zone->Build();
        m_Zone->Initialize();
    }
    // Null for a zone of another kind, which still gets its panel but no growth and no harvest.
    m_Field = m_Zone.As<ResourceFieldZone>();
    if (m_Field)
        m_Field->SetupActionTime();
    m_Zone->ZoneUpgradeHandler->OnUpgrade.Connect(this, [this](const ZoneUpgradeInfo&) {
        // Shows the new levels and costs at once, without waiting for the timer.
        if (m_IsOpen)
            Refresh();
    });
    ShowStatus();
}

float ClassicPanelRig::Growth() const {
    // With 100 seconds in all and 25 remaining, growth is 0.75. A field with no action time counts
    // as fully grown, which also avoids a division by zero. The caller must have checked m_Field.
    const float whole = m_Field->ActionTimeInSeconds();
    return whole > 0 ? std::clamp(1 - m_Field->RemainingTime() / whole, 0.0f, 1.0f) : 1.0f;
}

void ClassicPanelRig::Update() {
    if (!m_Field)
        return;
    // Maps growth onto the range from the seedling's scale to full height: 0 gives 0.15, 0.5 gives
    // 0.575 and 1 gives 1. Only the height changes.
    const float scale = k_SeedlingScale + (1 - k_SeedlingScale) * Growth();
    for (const Ref<GameObject>& crop : m_Crops)
        crop->SetLocalScale(Vec3(1, scale, 1));
}

// The panel

std::unique_ptr<IPanelConfig> ClassicPanelRig::MakeConfig() {
    // Everything is read afresh on each call, so a config is a snapshot, and values that change
    // while the panel is open reach it through Refresh.
    const Ref<StationZoneSingularPanelUIUser> user = m_Zone->PanelUIUser();
    std::vector<UpgradePropertyUIConfig> rows;
    for (const UpgradeProperty property : user->UpgradeProperties()) {
        // The row callbacks hold this handle and call the zone directly, without passing through
        // the rig.
        const Ref<IStationZone> zone = m_Zone;
        rows.push_back({.UpgradeProperty = property,
                        .Title = user->GetTileFor(property),
                        .Icon = user->GetIconFor(property),
                        .SubTitle = TovakSDK::Localization->GetText(user->ZoneSO()->GetDescriptionFor(property)),
                        .Level = user->GetLevelFor(property),
                        .MaxLevel = user->GetMaxLevelFor(property),
                        .Income = user->GetValueFor(property),
                        .Cost = user->GetCostFor(property),
                        .NextLevelIncome = m_Zone->ZoneUpgradeHandler->NextValueForProperty(property),
                        .ValueFormatter = user->GetValueFormatterFor(property),
                        .ValueIcon = user->GetValueIconFor(property),
                        .OnUpgrade = {zone, [zone](UpgradeProperty p) { zone->OnUpgradeClicked(p); }},
                        .OnUpgradeHeld = {zone, [zone](UpgradeProperty p) { zone->OnUpgradeHeld(p); }},
                        .OnUpgradeReleased = {zone, [zone](UpgradeProperty p) { zone->OnUpgradeReleased(p); }},
                        .Multipliers = user->GetMultipliersFor(property)});
    }
    const Action close{this, &ClassicPanelRig::OnClosePanel};
    const float remaining = m_Field ? m_Field->RemainingTime() : 0;
    const Action start{this, [this] {
                           if (m_Field)
                               m_Field->OnActionStart();
                       }};
    const Action end{this, &ClassicPanelRig::OnActionEnd};

    switch (m_PanelType) {
    case UIPanelType::UpgradePanelWithAction: {
        auto config = std::make_unique<UpgradePanelWithActionUIConfig>();
        config->Title = user->ZoneTitle();
        config->OnClosePanel = close;
        config->UpgradePropertyUIConfigs = std::move(rows);
        config->GrowthRemainingTimeInSeconds = remaining;
        config->OnActionStart = start;
        config->OnActionEnd = end;
        return config;
    }
    // This type gets the title and the action but none of the upgrade rows.
    case UIPanelType::UpgradePanelWithActionSingular: {
        auto config = std::make_unique<UpgradePanelWithActionUISingularConfig>();
        config->Title = user->ZoneTitle();
        config->OnClosePanel = close;
        config->GrowthRemainingTimeInSeconds = remaining;
        config->OnActionStart = start;
        config->OnActionEnd = end;
        return config;
    }
    // Any other type gets the plain upgrade panel: an icon and the rows, with no action or
    // remaining time.
    default: {
        auto config = std::make_unique<UpgradePanelUIConfig>();
        config->Title = user->ZoneTitle();
        config->Icon = user->ZoneIcon();
        config->OnClosePanel = close;
        config->UpgradePropertyUIConfigs = std::move(rows);
        return config;
    }
    }
}

void ClassicPanelRig::OnSelect(Action onSelectionDone) {
    m_OnSelectionDone = std::move(onSelectionDone);
    // When the zone is selected too, it is given the job of ending the selection; otherwise
    // OnClosePanel does that itself. Both take the callback out before running it, so it runs at
    // most once.
    if (m_SelectsZone)
        m_Zone->OnSelect({this, [this] {
                              if (Action done = std::exchange(m_OnSelectionDone, {}))
                                  done();
                          }});
    m_IsOpen = true;
    TovakSDK::UIPanel->BuildAndShowPanel(m_PanelType, *MakeConfig());
    // Selecting again while the panel is open must not leave the earlier timer running beside the
    // new one.
    m_Refresh.Stop();
    m_Refresh = Every(k_RefreshSeconds, k_RefreshSeconds, [this] { Refresh(); });
}

void ClassicPanelRig::Refresh() {
    TovakSDK::UIPanel->UpdatePanel(m_PanelType, *MakeConfig());
}

// The panel hides itself before it calls, and the zone's own deselection hides it again; the second call is not heard.
void ClassicPanelRig::OnClosePanel() {
    if (!std::exchange(m_IsOpen, false))
        return;
    m_Refresh.Stop();
    // A selected zone is told of the closing and ends the selection through the callback it got in
    // OnSelect.
    if (m_SelectsZone)
        m_Zone->OnPanelClose();
    else if (Action done = std::exchange(m_OnSelectionDone, {}))
        done();
}

void ClassicPanelRig::ForceDeselect() {
    // Cleared first, so that if hiding the panel calls OnClosePanel, that call returns at once.
    const bool wasOpen = std::exchange(m_IsOpen, false);
    m_Refresh.Stop();
    // Dropped before the zone is deselected, so a forced deselection does not report the selection
    // as done, even if the zone runs the callback it was given.
    m_OnSelectionDone = {};
    if (m_SelectsZone)
        m_Zone->ForceDeselect();
    // The panel is left to the zone only when the zone was selected and its own panel type is the
    // one shown here. In the other cases the rig has to hide it.
    if (wasOpen && (!m_SelectsZone || m_Zone->GetUIPanelType() != m_PanelType))
        TovakSDK::UIPanel->HidePanel(m_PanelType);
}

// The harvest

void ClassicPanelRig::OnActionEnd() {
    if (!m_Field)
        return;
    m_Field->OnActionEnd();
    // An action that ends while time remains yields no harvest, and the field is not restarted.
    if (m_Field->RemainingTime() > 0)
        return;
    Harvest();
    // Each kind of field has its own call for going on after a harvest. It comes after Harvest and
    // before the refresh, so the panel shows the time as it stands after the restart.
    if (const auto town = m_Field.As<TownResourceZone>())
        town->StartAction();
    else if (const auto train = m_Field.As<TrainResourceZone>())
        train->CollectionCompleted();
    if (m_IsOpen)
        Refresh();
}

void ClassicPanelRig::Harvest() {
    ++m_Harvests;
    LevelPool& pool = *GameManager::Instance()->GetManager<LevelPool>();
    for (const Ref<IStation>& station : m_Field->Stations()) {
        // Stations that are not wheat fields, or have no stock, are passed over.
        const auto field = station.As<TownWheatFieldStation>();
        if (!field || !field->Stock())
            continue;
        // The limit holds for each station, and the stock is checked before each spawn, so no item
        // is spawned for a stock already full. With a harvest size of 6 and room for 4, four items
        // are added.
        for (int i = 0; i < m_HarvestSize && !field->Stock()->IsStockFull(); ++i)
            field->Stock()->AddItemWithJump(pool.Spawn(field->ItemToGrow(), field->Object().Position()));
    }
    ShowStatus();
}

void ClassicPanelRig::ShowStatus() const {
    if (!m_Status || !m_Field)
        return;
    // Added up from the stocks at each call instead of being kept as a count, so items taken away
    // since the last harvest are no longer included.
    int stacked = 0;
    for (const Ref<IStation>& station : m_Field->Stations())
        if (const auto field = station.As<TownWheatFieldStation>(); field && field->Stock())
            stacked += field->Stock()->OccupiedCapacity();
    m_Status->SetText(TovakSDK::Localization->GetText(m_Zone->PanelUIUser()->ZoneSO()->ZoneTitle) + "   " +
                      TovakSDK::Localization->GetTextFormat("Harvests {0}   Stacked {1}", m_Harvests, stacked));
}

} // namespace Tovak
