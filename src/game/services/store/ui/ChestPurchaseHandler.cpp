/*
 * Runs one chest button of the shop, paid for either with gems or by watching a video, as
 * m_IsViaRV says. A gem purchase takes the shop's shared spending lock, sends the gems off, and
 * opens the chest and frees the lock when they land. The video way starts in OnRVClosed, opens the
 * chest at once and then counts the use. Whether the button can be pressed is worked out afresh
 * from the wallet, the lock, the usage cap and the video's readiness whenever one of them reports
 * a change. The AB test value picks the price, the details and the potion text.
 */
#include "game/services/store/ui/ChestPurchaseHandler.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/time/UsageManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/UIMenuManager.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(ChestPurchaseHandler);

namespace {

using Feature = UsageManager::Feature;
constexpr float k_PotionsPerEra = 1.2f;
constexpr int k_PotionSpread = 2;

Ref<IAPUI> Shop() {
    return TovakSDK::IAP->UI();
}

} // namespace

void ChestPurchaseHandler::Describe(Fields& fields) {
    fields("m_JewelsNeeded", m_JewelsNeeded);
    fields.Required("m_ChestType", m_ChestType);
    fields.Required("m_GachaCurrencySource", m_GachaCurrencySource);
    fields("m_IsViaRV", m_IsViaRV);
    // Optional for a gem chest, but needed when m_IsViaRV is set, as Awake and OnEnable then use
    // it without a check.
    fields("m_RVButton", m_RVButton);
    fields("m_RVUsageTM", m_RVUsageTM);
    fields("m_ExclamationMark", m_ExclamationMark);
    fields("m_JewelNeededTM", m_JewelNeededTM);
    fields("m_ChestDetailsGO_C", m_ChestDetailsGO_C);
    fields("m_ChestDetailsGO_AB", m_ChestDetailsGO_AB);
    fields("m_PotionRewardTM_AB", m_PotionRewardTM_AB);
    fields("m_JewelsNeeded_AB", m_JewelsNeeded_AB);
}

// Worked out at each call, so a test value that is locked later takes effect without anything to
// reset.
int ChestPurchaseHandler::JewelsNeeded() const {
    return ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? m_JewelsNeeded_AB : m_JewelsNeeded;
}

void ChestPurchaseHandler::Awake() {
    // Has to come first, since both ways below set the state of this button.
    m_ThisButton = GetComponent<Button>();
    // A video chest does not connect the click to Purchase. It gets there through OnRVClosed, once
    // the video has been rewarded.
    if (m_IsViaRV) {
        m_RVButton->AddOnRVClosedListener({this, &ChestPurchaseHandler::OnRVClosed});
        EnableIfUsageAllowed();
    } else {
        EnableIfEnoughJewels();
        m_ThisButton->OnClick.Connect(this, &ChestPurchaseHandler::Purchase);
        Shop()->OnGemSpendingEnded.Connect(this, &ChestPurchaseHandler::OnOtherGemSpendingEnded);
    }
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    // The values may have been locked before this object woke, and that event would then not reach
    // the listener added below.
    if (TovakSDK::ABTest->IsLocked())
        HandleABTestChanges();
    // The potions grow with the era, and the shop outlives the town.
    TovakSDK::Events->AddListener(this, {TovakEvent::ABTest::ABTestValuesLocked, TovakEvent::Core::GameSceneLoaded});
}

// A video chest follows the video's readiness and the usage timer only while it is enabled, and
// OnDisable undoes both. A gem chest keeps its listeners from Awake on, so it has nothing to do
// here.
void ChestPurchaseHandler::OnEnable() {
    if (!m_IsViaRV)
        return;
    m_RVButton->OnRVButtonReadyStateChanged.Connect(this, &ChestPurchaseHandler::OnRVButtonReadyStateChanged);
    TovakSDK::Usage->RegisterITimerUserForFeature(Feature::FreeChestRV, this);
    // The cap or the video may have changed while the chest was disabled and heard nothing.
    EnableIfUsageAllowed();
}

void ChestPurchaseHandler::OnDisable() {
    if (!m_IsViaRV)
        return;
    m_RVButton->OnRVButtonReadyStateChanged.Disconnect(this);
    if (TovakSDK::Usage)
        TovakSDK::Usage->UnregisterITimerUserForFeature(Feature::FreeChestRV, this);
}

// At shutdown the managers may be gone before this component, so each is checked before it is
// used.
void ChestPurchaseHandler::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void ChestPurchaseHandler::OnEvent(TovakEvent, const IEventData&) {
    HandleABTestChanges();
}

void ChestPurchaseHandler::HandleABTestChanges() {
    const bool isEconomy = ABTestManager::IS_ECONOMY_ITERATION_AB_T1;
    if (m_ChestDetailsGO_C)
        m_ChestDetailsGO_C->SetActive(!isEconomy);
    if (m_ChestDetailsGO_AB)
        m_ChestDetailsGO_AB->SetActive(isEconomy);
    if (isEconomy && m_ChestType != ChestType::Basic && m_PotionRewardTM_AB) {
        const float base = m_ChestType == ChestType::Gold ? GachaConstants::BASE_GOLD_CHEST_POTION_REWARD()
                                                          : GachaConstants::BASE_PACKED_CHEST_POTION_REWARD();
        const int era = TovakSDK::GameLevel->CurrentLevelNumber();
        // Each era multiplies the base by 1.2, starting from the plain base at era 1. A base of 10
        // at era 3 gives 10 * 1.44 = 14.4, so 14 potions, shown as the range 12-16.
        const int potions = ToInt(base * std::pow(k_PotionsPerEra, static_cast<float>(era - 1)));
        m_PotionRewardTM_AB->SetText(Format("<color=#EFFF00><size=130%>{0}-{1}</size></color><br>{2}",
                                            potions - k_PotionSpread, potions + k_PotionSpread,
                                            TovakSDK::Localization->GetText("whistles")));
    }
    // A video chest has no price to write, and its button follows the usage cap rather than the
    // wallet.
    if (m_IsViaRV) {
        EnableIfUsageAllowed();
        return;
    }
    EnableIfEnoughJewels();
    if (m_JewelNeededTM)
        m_JewelNeededTM->SetText(Format("<sprite=0>{0}", JewelsNeeded()));
}

// The button stays off during any gem spending in the shop, not just this chest's, so that two
// purchases cannot count on the same gems.
void ChestPurchaseHandler::EnableIfEnoughJewels() {
    const bool canPay =
        !Shop()->IsSpendingGems() && TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel) >= JewelsNeeded();
    m_ThisButton->SetInteractable(canPay);
}

void ChestPurchaseHandler::EnableIfUsageAllowed() {
    // With the cap used up, the usage text is left alone, because OnTimerUpdate writes the
    // remaining wait into it.
    if (!TovakSDK::Usage->IsUsageAllowed(Feature::FreeChestRV)) {
        m_ThisButton->SetInteractable(false);
        if (m_ExclamationMark)
            m_ExclamationMark->SetActive(false);
        return;
    }
    if (m_RVUsageTM)
        m_RVUsageTM->SetText(
            Format("{0}/{1}", TovakSDK::Usage->GetUsageCountLeftFor(Feature::FreeChestRV), k_ShownRVUses));
    const bool isReady = m_RVButton && m_RVButton->IsThisRVButtonReady();
    m_ThisButton->SetInteractable(isReady);
    if (m_ExclamationMark)
        m_ExclamationMark->SetActive(isReady);
}

void ChestPurchaseHandler::OnRVButtonReadyStateChanged(bool) {
    EnableIfUsageAllowed();
}

void ChestPurchaseHandler::OnCurrencyUpdated(Bindings::Currency, double, double) {
    // This chest's own spending changes the balance too, and must not switch the button back on
    // before the chest is open.
    if (!m_IsPurchaseInProgress && !m_IsViaRV)
        EnableIfEnoughJewels();
}

void ChestPurchaseHandler::OnOtherGemSpendingEnded() {
    if (!m_IsPurchaseInProgress)
        EnableIfEnoughJewels();
}

void ChestPurchaseHandler::OnTimerUpdate(const std::string&, TimeSpan remaining) {
    if (m_RVUsageTM)
        m_RVUsageTM->SetText(IAPUI::CooldownText(remaining));
}

void ChestPurchaseHandler::OnTimerEnd(const std::string&) {
    // Writes the full allowance, such as 3/3 for a limit of 3. The call below replaces it with the
    // uses really left if the feature is allowed again.
    if (m_RVUsageTM)
        m_RVUsageTM->SetText(Format("{0}/{0}", k_ShownRVUses));
    EnableIfUsageAllowed();
}

void ChestPurchaseHandler::Purchase() {
    if (m_IsPurchaseInProgress)
        return;
    // The cap was checked by OnRVClosed. Nothing is awaited here, so the flag covers just this
    // call.
    if (m_IsViaRV) {
        m_IsPurchaseInProgress = true;
        m_ThisButton->SetInteractable(false);
        OpenChest();
        EnableIfUsageAllowed();
        m_IsPurchaseInProgress = false;
        return;
    }

    // The button may be pressed in the frame in which gems leave by another road.
    if (Shop()->IsSpendingGems() || TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel) < JewelsNeeded()) {
        EnableIfEnoughJewels();
        return;
    }
    // Set before the gems move, so that the updates they cause are ignored. The lock taken below
    // is given back in OnSpendingLanded, and the other gem chests refuse to buy until then.
    m_IsPurchaseInProgress = true;
    m_ThisButton->SetInteractable(false);
    Shop()->BeginGemSpending();
    // Read once, so that the amount spent and the amounts reported are the same.
    const int price = JewelsNeeded();
    const Ref<GameObject> counter =
        TovakSDK::UIMenu
            ->GetCurrencyInfoUI(ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? UIPanel::TopPanel_Gacha : UIPanel::TopPanel,
                                Bindings::Currency::Jewel)
            ->UICollectTransform();
    TovakSDK::Currency->SpendCurrencyWithUIEffect(Bindings::Currency::Jewel, {counter}, {Object()}, price, false,
                                                  {this, &ChestPurchaseHandler::OnSpendingLanded});
    const std::string chest(EnumName(m_ChestType));
    // Reported as the spending begins, without waiting for the chest to open.
    TovakSDK::Stats->PublishResourceSink(price, "Chest_Unlock", chest);
    TovakSDK::Stats->PublishChestPurchase(chest, TovakSDK::GameLevel->CurrentLevelNumber());
    TovakSDK::Stats->LogBQEvent("gacha_chest_open", {{"chest_type", chest}, {"source", "paid"}, {"gems_spent", price}});
}

// The order matters. The flag is cleared before the lock is released, or OnOtherGemSpendingEnded
// would skip this chest, and the button is worked out last because a held lock would keep it off.
void ChestPurchaseHandler::OnSpendingLanded() {
    OpenChest();
    m_IsPurchaseInProgress = false;
    Shop()->EndGemSpending();
    EnableIfEnoughJewels();
}

// Shared by both ways of paying. The currency source decides the rewards, while the chest type is
// passed on to the UI that gives them.
void ChestPurchaseHandler::OpenChest() {
    const auto rewards = TovakSDK::Gacha->Reward()->GetChestRewardsFor(m_GachaCurrencySource);
    TovakSDK::Gacha->UI()->GiveReward(m_ChestType, rewards, m_GachaCurrencySource);
}

void ChestPurchaseHandler::OnRVClosed(bool isRewarded) {
    if (!isRewarded)
        return;
    // The cap is asked again here: a video may end after the last use of the window was taken elsewhere.
    if (!TovakSDK::Usage->IsUsageAllowed(Feature::FreeChestRV)) {
        EnableIfUsageAllowed();
        return;
    }
    Purchase();
    TovakSDK::Usage->IncrementUsageCountFor(Feature::FreeChestRV);
    // Purchase updated the button before this use was counted, so it is updated once more with the
    // new count.
    StartRoutine(CheckUsageNextFrame());
}

Routine ChestPurchaseHandler::CheckUsageNextFrame() {
    co_await NextFrame();
    EnableIfUsageAllowed();
}

} // namespace Tovak
