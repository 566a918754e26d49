#include "game/tutorials/framework/WaitForPanelStep.h"

#include "game/cards/gacha/GachaCardsPanelUI.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardsUI.h"
#include "game/cards/gacha/GachaUI.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

namespace {

// Only the vault's panels can be missing.
enum class PanelState { Closed, Open, Missing };

PanelState OpenIf(bool isOpen) {
    return isOpen ? PanelState::Open : PanelState::Closed;
}

struct PanelWatch {
    PanelState (*State)();

    // They only prompt a look at the state.
    std::vector<TovakEvent> Events;

    bool IsOverWhenMissing = false;
};

PanelWatch WatchOf(TutorialPanel panel) {
    using Event = TovakEvent;
    switch (panel) {
    case TutorialPanel::Singular:
        return {[] { return OpenIf(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular)); },
                {Event::SingularPanel::Open, Event::SingularPanel::Close}};
    case TutorialPanel::Missions:
        return {[] { return OpenIf(TovakSDK::Missions->UI()->IsPanelUIOpen()); },
                {Event::Mission::PopupOpen, Event::Mission::PopupClosed}};
    case TutorialPanel::Gacha:
        return {[] { return OpenIf(TovakSDK::Gacha->UI()->CardsPanelUI()->IsOpen()); },
                {Event::Gacha::PanelUIOpen, Event::Gacha::PanelUIClosed}};
    case TutorialPanel::GachaReward:
        return {[] { return OpenIf(TovakSDK::Gacha->UI()->RewardsUI()->IsOpen()); },
                {Event::Gacha::RewardUIPanelOpen, Event::Gacha::RewardUIPanelClosed}};
    case TutorialPanel::IAP:
        // TODO(IAPUI): OpenIf it IsPanelOpen
        return {[] { return PanelState::Closed; }, {Event::IAP::UIPanelOpen, Event::IAP::UIPanelClosed}};
    case TutorialPanel::SagaMap:
        // TODO(SagaMapUIV2): OpenIf it IsOpen
        return {[] { return PanelState::Closed; }, {Event::SagaMapV2::PanelOpen, Event::SagaMapV2::PanelClosed}};
    case TutorialPanel::Vault:
        // TODO(VaultPanelUI): OpenIf it IsOpen; Missing without the vault, its UI or this panel
        return {[] { return PanelState::Missing; }, {Event::Vault::PanelUIOpen, Event::Vault::PanelUIClosed}};
    case TutorialPanel::VaultPopup:
        // TODO(VaultItemPopupUI): OpenIf it IsOpen; Missing without the vault, its UI or this popup
        return {
            [] { return PanelState::Missing; }, {Event::Vault::ItemPopupUIOpen, Event::Vault::ItemPopupUIClosed}, true};
    case TutorialPanel::VaultReveal:
        // TODO(VaultUnlockUI): OpenIf it is showing; Missing without the vault, its UI or this reveal
        return {[] { return PanelState::Missing; }, {Event::Vault::RevealClosed}, true};
    }
    throw std::invalid_argument("no such tutorial panel");
}

} // namespace

WaitForPanelStep::WaitForPanelStep(TutorialPanel panel, bool waitForActive)
    : WaitForEventStep(WatchOf(panel).Events), m_Panel(panel), m_WaitForActive(waitForActive) {}

void WaitForPanelStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    if (CheckExitCondition())
        context->After(0, std::move(onComplete));
    else
        WaitForEventStep::StartStep(context, std::move(onComplete));
}

void WaitForPanelStep::OnEvent(TovakEvent event, const IEventData& data) {
    if (CheckExitCondition())
        WaitForEventStep::OnEvent(event, data);
}

bool WaitForPanelStep::CheckExitCondition() const {
    const PanelWatch watch = WatchOf(m_Panel);
    const PanelState state = watch.State();
    return state == PanelState::Missing ? watch.IsOverWhenMissing : state == OpenIf(m_WaitForActive);
}

} // namespace Tovak
