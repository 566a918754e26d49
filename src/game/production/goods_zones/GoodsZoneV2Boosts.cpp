// What makes a goods zone faster: luck and skips, automation, and its upgrades.

#include "game/cards/gacha/GachaManager.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/production/collectors/GoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "platform/Log.h"

namespace Tovak {

namespace {

// RepeatUpgrade waits this long before each attempt, the first included, so a held button tries
// about ten upgrades a second.
constexpr double k_HoldRepeatSeconds = 0.1;

} // namespace

// Luck and skips

VaultItem GoodsZoneV2::GetInstantProduceCard() const {
    switch (m_ZoneUpgradeHandler->ZoneSO()->ServiceType) {
    case ServiceType::Service_Goods_1: return VaultItem::Epic_InstantProductionResourceA;
    case ServiceType::Service_Goods_2: return VaultItem::Epic_InstantProductionResourceB;
    case ServiceType::Service_Goods_3: return VaultItem::Epic_InstantProductionResourceC;
    default: return VaultItem::NONE;
    }
}

// The flag goes up before the cooldown is cut, so it already holds for whatever SkipCooldown sets
// off, and the billboard is redrawn last with both in place. A service type without a card rolls
// nothing. An exception is logged and goes no further, so bad luck data can't stop the caller.
void GoodsZoneV2::TryRollInstantProduction() {
    try {
        const VaultItem card = GetInstantProduceCard();
        if (card == VaultItem::NONE || !VaultManager::Roll(card))
            return;
        m_Payload.InstantLuckActive = true;
        SkipCooldown();
        m_ResourceBillboard->UpdateUI();
    } catch (const std::exception& error) {
        Log::Error("[GoodsZoneV2] TryRollInstantProduction failed for {0}: {1}", EnumName(m_ItemToGrow), error.what());
    }
}

std::string GoodsZoneV2::GetInstantBadgeText() const {
    // Fetched outside the try block because the handler falls back on it: if the icon fails, the
    // badge still shows the plain word.
    std::string word = TovakSDK::Localization->GetText("INSTANT");
    try {
        const std::string icon = VaultHelper::InlineIcon(GetInstantProduceCard());
        return icon.empty() ? word : icon + " " + word;
    } catch (const std::exception& error) {
        Log::Error("[GoodsZoneV2] GetInstantBadgeText failed for {0}: {1}", EnumName(m_ItemToGrow), error.what());
        return word;
    }
}

void GoodsZoneV2::SkipCooldown() {
    SetRemainingTime(0);
}

// Those who have paid to see no videos skip with gems, in the panel.
void GoodsZoneV2::OnSkipClicked(bool isRewarded) {
    if (AwaitsFirstStation())
        return;
    // Owners of the no-ads purchase go to Enter whatever isRewarded says. For the others, a click
    // that earned no reward does nothing.
    if (TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED)
        Enter();
    else if (isRewarded)
        SkipCooldown();
}

// Automation

const GachaCardDetails& GoodsZoneV2::Card() const {
    return TovakSDK::Gacha->GetCardDetails(m_ZoneUpgradeHandler->ZoneSO()->GachaCard);
}

bool GoodsZoneV2::IsZoneAutomatable() const {
    // The bound is inclusive: with an AutomationLevel of 5, a card at level 5 qualifies and one at
    // level 4 does not.
    return Card().CardData->CurrentLevel >= m_ZoneUpgradeHandler->ZoneSO()->AutomationLevel;
}

bool GoodsZoneV2::IsManualAutomationToggleOn() const {
    return m_ZoneUpgradeHandler->IsManualAutomationToggleOn();
}

void GoodsZoneV2::InitializeAutomation() {
    // The boosts may wake after the town, and have no slot yet.
    StackedPowerUpManager& boosts = *GameManager::Instance()->GetManager<StackedPowerUpManager>();
    // This sets the flag from the card first, and the boost or the player's switch may then turn
    // it on.
    FetchResourceCollectorSpeedMultiplierAndCheckForAutomation();
    if (boosts.IsPowerUpActive(PowerUp::Automate_Stocking) ||
        (ABTestManager::IsAutomationSwitched() && IsManualAutomationToggleOn())) {
        StateDoc.IsAutoCollectEnabled = true;
        OnStationActionStart();
    }
    // The switch has the last word on the flag. Where players have one, an active boost keeps it
    // on only if the switch is on or the card is still below its level.
    FollowAutomationSwitch();

    boosts.OnPowerUpStateChange.Connect(this, &GoodsZoneV2::StackedPowerUpManagerOnOnPowerUpStateChange);
    TovakSDK::Events->AddListener(this, {TovakEvent::Gacha::CardUpgraded, TovakEvent::Gacha::CardUnlocked});
}

void GoodsZoneV2::FetchResourceCollectorSpeedMultiplierAndCheckForAutomation() {
    // Worked out from the default speed and not from the present one, so repeated calls don't
    // compound: a default of 2 and a card value of 1.5 give 3 every time.
    m_GoodsCollector->NormalSpeed = m_GoodsCollector->DefaultSpeed() * Card().CurrentValue();
    StateDoc.IsAutoCollectEnabled = IsZoneAutomatable() || StateDoc.IsActionEnabled;
    FollowAutomationSwitch();
}

// Where players have a switch, a card of the right level only offers it.
void GoodsZoneV2::FollowAutomationSwitch() {
    // With the switch off and the card below its level, the flag stays as the caller left it,
    // which lets a boost keep it on.
    if (ABTestManager::IsAutomationSwitched() && (IsManualAutomationToggleOn() || IsZoneAutomatable()))
        StateDoc.IsAutoCollectEnabled = IsManualAutomationToggleOn();
}

void GoodsZoneV2::StartAutomation() {
    // Only a zone waiting for collection is started. In other states the flag stays set, but
    // nothing begins here.
    if (!StateDoc.IsAutoCollectEnabled || !CurrentState().Is<GoodsZoneAvailableForCollection>())
        return;
    m_ResourceBillboard->Hide();
    OnStationActionStart();
}

void GoodsZoneV2::ResetAutomationState() {
    FetchResourceCollectorSpeedMultiplierAndCheckForAutomation();
    // Stricter than FollowAutomationSwitch: the switch decides even when the card is below its
    // level, so a flag that IsActionEnabled kept on is dropped too.
    if (ABTestManager::IsAutomationSwitched())
        StateDoc.IsAutoCollectEnabled = IsManualAutomationToggleOn();
}

void GoodsZoneV2::SetManualAutomationToggleState(bool isOn) {
    // Set before StartAutomation, which reads it and returns at once when it is off.
    StateDoc.IsAutoCollectEnabled = isOn;
    StartAutomation();
    m_ZoneUpgradeHandler->SetManualAutomationToggleState(isOn);
}

void GoodsZoneV2::StackedPowerUpManagerOnOnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    if (powerUp != PowerUp::Automate_Stocking)
        return;
    // When the boost ends, the card and the switch decide again. Any other state of it turns
    // automation on, whatever the switch says.
    if (state == PowerUpState::Inactive)
        return ResetAutomationState();
    StateDoc.IsAutoCollectEnabled = true;
    StartAutomation();
}

void GoodsZoneV2::OnEvent(TovakEvent, const IEventData& data) {
    // The warehouse has a card of its own.
    UpdateFromWarehouseSize();

    const auto* changed = data.As<GachaCardEventData>();
    // Data of another kind gives null here, and news of other zones' cards is ignored. For this
    // zone's card both the collector's speed and the right to automate may have changed, so both
    // are worked out again before a waiting zone is started.
    if (!m_ZoneUpgradeHandler->IsUnlocked() || !changed || changed->Card != Card().Card)
        return;
    FetchResourceCollectorSpeedMultiplierAndCheckForAutomation();
    StartAutomation();
}

// Upgrades

void GoodsZoneV2::OnUpgradeClicked(UpgradeProperty property) {
    m_ZoneUpgradeHandler->Upgrade(property);
}

void GoodsZoneV2::OnUpgradeHeld(UpgradeProperty property) {
    // The loop below has no end of its own, so an earlier one is stopped first, or two would
    // upgrade side by side.
    m_HoldRepeat.Stop();
    m_HoldRepeat = StartRoutine(RepeatUpgrade(property));
}

Routine GoodsZoneV2::RepeatUpgrade(UpgradeProperty property) {
    while (true) {
        co_await Seconds(k_HoldRepeatSeconds);
        const int nextLevel = m_ZoneUpgradeHandler->CurrentLevel(property) + 1;
        // The card must allow the level about to be bought, not the present one: at level 4 the
        // requirement for 5 is checked. Falling short skips this turn without ending the loop.
        if (Card().CardData->CurrentLevel >=
            m_ZoneUpgradeHandler->ZoneSO()->GetRequiredCardLevelForUpgrade(property, nextLevel))
            OnUpgradeClicked(property);
    }
}

void GoodsZoneV2::OnUgrade(const ZoneUpgradeInfo& upgradeInfo) {
    // Level 1 and below get no effect, no new countdown and no repaint.
    if (upgradeInfo.CurrentLevel <= 1)
        return;
    TovakSDK::FX->PlayFX(Bindings::Particles::Upgrade, HandTargetTM->Position());
    CheckForCountdownUpdate();
    RepaintPanel();
}

// An upgrade can only shorten the wait. If the new action time is 20, a countdown at 30 drops to
// 20, while one at 12 is left alone.
void GoodsZoneV2::CheckForCountdownUpdate() {
    FetchCurrentActionTime();
    if (m_CurrentActionTime < m_RemainingActionTime)
        SetRemainingTime(m_CurrentActionTime);
}

} // namespace Tovak
