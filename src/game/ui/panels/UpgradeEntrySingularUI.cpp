/*
 * Shows one upgrade property of a zone as a row and turns presses on it into purchases. Build sets
 * what stays the same for the property and then calls UpdatePanel, which reads level, cost and
 * card gate afresh. A press is timed from pointer down through LateUpdate: a click buys one level,
 * while a long press starts a held purchase that lasts until its release. A new Build, a closing
 * gate, a price out of reach or the row's disabling ends the hold as well.
 */
#include "game/ui/panels/UpgradeEntrySingularUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/economy/ZoneSO.h"
#include "game/ui/panels/ISingularPanelUIUser.h"
#include "game/ui/panels/UpgradePanelMilestoneManagerUI.h"
#include "game/ui/panels/UpgradeProgressBarUIDefault.h"

namespace Tovak {

REGISTER_CLASS(UpgradeEntrySingularUI);

namespace {

// Pressed at 10.0, a button counts as held from the first LateUpdate after 10.35.
constexpr double k_HoldDelay = 0.35;
constexpr std::string_view k_MaxKey = "MAX";

} // namespace

void UpgradeEntrySingularUI::Describe(Fields& fields) {
    fields.Required("m_LevelTM", m_LevelTM);
    fields.Required("m_CostTM", m_CostTM);
    fields.Required("m_IncomeTM", m_IncomeTM);
    fields.Required("m_DescriptionTM", m_DescriptionTM);
    fields.Required("m_UIPointerEventHandler", m_UIPointerEventHandler);
    fields.Required("m_UpgradeBtnContent_Normal", m_UpgradeBtnContent_Normal);
    fields.Required("m_UpgradeBtnContent_MaxLevel", m_UpgradeBtnContent_MaxLevel);
    fields.Required("m_ValueIcon", m_ValueIcon);
    fields.Required("m_UpgradeInfoTM", m_UpgradeInfoTM);
    fields("m_CurrencyIcons", m_CurrencyIcons);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_UpgradePanelMilestoneManagerUI", m_UpgradePanelMilestoneManagerUI);
    fields.Required("m_ProgressBarHolder", m_ProgressBarHolder);
    fields.Required("m_MilestoneHolder", m_MilestoneHolder);
    fields.Required("m_UpgradeInfoHolder", m_UpgradeInfoHolder);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
    fields.Required("m_GatedGachaButton", m_GatedGachaButton);
    fields.Required("m_GatedGachaButtonTextTM", m_GatedGachaButtonTextTM);
}

void UpgradeEntrySingularUI::Awake() {
    m_UpgradeButton->OnClick.Connect(this, &UpgradeEntrySingularUI::HandleUpgradeBtnClick);
    m_GatedGachaButton->OnClick.Connect(this, &UpgradeEntrySingularUI::HandleGatedGachaBtnClick);
    // The click and the pointer events work side by side: the click buys a single level, and these
    // two time the hold.
    m_UIPointerEventHandler->OnDown.Connect(this, &UpgradeEntrySingularUI::HandlePointerDownOnUpgradeBtn);
    m_UIPointerEventHandler->OnUp.Connect(this, &UpgradeEntrySingularUI::HandlePointerUpOnUpgradeBtn);
}

Ref<GameObject> UpgradeEntrySingularUI::UpgradeBtnTransform() const {
    return m_UpgradeButton->Object();
}

// What it shows

void UpgradeEntrySingularUI::Build(Ref<ISingularPanelUIUser> user, UpgradeProperty property) {
    // The previous zone would otherwise never hear of the release.
    HandlePointerUpOnUpgradeBtn();

    // ShowLevel compares against this, so it is read before UpdatePanel. UpdatePanel does not read
    // it again, so a changed maximum needs a new Build.
    m_MaxLevel = user->GetMaxLevelFor(property);
    m_DescriptionTM->SetText(user->GetTileFor(property));
    m_ValueIcon->SetSprite(user->GetIconFor(property));
    for (const Ref<Image>& icon : m_CurrencyIcons)
        icon->SetSprite(TovakSDK::Currency->GetCoinIconForLevel());
    // Reset has to come before UpdatePanel, where ShowMilestones sets the bar up for the current
    // level.
    m_ProgressBar->Reset();
    UpdatePanel(user, property);
}

void UpgradeEntrySingularUI::UpdatePanel(Ref<ISingularPanelUIUser> user, UpgradeProperty property) {
    // User, property and cost are stored first, because the Show methods and the button check read
    // them from the fields.
    m_User = user;
    m_Property = property;
    m_Cost = user->GetCostFor(property);
    m_CostTM->SetText(LargeNumberCalculator::FormatNumber(m_Cost));
    m_IncomeTM->SetText(
        LargeNumberCalculator::FormatNumber(user->GetValueFor(property), user->GetValueFormatterFor(property)));

    const int level = user->GetLevelFor(property);
    // ShowLevel goes first: it sets m_HasReachedMaxLevel, which ShowUpgradeInfo and the button
    // check rely on.
    ShowLevel(level);
    ShowUpgradeInfo(level);
    ShowMilestones(level);
    ShowCardGate(level);

    // The wallet told of a purchase while the old level's price still held.
    HandleUpgradeBtnVisibility(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin));
}

void UpgradeEntrySingularUI::ShowLevel(int level) {
    // With a maximum of 50, level 49 still shows its number, while 50 or more shows the maximum
    // face.
    m_HasReachedMaxLevel = level >= m_MaxLevel;
    m_UpgradeBtnContent_Normal->SetActive(!m_HasReachedMaxLevel);
    m_UpgradeBtnContent_MaxLevel->SetActive(m_HasReachedMaxLevel);
    if (m_HasReachedMaxLevel)
        m_LevelTM->SetKey(k_MaxKey);
    else
        m_LevelTM->SetText(std::to_string(level));
}

void UpgradeEntrySingularUI::ShowUpgradeInfo(int level) {
    m_UpgradeInfoHolder->SetActive(m_User->ShouldShowUpgradeInfo());
    if (!m_User->ShouldShowUpgradeInfo())
        return;
    // At the maximum there is no next level to ask the user about. Below it, level 7 shows the
    // value of 7 in yellow and that of 8 in green.
    if (m_HasReachedMaxLevel)
        m_UpgradeInfoTM->SetKey(k_MaxKey);
    else
        m_UpgradeInfoTM->SetText(Format("<color=yellow>{0}</color> > <color=green>{1}</color>",
                                        m_User->GetFormattedValueForUpgradeInfo(m_Property, level),
                                        m_User->GetFormattedValueForUpgradeInfo(m_Property, level + 1)));
}

void UpgradeEntrySingularUI::ShowMilestones(int level) {
    const MilestoneTable& multipliers = m_User->GetMultipliersFor(m_Property);
    // A property without milestones hides both holders, and the bar and the milestone display are
    // then left as they are.
    m_ProgressBarHolder->SetActive(!multipliers.empty());
    m_MilestoneHolder->SetActive(!multipliers.empty());
    if (multipliers.empty())
        return;
    m_ProgressBar->Initialize(level, multipliers, m_MaxLevel);
    m_UpgradePanelMilestoneManagerUI->Setup({.TotalMilestones = static_cast<int>(multipliers.size()),
                                             .MilestonesCompleted = m_User->GetMilestoneFor(m_Property)});
}

void UpgradeEntrySingularUI::ShowCardGate(int level) {
    // The required card level depends on the row's own level, so a purchase can close the gate and
    // each update asks again. If 3 is required, a card at level 2 is gated and one at level 3 is
    // not.
    const int required = m_User->ZoneSO()->GetRequiredCardLevelForUpgrade(m_Property, level);
    const bool isGated = TovakSDK::Gacha->GetCardDetails(m_User->GachaCard()).CardData->CurrentLevel < required;
    // Both buttons follow isGated, so just one of them is active at a time.
    m_GatedGachaButton->Object().SetActive(isGated);
    m_UpgradeButton->Object().SetActive(!isGated);
    if (!isGated)
        return;
    m_GatedGachaButtonTextTM->SetText(TovakSDK::Localization->GetTextFormat("Lvl.{0}", required));
    // A running hold would buy through the gate.
    HandlePointerUpOnUpgradeBtn();
}

void UpgradeEntrySingularUI::HandleUpgradeBtnVisibility(double currency) {
    // The cost is the one stored by the last UpdatePanel, so a new coin count is enough to run
    // this again. At a cost of 100, 100 coins will do and 99 will not.
    m_UpgradeButton->SetInteractable(!m_HasReachedMaxLevel && currency >= m_Cost);
    // The button can close under a finger that is still down, and the user must then be told to
    // stop buying.
    if (!m_UpgradeButton->IsInteractable())
        HandlePointerUpOnUpgradeBtn();
}

// What the finger does

void UpgradeEntrySingularUI::HandleUpgradeBtnClick() {
    // A press needs the user that Build has set; only the release paths allow for an empty one.
    m_User->OnUpgrade(m_Property);
}

void UpgradeEntrySingularUI::HandleGatedGachaBtnClick() {
    TovakSDK::Gacha->UI()->ShowCardPopupUI(m_User->GachaCard());
}

void UpgradeEntrySingularUI::HandlePointerDownOnUpgradeBtn() {
    // LateUpdate does not look at the button again, so a press on a closed one must not start the
    // clock.
    if (!m_UpgradeButton->IsInteractable())
        return;
    m_IsButtonHeld = true;
    m_ButtonHeldStartTime = Time::Now();
}

void UpgradeEntrySingularUI::LateUpdate() {
    if (!m_IsButtonHeld || Time::Now() - m_ButtonHeldStartTime <= k_HoldDelay)
        return;
    // The wait ends as the hold begins, so one long press sends OnUpgradeHeld once. Repeating the
    // purchase until the release is up to the user.
    m_IsButtonHeld = false;
    m_IsUpgradeHeld = true;
    m_User->OnUpgradeHeld(m_Property);
}

void UpgradeEntrySingularUI::HandlePointerUpOnUpgradeBtn() {
    m_IsButtonHeld = false;
    // Only a hold that was announced is released, and the flag is cleared before the call, so the
    // extra calls from Build, the gate and the button check are harmless. On the first Build there
    // is no user yet.
    if (std::exchange(m_IsUpgradeHeld, false) && m_User)
        m_User->OnUpgradeReleased(m_Property);
}

void UpgradeEntrySingularUI::OnDisable() {
    // A disabled row cannot count on a pointer up, so the press is dropped here. The release goes
    // out whether or not a hold was running, so OnUpgradeReleased has to accept a call without
    // one.
    m_IsButtonHeld = m_IsUpgradeHeld = false;
    if (m_User)
        m_User->OnUpgradeReleased(m_Property);
}

} // namespace Tovak
