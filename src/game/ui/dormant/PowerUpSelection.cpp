/*
 * Carries power-up offers from choice to grant, and also drives a separate button that gives one
 * power-up for a video. GetNextRewards yields a list of offers, ShowSelectionPanel binds them to
 * the panel's slots through Build, and each slot grants its own through GiveReward when it is
 * taken free, bought or watched for. ClaimAll grants the list that ShowSelectionPanel last kept,
 * so the panel has to be filled before it has anything to give. PowerUpButtonUI works without the
 * panel and pays out only after its video has reported both the reward and the close.
 */
#include "game/ui/dormant/PowerUpSelection.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTransition.h"
#include "game/progression/boosts/dormant/PowerUpManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/RVButton.h"
#include "game/ui/widgets/ScalePulses.h"

#include <numeric>

namespace Tovak {

REGISTER_CLASS(PowerUpSelectionManager);
REGISTER_CLASS(PowerUpSelectionUIItem);
REGISTER_CLASS(PowerUpUIManager);
REGISTER_CLASS(PowerUpClaimAllBtn);
REGISTER_CLASS(PowerUpButtonUI);

namespace {

// The stagger is half of a slot's own time, so the slots overlap: the second starts to grow when
// the first is halfway, and three slots are done after 0.4 seconds.
constexpr float k_SlotSeconds = 0.2f;
constexpr float k_SlotStagger = 0.1f;
const Color k_Affordable{1, 1, 1, 1};
const Color k_TooDear{1, 0, 0, 1};

} // namespace

void PowerUpSelectionManager::PowerUpSelectionConfig::Describe(Fields& fields) {
    fields.Required("PowerUp", PowerUp);
    fields("SelectionType", SelectionType);
    fields("Cost", Cost);
}

void PowerUpSelectionManager::RiggedPowerUpSelectionConfig::Describe(Fields& fields) {
    fields.Required("Rewards", Rewards);
}

// The fixed lists may be left out, in which case the first call of GetNextRewards already draws
// from the pool.
void PowerUpSelectionManager::Describe(Fields& fields) {
    fields("m_RiggedPowerUps", m_RiggedPowerUps);
    fields.Required("m_PowerUps", m_PowerUps);
}

std::vector<PowerUpSelectionManager::PowerUpSelectionConfig>
PowerUpSelectionManager::GetNextRewards(int iterationCount) const {
    // The count is an index into the fixed lists. With two lists, 0 and 1 return them as written,
    // while 2 and above, or a negative count, fall through to the random draw.
    if (iterationCount >= 0 && iterationCount < static_cast<int>(m_RiggedPowerUps.size()))
        return m_RiggedPowerUps[iterationCount].Rewards;
    // Different places of the pool, as many as it has up to three: a search for three in a smaller pool never ends.
    std::vector<int> places(m_PowerUps.size());
    std::iota(places.begin(), places.end(), 0);
    // Shuffling indices and cutting the list keeps the places distinct without any retry. The
    // offers differ only as far as the pool's entries do, so a power-up listed twice in it can be
    // offered twice. An empty pool gives an empty list.
    Random::Shuffle(places);
    places.resize(std::min<size_t>(places.size(), k_RandomOffers));
    std::vector<PowerUpSelectionConfig> offers;
    for (const int place : places) {
        // The upper bound of a draw is left out: 0 to 2 cover the three selection types, and the +
        // 1 below brings k_DearestOffer itself into reach. A cost is drawn for every type, but
        // Build shows it only on a coin offer.
        const auto type = static_cast<PowerUpSelectionType>(Random::Range(0, 3));
        offers.push_back({m_PowerUps[place], type, Random::Range(k_CheapestOffer, k_DearestOffer + 1)});
    }
    return offers;
}

// Only the video button is optional, and Start tests for it. The other parts are used without a
// test, so a slot needs all of them.
void PowerUpSelectionUIItem::Describe(Fields& fields) {
    fields.Required("m_TitleText", m_TitleText);
    fields.Required("m_Icon", m_Icon);
    fields("m_RVButton", m_RVButton);
    fields.Required("m_BuyCoinButton", m_BuyCoinButton);
    fields.Required("m_FreeHolder", m_FreeHolder);
    fields.Required("m_BuyHolder", m_BuyHolder);
    fields.Required("m_RVHolder", m_RVHolder);
    fields.Required("m_CostText", m_CostText);
    fields.Required("m_BuyText", m_BuyText);
    fields.Required("m_BuyCover", m_BuyCover);
    fields.Method("Btn_BuyCoin", [this] { Btn_BuyCoin(); });
    fields.Method("Btn_Free", [this] { Btn_Free(); });
}

// The listeners are attached once and not per offer. GiveReward reads m_Config when it runs, so a
// slot that has been built again grants its latest offer.
void PowerUpSelectionUIItem::Start() {
    if (!m_RVButton)
        return;
    m_RVButton->AddOnRVRewardedListener({this, &PowerUpSelectionUIItem::GiveReward});
    m_RVButton->AddOnRVBtnClicked({this, &PowerUpSelectionUIItem::BounceVideoButton});
}

// Reached only through the listener that Start adds when there is a video button, hence no test
// here. The last step returns the scale to exactly 1, so repeated clicks leave no drift.
void PowerUpSelectionUIItem::BounceVideoButton() {
    const Ref<GameObject> button = m_RVButton->Object();
    TweenSequence(this)
        .Append(Tween::Scale(button, 0.9f, 0.1f))
        .Append(Tween::Scale(button, 1.1f, 0.05f))
        .Append(Tween::Scale(button, 1, 0.05f));
}

// Slots are reused from one opening to the next, so each case sets all three holders and not just
// its own. Otherwise a slot that was free last time would still show its free holder beside the
// new one.
void PowerUpSelectionUIItem::Build(const Config& config, Ref<PowerUpManager> powerUpManager) {
    m_Config = config;
    m_PowerUpManager = powerUpManager;
    m_TitleText->SetText(config.Title);
    m_Icon->SetSprite(config.Icon);
    switch (config.SelectionItemType) {
    case PowerUpSelectionType::FREE:
        m_FreeHolder->SetActive(true);
        m_BuyHolder->SetActive(false);
        m_RVHolder->SetActive(false);
        break;
    case PowerUpSelectionType::BUY_COIN:
        m_BuyHolder->SetActive(true);
        m_FreeHolder->SetActive(false);
        m_RVHolder->SetActive(false);
        m_CostText->SetText(std::to_string(config.Cost));
        // PaintCost compares the coins with m_Config.Cost, so it relies on m_Config having been
        // stored at the top of this method.
        PaintCost();
        break;
    case PowerUpSelectionType::WATCH_RV:
        m_RVHolder->SetActive(true);
        m_FreeHolder->SetActive(false);
        m_BuyHolder->SetActive(false);
        break;
    }
}

void PowerUpSelectionUIItem::PaintCost() {
    // A balance equal to the price is enough: 50 coins buy an offer of 50, and 49 turn the texts
    // red, put the cover on and disable the button.
    const bool canPay = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) >= m_Config.Cost;
    m_CostText->SetColor(canPay ? k_Affordable : k_TooDear);
    m_BuyText->SetColor(canPay ? k_Affordable : k_TooDear);
    m_BuyCover->SetActive(!canPay);
    m_BuyCoinButton->SetInteractable(canPay);
}

void PowerUpSelectionUIItem::Btn_BuyCoin() {
    // The price was painted when the slot was built, and the coins may have been spent since, for
    // example on a neighbouring slot. The balance is therefore read again here, and a refused
    // click repaints the slot to match it.
    if (TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) < m_Config.Cost) {
        PaintCost();
        return;
    }
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, m_Config.Cost);
    GiveReward();
}

void PowerUpSelectionUIItem::Btn_Free() {
    GiveReward();
}

// The common end of the free, coin and video paths. The manager is set only by Build, so a reward
// that arrives before the first Build does nothing.
void PowerUpSelectionUIItem::GiveReward() {
    if (m_PowerUpManager)
        m_PowerUpManager->ActivatePowerUp(m_Config.PowerUp);
}

// The pulse and the open button may be missing, and the methods that use them test for that. The
// other references are used untested.
void PowerUpUIManager::Describe(Fields& fields) {
    fields.Required("m_PowerUpManager", m_PowerUpManager);
    fields.Required("m_UIItems", m_UIItems);
    fields.Required("m_TimerHolder", m_TimerHolder);
    fields.Required("m_AvailableHolder", m_AvailableHolder);
    fields.Required("m_GetAllBtnHolder", m_GetAllBtnHolder);
    fields.Required("m_TimerText", m_TimerText);
    fields("m_SimplePulse", m_SimplePulse);
    fields.Required("m_SelectionPanelCanvas", m_SelectionPanelCanvas);
    fields.Required("m_PowerUpDisplayCanvas", m_PowerUpDisplayCanvas);
    fields.Required("m_PowerUpTimerCanvas", m_PowerUpTimerCanvas);
    fields("m_OpenButton", m_OpenButton);
    fields.Method("Btn_OpenSelectionPanel", [this] { Btn_OpenSelectionPanel(); });
}

void PowerUpUIManager::ShowSelectionPanel(
    const std::vector<PowerUpSelectionManager::PowerUpSelectionConfig>& powerUps) {
    // Every slot is shrunk, not just those about to be filled. With two offers and three slots the
    // third stays at scale zero, and the filled ones have a start to grow from.
    for (const Ref<PowerUpSelectionUIItem>& item : m_UIItems)
        item->Object().SetLocalScale(Vec3(0));
    m_SelectionPanelCanvas->SetActive(true);
    m_ActivePowerUps.clear();
    // Offers beyond the number of slots are dropped. They do not enter m_ActivePowerUps either, so
    // claiming all grants just what the panel shows.
    const size_t shown = std::min(powerUps.size(), m_UIItems.size());
    for (size_t i = 0; i < shown; ++i) {
        const auto& offer = powerUps[i];
        m_UIItems[i]->Build({offer.PowerUp, offer.SelectionType, m_PowerUpManager->GetTitleFor(offer.PowerUp),
                             m_PowerUpManager->GetIconFor(offer.PowerUp), offer.Cost},
                            m_PowerUpManager);
        // OutBack runs slightly past full size before settling at 1. The delay grows with the
        // index: 0, 0.1 and 0.2 seconds for the first three slots.
        Tween::Scale(m_UIItems[i]->Object(), 1, k_SlotSeconds)
            .Ease(Ease::OutBack)
            .Delay(k_SlotStagger * static_cast<float>(i));
        m_ActivePowerUps.push_back(offer.PowerUp);
    }
    // Drawn afresh on each opening: a draw of 0.7 or below hides the claim-all holder, and a
    // higher one shows it.
    m_GetAllBtnHolder->SetActive(Random::Value() > k_ClaimAllChance);
}

void PowerUpUIManager::HideSelectionPanel() {
    m_SelectionPanelCanvas->SetActive(false);
}

void PowerUpUIManager::ShowPowerUpDisplayCanvas() {
    m_PowerUpDisplayCanvas->SetActive(true);
}

void PowerUpUIManager::HidePowerUpDisplayCanvas() {
    m_PowerUpDisplayCanvas->SetActive(false);
}

void PowerUpUIManager::ShowTimerCanvas() {
    m_PowerUpTimerCanvas->SetActive(true);
}

void PowerUpUIManager::HideTimerCanvas() {
    m_PowerUpTimerCanvas->SetActive(false);
}

void PowerUpUIManager::UpdateTimerDisplay(TimeSpan remaining) {
    m_TimerText->SetText(Helper::Countdown(remaining));
}

void PowerUpUIManager::EnableOpenBtn() {
    if (m_OpenButton)
        m_OpenButton->SetInteractable(true);
}

void PowerUpUIManager::DisableOpenBtn() {
    if (m_OpenButton)
        m_OpenButton->SetInteractable(false);
}

void PowerUpUIManager::SetPulse(bool isOn) const {
    if (m_SimplePulse)
        m_SimplePulse->SetEnabled(isOn);
}

// Puts the open button in its available state, with the timer hidden and the pulse running.
// Btn_OpenSelectionPanel undoes all three.
void PowerUpUIManager::HighlightSelectionBtn() {
    m_AvailableHolder->SetActive(true);
    m_TimerHolder->SetActive(false);
    SetPulse(true);
}

// The button is back in its timer state before the manager is asked for the page, so whatever the
// manager then changes on this component is not overwritten here.
void PowerUpUIManager::Btn_OpenSelectionPanel() {
    SetPulse(false);
    m_AvailableHolder->SetActive(false);
    m_TimerHolder->SetActive(true);
    m_PowerUpManager->ShowSelectionPage();
}

// Makes a new draw on each call, so two calls can differ, and the answer says nothing about the
// holder that ShowSelectionPanel has already set.
bool PowerUpUIManager::CanShowGetAllBtn() const {
    return Random::Value() > k_ClaimAllChance;
}

void PowerUpClaimAllBtn::Describe(Fields& fields) {
    fields.Required("m_PowerUpManager", m_PowerUpManager);
    fields.Required("m_PowerUpUIManager", m_PowerUpUIManager);
    fields.Required("m_RVButton", m_RVButton);
}

void PowerUpClaimAllBtn::Start() {
    m_RVButton->AddOnRVRewardedListener({this, &PowerUpClaimAllBtn::ClaimAll});
}

// Grants the offers whatever their selection type, so a coin offer costs no coins here. The list
// is copied because ActivePowerUps returns a reference to the panel's own vector, which the next
// ShowSelectionPanel clears.
void PowerUpClaimAllBtn::ClaimAll() {
    // Each activation hides the panel, but the list it was built from stays.
    const std::vector<PowerUp> offered = m_PowerUpUIManager->ActivePowerUps();
    for (const PowerUp powerUp : offered)
        m_PowerUpManager->ActivatePowerUp(powerUp);
}

void PowerUpButtonUI::Describe(Fields& fields) {
    fields.Required("m_PowerUpButton", m_PowerUpButton);
    fields.Required("m_PowerUpManager", m_PowerUpManager);
    fields.Required("m_PowerUp", m_PowerUp);
    fields("m_PlacementId", m_PlacementId);
    fields("m_Transition", m_Transition);
    fields("m_CanStack", m_CanStack);
    fields("m_FillImage", m_FillImage);
    fields.Method("OnBtnClicked", [this] { OnBtnClicked(); });
}

// The availability signal tells of changes only, so the present state is read once here to give
// the button its first setting.
void PowerUpButtonUI::Start() {
    m_AdsManager = TovakSDK::Ads.Get();
    if (m_AdsManager)
        FollowAvailability(m_AdsManager->IsRVAvailable());
}

void PowerUpButtonUI::OnEnable() {
    if (TovakSDK::Ads)
        TovakSDK::Ads->OnRVAvailabilityChanged.Connect(this, &PowerUpButtonUI::FollowAvailability);
}

// Mirrors OnEnable, so that each enabling adds one connection and each disabling removes it.
void PowerUpButtonUI::OnDisable() {
    if (TovakSDK::Ads)
        TovakSDK::Ads->OnRVAvailabilityChanged.Disconnect(this, &PowerUpButtonUI::FollowAvailability);
}

void PowerUpButtonUI::FollowAvailability(bool isAvailable) {
    m_PowerUpButton->SetInteractable(isAvailable);
}

void PowerUpButtonUI::Show() {
    Object().SetActive(true);
    if (m_Transition)
        m_Transition->TransitionIn();
    // Changes of availability are not heard while the button is disabled, so the state is read
    // again on showing. Without the ads service the button is shown but cannot be pressed.
    FollowAvailability(TovakSDK::Ads && TovakSDK::Ads->IsRVAvailable());
}

void PowerUpButtonUI::Hide() {
    Object().SetActive(false);
}

void PowerUpButtonUI::OnBtnClicked() {
    if (!TovakSDK::Ads)
        return;
    if (m_CanStack) {
        // Clicks are counted, not rewards. The first four leave the button usable, and the fifth
        // sets the count back to 0 and disables it.
        if (++m_UseCount >= k_MostUses) {
            m_UseCount = 0;
            m_PowerUpButton->SetInteractable(false);
        }
    } else {
        m_PowerUpButton->SetInteractable(false);
    }
    // Both marks are cleared before the video is requested, so that half an answer left from an
    // earlier one cannot pair with half of this one.
    m_WasRewarded = false;
    m_WasClosed = false;
    TovakSDK::Ads->ShowRVIfAvailable(m_PlacementId, {this, &PowerUpButtonUI::OnAdClosed},
                                     {this, &PowerUpButtonUI::OnAdRewarded});
}

void PowerUpButtonUI::OnAdRewarded() {
    m_WasRewarded = true;
    GiveRewardWhenBothArrived();
}

void PowerUpButtonUI::OnAdClosed() {
    m_WasClosed = true;
    GiveRewardWhenBothArrived();
}

// The two callbacks may come in either order, and the later one pays. A video closed without a
// reward leaves only m_WasClosed set, so nothing is given. Clearing the marks first makes each
// pair pay once.
void PowerUpButtonUI::GiveRewardWhenBothArrived() {
    if (!m_WasRewarded || !m_WasClosed)
        return;
    m_WasRewarded = false;
    m_WasClosed = false;
    GiveReward();
}

void PowerUpButtonUI::GiveReward() {
    // The cast avoids an integer division, which would give 0 for every count below five. Counts 1
    // to 4 fill 0.2 to 0.8, and the fifth use, having reset the count, empties the image.
    if (m_FillImage)
        m_FillImage->SetFillAmount(static_cast<float>(m_UseCount) / k_MostUses);
    // Show is handed over as a callback, and it is what brings back a button that cannot stack
    // after Hide below.
    m_PowerUpManager->UsePowerUp(m_PowerUp, {this, [this] { Show(); }});
    if (!m_CanStack)
        Hide();
    m_PowerUpButton->SetInteractable(true);
}

} // namespace Tovak
