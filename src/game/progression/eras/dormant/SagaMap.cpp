/*
 * An era map of three places with its own timers, payload, panel and journey. Init builds the
 * places from the level, restores their timers from the saved collection times and only then has
 * the panel make its rows, which read that data. Update counts down, also with the panel closed,
 * and a collection pays, restarts the timer and saves. A journey fills the path, switches the
 * scene, and finishes in static handlers that do not need this map. ParallaxBackground stands
 * apart and only moves a background with the scrolling.
 */
#include "game/progression/eras/dormant/SagaMap.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTween.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(SagaMapLocationInfoSO);
REGISTER_CLASS(LocationInfo);
REGISTER_CLASS(SagaMapUI);
REGISTER_CLASS(SagaMap);
REGISTER_CLASS(ParallaxBackground);

namespace {

using Bindings::Currency;

constexpr float k_AppearSeconds = 0.3f;
constexpr float k_AppearStep = 0.3f;
constexpr float k_AppearIndexStep = 0.15f;
constexpr float k_PathFillSeconds = 1;
constexpr double k_SecondsBeforeLeaving = 0.5;
// How long ago a place counts as last collected when the save holds no time for it.
constexpr double k_DefaultMinutesSinceCollection = 5;

// The connections of a travel under way.
struct Travel {
    Connection Unloading;
    Connection Unloaded;
    Connection Arrived;
};
// Kept outside the map, because the map can go with the old scene while these connections must
// still be found and cut in EndTravel.
Travel s_Travel;

// Gives zero without a town, so an income worked out at that moment is zero too.
double RewardBase() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    return town ? town->GetMaxZoneProductionValue() : 0;
}

int Era() {
    return TovakSDK::GameLevel->CurrentLevelNumber();
}

} // namespace

void SagaMapLocationInfoSO::Describe(Fields& fields) {
    fields("LocationName", LocationName);
    fields("LocationDescription", LocationDescription);
    fields("LocationSprite", LocationSprite);
    fields("CurrencyProduced", CurrencyProduced);
    fields("UnlockCost", UnlockCost);
    fields("NextUnlockItems", NextUnlockItems);
    fields("YearInText", YearInText);
    fields("YearNameText", YearNameText);
    fields("ProductionMultiplier", ProductionMultiplier);
    fields("ProfitMultiplierText", ProfitMultiplierText);
    fields("ProductionTime", ProductionTime);
    // Init and Update divide by this time to get the share that is done.
    fields.Check(ProductionTime > 0, "ProductionTime", "a time above zero");
}

// A place

void LocationInfo::Describe(Fields& fields) {
    fields.Required("m_LocationImage", m_LocationImage);
    fields.Required("m_NameText", m_NameText);
    fields.Required("m_YearText", m_YearText);
    fields.Required("m_YearNameText", m_YearNameText);
    fields.Required("m_IncomeText", m_IncomeText);
    fields.Required("m_NextItemsParent", m_NextItemsParent);
    fields.Required("m_NextItemTemplate", m_NextItemTemplate);
    fields.Required("m_PlayerMarker", m_PlayerMarker);
    fields.Required("m_CompletedMarker", m_CompletedMarker);
    fields.Required("m_DisabledOverlay", m_DisabledOverlay);
    fields.Required("m_AmountText", m_AmountText);
    fields.Required("m_CoinIcon", m_CoinIcon);
    fields.Required("m_ProgressFill", m_ProgressFill);
    fields.Required("m_CollectButton", m_CollectButton);
    fields.Required("m_PathLine", m_PathLine);
    fields.Required("m_PathFill", m_PathFill);
}

// Amounts below 1000 are shown without decimals, and from 1000 on with two.
std::string LocationInfo::AmountText(double amount) {
    return LargeNumberCalculator::FormatNumber(amount, amount < 1000 ? "{0:0}{1}" : "{0:0.00}{1}");
}

// To be called once for each row: a second call would add the item icons again and connect the
// click twice. The map's data must already exist, because the closing Refresh reads it.
void LocationInfo::Build(Ref<SagaMap> map, int index, const SagaMapLocationInfoSO& config, bool isBeyondEra,
                         bool isPathFilled, bool isLast, float appearDelay) {
    m_Map = map;
    m_Index = index;
    m_LocationImage->SetSprite(config.LocationSprite);
    m_NameText->SetKey(config.LocationName);
    m_YearText->SetText(config.YearInText);
    m_YearNameText->SetKey(config.YearNameText);
    m_IncomeText->SetText(TovakSDK::Localization->GetText("INCOME x") + config.ProfitMultiplierText);
    for (const Ref<Sprite>& sprite : config.NextUnlockItems) {
        const Ref<Image> icon = Instantiate(m_NextItemTemplate, m_NextItemsParent);
        icon->Object().SetActive(true);
        icon->SetSprite(sprite);
    }
    m_DisabledOverlay->SetActive(isBeyondEra);
    m_PathLine->SetActive(!isLast);
    m_PathFill->SetFillAmount(isPathFilled ? 1 : 0);
    m_CoinIcon->SetActive(false);
    m_CollectButton->OnClick.Connect(this, &LocationInfo::OnCollectClicked);

    const Ref<GameObject> self = Object();
    // Starts at nothing and grows to full size after its delay, so the row stays invisible until
    // its turn.
    self->SetLocalScale(Vec3(0));
    Tween::Scale(self, 1, k_AppearSeconds).Delay(appearDelay).Ease(Ease::OutBack);
    Refresh();
}

// Copies the map's data for this index to the widgets. It runs each frame while the panel is open,
// so it must stay cheap and must not repeat one-time effects.
void LocationInfo::Refresh() {
    const SagaMap::LocationInfoData& data = m_Map->Locations().at(static_cast<std::size_t>(m_Index));
    m_PlayerMarker->SetActive(data.IsPlayerInLocation);
    m_CompletedMarker->SetActive(data.IsUnlocked && !data.IsPlayerInLocation);
    m_ProgressFill->SetFillAmount(data.CurrentPercentage);
    m_AmountText->SetText(AmountText(data.CurrentCollectedValue));
    const bool hasAmount = data.CurrentCollectedValue > 0;
    // Acts only when the amount changes between none and some. Without the remembered state the
    // punch would start anew with each refresh.
    if (hasAmount && !m_IsCoinShown) {
        m_CoinIcon->SetActive(true);
        Tween::PunchScale(m_CoinIcon, Vec3(0.1f), 0.3f, 6, 0);
    } else if (!hasAmount && m_IsCoinShown) {
        m_CoinIcon->SetActive(false);
    }
    m_IsCoinShown = hasAmount;
    m_CollectButton->SetInteractable(data.CurrentPercentage > 0 && !data.IsPlayerInLocation);
}

void LocationInfo::FillPath(float seconds, Action onComplete) {
    UiTween::Fill(m_PathFill, 1, seconds).OnComplete(std::move(onComplete));
}

void LocationInfo::HideCollectButton() {
    m_CollectButton->Object().SetActive(false);
}

void LocationInfo::OnCollectClicked() {
    m_Map->CollectLocation(m_Index);
}

// The panel

void SagaMapUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Content", m_Content);
    fields.Required("m_LocationTemplate", m_LocationTemplate);
    fields.Required("m_TimeTravelButton", m_TimeTravelButton);
    fields.Required("m_CollectAllButton", m_CollectAllButton);
    fields.Required("m_CollectCanvasTarget", m_CollectCanvasTarget);
    // These go through the map and not straight to the panel, because SagaMap::Show works out the
    // amounts before the panel appears. The lambdas read m_Map when they are called, so Build may
    // set it after this.
    fields.Method("Show", [this] { m_Map->Show(); });
    fields.Method("Hide", [this] { m_Map->Hide(); });
    fields.Method("CollectAll", [this] { m_Map->CollectAll(); });
    fields.Method("CollectCanvas", [this] { m_Map->CollectCanvas(); });
    fields.Method("TimeTravel", [this] { m_Map->TimeTravel(); });
}

void SagaMapUI::Build(Ref<SagaMap> map) {
    m_Map = map;
    const int count = static_cast<int>(map->Locations().size());
    const int era = Era();
    // Sized in advance, since the rows are made from the back and each is stored at its own index.
    m_Locations.assign(static_cast<std::size_t>(count), nullptr);
    // Made from the last to the first, each appearing a little after the one made before it.
    for (int index = count - 1; index >= 0; --index) {
        const Ref<LocationInfo> location = Instantiate(m_LocationTemplate, m_Content);
        location->Object().SetActive(true);
        location->Object().SetName(Format("Location{0}", index));
        // With three places, index 2 waits 0.6 - 0.3 = 0.3 seconds, index 1 waits 0.45 and index 0
        // waits 0.6.
        const float delay =
            static_cast<float>(count - 1) * k_AppearStep - static_cast<float>(index) * k_AppearIndexStep;
        // Places are counted from 0 and eras from 1. In era 2, index 0 has its path filled, index
        // 1 is where the era stands, and index 2 is covered as beyond it.
        location->Build(map, index, map->Config(index), index + 1 > era, index + 1 < era, index == count - 1, delay);
        m_Locations[static_cast<std::size_t>(index)] = location;
    }
}

// Gives null for an index out of range and before Build has run, so callers must check the result.
Ref<LocationInfo> SagaMapUI::Location(int index) const {
    return index >= 0 && index < static_cast<int>(m_Locations.size()) ? m_Locations[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

void SagaMapUI::Show() {
    m_Canvas->SetEnabled(true);
    Refresh();
}

void SagaMapUI::Hide() {
    m_Canvas->SetEnabled(false);
}

bool SagaMapUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void SagaMapUI::Refresh() {
    for (const Ref<LocationInfo>& location : m_Locations)
        if (location)
            location->Refresh();
    // The button for all places is live as soon as one of them can be collected.
    m_CollectAllButton->SetInteractable(
        std::ranges::any_of(m_Map->Locations(), [](const auto& data) { return data.CanCollect(); }));
}

void SagaMapUI::SetTimeTravelInteractable(bool isInteractable) {
    m_TimeTravelButton->SetInteractable(isInteractable);
}

void SagaMapUI::HideCollectButtons() {
    for (const Ref<LocationInfo>& location : m_Locations)
        if (location)
            location->HideCollectButton();
}

// The map

void SagaMap::Payload::Describe(Fields& fields) {
    fields("IsFirstCollection", IsFirstCollection);
    fields("LastCollectTimes", LastCollectTimes);
}

void SagaMap::Describe(Fields& fields) {
    fields("m_ProgressText", m_ProgressText);
    fields("m_FirstCollectProductionTime", m_FirstCollectProductionTime);
    fields.Required("m_LocationConfigs", m_LocationConfigs);
    // The loops over the places run to k_LocationCount and take a config for each index, so the
    // count must match exactly.
    fields.Check(m_LocationConfigs.size() == k_LocationCount, "m_LocationConfigs", "three places");
    fields.Required("m_SagaMapUI", m_SagaMapUI);
}

Ref<SagaMap> SagaMap::Current() {
    // Inactive objects are included, so a map that is switched off is found as well.
    return Scenes::Get().FindFirst<SagaMap>(Inactive::Include);
}

void SagaMap::Start() {
    // Init may already have been called from elsewhere; a second run would add the listeners and
    // build the rows again.
    if (!m_IsInitialized)
        Init();
}

void SagaMap::OnDestroy() {
    // The game data may be gone before this object at shutdown. The states must be the same three
    // that Init listens to.
    if (TovakSDK::GameData)
        for (const GameStates state : {GameStates::FirstMilestoneAchievedOnZone1, GameStates::ExitReachedOnZone5,
                                       GameStates::UnlockedMedicalLine})
            TovakSDK::GameData->RemoveGameStateUpdateListener(state, this);
}

void SagaMap::Init() {
    m_IsInitialized = true;
    for (const GameStates state :
         {GameStates::FirstMilestoneAchievedOnZone1, GameStates::ExitReachedOnZone5, GameStates::UnlockedMedicalLine})
        TovakSDK::GameData->AddGameStateUpdateListener(state, this);

    const DateTime fiveMinutesAgo = DateTime::Now() - TimeSpan::FromMinutes(k_DefaultMinutesSinceCollection);
    m_CurrentPayload = TovakSDK::DB->GetPayload(
        DB_KEY, Payload{.LastCollectTimes = std::vector<DateTime>(k_LocationCount, fiveMinutesAgo)});
    // A record with fewer times than places counts the missing ones from the default.
    m_CurrentPayload.LastCollectTimes.resize(k_LocationCount, fiveMinutesAgo);
    // Must come before the loop below, which needs to know which places are unlocked, and before
    // the panel's Build.
    BuildLocations();

    const DateTime now = DateTime::Now();
    for (int index = 0; index < k_LocationCount; ++index) {
        LocationInfoData& data = m_CurrentInfoData[static_cast<std::size_t>(index)];
        const float productionTime = Config(index).ProductionTime;
        if (data.IsUnlocked) {
            const double elapsed =
                (now - m_CurrentPayload.LastCollectTimes[static_cast<std::size_t>(index)]).TotalSeconds();
            // Only the time is restored for a finished place. Its amount is filled in by Show,
            // which measures the town at that moment.
            if (elapsed >= productionTime) {
                data.CurrentPercentage = 1;
                data.RemainingTime = 0;
            } else {
                // With a production time of 600 seconds and 150 elapsed, 450 remain and the share
                // is 1 - 450 / 600 = 0.25.
                data.RemainingTime = productionTime - static_cast<float>(elapsed);
                data.CurrentPercentage = 1 - data.RemainingTime / productionTime;
                data.CurrentCollectedValue = 0;
            }
        } else {
            // A locked place waits at the start of a full cycle.
            data.RemainingTime = productionTime;
            data.CurrentPercentage = 0;
        }
    }

    m_SagaMapUI->Build(this);
    Log::Info("Current Level: {0}", Era());
    if (m_ProgressText) {
        if (Era() == 2)
            m_ProgressText->SetKey("MAX all rail zones to unlock next era");
        else if (Era() == 1)
            m_ProgressText->SetKey("Upgrade Luxury Line to Lvl 65 to unlock next era");
    }
    UpdateTimeTravelButton();
}

// Derives the places from the level and not from the save. In era 1 the player stands in the first
// place and the second can be unlocked; in era 2 both are unlocked and the player stands in the
// second.
void SagaMap::BuildLocations() {
    m_CurrentInfoData.assign(k_LocationCount, {});
    m_CurrentInfoData[0] = {.IsUnlocked = true, .IsPlayerInLocation = true};
    m_CurrentInfoData[1] = {.IsUnlockable = true};
    if (Era() == 2) {
        m_CurrentInfoData[0].IsPlayerInLocation = false;
        // Replaces the whole record, which also returns IsUnlockable to its default.
        m_CurrentInfoData[1] = {.IsUnlocked = true, .IsPlayerInLocation = true};
    }
}

void SagaMap::UpdateTimeTravelButton() {
    // Travel is offered only from the first era, once the exit on zone 5 has been reached, and not
    // while a journey is under way.
    m_SagaMapUI->SetTimeTravelInteractable(!m_IsTravelling && Era() <= 1 &&
                                           TovakSDK::GameData->IsGameStateActive(GameStates::ExitReachedOnZone5));
}

void SagaMap::OnGameStateUpdate(GameStates state) {
    if (state == GameStates::ExitReachedOnZone5)
        UpdateTimeTravelButton();
}

void SagaMap::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_CurrentPayload);
}

// Runs whether or not the panel is open, so incomes ripen in the background. The panel is
// refreshed only while it can be seen.
void SagaMap::Update() {
    if (!m_IsInitialized)
        return;
    const double coins = TovakSDK::Currency->GetCurrencyCount(Currency::Coin);
    const float step = Time::Delta();
    for (int index = 0; index < k_LocationCount; ++index) {
        LocationInfoData& data = m_CurrentInfoData[static_cast<std::size_t>(index)];
        const SagaMapLocationInfoSO& config = Config(index);
        if (data.IsUnlockable)
            data.HasCurrencyToUnlock = coins >= config.UnlockCost;
        if (!data.CanCountDown())
            continue;
        data.RemainingTime -= step;
        // The last step can take the remaining time below zero, which would push the share above
        // 1. With 60 seconds in all and 45 left it is 0.25.
        data.CurrentPercentage = std::clamp(1 - data.RemainingTime / config.ProductionTime, 0.f, 1.f);
        if (data.RemainingTime > 0)
            continue;
        data.RemainingTime = 0;
        // Measured when the timer runs out: a best zone production of 2000 and a multiplier of 2
        // give 4000. Show measures it again, so an income left waiting follows the growth of the
        // town.
        data.CurrentCollectedValue = RewardBase() * config.ProductionMultiplier;
        data.CurrentPercentage = 1;
        // Saved on the change only, and not with each timer that ends.
        if (m_CurrentPayload.IsFirstCollection) {
            m_CurrentPayload.IsFirstCollection = false;
            Save();
        }
    }
    if (m_SagaMapUI->IsOpen())
        m_SagaMapUI->Refresh();
}

void SagaMap::Show() {
    const bool isFirst = !TovakSDK::GameData->IsGameStateActive(GameStates::FirstSagaMapCollected);
    // Until something has been collected from a place, opening the map fills the first place's
    // timer, so that a new player finds it ready.
    if (isFirst) {
        m_CurrentInfoData[0].RemainingTime = 0;
        m_CurrentInfoData[0].CurrentPercentage = 1;
    }
    for (int index = 0; index < k_LocationCount; ++index) {
        LocationInfoData& data = m_CurrentInfoData[static_cast<std::size_t>(index)];
        // Places still counting keep their amount. For the others the very first collection is a
        // fixed sum, and later ones are measured from the town now loaded.
        if (!data.CanCountDown())
            data.CurrentCollectedValue =
                isFirst ? k_FirstCollectionAmount : RewardBase() * Config(index).ProductionMultiplier;
    }
    m_SagaMapUI->Show();
}

void SagaMap::Hide() {
    m_SagaMapUI->Hide();
}

// Clears the amount, so callers must pay it out first. It changes the payload in memory only, and
// callers save afterwards, which lets CollectAll write once for all places.
void SagaMap::RestartTimer(int index) {
    LocationInfoData& data = m_CurrentInfoData[static_cast<std::size_t>(index)];
    data.RemainingTime = Config(index).ProductionTime;
    m_CurrentPayload.LastCollectTimes[static_cast<std::size_t>(index)] = DateTime::Now();
    data.CurrentCollectedValue = 0;
    data.CurrentPercentage = 0;
}

void SagaMap::CollectLocation(int index) {
    LocationInfoData& data = m_CurrentInfoData.at(static_cast<std::size_t>(index));
    // The place where the player stands pays nothing, and the others pay only when their cycle is
    // full.
    if (data.IsPlayerInLocation || data.CurrentPercentage < 1)
        return;
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstSagaMapCollected);
    m_WasFirstSagaMapCollected = true;
    m_WasLocationCurrencyCollected = true;
    const Ref<LocationInfo> location = m_SagaMapUI->Location(index);
    // The amount is read here, before RestartTimer sets it to zero. Without a row for the index
    // the flight is given an empty source.
    TovakSDK::UIMenu->FlyToTopPanel(Currency::Coin, location ? location->Object() : Ref<GameObject>(),
                                    CollectionData::InTenths(data.CurrentCollectedValue));
    RestartTimer(index);
    Save();
    m_SagaMapUI->Refresh();
}

void SagaMap::CollectAll() {
    m_SagaMapUI->HideCollectButtons();
    for (int index = 0; index < k_LocationCount; ++index) {
        const LocationInfoData& data = m_CurrentInfoData[static_cast<std::size_t>(index)];
        if (!data.IsPassiveIncomeActive())
            continue;
        // Credited directly, without coins flying, and before the restart clears the amount.
        TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, data.CurrentCollectedValue);
        RestartTimer(index);
    }
    m_CurrentPayload.IsFirstCollection = false;
    Save();
    m_SagaMapUI->Refresh();
}

// Pays a fixed amount that belongs to no place, so no timer restarts and nothing is saved here.
void SagaMap::CollectCanvas() {
    m_WasCurrencyCollected = true;
    TovakSDK::UIMenu->FlyToTopPanel(Currency::Coin, m_SagaMapUI->CollectCanvasTarget(),
                                    CollectionData::InTenths(k_CollectCanvasAmount));
}

// The old town is left inside the scene switch, as the game's map does it: until the new scene has been built the
// player is wholly in the old era.
void SagaMap::TimeTravel() {
    if (m_IsTravelling)
        return;
    m_IsTravelling = true;
    TransactionEvent::Raise(Transaction::Type::CityUpgraded, Transaction::Data::CityUpgraded{});
    m_SagaMapUI->SetTimeTravelInteractable(false);
    // Era 1 gives index 0. The clamp keeps a level beyond the places on the last one: era 4 would
    // give 3, and becomes 2.
    const int current = std::clamp(Era() - 1, 0, k_LocationCount - 1);
    const Ref<LocationInfo> here = m_SagaMapUI->Location(current);
    // Captures by value, because it runs when the path has filled, long after this method has
    // returned.
    const auto leave = [this, current] {
        // Moves the player's marker in memory only; the saved era changes later, in LeaveEra. From
        // the last place there is no next record to move to.
        if (current + 1 < k_LocationCount) {
            LocationInfoData& next = m_CurrentInfoData[static_cast<std::size_t>(current) + 1];
            next.IsUnlocked = true;
            next.IsUnlockable = false;
            next.IsPlayerInLocation = true;
            m_CurrentInfoData[static_cast<std::size_t>(current)].IsPlayerInLocation = false;
        }
        After(k_SecondsBeforeLeaving, [this] {
            Hide();
            // Coins still in flight are credited to the old era here, so that none arrive after
            // WipeEra has set the wallet to zero.
            TovakSDK::Currency->SettleFlights();
            // The connections are tied to the DBManager and not to this map, because the map may
            // be destroyed in the switch and its connections with it. For the same reason the
            // handlers are static and capture nothing.
            const Ref<DBManager> survivor = TovakSDK::DB;
            s_Travel.Unloading = Scenes::Get().OnUnloading.Connect(survivor, [] { LeaveEra(); });
            s_Travel.Unloaded = Scenes::Get().OnUnloaded.Connect(survivor, [] { WipeEra(); });
            s_Travel.Arrived = TovakSDK::ScreenManager->OnAfterSwitchScene.Connect(survivor, [] { EndTravel(); });
            // The level still has its old number when the argument is worked out: from era 1 this
            // asks for scene 2.
            TovakSDK::ScreenManager->SwitchScene(Era() + 1, false);
        });
    };
    // Without a row there is no path to fill and no callback to wait for, so the departure starts
    // directly.
    if (here)
        here->FillPath(k_PathFillSeconds, {this, leave});
    else
        leave();
}

void SagaMap::LeaveEra() {
    // Must come before the level is completed, or the new era could be saved next to the old
    // town's data.
    TovakSDK::DB->SuspendCommits();
    TovakSDK::GameLevel->CompleteLevel();
}

void SagaMap::WipeEra() {
    Tween::KillAll();
    TovakSDK::DB->DeleteDB();
    TovakSDK::GameData->ClearGameStates();
    // Missions may be absent, and the rest of the wipe does not depend on them.
    if (TovakSDK::Missions) {
        TovakSDK::Missions->ClearDB();
        TovakSDK::Missions->HideIngressUI();
    }
    TovakSDK::Currency->SetCurrencyCount(Currency::Coin, 0);
    // Last, so that the level, the wipe and the empty wallet are committed as one change.
    TovakSDK::DB->ResumeCommits();
}

void SagaMap::EndTravel() {
    Scenes::Get().OnUnloading.Disconnect(s_Travel.Unloading);
    Scenes::Get().OnUnloaded.Disconnect(s_Travel.Unloaded);
    // The screen manager can be missing here, so it is checked before its connection is cut.
    if (TovakSDK::ScreenManager)
        TovakSDK::ScreenManager->OnAfterSwitchScene.Disconnect(s_Travel.Arrived);
    // Drops the old connections, so the next journey starts from an empty record.
    s_Travel = {};
}

// The parallax background

void ParallaxBackground::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Required("background", background);
    fields("parallaxFactor", parallaxFactor);
    fields("followScrollExactly", followScrollExactly);
    fields("smoothSpeed", smoothSpeed);
    fields.Method<bool>("ToggleFollowScroll", [this](bool follow) { ToggleFollowScroll(follow); });
}

void ParallaxBackground::Start() {
    m_InitialPosition = background->AnchoredPosition();
    // Measured once at the start: content of 3000 in a viewport of 1200 leaves 1800 to scroll. A
    // later change in the content's height is not taken up.
    m_ScrollableHeight = scrollRect->Content().Height() - scrollRect->Viewport().Height();
}

// Runs after the frame's updates, so it works from the scroll position they have left.
void ParallaxBackground::LateUpdate() {
    if (followScrollExactly) {
        background->SetAnchoredPosition({m_InitialPosition.x, scrollRect->Content().AnchoredPosition().y});
        return;
    }
    // Halfway through 1800 units with a factor of 0.2, the target lies 0.5 * 1800 * 0.2 = 180
    // above the initial position.
    const Vec2 target{m_InitialPosition.x, m_InitialPosition.y + scrollRect->VerticalNormalizedPosition() *
                                                                     m_ScrollableHeight * parallaxFactor};
    // The part of the remaining gap closed in this frame: 0.02 seconds at a speed of 5 closes a
    // tenth. The upper limit keeps a long frame from carrying the background past its target.
    const float share = std::clamp(Time::Delta() * smoothSpeed, 0.f, 1.f);
    const Vec2 from = background->AnchoredPosition();
    background->SetAnchoredPosition(from + (target - from) * share);
}

} // namespace Tovak
