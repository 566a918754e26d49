/*
 * Runs the upgrade panel of one zone at a time. Build stores the config's user in m_User, which
 * Show, Refresh and the press handlers then draw on, so it has to come before Show. Hide returns
 * the borrowed card view but keeps m_User, so handlers that need an open panel ask IsOpenForUser.
 * Milestone rewards run beside this: the gems are noted as owed, a routine flies them to the
 * counter after a delay, and whichever step sends them first clears the debt.
 */
#include "game/ui/panels/UpgradePanelUISingular.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/town/economy/ZoneSO.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/UIEffects.h"
#include "game/ui/hud/UIMenuManager.h"
#include "game/ui/panels/RadioButtonUI.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "platform/Log.h"

namespace Tovak {

REGISTER_CLASS(UpgradePanelUISingular);

namespace {

constexpr Bindings::Currency k_Gems = Bindings::Currency::Jewel;
constexpr float k_SlideSeconds = 0.3f;

constexpr float k_SecondsPerGemInEra1 = 15;
constexpr float k_SecondsPerGem = 20;
constexpr float k_ProgressAfterSkip = 0.1f;

constexpr int k_MilepostGems = 5;
constexpr float MILEPOST_GEM_COLLECT_DELAY = 0.3f;
constexpr float MILEPOST_UI_HIDE_DELAY = 2;

// The cast is to a reference, so a config of another type throws std::bad_cast instead of giving a
// null user.
Ref<ISingularPanelUIUser> UserOf(const IPanelConfig& config) {
    return dynamic_cast<const SingularUpgradePanelUIConfig&>(config).SingularPanelUIUser;
}

} // namespace

void UpgradePanelUISingular::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelIcon", m_PanelIcon);
    fields.Required("m_PanelRectTransform", m_PanelRectTransform);
    fields.Required("m_UpgradeEntryUIs", m_UpgradeEntryUIs);
    fields.Required("m_TitleTM", m_TitleTM);
    fields("m_CloseButton", m_CloseButton);

    fields.Required("m_GachaParentTM", m_GachaParentTM);
    fields.Required("m_GachaCategoryTM", m_GachaCategoryTM);
    fields.Required("m_GachaStatsTM", m_GachaStatsTM);
    fields.Required("m_AutomationActiveGO", m_AutomationActiveGO);
    fields.Required("m_AutomationInActiveGO", m_AutomationInActiveGO);
    fields.Required("m_AutomationToggleUI", m_AutomationToggleUI);

    fields.Required("m_ActionGO", m_ActionGO);
    fields.Required("m_ActionButton", m_ActionButton);
    fields.Required("m_UIPointerEventHandler", m_UIPointerEventHandler);
    fields.Required("m_ActionCountdownTM", m_ActionCountdownTM);
    fields.Required("m_ActionButtonIcon", m_ActionButtonIcon);
    fields.Required("m_ActionInProgressGO", m_ActionInProgressGO);
    fields.Required("m_ActionInProgressPB", m_ActionInProgressPB);
    fields.Required("m_ActionInProgressTimeTM", m_ActionInProgressTimeTM);
    fields.Required("m_GemsNeededToCompleteActionNowTM", m_GemsNeededToCompleteActionNowTM);
    fields.Required("m_InstantActionCompleteBtn", m_InstantActionCompleteBtn);
    // Fields listed without Required may be left empty, so the code that fills these tests them
    // for null first.
    fields("m_InstantLuckLabel", m_InstantLuckLabel);
    fields("m_InstantLuckLabelText", m_InstantLuckLabelText);
    fields("m_InstantLuckyText", m_InstantLuckyText);

    fields.Required("m_Stat1Icon", m_Stat1Icon);
    fields.Required("m_Stat1TM", m_Stat1TM);
    fields.Required("m_Stat2Icon", m_Stat2Icon);
    fields.Required("m_Stat2TM", m_Stat2TM);
    fields.Required("m_Stat3Automation", m_Stat3Automation);
    fields.Required("m_Stat3TM", m_Stat3TM);

    fields("m_Vault_MilepostUI", m_Vault_MilepostUI);
    fields("m_Vault_MilepostUIGemTM", m_Vault_MilepostUIGemTM);
    fields("m_Vault_MilepostMultiplierIcon", m_Vault_MilepostMultiplierIcon);

    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

// Needs no zone yet, but does need a first row, because at(0) throws on an empty list.
void UpgradePanelUISingular::Init(Ref<UIPanelManager>) {
    m_UIPointerEventHandler->OnDown.Connect(this, &UpgradePanelUISingular::OnActionButtonPressed);
    m_UIPointerEventHandler->OnUp.Connect(this, &UpgradePanelUISingular::OnActionButtonReleased);
    m_InstantActionCompleteBtn->OnClick.Connect(this, &UpgradePanelUISingular::HandleActionCompleteNowClicked);

    using namespace TovakConstants;
    SceneRegistry& registry = *TovakSDK::SceneRegistry;
    registry.Set(SceneRegistry_SingularPanelActionBtn, m_ActionButton);
    registry.Set(SceneRegistry_SingularPanelUpgradeBtn, GetSingularUpgradeEntryUI()->UpgradeBtnTransform());
    registry.Set(SceneRegistry_AutomateStockingIngressBtn, m_AutomationToggleUI->ToggleButton());
    registry.Set(SceneRegistry_AutomateStockingIngressTransform, m_Stat3Automation);

    TovakSDK::Events->AddListener(this, {TovakEvent::Gacha::CardUpgraded});
    // Read once and kept, so that the connection made here, the display chosen in ShowCardEffects
    // and the test in ShowAction all go by the same answer.
    m_IsAutomationOnboardingABEnabled = ABTestManager::IsAutomationSwitched();
    if (m_IsAutomationOnboardingABEnabled)
        m_AutomationToggleUI->OnToggled.Connect(this, &UpgradePanelUISingular::OnAutomationToggleChanged);
}

void UpgradePanelUISingular::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

std::vector<Ref<UpgradeEntryUI>> UpgradePanelUISingular::UpgradeUIEntries() const {
    throw std::logic_error("the single-zone panel has no classic rows");
}

// The user alone does not tell, because Hide leaves m_User set. The canvas shows whether the panel
// is up.
bool UpgradePanelUISingular::IsOpenForUser() const {
    return m_Canvas->IsEnabled() && m_User;
}

// Opening and closing

void UpgradePanelUISingular::Build(const IPanelConfig& config) {
    m_User = UserOf(config);
    m_PanelIcon->SetSprite(m_User->ZoneIcon());
    m_TitleTM->SetText(m_User->ZoneTitle());

    const std::vector<UpgradeProperty> properties = m_User->UpgradeProperties();
    // With 3 rows and 2 properties the third row is switched off. More properties than rows make
    // at() throw in the next loop.
    for (std::size_t i = 0; i < m_UpgradeEntryUIs.size(); ++i)
        m_UpgradeEntryUIs[i]->Object().SetActive(i < properties.size());
    for (std::size_t i = 0; i < properties.size(); ++i)
        m_UpgradeEntryUIs.at(i)->Build(m_User, properties[i]);

    TakeCardView();
    ShowCardEffects();

    m_ActionGO->SetActive(m_User->HasActionInZone());
    if (const Ref<Sprite> icon = m_User->GetActionIconSprite())
        m_ActionButtonIcon->SetSprite(icon);

    // The first property feeds the main figures, so a zone has to offer at least one; at() throws
    // on an empty list.
    const UpgradeProperty main = properties.at(0);
    m_Stat1Icon->SetSprite(m_User->GetIconFor(main));
    m_Stat2Icon->SetSprite(m_User->ZoneSO()->SecondStatIcon);
    ShowStats();
    ShowAction();
}

// Expects m_User to be set, since the zone decides where the slide ends. The panel starts from
// anchored position zero each time, and OutBack carries it a little past the target before it
// settles.
void UpgradePanelUISingular::Show() {
    m_Canvas->SetEnabled(true);
    HideMilepost();
    m_PanelRectTransform->SetAnchoredPosition({});
    UiTween::AnchoredMove(m_PanelRectTransform, Vec2(m_User->GetPanelAnchoredPosition()), k_SlideSeconds)
        .Ease(Ease::OutBack);
    TovakSDK::Events->TriggerEvent(TovakEvent::SingularPanel::Open, SingularPanelUIStateChangeEvent());
}

// HandleCloseBtnClicked and OnActionButtonReleased still use m_User after this, so it must not be
// cleared here.
void UpgradePanelUISingular::Hide() {
    m_Canvas->SetEnabled(false);
    m_PanelRectTransform->SetAnchoredPosition({});
    ReturnCardView();
    TovakSDK::Events->TriggerEvent(TovakEvent::SingularPanel::Close, SingularPanelUIStateChangeEvent());
}

void UpgradePanelUISingular::HandleCloseBtnClicked() {
    Hide();
    m_User->OnPanelClose();
    GameManager::Instance()->GetManager<TransactionPublisher>()->OnUIPanelClosed(UIPanelType::UpgradePanelSingular,
                                                                                 false);
}

// Keeping up to date

void UpgradePanelUISingular::UpdatePanel(const IPanelConfig& config) {
    // Only the rows, the action and the figures follow. The icon, title, card view and number of
    // visible rows stay as Build left them, so a move to another zone needs Build.
    m_User = UserOf(config);
    Refresh();
}

void UpgradePanelUISingular::Refresh() {
    const std::vector<UpgradeProperty> properties = m_User->UpgradeProperties();
    for (std::size_t i = 0; i < properties.size(); ++i)
        m_UpgradeEntryUIs.at(i)->UpdatePanel(m_User, properties[i]);
    ShowAction();
    ShowStats();
}

void UpgradePanelUISingular::OnCurrencyUpdated(double updatedCurrency, double) {
    if (!IsOpenForUser())
        return;
    for (const Ref<UpgradeEntrySingularUI>& row : m_UpgradeEntryUIs)
        row->HandleUpgradeBtnVisibility(updatedCurrency);
}

void UpgradePanelUISingular::OnEvent(TovakEvent, const IEventData& data) {
    if (!IsOpenForUser())
        return;
    // An upgrade of another zone's card skips this block but still reaches Refresh.
    if (const auto* upgraded = data.As<GachaCardEventData>(); upgraded && upgraded->Card == m_User->GachaCard()) {
        TovakSDK::Gacha->UI()->UpdateCardUI(m_LastGachaCardUI, Card());
        ShowCardEffects();
    }
    Refresh();
}

void UpgradePanelUISingular::ShowStats() {
    const UpgradeProperty main = m_User->UpgradeProperties().at(0);
    const double value = m_User->GetValueFor(main);
    m_Stat1TM->SetText(LargeNumberCalculator::FormatNumber(value, m_User->GetValueFormatterFor(main)));
    // exchange stores the new value and returns the old one, so the label pulses only on a change:
    // 100 to 120 pulses, and a refresh that stays at 120 does not.
    if (std::exchange(m_LastStat1Value, value) != value)
        UIEffects::PulseUpdate(m_Stat1TM->Object(), Vec3(1));
    m_Stat2TM->SetText(m_User->GetFormattedStat2Value(main, m_User->GetLevelFor(main)));
    m_Stat3Automation->SetActive(m_User->IsAutomationApplicable());
}

// The card and automation

const GachaCardDetails& UpgradePanelUISingular::Card() const {
    return TovakSDK::Gacha->GetCardDetails(m_User->GachaCard());
}

bool UpgradePanelUISingular::IsAutomationUnlocked() const {
    return Card().CardData->CurrentLevel >= m_User->GetGachaAutomationLevel();
}

// Gives back a view it still holds before taking another, so that two Builds without a Hide
// between them do not keep one out of the pool.
void UpgradePanelUISingular::TakeCardView() {
    ReturnCardView();
    m_LastGachaCardUI = TovakSDK::Gacha->UI()->GetCardUIFor(Card());
    m_LastGachaCardUI->ShowUnder(m_GachaParentTM);
}

// Forgetting the view matters: a second return would take it from whoever has it by then.
void UpgradePanelUISingular::ReturnCardView() {
    if (const Ref<GachaCardUI> view = std::exchange(m_LastGachaCardUI, nullptr))
        TovakSDK::Gacha->UI()->ReturnCardToPool(view);
}

void UpgradePanelUISingular::ShowCardEffects() {
    const GachaCardDetails& card = Card();
    m_GachaCategoryTM->SetKey(EnumName(card.CardSO->GachaCat));
    m_GachaStatsTM->SetText(card.CardSO->GetFormattedStats(card.CardData->CurrentLevel));

    // Exactly one of the three objects ends up on: the inactive one while the card's level is too
    // low, then either the switch or the plain active one, depending on the test group.
    const bool isUnlocked = IsAutomationUnlocked();
    const bool hasSwitch = isUnlocked && m_IsAutomationOnboardingABEnabled;
    m_AutomationToggleUI->Object().SetActive(hasSwitch);
    m_AutomationActiveGO->SetActive(isUnlocked && !hasSwitch);
    m_AutomationInActiveGO->SetActive(!isUnlocked);
    if (hasSwitch)
        m_AutomationToggleUI->SetStateSilent(m_User->IsManualAutomationToggleOn(), false);
    if (!isUnlocked)
        m_Stat3TM->SetText(
            TovakSDK::Localization->GetTextFormat("Lvl. {0} <br>required", m_User->GetGachaAutomationLevel()));
}

// The switch helps decide whether the action button can be pressed, so the action is drawn again
// at once.
void UpgradePanelUISingular::OnAutomationToggleChanged(bool isOn) {
    if (!m_User)
        return;
    m_User->OnAutomationToggleChanged(isOn);
    ShowAction();
}

// The timed action

int UpgradePanelUISingular::GemsToCompleteNow(float remainingSeconds, int era) {
    // 60 seconds cost 60 / 15 + 1 = 5 gems in era 1 and 60 / 20 + 1 = 4 in any other. The lower
    // bound keeps the price at 1 gem even if the remaining time is negative.
    return ToInt(std::max(remainingSeconds / (era == 1 ? k_SecondsPerGemInEra1 : k_SecondsPerGem) + 1, 1.0f));
}

void UpgradePanelUISingular::ShowAction() {
    if (!m_User->HasActionInZone())
        return;
    const ActionStateInfo action = m_User->GetActionStateInfo();
    const bool isRunning = action.State == ActionState::ActionNotAllowed;
    const bool offersSkip = isRunning && ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1;
    // In the test group the player's switch decides; otherwise a high enough card automates the
    // action by itself.
    const bool isAutomated =
        m_IsAutomationOnboardingABEnabled ? m_User->IsManualAutomationToggleOn() : IsAutomationUnlocked();

    ShowInstantLuck(!isRunning && m_User->IsInstantLuckActive());
    // The progress view and the action button trade places, so only one of them is on. Without the
    // skip offer the button stays, but cannot be pressed while an action runs.
    m_ActionInProgressGO->SetActive(offersSkip);
    if (offersSkip)
        ShowActionInProgress(action);
    m_ActionButton->Object().SetActive(!offersSkip);
    m_ActionButton->SetInteractable(!isRunning && !isAutomated);
    m_ActionCountdownTM->SetText(action.InfoString);
}

// The price is stored as well as shown, so a click charges the number last drawn and not one
// worked out afresh from the time left at that moment.
void UpgradePanelUISingular::ShowActionInProgress(const ActionStateInfo& action) {
    const float remaining = action.RemainingTimeInSeconds;
    m_GemsNeededToCompleteActionNow = GemsToCompleteNow(remaining, TovakSDK::GameLevel->CurrentLevelNumber());
    m_GemsNeededToCompleteActionNowTM->SetText(Format("{0} <sprite=0>", m_GemsNeededToCompleteActionNow));
    m_InstantActionCompleteBtn->SetInteractable(remaining > 0);
    m_ActionInProgressTimeTM->SetText(action.RemainingTimeString);
    // With 40 seconds in total and 10 remaining, the bar stands at 1 - 10 / 40 = 0.75. A total of
    // zero cannot be divided by and counts as finished.
    m_ActionInProgressPB->SetProgressTo(action.TotalActionTime > 0 ? 1 - remaining / action.TotalActionTime : 1);
}

void UpgradePanelUISingular::ShowInstantLuck(bool isLucky) {
    if (m_InstantLuckLabel)
        m_InstantLuckLabel->SetActive(isLucky);
    if (isLucky && m_InstantLuckLabelText)
        m_InstantLuckLabelText->SetText(m_User->GetInstantBadgeText());
    if (isLucky && m_InstantLuckyText)
        m_InstantLuckyText->SetKey("Got<br>Lucky");
}

void UpgradePanelUISingular::OnActionButtonPressed() {
    if (IsOpenForUser())
        m_User->OnActionStart();
}

// Asks for a user but not for an open panel, so a press that began before the panel was hidden
// still gets its end. Testing IsOpenForUser here would leave the zone waiting for a release.
void UpgradePanelUISingular::OnActionButtonReleased() {
    if (m_User)
        m_User->OnActionEnd();
}

void UpgradePanelUISingular::HandleActionCompleteNowClicked() {
    const int gems = m_GemsNeededToCompleteActionNow;
    // Gems that a chest is still taking would pay twice.
    if (IAPUI::AreGemsInFlight())
        return;
    if (TovakSDK::Currency->GetCurrencyCount(k_Gems) < gems) {
        TovakSDK::IAP->UI()->ShowAndMoveToGems();
        return;
    }
    // The action may have ended since the offer was last drawn, so its state is asked again before
    // any gems are taken. Otherwise the player would pay for nothing.
    if (!m_User || m_User->GetActionStateInfo().State != ActionState::ActionNotAllowed)
        return;

    // The offer is taken, until a refresh finds time left to sell.
    m_InstantActionCompleteBtn->SetInteractable(false);
    m_ActionInProgressPB->SetProgressTo(k_ProgressAfterSkip);
    TovakSDK::Currency->ReduceCurrencyCountBy(k_Gems, gems);
    ISingularPanelUIUser& user = *m_User;
    TovakSDK::Stats->PublishResourceSink(gems, "Gem_Skip", Classes::NameOf(typeid(user)));
    user.SkipActionWithGems();
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

// Milestones

int UpgradePanelUISingular::MilepostGems(float multiplier) {
    // A multiplier of 0 gives the plain 5 gems, and 2 gives 10. A very small one such as 0.05
    // comes to 0.25 and rounds to 0, which TryMilepostReward turns away.
    return multiplier <= 0 ? k_MilepostGems : RoundToInt(multiplier * k_MilepostGems);
}

// The experience is granted outside the try block and does not depend on the reward. An exception
// from the reward ends in the log and does not reach the caller.
void UpgradePanelUISingular::HandleMilestoneUpgradeEffect() {
    TovakSDK::XP->CollectXP(1);
    try {
        TryMilepostReward();
    } catch (const std::exception& error) {
        Log::Error("[UpgradePanelUISingular] Milepost gems failed: {0}", error.what());
    }
}

void UpgradePanelUISingular::TryMilepostReward() {
    HideMilepost();
    if (!VaultManager::Roll(VaultItem::Common_GemMilestoneChance))
        return;
    const int gems = MilepostGems(VaultManager::ValueOf(VaultItem::Epic_MilestoneGemMultiplier));
    if (gems < 1 || !m_Vault_MilepostUIGemTM)
        return;

    TovakSDK::Stats->PublishResourceSource(gems, "Vault_Chance", "Milepost");
    if (const auto label = m_Vault_MilepostUIGemTM->GetComponentInChildren<Label>(Inactive::Include))
        label->SetText(Format("<sprite=0>{0}", gems));
    if (m_Vault_MilepostUI)
        m_Vault_MilepostUI->SetActive(true);
    if (m_Vault_MilepostMultiplierIcon)
        m_Vault_MilepostMultiplierIcon->SetActive(
            TovakSDK::Vault->IsItemAcquired(VaultItem::Epic_MilestoneGemMultiplier));

    // A reward that is cut short by this one leaves now.
    m_MilepostGemRoutine.Stop();
    // Has to run before the new amount is stored, which would overwrite what is still owed. With 5
    // gems waiting and 10 new ones, the 5 fly now and the 10 after the delay. The earlier routine
    // is stopped by then, so it can neither send the new gems early nor hide the new badge.
    FlyMilepostGems({});
    m_OwedMilepostGems = gems;
    m_MilepostGemRoutine = StartRoutine(PresentMilepostGems());
}

// The gems stay in m_OwedMilepostGems during the first wait, so a newer reward or
// OnApplicationQuit can still pay them if this routine does not get that far. The badge goes 2
// seconds after they land.
Routine UpgradePanelUISingular::PresentMilepostGems() {
    co_await Seconds(MILEPOST_GEM_COLLECT_DELAY);
    // Shared with the callback, because a newer reward can stop this routine while the gems are in
    // the air, and the callback must still have a flag to set.
    const auto hasLanded = std::make_shared<bool>(false);
    FlyMilepostGems({this, [hasLanded] { *hasLanded = true; }});
    co_await Until([hasLanded] { return *hasLanded; });
    co_await Seconds(MILEPOST_UI_HIDE_DELAY);
    HideMilepost();
}

// Reading and clearing the amount in one step pays each debt once, whether the routine, a newer
// reward or OnApplicationQuit gets here first. With nothing owed it returns without calling
// onLanded.
void UpgradePanelUISingular::FlyMilepostGems(Action onLanded) {
    const int gems = std::exchange(m_OwedMilepostGems, 0);
    if (gems == 0)
        return;
    const Ref<GameObject> counter =
        TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, k_Gems)->UICollectTransform();
    TovakSDK::Currency->CollectCurrencyWithUIEffect(k_Gems, {m_Vault_MilepostUIGemTM}, {counter},
                                                    CollectionData::InPieces(gems), false, std::move(onLanded));
}

// Touches only the badge. Gems still owed stay owed and their routine runs on, so hiding it loses
// no reward.
void UpgradePanelUISingular::HideMilepost() {
    if (m_Vault_MilepostUI)
        m_Vault_MilepostUI->SetActive(false);
}

} // namespace Tovak
