/*
 * Raises the level of an idle business zone, saves its progress, and shows it all on an upgrade
 * panel. IdleUpgradeSystem holds the zone's record and answers for its prices, income and service
 * time; one of its Init overloads must run first, because it loads the record and hands the system
 * to the panel. IdleUpgradePanel turns taps into calls on the system, takes the coins itself, and
 * redraws from the system whenever the wallet changes. IBStationTrigger opens the same panel from
 * a tap in the world and bounces when it opens.
 */
#include "game/templates/business/IdleUpgrade.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/ads/RVButton.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/stations/IStation.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/widgets/ScalePulses.h"

#include <fmt/format.h>

namespace Tovak {

REGISTER_CLASS(IdleUpgradeSystem);
REGISTER_CLASS(IdleUpgradeMilestoneUI);
REGISTER_CLASS(IdleUpgradePanel);
REGISTER_CLASS(IBStationTrigger);
REGISTER_CLASS(IBFloatingUpgradePanelUI);
REGISTER_CLASS(IBFloatingUpgradePanelManager);

void ZoneInfo::Describe(Fields& fields) {
    fields("Name", Name);
    fields("MaxLevel", MaxLevel);
    fields("UpgradeMilestones", UpgradeMilestones);
    fields("ServiceType", ServiceType);
    fields("ItemType", ItemType);
}

// These values make up the record that InitCommon reads and that Unlock and Upgrade write back.
// Prices and incomes are not in it: they are worked out again from the level each time they are
// asked for.
void IdleUpgradeZonePayload::Describe(Fields& fields) {
    fields("IsZoneUnlocked", IsZoneUnlocked);
    fields("CurrentLevel", CurrentLevel);
    fields("MilestonesAchieved", MilestonesAchieved);
}

void IdleUpgradeSystem::Describe(Fields& fields) {
    fields("m_IdleUpgradeZoneSO", m_IdleUpgradeZoneSO);
    fields("m_IdleUpgradePanel", m_IdleUpgradePanel);
    fields("m_ServiceTimeUpgrade", m_ServiceTimeUpgrade);
    fields("m_IncomeMultiplierUpgrade", m_IncomeMultiplierUpgrade);
    fields("m_Icon", m_Icon);
}

// Starts from an empty ZoneInfo, so nothing of an earlier Init stays behind, and keeps the
// m_IdleUpgradeZoneSO that the fields supplied. Such a zone has no milestones.
void IdleUpgradeSystem::Init(IBServiceType zoneServiceType) {
    m_ZoneInfo = {};
    m_ZoneInfo.ServiceType = zoneServiceType;
    InitCommon();
}

void IdleUpgradeSystem::Init(Item::Type pickableItemType) {
    m_ZoneInfo = {};
    m_ZoneInfo.ItemType = pickableItemType;
    InitCommon();
}

// The type is written as Tovak::ZoneInfo because inside the class the plain name means the
// accessor ZoneInfo(). Both members are set before InitCommon, which needs the unlock cost to
// build its fallback record.
void IdleUpgradeSystem::Init(Tovak::ZoneInfo zoneInfo, Ref<ZoneSO> upgradeZoneSO) {
    m_ZoneInfo = std::move(zoneInfo);
    m_IdleUpgradeZoneSO = upgradeZoneSO;
    InitCommon();
}

void IdleUpgradeSystem::InitCommon() {
    m_ZoneInfo.MaxLevel = 1;
    m_DBManager = TovakSDK::DB.Get();
    IdleUpgradeZonePayload fallback;
    // Counts only while the zone has no saved record: a zone that costs nothing to unlock starts
    // open, one with a price starts locked. Once a record is saved, its own flag decides.
    fallback.IsZoneUnlocked = GetCostForUnlock() == 0;
    m_CurrentPayload = m_DBManager->GetPayload<IdleUpgradeZonePayload>(DBKey(), fallback);
    m_MilestoneLevelSet = {m_ZoneInfo.UpgradeMilestones.begin(), m_ZoneInfo.UpgradeMilestones.end()};
    // The upgrade manager may be absent. GetIncomePerService and GetServiceTime then fall back to
    // 1 instead of failing.
    if (const Ref<GameManager> game = GameManager::Instance())
        m_IBUpgradeManager = game->GetManager<IBUpgradeManager>();
    // Last on purpose: the panel's Init draws at once and reads the level, the unlock flag and the
    // upgrade values, so all of them must be in place by now.
    if (m_IdleUpgradePanel)
        m_IdleUpgradePanel->Init(this);
}

// A zone without upgrade data counts as free, which also makes it start unlocked.
double IdleUpgradeSystem::GetCostForUnlock() const {
    return m_IdleUpgradeZoneSO ? m_IdleUpgradeZoneSO->UnlockCost : 0;
}

// Takes no coins and checks no price; that is left to the caller, as in HandleUnlockBtnClick.
// OnUnlock fires before the flag is set and saved, so its listeners run while the record still
// says locked.
void IdleUpgradeSystem::Unlock() {
    OnUnlock();
    m_CurrentPayload.IsZoneUnlocked = true;
    m_DBManager->SetPayload(DBKey(), m_CurrentPayload);
}

// Returns whether the new level is a milestone, not whether a level was gained: false can mean
// either a refusal or an ordinary level. A caller that has to tell them apart compares
// CurrentLevel before and after, as HandleBuyBtnClick does.
bool IdleUpgradeSystem::Upgrade() {
    if (m_HasReachedMaxLevel)
        return false;
    ++m_CurrentPayload.CurrentLevel;
    const bool isMilestone = m_MilestoneLevelSet.contains(m_CurrentPayload.CurrentLevel);
    // Listeners of OnMilestoneReached run when the level has already risen but MilestonesAchieved
    // has not yet.
    if (isMilestone) {
        OnMilestoneReached();
        if (m_IdleUpgradePanel)
            m_IdleUpgradePanel->ShowAdditionalInfo();
        ++m_CurrentPayload.MilestonesAchieved;
    }
    // Saved once, after both the level and the milestone count are final, and before OnUpgrade
    // fires, so listeners of OnUpgrade run when the stored record already matches the one in
    // memory.
    m_DBManager->SetPayload(DBKey(), m_CurrentPayload);
    if (m_CurrentPayload.CurrentLevel >= 1)
        m_HasReachedMaxLevel = true;
    OnUpgrade(m_CurrentPayload.CurrentLevel, isMilestone, m_CurrentPayload.CurrentLevel > 0);
    return isMilestone;
}

// Needs m_IdleUpgradeZoneSO to be set, unlike GetCostForUnlock, which allows for its absence.
double IdleUpgradeSystem::GetCostForCurrentLevel() const {
    return m_IdleUpgradeZoneSO->GetCost(CurrentLevel(), UpgradeProperty::Income);
}

// The level asked about never goes below 1: level 5 gives the price at level 4, while levels 0, 1
// and 2 all give the price at level 1.
double IdleUpgradeSystem::GetCostForPreviousLevel() const {
    const float cost =
        static_cast<float>(m_IdleUpgradeZoneSO->GetCost(std::max(CurrentLevel() - 1, 1), UpgradeProperty::Income));
    return ToInt(cost);
}

// The base income doubles with each milestone level above the first, then takes the upgrade
// multiplier, which is held at 1 or more so that an upgrade can't lower income. With a base of 50,
// milestone level 3 and an upgrade value of 1.5, this gives 50 * 4 * 1.5 = 300.
double IdleUpgradeSystem::GetIncomePerService() const {
    const float doubling = std::pow(2.0f, static_cast<float>(GetCurrentMilestoneLevel() - 1));
    const float multiplier =
        std::max(1.0f, m_IBUpgradeManager ? m_IBUpgradeManager->GetUpgradeValue(m_IncomeMultiplierUpgrade) : 1.0f);
    return m_IdleUpgradeZoneSO->GetValue(CurrentLevel(), UpgradeProperty::Income) * doubling * multiplier;
}

// The upgrade's value is the time itself and is passed on without a lower limit, unlike the income
// multiplier.
float IdleUpgradeSystem::GetServiceTime() const {
    return m_IBUpgradeManager ? m_IBUpgradeManager->GetUpgradeValue(m_ServiceTimeUpgrade) : 1.0f;
}

void IdleUpgradeMilestoneUI::Describe(Fields& fields) {
    fields("m_Active", m_Active);
    fields("m_InActive", m_InActive);
}

void IdleUpgradeMilestoneUI::MarkActive() {
    Object().SetActive(true);
    if (m_Active)
        m_Active->SetActive(true);
    if (m_InActive)
        m_InActive->SetActive(true);
}

void IdleUpgradeMilestoneUI::MarkInActive() {
    Object().SetActive(true);
    if (m_Active)
        m_Active->SetActive(false);
    if (m_InActive)
        m_InActive->SetActive(true);
}

// The quoted strings are the names under which fields and handlers are offered, so their spelling
// counts, m_InitalUnlockPanel included. The entries made with Method give the click handlers a
// name by which they can be called.
void IdleUpgradePanel::Describe(Fields& fields) {
    fields("m_PanelCanvas", m_PanelCanvas);
    fields("m_ButtonCanvas", m_ButtonCanvas);
    fields("m_UnlockZoneCanvas", m_UnlockZoneCanvas);
    fields("m_IngressButton", m_IngressButton);
    fields("m_ZoneUnlockButton", m_ZoneUnlockButton);
    fields("m_UnlockCustomPulse", m_UnlockCustomPulse);
    fields("m_ZoneIconImage", m_ZoneIconImage);
    fields("m_ZoneUnlockTM", m_ZoneUnlockTM);
    fields.Required("m_PanelParent", m_PanelParent);
    fields("m_PriceText", m_PriceText);
    fields("m_TimerText", m_TimerText);
    fields("m_IncomeText", m_IncomeText);
    fields("m_LevelText", m_LevelText);
    fields("m_NameText", m_NameText);
    fields("m_MilestoneImage", m_MilestoneImage);
    fields("m_SecondaryCurrencyImage", m_SecondaryCurrencyImage);
    fields("m_XLevelsTM", m_XLevelsTM);
    fields("m_RVUpgradeButtonScale", m_RVUpgradeButtonScale);
    fields("m_OnboardingPointerParent", m_OnboardingPointerParent);
    fields("m_BuyButton", m_BuyButton);
    fields("m_BuyButtonUpArrow", m_BuyButtonUpArrow);
    fields("m_InitalUnlockPanel", m_InitalUnlockPanel);
    fields("m_BgPanel", m_BgPanel);
    fields("m_TopPanel", m_TopPanel);
    fields("m_LevelProgressPanel", m_LevelProgressPanel);
    fields("m_BottomPanel", m_BottomPanel);
    fields("m_IncomeIncreaseBox", m_IncomeIncreaseBox);
    fields("m_MachineIncreaseBox", m_MachineIncreaseBox);
    fields("m_MilestoneUIParent", m_MilestoneUIParent);
    fields("m_IdleUpgradeMilestoneUIs", m_IdleUpgradeMilestoneUIs);
    fields("m_ProgressImage", m_ProgressImage);
    fields("m_UnlockFirstZoneUI", m_UnlockFirstZoneUI);
    fields("m_RegularUnlockUI", m_RegularUnlockUI);
    fields("m_FreeUpgradeRVButton", m_FreeUpgradeRVButton);
    fields.Method("HandleBuyBtnClick", [this] { HandleBuyBtnClick(); });
    fields.Method("HandleUnlockBtnClick", [this] { HandleUnlockBtnClick(); });
    fields.Method("HandleFirstLevelUnlock_Click", [this] { HandleFirstLevelUnlock_Click(); });
    fields.Method("ShowPanelBtnClick", [this] { ShowPanelBtnClick(); });
    fields.Method("Hide", [this] { Hide(); });
    fields.Method("OnClickOnScreen", [this] { OnClickOnScreen(); });
}

// Does nothing for an object that isn't set, so a panel can leave out the parts it doesn't use.
// The same goes for SetText.
void IdleUpgradePanel::SetActive(const Ref<GameObject>& object, bool isActive) {
    if (object)
        object->SetActive(isActive);
}

void IdleUpgradePanel::SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Gives the object of the whole buy button, not of a text on it, or null when the panel has no
// such button.
Ref<GameObject> IdleUpgradePanel::BuyButtonTM() const {
    return m_BuyButton ? Ref<GameObject>(&m_BuyButton->Object()) : nullptr;
}

double IdleUpgradePanel::Coins() const {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

// The panel starts closed. The listener for the rewarded video is added once here, not in
// OnEnable, so switching the panel off and on doesn't add it a second time.
void IdleUpgradePanel::Awake() {
    SetActive(m_PanelParent, false);
    if (m_FreeUpgradeRVButton)
        m_FreeUpgradeRVButton->AddOnRVClosedListener({this, &IdleUpgradePanel::OnFreeUpgradeRVClosed});
}

void IdleUpgradePanel::OnEnable() {
    TovakSDK::EventManager->StartListening(Bindings::Events::OnGameStart, this, &IdleUpgradePanel::OnGameStart);
}

// The event manager may already be gone when the panel is disabled, hence the check that OnEnable
// does without.
void IdleUpgradePanel::OnDisable() {
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnGameStart, this, &IdleUpgradePanel::OnGameStart);
}

// Undoes the subscription made in Init, and only if there was one. It lasts until destruction, so
// a disabled panel still hears of coin changes.
void IdleUpgradePanel::OnDestroy() {
    if (m_IsListeningToCoins && TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

// Until this event a locked zone shows no unlock offer. The refresh brings the offer up; without a
// zone there is nothing to draw yet, and Init will draw later.
void IdleUpgradePanel::OnGameStart(const std::any& /*data*/) {
    m_HasGameStarted = true;
    if (m_IdleUpgradeZone)
        UpdatePanelDataForZone();
}

// May be called again with another zone: the panel then shows the new one, while the wallet
// subscription is made just once.
void IdleUpgradePanel::Init(Ref<IdleUpgradeSystem> idleUpgradeZone) {
    m_IdleUpgradeZone = idleUpgradeZone;
    if (m_ZoneIconImage && idleUpgradeZone->GetIcon())
        m_ZoneIconImage->SetSprite(idleUpgradeZone->GetIcon());
    if (m_WasStarActivated.empty())
        m_WasStarActivated.assign(idleUpgradeZone->ZoneInfo().UpgradeMilestones.size(), false);
    // The panel follows the wallet, so that what is affordable shows as the coins come and go.
    if (!m_IsListeningToCoins) {
        TovakSDK::Currency->AddCurrencyUpdateListener(this);
        m_IsListeningToCoins = true;
    }
    UpdatePanelDataForZone();
}

// Redraws on a change of any currency, not just coins, and reads the coin count afresh instead of
// using the value passed in.
void IdleUpgradePanel::OnCurrencyUpdated(Bindings::Currency /*currency*/, double /*value*/, double /*change*/) {
    if (m_IdleUpgradeZone)
        UpdatePanelDataForZone();
}

// Redraws everything from the zone and the wallet; needs m_IdleUpgradeZone to be set, which its
// callers check. The order matters in places, since later steps overwrite what earlier ones have
// shown.
void IdleUpgradePanel::UpdatePanelDataForZone() {
    const IdleUpgradeSystem& zone = *m_IdleUpgradeZone;
    const double coins = Coins();
    const double cost = zone.GetCostForCurrentLevel();
    SetText(m_PriceText, LargeNumberCalculator::FormatNumber(cost));
    SetText(m_TimerText, fmt::format("{}s", zone.GetServiceTime()));
    SetText(m_IncomeText, LargeNumberCalculator::FormatNumber(zone.GetIncomePerService()));
    SetText(m_LevelText, TovakSDK::Localization->GetTextFormat("Level {0}", zone.CurrentLevel()));
    if (m_NameText)
        m_NameText->SetKey(zone.ZoneInfo().Name);

    const bool canLevel = zone.CurrentLevel() < zone.MaxLevel();
    // Comes after the price was written, so that the word replaces the number. The flag is not
    // cleared again here; OnClickOnScreen reads it to keep the button canvas from coming back.
    if (!canLevel) {
        if (m_PriceText)
            m_PriceText->SetKey("MAX");
        m_HasReachedMaxLevel = true;
    }
    if (m_BuyButton)
        m_BuyButton->SetInteractable(coins >= cost && canLevel);
    if (!canLevel)
        SetActive(m_RVUpgradeButtonScale, false);

    SetupUpgradeMilestones(zone.CurrentLevel(), zone.MaxLevel(), zone.ZoneInfo().UpgradeMilestones);

    // Exactly one of four cases applies. A locked zone in a started game shows its unlock offer,
    // affordable or not. Otherwise too few coins for the next level hide all three parts: with 30
    // coins and a price of 50, an unlocked zone shows no button. With enough coins an unlocked
    // zone shows its way into the panel, and a locked zone before the game's start shows nothing.
    if (m_HasGameStarted && !zone.IsZoneUnlocked()) {
        const bool affordable = coins >= zone.GetCostForUnlock();
        if (m_ZoneUnlockButton)
            m_ZoneUnlockButton->SetInteractable(affordable);
        SetText(m_ZoneUnlockTM, LargeNumberCalculator::FormatNumber(zone.GetCostForUnlock()));
        SetActive(m_IngressButton, false);
        SetActive(m_ButtonCanvas, false);
        SetActive(m_UnlockZoneCanvas, true);
        // After the offer shows, so that a pulse that starts with it is set going too.
        if (m_UnlockCustomPulse) {
            if (affordable)
                m_UnlockCustomPulse->Play();
            else
                m_UnlockCustomPulse->Pause();
        }
    } else if (coins < cost) {
        SetActive(m_IngressButton, false);
        SetActive(m_ButtonCanvas, false);
        SetActive(m_UnlockZoneCanvas, false);
    } else if (zone.IsZoneUnlocked()) {
        // While the panel is open its button canvas stays as it is; OnClickOnScreen brings it back
        // on closing.
        if (!IsShown())
            SetActive(m_ButtonCanvas, true);
        SetActive(m_IngressButton, true);
        SetActive(m_UnlockZoneCanvas, false);
    } else {
        SetActive(m_ButtonCanvas, false);
        SetActive(m_IngressButton, false);
        SetActive(m_UnlockZoneCanvas, false);
    }
    // Must follow the cases above, because an unlocked zone at its last level may just have had
    // the canvas switched on by a player with enough coins.
    if (!canLevel)
        SetActive(m_ButtonCanvas, false);

    UpdateMilestoneIfApplicable(zone.CurrentLevel(), zone.MaxLevel(), zone.ZoneInfo().UpgradeMilestones);
    // The first refresh after the game's start that finds the onboarding pointer showing puts it
    // away.
    if (m_HasGameStarted && m_OnboardingPointerParent && m_OnboardingPointerParent->IsActive())
        m_OnboardingPointerParent->SetActive(false);
}

// Fills the bar from one milestone to the next. The milestones must be in ascending order, as both
// the use of the last one and the binary search rely on it. Without milestones the bar is left
// untouched.
void IdleUpgradePanel::SetupUpgradeMilestones(int currentLevel, int maxLevel, const std::vector<int>& milestones) {
    if (!m_ProgressImage || milestones.empty())
        return;
    const int last = milestones.back();
    // Past the last milestone the bar runs on towards the maximum: with a last milestone of 50 and
    // a maximum of 100, level 75 gives 25 / 50 = 0.5. Testing for the maximum first also keeps the
    // divisor from being zero when the last milestone is the maximum itself.
    if (currentLevel >= last) {
        m_ProgressImage->SetFillAmount(currentLevel >= maxLevel ? 1.0f
                                                                : static_cast<float>(currentLevel - last) /
                                                                      static_cast<float>(maxLevel - last));
        return;
    }
    // Finds the first milestone above the level. There is one, since levels from the last
    // milestone on have returned already. With milestones 10, 25 and 50, level 17 gives (17 - 10)
    // / (25 - 10), about 0.47; below the first milestone the count starts from 0, so level 4 gives
    // 0.4.
    const auto next = std::ranges::upper_bound(milestones, currentLevel);
    const int previous = next == milestones.begin() ? 0 : *(next - 1);
    const float progress = static_cast<float>(currentLevel - previous) / static_cast<float>(*next - previous);
    // Progress 0 right after an upgrade means that a milestone was just reached. Instead of
    // dropping to empty at once, the bar first runs up to full. The flag is used up here, so a
    // later refresh at the same level doesn't play it again; levels between milestones leave it
    // set.
    if (m_WasUpgradeDoneLast && progress == 0) {
        m_WasUpgradeDoneLast = false;
        const Ref<Image> fill = m_ProgressImage;
        Tween::Between(fill, fill->FillAmount(), 1.0f, k_TweenSeconds, [fill](float amount) {
            fill->SetFillAmount(amount);
        }).OnComplete({this, [this, progress, currentLevel, maxLevel] {
                           // At the maximum the bar stays full; otherwise it drops to the start of
                           // the next stretch, with a buzz.
                           if (currentLevel == maxLevel)
                               return;
                           m_ProgressImage->SetFillAmount(progress);
                           TovakSDK::Haptic->PlayHaptic(HapticPreset::MediumImpact);
                       }});
        return;
    }
    m_ProgressImage->SetFillAmount(currentLevel >= maxLevel ? 1.0f : progress);
}

// The first star is lit at any level and the star at i + 1 stands for milestone i. If the last
// milestone isn't the maximum, one more star stands for the maximum. With milestones 10 and 25 and
// a maximum of 50, level 25 lights the first three of four stars.
void IdleUpgradePanel::UpdateMilestoneIfApplicable(int currentLevel, int maxLevel, const std::vector<int>& milestones) {
    SetActive(m_MilestoneUIParent, true);
    const auto mark = [this](std::size_t star, bool isActive) {
        // Stars beyond those the panel has are skipped, so a zone may have more milestones than
        // the panel has room for.
        if (star >= m_IdleUpgradeMilestoneUIs.size())
            return;
        if (isActive)
            m_IdleUpgradeMilestoneUIs[star]->MarkActive();
        else
            m_IdleUpgradeMilestoneUIs[star]->MarkInActive();
    };
    mark(0, true);
    for (std::size_t i = 0; i < milestones.size(); ++i)
        mark(i + 1, currentLevel >= milestones[i]);
    if (milestones.empty() || milestones.back() != maxLevel)
        mark(milestones.size() + 1, currentLevel == maxLevel);
}

// Only an accepted level is paid for.
void IdleUpgradePanel::HandleBuyBtnClick() {
    if (!m_IdleUpgradeZone)
        return;
    // Read before the upgrade, because afterwards the same call would give the price of the next
    // level.
    const double cost = m_IdleUpgradeZone->GetCostForCurrentLevel();
    if (Coins() < cost)
        return;
    const int levelBefore = m_IdleUpgradeZone->CurrentLevel();
    m_IdleUpgradeZone->Upgrade();
    if (m_IdleUpgradeZone->CurrentLevel() == levelBefore)
        return;
    // Set before the coins go, since the wallet's update redraws the panel and
    // SetupUpgradeMilestones looks at this flag. That update is also the only redraw after a
    // purchase; none is asked for here.
    m_WasUpgradeDoneLast = true;
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, cost);
    AfterUpgrade();
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

// The part shared by paid and free upgrades: the event, the sound and a short swell of the arrow.
// A swell still running is stopped first, so quick taps don't set two of them against each other.
void IdleUpgradePanel::AfterUpgrade() {
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnUpgrade, Ref<IdleUpgradePanel>(this));
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress2);
    if (m_BuyButtonUpArrow) {
        Tween::Kill(m_BuyButtonUpArrow);
        Tween::Scale(m_BuyButtonUpArrow, 1.1f, 0.1f).OnComplete({this, [this] {
                                                                     if (m_BuyButtonUpArrow)
                                                                         Tween::Scale(m_BuyButtonUpArrow, 1.0f, 0.1f);
                                                                 }});
    }
}

// Costs nothing, so the wallet doesn't change and can't cause the redraw; it is asked for here,
// after the flag that lets the bar run to full is set.
void IdleUpgradePanel::DoFreeUpgrade() {
    if (!m_IdleUpgradeZone)
        return;
    m_IdleUpgradeZone->Upgrade();
    m_WasUpgradeDoneLast = true;
    AfterUpgrade();
    UpdatePanelDataForZone();
}

// Closing the video without earning the reward gives nothing.
void IdleUpgradePanel::OnFreeUpgradeRVClosed(bool isRewarded) {
    if (isRewarded)
        DoFreeUpgrade();
}

void IdleUpgradePanel::DoFreeUpgrade5Times() {
    StartRoutine(FreeUpgrades());
}

// The first upgrade comes at once and the wait stands between upgrades, not after the last: n
// upgrades take n - 1 waits. The number comes from k_FreeUpgrades, whatever the name of the caller
// says.
Routine IdleUpgradePanel::FreeUpgrades() {
    for (int i = 0; i < k_FreeUpgrades; ++i) {
        if (i > 0)
            co_await Seconds(k_TweenSeconds);
        DoFreeUpgrade();
        TweenTexts();
    }
}

void IdleUpgradePanel::TweenTexts() {
    for (const Ref<Label>& text : {m_LevelText, m_IncomeText}) {
        if (!text)
            continue;
        const Ref<GameObject> object(&text->Object());
        // The scale is put back to 1 before each punch, as a punch cut short could leave the text
        // at an odd size and the next would start from there. The upgrades of FreeUpgrades follow
        // one punch length apart, so this does happen.
        Tween::Kill(object);
        object->SetLocalScale(Vec3(1));
        Tween::PunchScale(object, Vec3(0.5f), k_TweenSeconds, 3, 2).OnComplete({object.Get(), [object] {
                                                                                    object->SetLocalScale(Vec3(1));
                                                                                }});
    }
}

void IdleUpgradePanel::ShowAdditionalInfo() {
    if (m_MilestoneImage)
        Tween::Scale(m_MilestoneImage, 1.2f, k_TweenSeconds).OnComplete({this, [this] {
                                                                             if (m_MilestoneImage)
                                                                                 Tween::Scale(m_MilestoneImage, 0.8f,
                                                                                              k_TweenSeconds);
                                                                         }});
    SetActive(m_IncomeIncreaseBox, true);
    SetActive(m_MachineIncreaseBox, true);
    // A milestone reached while the boxes still show starts their time again; without the stop,
    // the earlier timer would hide them too soon.
    m_HideInfo.Stop();
    m_HideInfo = After(k_InfoSeconds, [this] { HideAdditionalInfo(); });
}

void IdleUpgradePanel::HideAdditionalInfo() {
    SetActive(m_IncomeIncreaseBox, false);
    SetActive(m_MachineIncreaseBox, false);
}

// Puts the panel into a mode where its button leads to the first-level offer instead of the
// upgrades. ShowPanelBtnClick reads the flag, and HandleFirstLevelUnlock_Click ends the mode.
void IdleUpgradePanel::ShowFirstLevelUnlockUI() {
    m_ShowFirstLievelUnlockUI = true;
    SetActive(m_ButtonCanvas, true);
    SetActive(m_IngressButton, true);
}

void IdleUpgradePanel::HandleFirstLevelUnlock_Click() {
    SetActive(m_ButtonCanvas, false);
    SetActive(m_UnlockZoneCanvas, false);
    m_ShowFirstLievelUnlockUI = false;
    SetActive(m_UnlockFirstZoneUI, false);
    // Listeners run after the offer is closed and before the coins are taken. The price is the
    // constant k_FirstLevelUnlockCost, not the zone's own unlock cost.
    OnFirstLevelUnlockBtnClicked();
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, k_FirstLevelUnlockCost);
}

void IdleUpgradePanel::ShowPanelBtnClick() {
    SetActive(m_ButtonCanvas, false);
    // The first-level offer shares its canvas with the regular unlock offer, so one is shown and
    // the other hidden. The upgrade panel stays closed and OnPanelOpen doesn't fire.
    if (m_ShowFirstLievelUnlockUI) {
        SetActive(m_UnlockZoneCanvas, true);
        SetActive(m_UnlockFirstZoneUI, true);
        SetActive(m_RegularUnlockUI, false);
        return;
    }
    Show();
}

void IdleUpgradePanel::Show() {
    SetActive(m_PanelParent, true);
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress);
    OnPanelOpen();
}

void IdleUpgradePanel::Hide() {
    SetActive(m_PanelParent, false);
    OnPanelClose();
}

// A tap beside the closed panel does nothing. For an open one the button canvas returns, unless
// the redraw has found the zone at its last level.
void IdleUpgradePanel::OnClickOnScreen() {
    if (!IsShown())
        return;
    if (!m_HasReachedMaxLevel)
        SetActive(m_ButtonCanvas, true);
    Hide();
}

void IdleUpgradePanel::HandleUnlockBtnClick() {
    if (!m_IdleUpgradeZone)
        return;
    const double cost = m_IdleUpgradeZone->GetCostForUnlock();
    if (Coins() < cost)
        return;
    // The zone is opened before the coins go, so the redraw caused by the wallet already finds it
    // unlocked. The explicit redraw below also covers a zone that costs nothing.
    m_IdleUpgradeZone->Unlock();
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, cost);
    UpdatePanelDataForZone();
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress2);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

// Shows either the initial unlock part or the four parts of the normal panel, never both.
void IdleUpgradePanel::ToggleInitialPanel(bool show) {
    SetActive(m_InitalUnlockPanel, show);
    for (const Ref<GameObject>& part : {m_BgPanel, m_TopPanel, m_LevelProgressPanel, m_BottomPanel})
        SetActive(part, !show);
}

void IdleUpgradePanel::SetState(UpgradePanelState state) {
    // AlreadyUnlocked is final: once it is reached, no later call changes the state. Entering it
    // moves and toggles nothing, as only Unlocked and Locked have a layout of their own below.
    if (state == m_CurrentState || m_CurrentState == UpgradePanelState::AlreadyUnlocked)
        return;
    if (state == UpgradePanelState::Unlocked) {
        ToggleInitialPanel(false);
        m_DefaultPos.y = Object().Position().y;
        Object().SetLocalPosition(m_DefaultPos);
    } else if (state == UpgradePanelState::Locked) {
        ToggleInitialPanel(true);
        m_InitialPos.y = Object().Position().y;
        Object().SetLocalPosition(m_InitialPos);
    }
    m_CurrentState = state;
}

// The required fields are the ones used below without a check: the panel when the trigger is
// enabled, the system at a tap. The station zone may be left out.
void IBStationTrigger::Describe(Fields& fields) {
    fields("m_IBStationZone", m_IBStationZone);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_IdleSystem", m_IdleSystem);
    fields("m_CheckForButtonCanvas", m_CheckForButtonCanvas);
}

void IBStationTrigger::OnEnable() {
    m_Panel->OnPanelOpen.Connect(this, &IBStationTrigger::Bounce);
}

void IBStationTrigger::OnDisable() {
    if (m_Panel)
        m_Panel->OnPanelOpen.Disconnect(this, &IBStationTrigger::Bounce);
}

// Grows by 5 percent and comes back. Both sizes are reckoned from m_StartingScale and not from the
// present scale, so a bounce that interrupts another doesn't make the object grow bit by bit.
void IBStationTrigger::Bounce() {
    const Ref<GameObject> self(&Object());
    Tween::Kill(self);
    Tween::Scale(self, m_StartingScale * 1.05f, k_BounceSeconds).OnComplete({this, [this, self] {
                                                                                 Tween::Scale(self, m_StartingScale,
                                                                                              k_BounceSeconds);
                                                                             }});
}

void IBStationTrigger::OnSelect(Action /*onSelectionDone*/) {
    // When asked to check, a tap counts only while the panel's button canvas shows. That canvas is
    // hidden when coins are short or the last level is reached, so from k_OpenAnywayLevel on the
    // panel opens regardless.
    const bool canOpen = !m_CheckForButtonCanvas || (m_Panel->ButtonCanvas() && m_Panel->ButtonCanvas()->IsActive()) ||
                         m_IdleSystem->CurrentLevel() >= k_OpenAnywayLevel;
    const Ref<IStation> first = m_IBStationZone ? m_IBStationZone->GetFirstStation() : nullptr;
    // Without a station zone this condition is met. With one, its first station must exist and
    // stand open; a zone that has no station yet keeps the panel shut.
    const bool isFirstStationOpen =
        !m_IBStationZone || (first && first->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE);
    // Goes through the button's own handler and not straight to Show, so a pending first-level
    // offer appears here as well.
    if (canOpen && m_IdleSystem->IsZoneUnlocked() && isFirstStationOpen)
        m_Panel->ShowPanelBtnClick();
}

void IBFloatingUpgradePanelUI::Describe(Fields& fields) {
    fields("m_LevelText", m_LevelText);
    fields("m_NameText", m_NameText);
}

void IBFloatingUpgradePanelManager::Describe(Fields& fields) {
    fields("m_IBFloatingUpgradePanelUI", m_IBFloatingUpgradePanelUI);
}

} // namespace Tovak
