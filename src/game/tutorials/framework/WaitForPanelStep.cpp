#include "game/tutorials/framework/WaitForPanelStep.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultItemPopupUI.h"
#include "game/cards/vault/ui/VaultPanelUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

namespace {

constexpr TutorialPanel k_Panels[] = {
    TutorialPanel::Singular,    TutorialPanel::Missions,   TutorialPanel::Gacha,
    TutorialPanel::GachaReward, TutorialPanel::IAP,        TutorialPanel::SagaMap,
    TutorialPanel::Vault,       TutorialPanel::VaultPopup, TutorialPanel::VaultReveal};

struct PanelWatch {
    bool (*IsOpen)();

    // They only prompt a look at the state: the event of opening, if there is one, and then that of closing.
    std::vector<TovakEvent> Events;
};

PanelWatch WatchOf(TutorialPanel panel) {
    using Event = TovakEvent;
    switch (panel) {
    case TutorialPanel::Singular:
        return {[] { return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular); },
                {Event::SingularPanel::Open, Event::SingularPanel::Close}};
    case TutorialPanel::Missions:
        return {[] { return TovakSDK::Missions->UI()->IsPanelUIOpen(); },
                {Event::Mission::PopupOpen, Event::Mission::PopupClosed}};
    case TutorialPanel::Gacha:
        return {[] { return TovakSDK::Gacha->UI()->CardsPanelUI()->IsOpen(); },
                {Event::Gacha::PanelUIOpen, Event::Gacha::PanelUIClosed}};
    case TutorialPanel::GachaReward:
        return {[] { return TovakSDK::Gacha->UI()->RewardsUI()->IsOpen(); },
                {Event::Gacha::RewardUIPanelOpen, Event::Gacha::RewardUIPanelClosed}};
    case TutorialPanel::IAP:
        return {[] { return TovakSDK::IAP->UI()->IsPanelOpen(); },
                {Event::IAP::UIPanelOpen, Event::IAP::UIPanelClosed}};
    case TutorialPanel::SagaMap:
        return {[] { return TovakSDK::SagaMap->UI()->IsOpen(); },
                {Event::SagaMapV2::PanelOpen, Event::SagaMapV2::PanelClosed}};
    case TutorialPanel::Vault:
        return {[] { return TovakSDK::Vault->UI()->GetVaultPanel()->IsOpen(); },
                {Event::Vault::PanelUIOpen, Event::Vault::PanelUIClosed}};
    case TutorialPanel::VaultPopup:
        return {[] { return TovakSDK::Vault->UI()->GetItemPopup()->IsOpen(); },
                {Event::Vault::ItemPopupUIOpen, Event::Vault::ItemPopupUIClosed}};
    case TutorialPanel::VaultReveal:
        return {[] { return TovakSDK::Vault->UI()->UnlockUI()->IsShowing(); }, {Event::Vault::RevealClosed}};
    }
    throw std::invalid_argument("no such tutorial panel");
}

} // namespace

// Only the panels that are there can be asked; the others are neither open nor closed.
bool IsPanelEventTrueNow(TovakEvent event) {
    for (const TutorialPanel panel : k_Panels) {
        const PanelWatch watch = WatchOf(panel);
        const auto found = std::ranges::find(watch.Events, event);
        if (found == watch.Events.end())
            continue;
        const bool isOpening = watch.Events.size() > 1 && found == watch.Events.begin();
        try {
            return watch.IsOpen() == isOpening;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

std::unique_ptr<WaitForPanelStep> WaitForPanelStep::For(TutorialPanel panel, bool waitForActive) {
    switch (panel) {
    case TutorialPanel::Singular: return std::make_unique<WaitForSingularPanelUIStep>(waitForActive);
    case TutorialPanel::Missions: return std::make_unique<WaitForMissionsUIStep>(waitForActive);
    case TutorialPanel::Gacha: return std::make_unique<WaitForGachaPanelUIStep>(waitForActive);
    case TutorialPanel::GachaReward: return std::make_unique<WaitForGachaRewardPanelUIStep>(waitForActive);
    case TutorialPanel::IAP: return std::make_unique<WaitForIAPUIStep>(waitForActive);
    case TutorialPanel::SagaMap: return std::make_unique<WaitForSagaMapPanelUIStep>(waitForActive);
    case TutorialPanel::Vault: return std::make_unique<WaitForVaultPanelUIStep>(waitForActive);
    case TutorialPanel::VaultPopup: return std::make_unique<WaitForVaultPopupUIStep>(waitForActive);
    case TutorialPanel::VaultReveal: return std::make_unique<WaitForVaultRevealUIStep>(waitForActive);
    }
    throw std::invalid_argument("no such tutorial panel");
}

WaitForPanelStep::WaitForPanelStep(TutorialPanel panel, bool waitForActive)
    : WaitForEventStep(WatchOf(panel).Events), m_Panel(panel), m_WaitForActive(waitForActive) {}

void WaitForPanelStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    if (CheckExitCondition())
        CompleteNextFrame(*context, std::move(onComplete));
    else
        WaitForEventStep::StartStep(context, std::move(onComplete));
}

void WaitForPanelStep::OnEvent(TovakEvent event, const IEventData& data) {
    if (CheckExitCondition())
        WaitForEventStep::OnEvent(event, data);
}

bool WaitForPanelStep::CheckExitCondition() const {
    return WatchOf(m_Panel).IsOpen() == m_WaitForActive;
}

void WaitForPanelStep::CompleteNextFrame(TutorialContext& context, Action onComplete) {
    context.After(0, std::move(onComplete));
}

} // namespace Tovak
