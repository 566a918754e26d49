/*
 * Turns a tutorial's enum value into a script that can be played. GetTutorial picks a writer
 * function for the value and wraps it with the context; when the result is composed, the writer
 * appends its steps to a new script, and the finished sequence is handed out. The body of a writer
 * therefore runs at composition, while an inline lambda waits for its step. Whatever depends on
 * the state of the game at that later moment belongs in a lambda. Passages that several tutorials
 * share are helpers that append to the same script.
 */
#include "game/tutorials/feature_tutorials/TutorialsFactory.h"

#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/StarterBundle.h"
#include "game/tutorials/TovakConstants.h"
#include "game/tutorials/feature_tutorials/TutorialSequenceExtensions.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

namespace {

using namespace TovakConstants;
using enum TutorialPanel;
using Event = TovakEvent;
using Script = TutorialSequenceExtensions;

// Pauses, in seconds, mostly for a panel to settle.
constexpr float k_ShortBeat = 0.3f;
constexpr float k_Beat = 0.5f;
constexpr float k_LongBeat = 1;

// The panels that most tutorials wait out.
const std::vector<TutorialPanel> k_MissionsFirst{Missions, Gacha, GachaReward, IAP};
// The same four panels, with the missions panel at the end. The order counts, since the waits run
// one after another: a panel that was waited for early may be open again by the time the last wait
// ends.
const std::vector<TutorialPanel> k_MissionsLast{Gacha, GachaReward, IAP, Missions};

// What tutorials do to the game

// A zone that stayed selected would keep the camera, and swallow the next tap in the town.
void HideZonePanel() {
    GameManager::Instance()->GetManager<TouchManager>()->ClearActiveTouchReceiver();
    TovakSDK::UIPanel->HidePanel(UIPanelType::UpgradePanelSingular);
}

void ShowInvestment() {
    TovakSDK::SagaMap->UI()->ShowAngelInvestment();
}

void OfferStarterBundle() {
    // The feature is unlocked before its popup is asked for, and both happen in one step, so no
    // wait can fall between them.
    TovakSDK::Features->ManualUnlock(FeatureID::StarterBundle, false);
    TovakSDK::IAP->StarterBundle()->ShowOfferPopupOncePerSession({});
}

void OfferFastLane() {
    // Either the handler or its offer may be missing, and then nothing is shown.
    if (const Ref<VaultIAPHandler> offers = TovakSDK::IAP->VaultIAPHandler(); offers && offers->FastLaneOffer())
        offers->FastLaneOffer()->Show();
}

// Passages that tutorials share

void ClearTheScreen(Script& script) {
    // The zone is let go only after the waits, so one that the player picks while they last is
    // dropped too.
    script.WaitFor(k_Beat).WaitForClosed(k_MissionsLast).ExecuteInline([] { HideZonePanel(); });
}

void LeadToZonePanel(Script& script, std::string_view place) {
    // The event takes the hand away, and the wait after it checks that the panel is open before
    // the half second for settling starts.
    script.PointAt3DUpUntil(place, {Event::SingularPanel::Open}).WaitForOpen(Singular).WaitFor(k_Beat);
}

// Profit and speed differ only in the button that opens the popup; the claim button is the same.
// Closing the popup ends the hand just as claiming does, so a player who declines is not held up.
void LeadToFreeBoost(Script& script, std::string_view boostButton) {
    script.WaitForClosed(k_MissionsFirst)
        .FocusAndHighlight(boostButton)
        .WaitFor(k_Beat)
        .PointAtUpUntil(SceneRegistry_StackedRVClaimBtn, {Event::StackedRV::Activated, Event::StackedRV::PopupClosed});
}

// Era 4 gives a_Era4Welcome and a_Era4Inflation. Numbers outside 3 to 6, such as 1 or 7, get the
// texts of era 2.
std::vector<std::string> GreetingOf(int era) {
    switch (era) {
    case 3: return {"a_Era3Welcome", "a_Era3Inflation"};
    case 4: return {"a_Era4Welcome", "a_Era4Inflation"};
    case 5: return {"a_Era5Welcome", "a_Era5Inflation"};
    case 6: return {"a_Era6Welcome", "a_Era6Inflation"};
    default: return {"a_Era2Welcome", "a_Era2Inflation"};
    }
}

// The tutorials

void MissionTutorial(Script& script) {
    // The focus lasts until the button is pressed, so the half second after it counts from the
    // press and gives the popup time to come up before the hand points into it.
    script.WaitFor(k_Beat)
        .Narrate({"a_MissionEntry"})
        .WaitForClosed({Singular})
        .WaitForClosed(k_MissionsFirst)
        .FocusAndHighlight(SceneRegistry_MissionIngressBtn)
        .WaitFor(k_Beat)
        .PointAtUpUntil(SceneRegistry_MissionClaimBtn, {Event::Mission::Claimed, Event::Mission::PopupClosed});
}

void FreeProfitTutorial(Script& script) {
    LeadToFreeBoost(script, SceneRegistry_ProfitBtn);
}

void GachaUpgradeTutorial(Script& script) {
    // Two hands in a row: one on the first card, one on the upgrade button in that card's popup.
    // Each also ends when the panel or popup it points into is closed.
    script.WaitForClosed(k_MissionsFirst)
        .FocusAndHighlight(SceneRegistry_GachaIngressBtn)
        .WaitFor(k_Beat)
        .PointAtUpUntil(SceneRegistry_GachaFirstCardBtn, {Event::Gacha::PanelUIClosed, Event::Gacha::CardPopupUIOpen})
        .WaitFor(k_Beat)
        .PointAtUpUntil(SceneRegistry_GachaPopupUpgradeBtn,
                        {Event::Gacha::CardUpgraded, Event::Gacha::CardPopupUIClosed});
}

void GoodsZoneTutorial(Script& script) {
    script.Narrate({"a_GoodsZoneStockUp"});
    LeadToZonePanel(script, SceneRegistry_WheatZonePointerTM);
    // The hand shows a hold here instead of a tap. It goes when the collection is done or when the
    // panel closes, whichever comes first.
    script.HoldAtUpUntil(SceneRegistry_SingularPanelActionBtn,
                         {Event::SingularPanel::Close, Event::GoodsZone::CollectionDone});
}

void FreeSpeedBoostTutorial(Script& script) {
    LeadToFreeBoost(script, SceneRegistry_SpeedBoostBtn);
}

void ProfitBtnHightlightTutorial(Script& script) {
    // The overlay lifts by itself after a second, so this tutorial ends without a press on the
    // button.
    script.WaitFor(k_Beat).FocusAndDefocus(SceneRegistry_ProfitBtn);
}

void SpeedBtnHightlightTutorial(Script& script) {
    script.WaitFor(k_Beat).FocusAndDefocus(SceneRegistry_SpeedBoostBtn);
}

void AutomateStockingBtnHightlightTutorial(Script& script) {
    script.WaitFor(k_Beat).FocusAndDefocus(SceneRegistry_AutomateStockingIngressBtn);
}

void NewEraInvestmentCollectTutorial(Script& script) {
    // The era is read at composition, so the greeting is fixed from then on. The investment opens
    // only once the narration is over.
    script.WaitFor(k_Beat).Narrate(GreetingOf(TovakSDK::GameLevel->CurrentLevelNumber())).ExecuteInline([] {
        ShowInvestment();
    });
}

void SagaMapPassiveIncomeTutorial(Script& script) {
    // The map is on the list although the tutorial is about it: the player is to open it through
    // its button, and a map that was already open would satisfy the later wait at once.
    script.WaitFor(k_Beat)
        .WaitForClosed({SagaMap, Gacha, GachaReward, IAP, Missions, Singular})
        .Narrate({"a_SagaMapPassiveCollection"})
        .FocusAndHighlight(SceneRegistry_SagaMapIngressBtn)
        .WaitForOpen(SagaMap)
        .WaitFor(k_LongBeat)
        .PointAtUpUntil(SceneRegistry_SagaMapPassiveIncomeBtn, {Event::SagaMapV2::PassiveIncomeCollected});
}

void SagaMapTravelTutorial(Script& script) {
    ClearTheScreen(script);
    // The second text comes after the wait for the map, so it is read with the map open. The last
    // hand stays until the level is complete.
    script.Narrate({"a_SagaMapTravel_1"})
        .FocusAndHighlight(SceneRegistry_SagaMapIngressBtn)
        .WaitForOpen(SagaMap)
        .Narrate({"a_SagaMapTravel_2"})
        .WaitFor(k_Beat)
        .PointAtUpUntil(SceneRegistry_SagaMapTravelBtn, {Event::GameLevel::Complete});
}

void StarterBundleUnlockTutorial(Script& script) {
    // The half second counts from the last panel's closing, so the offer does not come up just as
    // another panel goes.
    script.WaitForClosed(k_MissionsFirst).WaitFor(k_Beat).ExecuteInline([] { OfferStarterBundle(); });
}

void ManagerAutomationTutorial(Script& script) {
    // The next passage ends on the zone panel's opening, so it has to start with that panel
    // closed.
    ClearTheScreen(script);
    script.Narrate({"Our manager is now skilled enough to automate your zone!"});
    LeadToZonePanel(script, SceneRegistry_Zone1WorldLocationTM);
    script
        .PointAtUpUntil(SceneRegistry_AutomateStockingIngressBtn,
                        {Event::ZoneUpgrade::AutomationEnabled, Event::ZoneUpgrade::AutomationDisabled,
                         Event::SingularPanel::Close})
        .WaitForClosed({Singular})
        .Narrate({"Awesome, the zone is completely automated! Keep upgrading managers to multiply zone income."});
}

void VaultOnboardingTutorial(Script& script) {
    // The script shows the vault's button itself, after the text that announces it and before the
    // focus that needs it. Once the first card is drawn, it waits for the reveal to close and then
    // for the vault to be open, as the card it focuses on next is in there.
    script.WaitFor(k_Beat)
        .WaitForClosed({Singular, Missions, Gacha, GachaReward, SagaMap, IAP})
        .Narrate({"A hidden Vault has appeared! The cards inside give permanent boosts to your railway — and they stay "
                  "with you across every era. Tap to open it!"})
        .ExecuteInline([] { TovakSDK::Vault->UI()->ShowIngress(); })
        .WaitFor(k_ShortBeat)
        .FocusAndHighlight(SceneRegistry_VaultIngressBtn)
        .WaitForOpen(Vault)
        .WaitFor(k_Beat)
        .Narrate({"Your first card is on me — tap to draw it!"})
        .FocusAndHighlight(SceneRegistry_VaultDrawOneBtn)
        .WaitForEvent({Event::Vault::RevealClosed})
        .WaitForOpen(Vault)
        .WaitFor(k_Beat)
        .FocusAndHighlight(SceneRegistry_VaultFirstCardBtn)
        .WaitFor(k_Beat)
        .Narrate({"Every card powers up your game and grows stronger as you level it up — and they never reset across "
                  "eras. Keep collecting!"});
}

void VaultFastLaneUpsellTutorial(Script& script) {
    // Nothing is offered until the reveal, the popup, the vault and the zone panel have each been
    // closed in turn. The offer is looked up only when its step comes.
    script.WaitFor(k_Beat)
        .WaitForClosed({VaultReveal, VaultPopup, Vault, Singular})
        .WaitFor(k_ShortBeat)
        .ExecuteInline([] { OfferFastLane(); });
}

using Writer = void (*)(Script&);

Writer WriterOf(Tutorial tutorial) {
    // A value without a case, such as None, gives null. A new enumerator compiles without one too,
    // so a new tutorial needs its line here before it can be played.
    switch (tutorial) {
    case Tutorial::MissionTutorial: return MissionTutorial;
    case Tutorial::FreeProfitTutorial: return FreeProfitTutorial;
    case Tutorial::GachaUpgradeTutorial: return GachaUpgradeTutorial;
    case Tutorial::GoodsZoneTutorial: return GoodsZoneTutorial;
    // The one writer whose name differs from its enumerator.
    case Tutorial::SpeedBoostTutorial: return FreeSpeedBoostTutorial;
    case Tutorial::ProfitBtnHightlightTutorial: return ProfitBtnHightlightTutorial;
    case Tutorial::SpeedBtnHightlightTutorial: return SpeedBtnHightlightTutorial;
    case Tutorial::AutomateStockingBtnHightlightTutorial: return AutomateStockingBtnHightlightTutorial;
    case Tutorial::NewEraInvestmentCollectTutorial: return NewEraInvestmentCollectTutorial;
    case Tutorial::SagaMapPassiveIncomeTutorial: return SagaMapPassiveIncomeTutorial;
    case Tutorial::SagaMapTravelTutorial: return SagaMapTravelTutorial;
    case Tutorial::StarterBundleUnlockTutorial: return StarterBundleUnlockTutorial;
    case Tutorial::ManagerAutomationTutorial: return ManagerAutomationTutorial;
    case Tutorial::VaultOnboardingTutorial: return VaultOnboardingTutorial;
    case Tutorial::VaultFastLaneUpsellTutorial: return VaultFastLaneUpsellTutorial;
    default: return nullptr;
    }
}

class WrittenTutorial : public ITutorial {
public:
    // The type is qualified because the plain name, inside this class, means the inherited member
    // that Compose passes to the script.
    WrittenTutorial(Ref<Tovak::TutorialContext> context, Writer write) : ITutorial(context), m_Write(write) {}

    // Each call writes a new script from the start, so no steps are shared between two
    // compositions.
    std::unique_ptr<TutorialSequence> Compose() const override {
        Script script(TutorialContext);
        m_Write(script);
        return script.Build();
    }

private:
    Writer m_Write;
};

} // namespace

std::unique_ptr<ITutorial> TutorialsFactory::GetTutorial(Tutorial tutorial, Ref<TutorialContext> context) {
    const Writer write = WriterOf(tutorial);
    // An empty result means that the value has no script, and the caller has to check for it.
    return write ? std::make_unique<WrittenTutorial>(context, write) : nullptr;
}

} // namespace Tovak
