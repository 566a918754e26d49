// The side of a zone that earns: what a run pays, and how that reaches the player.

#include "game/cards/gacha/GachaManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/FeedbackManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/TrainDocument.h"
#include "game/town/income/ZoneIncomeCollector.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

namespace {

constexpr float k_FeedbackHeight = 50;

// Both the income and the automation check go through this lookup, which starts from the card
// named in the zone's configuration. A zone without a handler has to be ruled out before the call.
const GachaCardDetails& CardOf(const ZoneUpgradeHandler& handler) {
    return TovakSDK::Gacha->GetCardDetails(handler.ZoneSO()->GachaCard);
}

} // namespace

float IStationZone::GetInfoValue() const {
    return TovakSDK::Secondary->GetUpgradeValueForServiceCategory(ServiceType, UpgradeCategegory::SERVICE_SPEED);
}

// With a property value of 200, a profit multiplier of 1.5 and a card value of 2 the result is
// 600. The handler is used without a check, so the zone must have levels.
double IStationZone::GetIncome(UpgradeProperty upgradeProperty) const {
    const double profit =
        TovakSDK::Secondary->GetUpgradeValueForServiceCategory(ServiceType, UpgradeCategegory::PROFIT_MULTIPLIER);
    return ZoneUpgradeHandler->CurrentValueForProperty(upgradeProperty) * profit *
           CardOf(*ZoneUpgradeHandler).CurrentValue();
}

void IStationZone::HandleIncomeCollectionAndCallback(const TrainDocument& trainDocument, double income,
                                                     bool isBoostAvailable, const Action& onDone) {
    // With the switch in play the toggle is read now. Otherwise the run's document decides, which
    // avoids IsZoneAutomated and its side effect on the collector.
    const bool isAutomated = ABTestManager::IsAutomationSwitched() ? IsManualAutomationToggleOn()
                                                                   : trainDocument.ServiceInfo.IsZoneAutomated;
    // The silent path makes no bubble, so nothing is tracked and IncomeShownAtZone is not raised.
    if (isAutomated && ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T2) {
        ZoneIncomeCollector->SilentIncomeCollect(income, isBoostAvailable, {this, &IStationZone::AnnounceCollected});
        onDone();
        return;
    }

    // The bubble is known only after it has been given its callback.
    const auto bubble = std::make_shared<Ref<IncomeCollectionUI>>();
    // The stored action stays empty for an automated zone, because onDone is called directly
    // below. Storing onDone there as well would report the same run done twice.
    const auto onCollected = [this, bubble, waiting = isAutomated ? Action() : onDone](double amount) {
        AnnounceCollected(amount);
        m_ActiveIncomeCollections.Remove(*bubble);
        waiting();
    };
    if (isAutomated) {
        *bubble = ZoneIncomeCollector->AddToCollection(income, isBoostAvailable, {this, onCollected});
        onDone();
    } else {
        *bubble = TovakSDK::IncomeCollector->CollectIncomeAt(trainDocument.ServiceInfo.CashCollectionTM->Position(),
                                                             income, {this, onCollected}, isBoostAvailable);
    }
    TrackBubble(*bubble);
}

// What is added here is what SetManualAutomationToggleState collects later, so a bubble that skips
// this step would go on waiting after the switch is turned on.
void IStationZone::TrackBubble(Ref<IncomeCollectionUI> bubble) {
    m_ActiveIncomeCollections.Add(bubble);
    if (ABTestManager::IS_ACTIVE_FTUE_AB_T1) {
        IncomeShownAtZoneEventData data;
        data.IncomeCollectionUI = bubble;
        TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::IncomeShownAtZone, data);
    }
}

void IStationZone::AnnounceCollected(double income) const {
    IncomeCollectedAtZoneEventData data;
    data.ServiceType = ServiceType;
    data.Income = income;
    TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::IncomeCollectedAtZone, data);
}

// With the switch in play the answer is false even while the toggle is on. By the card, an
// AutomationLevel of 3 is met at card level 3 but not at 2. A hidden first station keeps the
// collector out of sight without changing the answer.
bool IStationZone::IsZoneAutomated(bool isFirstStationHidden) {
    if (!ZoneUpgradeHandler)
        return false;
    if (ABTestManager::IsAutomationSwitched()) {
        ShowCollector(IsManualAutomationToggleOn());
        return false;
    }
    const bool isAutomated =
        CardOf(*ZoneUpgradeHandler).CardData->CurrentLevel >= ZoneUpgradeHandler->ZoneSO()->AutomationLevel;
    ShowCollector(isAutomated && !isFirstStationHidden);
    return isAutomated;
}

void IStationZone::SetManualAutomationToggleState(bool isOn) {
    ShowCollector(isOn);
    // The whole string, colour tags included, is the key for the text lookup, so rewording it here
    // calls for the same change in the translations.
    const std::string text = TovakSDK::Localization->GetText(isOn ? "Automation <color=green>ON</color>"
                                                                  : "Automation <color=orange>OFF</color>");
    TovakSDK::Feedback->PlayFeedback(
        FeedbackManager::FeedbackType::DancingText,
        DancingTextFeedbackConfig(text, m_ZoneUnlockTM->Position() + Axis::Up * k_FeedbackHeight));
    // Stored before the bubbles are collected: their callbacks run onDone, and whatever that
    // reaches should already read the new state.
    ZoneUpgradeHandler->SetManualAutomationToggleState(isOn);
    if (!isOn)
        return;
    // Walks a copy, since a collected bubble's callback removes it from m_ActiveIncomeCollections,
    // which would disturb a loop over the set itself.
    for (const Ref<IncomeCollectionUI>& bubble : OrderedSet(m_ActiveIncomeCollections))
        if (bubble)
            bubble->HandleCollectionBtnClickWithNoForceDesect();
    m_ActiveIncomeCollections.Clear();
}

// Does nothing for a zone without a collector, so callers need not check first.
void IStationZone::ShowCollector(bool isShown) {
    if (!ZoneIncomeCollector)
        return;
    if (isShown)
        ZoneIncomeCollector->ShowUI();
    else
        ZoneIncomeCollector->HideUI();
}

} // namespace Tovak
