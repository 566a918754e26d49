/*
 * Lists the offers that are still for sale, sells them and remembers what was bought. Initialize
 * loads the bought keys and calls Rebuild, which adds the rows that are missing. Coin updates go
 * through UpdateEntries, which sets the buy buttons and announces when buying becomes possible or
 * stops being so. A tapped row signals OnBuyButtonClicked, which records the key, applies the
 * upgrade, drops the row, takes the coins and saves.
 */
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/ui/UIEffects.h"

namespace Tovak {

REGISTER_CLASS(IBSecondaryUpgradePanelUI);

namespace {

constexpr double k_HighlightDelaySeconds = 0.3;

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

void Play(Bindings::Sounds sound) {
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(sound);
}

void Acknowledge(Bindings::Sounds sound) {
    Play(sound);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

} // namespace

void IBSecondaryUpgradePanelUI::Payload::Describe(Fields& fields) {
    fields("BoughtUpgradeKeys", BoughtUpgradeKeys);
}

void IBSecondaryUpgradePanelUI::Describe(Fields& fields) {
    fields.Required("m_EntryTemplate", m_EntryTemplate);
    fields("m_RowPitch", m_RowPitch);
    fields.Required("m_PanelParent", m_PanelParent);
    fields("m_CloseButton", m_CloseButton);
    fields.Required("m_ScrollView", m_ScrollView);
    fields.Required("m_ContentParent", m_ContentParent);
    fields("m_AllUpgradesCompleted", m_AllUpgradesCompleted);
    fields("m_UpgradeHeaderTM", m_UpgradeHeaderTM);
    fields.Method("Hide", [this] { Hide(); });
}

void IBSecondaryUpgradePanelUI::OnEnable() {
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    TovakSDK::Events->AddListener(this, {TovakEvent::Localization::LanguageChanged});
}

void IBSecondaryUpgradePanelUI::OnDisable() {
    // When the panel is disabled during shutdown, these services may be gone already.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

// The rows

void IBSecondaryUpgradePanelUI::Initialize(Ref<IBUpgradeManager> upgradeManager) {
    m_IBUPgradeManager = upgradeManager;
    m_SecondaryUpgradeListSO = upgradeManager->IBSecondaryUpgradeListSO();
    // This has to be loaded before Rebuild, because IsOnOffer leaves out the offers whose keys are
    // in it. Without it, bought offers would be listed again.
    m_CurrentPayload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    if (m_UpgradeHeaderTM)
        m_UpgradeHeaderTM->SetKey("UPGRADES");
    Rebuild();
}

// Can be called again, for instance once another service is active: existing rows are kept, and
// only offers without one get a new row.
void IBSecondaryUpgradePanelUI::Rebuild() {
    for (const IBSecondaryUpgradeEntry& entry : m_SecondaryUpgradeListSO->SortedSecondaryUpgradeEntries())
        if (IsOnOffer(entry) && !m_UIEntriesDict.Contains(entry.UniqueKey()))
            AddRow(entry);

    // New rows are appended, so a cheap offer that joins late would stand behind dearer ones.
    // Sorting by EntryIndex and then moving each row to the end in turn leaves them all cheapest
    // first.
    std::ranges::sort(m_UIEntriesSet, {}, [](const auto& row) { return row->EntryIndex(); });
    for (const Ref<IBSecondaryUpgradeEntryUI>& row : m_UIEntriesSet)
        row->Object().SetAsLastSibling();
    FitContent();
    UpdateEntries(Coins());
}

// As tall as its rows, so that the list ends, and springs back, at its last one.
void IBSecondaryUpgradePanelUI::FitContent() const {
    // Four rows at a pitch of 120 make a height of 480.
    m_ContentParent->SetHeight(static_cast<float>(EntryCount()) * m_RowPitch);
}

bool IBSecondaryUpgradePanelUI::IsOnOffer(const IBSecondaryUpgradeEntry& entry) const {
    // An upgrade that belongs to no service yields null here, and so is not offered.
    const ServiceType* service = m_IBUPgradeManager->UpgradeToServiceTypeDict().Find(entry.IBUpgrade);
    return service && m_IBUPgradeManager->ActiveServices().Contains(*service) &&
           !m_CurrentPayload.BoughtUpgradeKeys.Contains(entry.UniqueKey());
}

void IBSecondaryUpgradePanelUI::AddRow(const IBSecondaryUpgradeEntry& entry) {
    const Ref<IBSecondaryUpgradeEntryUI> row = Instantiate(m_EntryTemplate, m_ContentParent->Object());
    row->Object().SetName(entry.UniqueKey());
    row->Init(entry, m_IBUPgradeManager->IBUpgradeDataSO()->UpgradeDataDict.GetOr(entry.IBUpgrade), Coins());
    row->OnBuyButtonClicked.Connect(this, &IBSecondaryUpgradePanelUI::OnBuyButtonClicked);
    m_UIEntriesSet.push_back(row);
    m_UIEntriesDict.Add(entry.UniqueKey(), row);
}

Ref<IBSecondaryUpgradeEntryUI> IBSecondaryUpgradePanelUI::GetEntryAt(int index) const {
    // An index past the end throws. A negative one turns into a huge value in the cast, and so
    // throws too.
    return m_UIEntriesSet.at(static_cast<std::size_t>(index));
}

// The key is passed on, not the row, so that the row is looked up only when the wait is over.
void IBSecondaryUpgradePanelUI::HighlightEntryAt(std::string key) {
    StartRoutine(HighlightSoon(std::move(key)));
}

Routine IBSecondaryUpgradePanelUI::HighlightSoon(std::string key) {
    co_await Seconds(k_HighlightDelaySeconds);
    // It may have been bought meanwhile.
    if (const Ref<IBSecondaryUpgradeEntryUI> row = m_UIEntriesDict.GetOr(key))
        UIEffects::HighlightButtonWithRotation(row->Object());
}

void IBSecondaryUpgradePanelUI::OnEvent(TovakEvent, const IEventData&) {
    // The language change is the one event that OnEnable subscribes to, so the event itself need
    // not be examined.
    for (const Ref<IBSecondaryUpgradeEntryUI>& row : m_UIEntriesSet)
        row->UpdateTexts();
}

// What the player can afford

std::vector<Bindings::Currency> IBSecondaryUpgradePanelUI::CurrencyToListenToForUpdates() const {
    return {Bindings::Currency::Coin};
}

void IBSecondaryUpgradePanelUI::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) {
    UpdateEntries(updatedCurrency);
}

void IBSecondaryUpgradePanelUI::UpdateEntries(double availableIncome) {
    for (const Ref<IBSecondaryUpgradeEntryUI>& row : m_UIEntriesSet)
        row->UpdateBuyButton(availableIncome);
    // This reads the state of the buttons, so they have to be set first.
    SetIsUpgradePossible(std::ranges::any_of(m_UIEntriesSet, [](const auto& row) { return row->IsUpgradePossible(); }));
    if (m_AllUpgradesCompleted)
        m_AllUpgradesCompleted->SetActive(m_UIEntriesSet.empty());
}

void IBSecondaryUpgradePanelUI::SetIsUpgradePossible(bool isPossible) {
    // Coins change often, but listeners hear only of a real change. With the cheapest offer at
    // 100, going from 90 to 120 coins sends one event, and going on to 150 sends none.
    if (isPossible == m_IsUpgradePossible)
        return;
    UpgradePossibleStateChangeEventData data;
    data.IsUpgradePossible = isPossible;
    TovakSDK::Events->TriggerEvent(TovakEvent::Secondary::UpgradePossibleStateChange, data);
    m_IsUpgradePossible = isPossible;
}

// Buying

void IBSecondaryUpgradePanelUI::OnBuyButtonClicked(Ref<IBSecondaryUpgradeEntryUI> entryUI) {
    // This refers into the row, which lives until its click handler destroys it after the signal.
    // Everything below that uses the entry relies on that.
    const IBSecondaryUpgradeEntry& entry = entryUI->IBSecondaryUpgradeEntry();
    // Another signal from the same row can then no longer buy the offer twice.
    entryUI->OnBuyButtonClicked.Disconnect(this);
    // BoughtValuesOf goes by this record, so the key must be in it before the call below. That
    // also ensures that back() has a value to return.
    m_CurrentPayload.BoughtUpgradeKeys.Add(entry.UniqueKey());

    // Tiers can be bought in any order, and a cheaper one must not take back what a dearer one gave.
    m_IBUPgradeManager->ApplyUpgrade(entry.IBUpgrade, BoughtValuesOf(entry.IBUpgrade).back(), Operation::ASSIGN,
                                     entry.Cost);
    // The row leaves the set before the coins are taken, so that the coin update which follows no
    // longer counts it as something to buy.
    std::erase(m_UIEntriesSet, entryUI);
    FitContent();
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, entry.Cost);
    TovakSDK::DB->SetPayload(DB_KEY, m_CurrentPayload);
    Acknowledge(Bindings::Sounds::ButtonPress2);

    SecondaryUpgradeEventData data;
    data.Upgrade = entry.IBUpgrade;
    // Listeners get the place in the list as written, not EntryIndex, which is the place after
    // sorting.
    data.Index = m_SecondaryUpgradeListSO->IndexDict().GetOr(entry.UniqueKey());
    TovakSDK::Events->TriggerEvent(TovakEvent::Secondary::UpgradeDone, data);
}

// The values come in the order of their offers' cost, so the last belongs to the dearest one
// bought. If 1.5 costs 100 and 2 costs 500, buying 2 and then 1.5 gives {1.5, 2}, and the upgrade
// stays at 2.
std::vector<float> IBSecondaryUpgradePanelUI::BoughtValuesOf(IBUpgrade upgrade) const {
    std::vector<float> values;
    for (const IBSecondaryUpgradeEntry& entry : m_SecondaryUpgradeListSO->SortedSecondaryUpgradeEntries())
        if (entry.IBUpgrade == upgrade && m_CurrentPayload.BoughtUpgradeKeys.Contains(entry.UniqueKey()))
            values.push_back(entry.UpgradeValue);
    return values;
}

// Opening and closing

void IBSecondaryUpgradePanelUI::Show() {
    Acknowledge(Bindings::Sounds::ButtonPress);
    m_ScrollView->SetNormalizedPosition({0, 1});
    m_PanelParent->SetActive(true);
    // The manager is told last, when the panel is already showing; Hide keeps the same order.
    m_IBUPgradeManager->OnPanelVisibilityChanged(true);
}

void IBSecondaryUpgradePanelUI::Hide() {
    Play(Bindings::Sounds::ButtonClose);
    m_PanelParent->SetActive(false);
    Acknowledge(Bindings::Sounds::ButtonPress);
    m_IBUPgradeManager->OnPanelVisibilityChanged(false);
}

} // namespace Tovak
