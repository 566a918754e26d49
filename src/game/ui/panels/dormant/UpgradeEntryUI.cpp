/*
 * Draws one upgrade row from a copy of its caller's values and turns presses on its button into
 * the caller's callbacks. Build replaces the copy and UpdatePanel changes four numbers in it, and
 * both end in Draw, which also records whether the level is at its maximum.
 * HandleUpgradeBtnVisibility relies on that record and on the cost, so it has to follow a Build. A
 * pointer down starts a timer that LateUpdate watches; past the delay it becomes a hold, which a
 * pointer up, a greyed-out button, a rebuild or a disabled row ends.
 */
#include "game/ui/panels/dormant/UpgradeEntryUI.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/ui/panels/UpgradeProgressBarUIDefault.h"

namespace Tovak {

REGISTER_CLASS(UpgradeEntryUI);

namespace {

constexpr double k_HoldDelay = 0.35;
constexpr std::string_view k_MoneyPattern = "{0:0.00}{1}";

} // namespace

void UpgradeEntryUI::Describe(Fields& fields) {
    fields.Required("m_TitleTM", m_TitleTM);
    fields("m_IconImg", m_IconImg);
    fields("m_SubTitleTM", m_SubTitleTM);
    fields.Required("m_LevelTM", m_LevelTM);
    fields.Required("m_CostTM", m_CostTM);
    fields.Required("m_IncomeTM", m_IncomeTM);
    fields.Required("m_UpliftWithUpgradeTM", m_UpliftWithUpgradeTM);
    fields.Required("m_UIPointerEventHandler", m_UIPointerEventHandler);
    fields.Required("m_UpgradeBtnContent_Normal", m_UpgradeBtnContent_Normal);
    fields.Required("m_UpgradeBtnContent_MaxLevel", m_UpgradeBtnContent_MaxLevel);
    fields("m_ValueIcon", m_ValueIcon);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
}

void UpgradeEntryUI::Awake() {
    m_UpgradeButton->OnClick.Connect(this, &UpgradeEntryUI::HandleUpgradeBtnClick);
    m_UIPointerEventHandler->OnDown.Connect(this, &UpgradeEntryUI::HandlePointerDownOnUpgradeBtn);
    m_UIPointerEventHandler->OnUp.Connect(this, &UpgradeEntryUI::HandlePointerUpOnUpgradeBtn);
}

Ref<GameObject> UpgradeEntryUI::UpgradeBtnTransform() const {
    return m_UpgradeButton->Object();
}

void UpgradeEntryUI::Build(const Config& config) {
    // A hold on the row's previous property would otherwise never end.
    HandlePointerUpOnUpgradeBtn();
    // Replaced only after the hold has ended, because the release callback and its property are
    // read from the old configuration.
    m_Config = config;
    Object().SetActive(true);
    Draw();
}

void UpgradeEntryUI::UpdatePanel(const UpgradePropertyUIConfig& config) {
    m_Config.Cost = config.Cost;
    m_Config.Income = config.Income;
    m_Config.Level = config.Level;
    m_Config.NextLevelIncome = config.NextLevelIncome;
    Draw();
}

void UpgradeEntryUI::Draw() {
    const bool isMaxed = m_Config.Level == m_Config.MaxLevel;
    // The button is not made interactable again when a row leaves its maximum;
    // HandleUpgradeBtnVisibility does that once it knows the coins.
    if (isMaxed && !m_HasReachedMaxLevel) {
        m_UpgradeBtnContent_Normal->SetActive(false);
        m_UpgradeBtnContent_MaxLevel->SetActive(true);
        m_UpgradeButton->SetInteractable(false);
        m_UpliftWithUpgradeTM->Object().SetActive(false);
    } else if (!isMaxed) {
        // The row may have been maxed for the property it showed before.
        m_UpgradeBtnContent_Normal->SetActive(true);
        m_UpgradeBtnContent_MaxLevel->SetActive(false);
        m_UpliftWithUpgradeTM->Object().SetActive(true);
    }
    // Stored after the branch, which compares it with the previous draw to switch to the maxed
    // content just once.
    m_HasReachedMaxLevel = isMaxed;

    m_TitleTM->SetText(m_Config.Title);
    if (isMaxed)
        m_LevelTM->SetKey("MAX");
    else
        m_LevelTM->SetText(TovakSDK::Localization->GetTextFormat("Level {0}", m_Config.Level));
    m_CostTM->SetText(LargeNumberCalculator::FormatNumber(m_Config.Cost, k_MoneyPattern));
    m_IncomeTM->SetText(LargeNumberCalculator::FormatNumber(m_Config.Income, m_Config.ValueFormatter));
    if (m_SubTitleTM)
        m_SubTitleTM->SetText(m_Config.SubTitle);
    if (m_IconImg)
        m_IconImg->SetSprite(m_Config.Icon);
    if (m_ValueIcon)
        m_ValueIcon->SetSprite(m_Config.ValueIcon);

    // An income of 10 and a next income of 12.5 give an uplift of 2.5 with a plus sign; zero or
    // less gets none.
    const double uplift = m_Config.NextLevelIncome - m_Config.Income;
    m_UpliftWithUpgradeTM->SetText((uplift > 0 ? "+" : "") +
                                   LargeNumberCalculator::FormatNumber(uplift, k_MoneyPattern));

    const bool hasMilestones = !m_Config.Multipliers.empty();
    m_ProgressBar->Object().SetActive(hasMilestones);
    if (hasMilestones)
        m_ProgressBar->Initialize(m_Config.Level, m_Config.Multipliers, m_Config.MaxLevel);
}

void UpgradeEntryUI::HandleUpgradeBtnVisibility(double currency) {
    // Coins equal to the cost are enough: at a cost of 50, 50 coins enable the button, and 49
    // disable it and end a hold.
    m_UpgradeButton->SetInteractable(!m_HasReachedMaxLevel && currency >= m_Config.Cost);
    if (!m_UpgradeButton->IsInteractable())
        HandlePointerUpOnUpgradeBtn();
}

void UpgradeEntryUI::Call(const UpgradeCallback& callback) const {
    if (callback)
        callback(m_Config.UpgradeProperty);
}

void UpgradeEntryUI::HandleUpgradeBtnClick() {
    Call(m_Config.OnUpgrade);
}

void UpgradeEntryUI::HandlePointerDownOnUpgradeBtn() {
    if (!m_UpgradeButton->IsInteractable())
        return;
    m_IsButtonHeld = true;
    m_ButtonHeldStartTime = Time::Now();
}

void UpgradeEntryUI::LateUpdate() {
    if (!m_IsButtonHeld || Time::Now() - m_ButtonHeldStartTime <= k_HoldDelay)
        return;
    // Cleared so that one press reports one hold. Pressed at 10.0, it is reported in the first
    // LateUpdate after 10.35.
    m_IsButtonHeld = false;
    m_IsUpgradeHeld = true;
    Call(m_Config.OnUpgradeHeld);
}

void UpgradeEntryUI::HandlePointerUpOnUpgradeBtn() {
    m_IsButtonHeld = false;
    // The flag is cleared before the callback runs, so a nested call cannot report the release
    // twice; a short press never set it and reports none.
    if (std::exchange(m_IsUpgradeHeld, false))
        Call(m_Config.OnUpgradeReleased);
}

void UpgradeEntryUI::OnDisable() {
    HandlePointerUpOnUpgradeBtn();
}

} // namespace Tovak
