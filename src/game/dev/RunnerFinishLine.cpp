/*
 * Ends a level the first time a runner enters the trigger: it stops the runner, turns the pieces
 * in the cart into coins, reports the result to the level's controller and asks for the matching
 * end screen. The start gate stands at the other end of the run and switches the runner on when
 * its own object is enabled.
 */
#include "game/dev/RunnerFinishLine.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/effects/StylishInstantiator.h"
#include "game/templates/levels/IGameController.h"
#include "game/templates/runner/RunnerPlayerController.h"
#include "game/templates/screens/CanvasManager.h"
#include "game/templates/stack/ForwardStackController.h"
#include "game/templates/stack/StackManager.h"
#include "game/templates/stack/StackNode.h"

namespace Tovak {

REGISTER_CLASS(RunnerFinishLine);
REGISTER_CLASS(RunnerStartGate);

void RunnerFinishLine::Describe(Fields& fields) {
    fields("m_CoinsPerNode", m_CoinsPerNode);
    fields("m_ScreenDelay", m_ScreenDelay);
}

void RunnerFinishLine::OnTriggerEnter(Collider& other) {
    const Ref<RunnerPlayerController> runner = other.Object().GetComponentInParent<RunnerPlayerController>();
    // The order of the tests matters: the flag is set only for a runner, so another collider does
    // not use up the finish. A second entry finds the flag already set and ends here.
    if (!runner || std::exchange(m_IsReached, true))
        return;
    runner->MoveSpeed = 0;

    const Ref<ForwardStackController> cart = ForwardStackController::Instance();
    // A missing cart counts as an empty one and so loses. Seven nodes at 10 coins each make 70.
    const int carried = cart ? static_cast<int>(cart->StackManager()->CollectedNodes().size()) : 0;
    const int coins = carried * m_CoinsPerNode;
    // The search takes in inactive objects, so a meter on a screen that is not up yet gets its
    // coins beforehand.
    if (const Ref<MultiplierMeter> meter = Scenes::Get().FindFirst<MultiplierMeter>(Inactive::Include))
        meter->coinsEarnedInLevel = coins;
    const Ref<CanvasManager> screens = CanvasManager::Instance();
    const Ref<TovakSDK> sdk = TovakSDK::Instance();
    // Without these the runner has stopped and the meter is set, but no result is reported.
    if (!screens || !sdk || !sdk->Controller)
        return;
    if (carried == 0) {
        sdk->Controller->CompleteLevel(false, 0, {});
        screens->SwitchCanvasAfter(CanvasType::GameOverFailScreen, m_ScreenDelay, "The cart is empty");
        return;
    }
    // A win throws coins into the air, when the line has something to throw.
    if (const Ref<IStylishInstantiator> celebration = GetComponent<IStylishInstantiator>())
        celebration->Instantiate();
    // The win screen waits for this callback, whereas the fail screen is asked for straight away.
    // The canvas manager is checked again inside, as it may be gone by then.
    sdk->Controller->CompleteLevel(true, coins, {this, [this, screens, coins] {
                                                     if (screens)
                                                         screens->SwitchCanvasAfter(CanvasType::GameOverSuccessScreen,
                                                                                    m_ScreenDelay, {}, coins);
                                                 }});
}

void RunnerStartGate::Describe(Fields& fields) {
    fields.Required("m_Runner", m_Runner);
}

void RunnerStartGate::OnEnable() {
    // The gate only switches the runner on, so it holds him back only if he starts disabled.
    if (m_Runner)
        m_Runner->SetEnabled(true);
}

} // namespace Tovak
