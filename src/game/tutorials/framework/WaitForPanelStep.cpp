/*
 * Waits for a panel to be open or closed, by asking the panel itself and using its events only as
 * a prompt to ask again. WatchOf describes each panel once, as a question about its state and a
 * list of events. The steps use that description to start, to filter events and to decide when
 * they are over. IsPanelEventTrueNow reads the same descriptions the other way round, from an
 * event to the panel it belongs to.
 */
#include "game/tutorials/framework/WaitForPanelStep.h"

#include "engine/ui/Canvas.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultItemPopupUI.h"
#include "game/cards/vault/ui/VaultPanelUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/ui/panels/UIPanelManager.h"

#include <optional>

namespace Tovak {

namespace {

// AllWatches goes through this list, so a panel left out here would be unknown to
// IsPanelEventTrueNow. A new panel needs an entry here as well as a case in WatchOf and in
// WaitForPanelStep::For.
constexpr TutorialPanel k_Panels[] = {
    TutorialPanel::Singular,    TutorialPanel::Missions,   TutorialPanel::Gacha,
    TutorialPanel::GachaReward, TutorialPanel::IAP,        TutorialPanel::SagaMap,
    TutorialPanel::Vault,       TutorialPanel::VaultPopup, TutorialPanel::VaultReveal};

// How one panel is watched: a question about its state now, and the events that make it worth
// asking.
struct PanelWatch {
    // Nothing when the panel is missing, which only the vault's panels may be.
    std::optional<bool> (*IsOpen)();

    // They only prompt a look at the state: the event of opening, if there is one, and then that of closing.
    std::vector<TovakEvent> Events;

    // What a wait makes of a missing panel, whether it waits for it to open or to close: true ends the wait.
    bool IsOverWhenMissing = false;
};

// One of the vault's panels, or null when there is no vault, no vault UI or no such panel.
template <class Panel>
Ref<Panel> VaultPanel(Ref<Panel> (VaultUI::*panel)() const) {
    // The vault is tested before its UI, because the UI is reached through it.
    if (!TovakSDK::Vault || !TovakSDK::Vault->UI())
        return nullptr;
    return (*TovakSDK::Vault->UI().*panel)();
}

// Keeps a missing panel apart from a closed one: the first gives an empty optional, the second
// false.
template <class Panel>
std::optional<bool> IsVaultPanelOpen(Ref<Panel> (VaultUI::*panel)() const, bool (Panel::*isOpen)() const) {
    const Ref<Panel> found = VaultPanel(panel);
    if (!found)
        return std::nullopt;
    return (*found.*isOpen)();
}

// The lambdas capture nothing, so they convert to plain function pointers and look up the managers
// anew at each call. The order of the events matters: where there are two, the opening one must
// come first, since IsPanelEventTrueNow tells them apart by position.
PanelWatch WatchOf(TutorialPanel panel) {
    using Event = TovakEvent;
    switch (panel) {
    case TutorialPanel::Singular:
        return {
            []() -> std::optional<bool> { return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular); },
            {Event::SingularPanel::Open, Event::SingularPanel::Close}};
    case TutorialPanel::Missions:
        return {[]() -> std::optional<bool> { return TovakSDK::Missions->UI()->IsPanelUIOpen(); },
                {Event::Mission::PopupOpen, Event::Mission::PopupClosed}};
    case TutorialPanel::Gacha:
        return {[]() -> std::optional<bool> { return TovakSDK::Gacha->UI()->CardsPanelUI()->IsOpen(); },
                {Event::Gacha::PanelUIOpen, Event::Gacha::PanelUIClosed}};
    case TutorialPanel::GachaReward:
        return {[]() -> std::optional<bool> { return TovakSDK::Gacha->UI()->RewardsUI()->IsOpen(); },
                {Event::Gacha::RewardUIPanelOpen, Event::Gacha::RewardUIPanelClosed}};
    case TutorialPanel::IAP:
        return {[]() -> std::optional<bool> { return TovakSDK::IAP->UI()->IsPanelOpen(); },
                {Event::IAP::UIPanelOpen, Event::IAP::UIPanelClosed}};
    case TutorialPanel::SagaMap:
        return {[]() -> std::optional<bool> { return TovakSDK::SagaMap->UI()->IsOpen(); },
                {Event::SagaMapV2::PanelOpen, Event::SagaMapV2::PanelClosed}};
    case TutorialPanel::Vault:
        return {[] { return IsVaultPanelOpen(&VaultUI::GetVaultPanel, &VaultPanelUI::IsOpen); },
                {Event::Vault::PanelUIOpen, Event::Vault::PanelUIClosed}};
    case TutorialPanel::VaultPopup:
        return {[] { return IsVaultPanelOpen(&VaultUI::GetItemPopup, &VaultItemPopupUI::IsOpen); },
                {Event::Vault::ItemPopupUIOpen, Event::Vault::ItemPopupUIClosed},
                true};
    case TutorialPanel::VaultReveal:
        // The single event here is the closing one, and IsOpen still reports both states.
        return {[] { return IsVaultPanelOpen(&VaultUI::UnlockUI, &VaultUnlockUI::IsShowing); },
                {Event::Vault::RevealClosed},
                true};
    }
    throw std::invalid_argument("no such tutorial panel");
}

// Popups that no script waits for, but on whose opening or closing a hand may end.
std::vector<PanelWatch> PopupWatches() {
    using Event = TovakEvent;
    return {
        {[]() -> std::optional<bool> { return TovakSDK::Gacha->UI()->CardPopupUI()->IsOpen(); },
         {Event::Gacha::CardPopupUIOpen, Event::Gacha::CardPopupUIClosed}},
        {[]() -> std::optional<bool> { return TovakSDK::StackedPowerUp->GetCanvas()->IsEnabled(); },
         {Event::StackedRV::PopupOpen, Event::StackedRV::PopupClosed}},
    };
}

std::vector<PanelWatch> AllWatches() {
    std::vector<PanelWatch> watches = PopupWatches();
    for (const TutorialPanel panel : k_Panels)
        watches.push_back(WatchOf(panel));
    return watches;
}

} // namespace

// Only the panels that are there can be asked; the others are neither open nor closed.
bool IsPanelEventTrueNow(TovakEvent event) {
    for (const PanelWatch& watch : AllWatches()) {
        const auto found = std::ranges::find(watch.Events, event);
        if (found == watch.Events.end())
            continue;
        // A lone event counts as closing. Gacha::PanelUIOpen is first of two, so it is an opening;
        // Gacha::PanelUIClosed is second, and Vault::RevealClosed is first of one, so both are
        // closings.
        const bool isOpening = watch.Events.size() > 1 && found == watch.Events.begin();
        try {
            // An empty optional equals neither true nor false, so a missing panel makes this false
            // for its opening and its closing event alike.
            return watch.IsOpen() == isOpening;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

// The base constructor is protected, so each panel is made through its own class. Each class must
// pass on the same panel as its case here.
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

// Only the events of the watch are kept, for the base class to wait on; the state question is
// fetched again at each check.
WaitForPanelStep::WaitForPanelStep(TutorialPanel panel, bool waitForActive)
    : WaitForEventStep(WatchOf(panel).Events), m_Panel(panel), m_WaitForActive(waitForActive) {}

void WaitForPanelStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    // Completing inside StartStep would run the next step within this call, so the callback is put
    // off. The base class is not started in this case, and the callback goes to the context
    // instead.
    if (CheckExitCondition())
        CompleteNextFrame(*context, std::move(onComplete));
    else
        WaitForEventStep::StartStep(context, std::move(onComplete));
}

void WaitForPanelStep::OnEvent(TovakEvent event, const IEventData& data) {
    // An event that finds the panel in the other state is dropped, and the wait goes on. A step
    // that waits for an open panel ignores a closing event while the panel is closed.
    if (CheckExitCondition())
        WaitForEventStep::OnEvent(event, data);
}

bool WaitForPanelStep::CheckExitCondition() const {
    const PanelWatch watch = WatchOf(m_Panel);
    const std::optional<bool> isOpen = watch.IsOpen();
    // With m_WaitForActive false, an open panel gives true == false, so the wait goes on, and a
    // closed one ends it. A missing panel ignores m_WaitForActive: VaultPopup ends the wait, Vault
    // does not.
    return isOpen ? *isOpen == m_WaitForActive : watch.IsOverWhenMissing;
}

void WaitForPanelStep::CompleteNextFrame(TutorialContext& context, Action onComplete) {
    context.After(0, std::move(onComplete));
}

} // namespace Tovak
