/*
 * Guides the player to the secondary upgrades panel or to one offer in it. Prepare picks the first
 * target, and OnConditionMet and OnConditionNotMet then switch between the hint and the way back
 * as the condition changes. IsComplete reads the panel or the upgrade's value directly, so the
 * step keeps no progress of its own.
 */
#include "game/tutorials/onboarding/steps/SecondaryUpgradeStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

namespace {

constexpr float k_OfferHintDelay = 0.1f;

Ref<GameObject> MenuButton() {
    return MenuBar::Current()->GetMenuBarBtn(MenuBarItem::SECONDARY_UPGRADE)->Object();
}

} // namespace

void SecondaryUpgradeStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("secondaryUpgradeOBType", secondaryUpgradeOBType);
    fields("indexInPanel", indexInPanel);
    fields("upgradeType", upgradeType);
    fields("upgradeLevelRequired", upgradeLevelRequired);
    fields("useUpgradeUniqueID", useUpgradeUniqueID);
    fields("upgradeUniqueID", upgradeUniqueID);
}

void SecondaryUpgradeStep::Prepare() {
    if (IsAboutOpening()) {
        m_HandTarget = MenuButton();
        return;
    }
    if (!m_Config.useUpgradeUniqueID && IsInPanel())
        m_HandTarget = TovakSDK::Secondary->UI()->GetEntryAt(m_Config.indexInPanel)->BuyBtnTransform();
    if (!TovakSDK::Secondary->UI()->IsPanelActive())
        PointAtWayIn(MenuButton(), UISpace::Screen);
}

void SecondaryUpgradeStep::OnConditionNotMet() {
    // An opening step already aims at the menu button, so it has no other way in to show.
    if (IsAboutOpening())
        HideHint();
    else
        PointAtWayIn(MenuButton(), UISpace::Screen);
}

void SecondaryUpgradeStep::OnConditionMet() {
    if (IsAboutOpening()) {
        ShowHint();
        return;
    }
    m_HandTarget = TovakSDK::Secondary->UI()->GetEntryAt(m_Config.indexInPanel)->BuyBtnTransform();
    ShowHintAfter(k_OfferHintDelay);
}

// The panel offers the upgrades of open services only, so it may hold fewer rows than a list expects.
bool SecondaryUpgradeStep::IsInPanel() const {
    // With 3 rows, indexes 0 to 2 pass, while 3 and -1 do not.
    return m_Config.indexInPanel >= 0 && m_Config.indexInPanel < TovakSDK::Secondary->UI()->EntryCount();
}

bool SecondaryUpgradeStep::IsComplete() {
    if (IsAboutOpening())
        return TovakSDK::Secondary->UI()->IsPanelActive();
    // A value above the required one also counts: with 2 required, a player who already has 3
    // passes at once.
    return TovakSDK::Secondary->GetUpgradeValue(m_Config.upgradeType) >= m_Config.upgradeLevelRequired;
}

void SecondaryUpgradeStep::Callback() {
    OnCompleted();
    // Only the OB6 step closes the panel behind it.
    if (m_Config.OnboardingID == OnboardingID::OB6)
        TovakSDK::Secondary->UI()->Hide();
}

} // namespace Tovak
