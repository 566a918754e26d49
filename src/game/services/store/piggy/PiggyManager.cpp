/*
 * Fills a piggy bank with PiggyJewel as missions are claimed and turns its content into Jewel once
 * a store purchase comes through. The balance lives in the wallet and the payload holds just the
 * level, from which the break minimum, the capacity and the share per mission follow. Init has to
 * run first, as it loads the payload and gives the UI handler its manager. Bought and redelivered
 * breaks end in the same payout, which settles the wallet and the level before anything is
 * animated.
 */
#include "game/services/store/piggy/PiggyManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/piggy/PiggyUIHandler.h"
#include "game/ui/hud/CurrencyInfoUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(PiggyManager);

using Bindings::Currency;

namespace {

constexpr int k_BaseGemsPerMission = 6;
constexpr int k_GemsPerMissionPerLevel = 2;
constexpr int k_MostGemsPerMission = 10;
constexpr double k_MostIcons = CollectionData::k_UsualIconCount;

} // namespace

void PiggyLevelConfig::Describe(Fields& fields) {
    fields.Required("Milestones", Milestones);
    fields("PiggySprite", PiggySprite);
    // The minimum above zero is what makes CanBreak refuse an empty piggy, since it compares with
    // >=.
    fields.Check(Milestones.x > 0 && Milestones.x <= Milestones.y, "Milestones",
                 "a break minimum above zero and no larger than the capacity");
}

void PiggyManager::Payload::Describe(Fields& fields) {
    fields("CurrentLevel", CurrentLevel, AtLeast(0));
}

void PiggyManager::Describe(Fields& fields) {
    fields.Required("m_UIHandler", m_UIHandler);
    fields.Required("m_LevelConfigs", m_LevelConfigs);
    fields("m_IAPProduct", m_IAPProduct);
    // LevelConfigAt takes size() - 1 as its upper bound, which would wrap around to a huge index
    // for an empty list.
    fields.Check(!m_LevelConfigs.empty(), "m_LevelConfigs", "at least one level");
}

void PiggyManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::Initialized});
    m_UIHandler->Initialize(this);
}

void PiggyManager::OnEvent(TovakEvent event, const IEventData&) {
    if (event != TovakEvent::IAP::Initialized)
        return;
    // A break that the game did not live to save pays what the piggy still holds in the save.
    TovakSDK::IAP->SetRedelivery(m_IAPProduct, {this, [this] { OnBreakPurchased(Content()); }});
    ShowIngressIfReady();
}

// A level that the list no longer has is read as its last.
const PiggyLevelConfig& PiggyManager::LevelConfigAt(int level) const {
    // The negative level is lifted to 0 while it is still an int; as a size_t it would turn huge
    // and pick the last level. With three levels, -1 reads index 0 and 5 reads index 2.
    return m_LevelConfigs[std::clamp<std::size_t>(std::max(level, 0), 0, m_LevelConfigs.size() - 1)];
}

const PiggyLevelConfig& PiggyManager::CurrentLevelConfig() const {
    return LevelConfigAt(m_Payload.CurrentLevel);
}

const PiggyLevelConfig& PiggyManager::NextLevelConfig() const {
    // At the last level this is the current level again, so callers ask IsAtMaxLevel before they
    // present it as an upgrade.
    return LevelConfigAt(m_Payload.CurrentLevel + 1);
}

bool PiggyManager::IsAtMaxLevel() const {
    return m_Payload.CurrentLevel >= static_cast<int>(m_LevelConfigs.size()) - 1;
}

int PiggyManager::GetGemsPerMissionForPiggy() const {
    // Levels count from zero: level 2 gives 2 * 2 + 6 = 10, and level 3 would give 12 but is held
    // at 10.
    return std::min(k_GemsPerMissionPerLevel * m_Payload.CurrentLevel + k_BaseGemsPerMission, k_MostGemsPerMission);
}

double PiggyManager::Content() {
    return TovakSDK::Currency->GetCurrencyCount(Currency::PiggyJewel);
}

double PiggyManager::GetMaxCurrencySpaceInPiggy() const {
    // A balance above the capacity leaves no room rather than negative room, which would take gems
    // out again.
    return std::max(0.0, CurrentLevelConfig().Milestones.y - Content());
}

bool PiggyManager::CanBreak() const {
    return Content() >= CurrentLevelConfig().Milestones.x;
}

void PiggyManager::Activate(bool showOnboarding) {
    // Set before the branch because ShowIngressIfReady reads it. With onboarding, the button waits
    // until that panel is closed.
    m_IsFeatureActive = true;
    if (showOnboarding)
        m_UIHandler->ShowOnboardingPanel({this, &PiggyManager::OnOnboardingClosed});
    else
        ShowIngressIfReady();
}

void PiggyManager::OnOnboardingClosed() {
    TovakSDK::UIUnlocker->Unlock(UIUnlockEffectType::Piggy, m_UIHandler->Ingress()->Target(),
                                 {this, [this] { m_UIHandler->ShowIngress(); }});
}

// Activation and the store's start may come in either order. Both call this, and whichever is last
// finds the two conditions met.
void PiggyManager::ShowIngressIfReady() {
    if (m_IsFeatureActive && TovakSDK::IAP->IsInitialized())
        m_UIHandler->ShowIngress();
    else
        m_UIHandler->HideIngress();
}

void PiggyManager::AddToPiggyViaMiniPanel(double, Ref<GameObject> from, bool silentAdd) {
    if (!m_IsFeatureActive)
        return;
    // The last share is cut to what still fits: with a capacity of 100 and 95 inside, a level 0
    // claim adds 5 instead of 6.
    const double share = std::min(GetMaxCurrencySpaceInPiggy(), static_cast<double>(GetGemsPerMissionForPiggy()));
    // Stopping at a full piggy also keeps the division by `icons` below from becoming 0 / 0.
    if (share <= 0)
        return;
    if (silentAdd) {
        TovakSDK::Currency->IncrementCurrencyCountBy(Currency::PiggyJewel, share);
        return;
    }
    const double icons = std::min(share, k_MostIcons);
    TovakSDK::Currency->CollectCurrencyWithUIEffect(Currency::PiggyJewel, {from},
                                                    {m_UIHandler->MiniPanel()->CollectPoint()}, {icons, share / icons});
}

void PiggyManager::BreakPiggy() {
    if (!m_IsFeatureActive || !CanBreak())
        return;
    const double content = Content();
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, [this, content] { OnBreakPurchased(content); }});
}

// What was in the piggy when the player asked is paid, and gems that came in meanwhile go with the rest. The gems and
// the larger piggy are saved before the icons fly, so that nothing bought is lost when the game ends in mid-flight.
void PiggyManager::OnBreakPurchased(double content) {
    // `content` is a copy, so emptying the balance first does not lose the amount that is paid
    // next.
    TovakSDK::Currency->SetCurrencyCount(Currency::PiggyJewel, 0);
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Jewel, content);
    if (!IsAtMaxLevel()) {
        m_Payload.CurrentLevel = std::clamp(m_Payload.CurrentLevel + 1, 0, static_cast<int>(m_LevelConfigs.size()) - 1);
        Save();
    }
    // Outside the level check, since a break at the last level still changes both balances.
    TovakSDK::DB->CommitDB();
    TovakSDK::Stats->PublishResourceSource(ToInt(content), "Piggy", "Break");

    // Without the HUD there is no counter to fly to, so the step that otherwise follows the flight
    // runs at once.
    if (!TovakSDK::UIMenu) {
        OnPayoutLanded();
        return;
    }
    const Ref<GameObject> counter =
        TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, Currency::Jewel)->UICollectTransform();
    const double icons = std::min(content, k_MostIcons);
    // Below the icon limit each icon stands for one gem. Nothing is divided there, so an empty
    // content, which a redelivery can pass, gives no 0 / 0.
    const double worth = content < k_MostIcons ? 1 : content / k_MostIcons;
    TovakSDK::Currency->CollectCurrencyWithUIEffect(Currency::Jewel, {m_UIHandler->Panel()->PiggyPicture()}, {counter},
                                                    {icons, worth}, true, {this, &PiggyManager::OnPayoutLanded});
}

void PiggyManager::OnPayoutLanded() {
    m_UIHandler->OnPiggyUpgraded();
}

void PiggyManager::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

} // namespace Tovak
