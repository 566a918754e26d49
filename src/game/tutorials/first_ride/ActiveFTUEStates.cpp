/*
 * Switches the controller's touch subscription, prompt, hand and load button as the ride moves
 * from stage to stage. A stage that listens for touches subscribes on entering and unsubscribes on
 * leaving, so no stage relies on what the one before it left behind.
 */
#include "game/tutorials/first_ride/ActiveFTUEStates.h"

#include "game/tutorials/first_ride/ActiveFTUEController.h"
#include "game/tutorials/first_ride/ActiveFTUELoadPassengersUI.h"

namespace Tovak {

void ActiveFTUEWaitForTouch::OnEnter() {
    Controller().SubscribeTouches();
    Controller().ShowHoldPrompt(true);
    Controller().ShowFirstMoveHand();
}

void ActiveFTUEWaitForTouch::OnExit() {
    Controller().UnsubscribeTouches();
    Controller().ShowHoldPrompt(false);
    Controller().HideHand();
}

void ActiveFTUEMovingToSubstation::OnEnter() {
    Controller().SubscribeTouches();
}

void ActiveFTUEMovingToSubstation::OnExit() {
    Controller().UnsubscribeTouches();
}

void ActiveFTUEStoppedAtSubstation::OnEnter() {
    if (const Ref<ActiveFTUELoadPassengersUI> load = Controller().LoadPassengersUI()) {
        load->Show();
        Controller().StartLoadHand();
    }
}

void ActiveFTUEStoppedAtSubstation::OnExit() {
    // The hand is stopped outside the test, so it ends even when there is no load UI to hide.
    Controller().StopLoadHand();
    if (const Ref<ActiveFTUELoadPassengersUI> load = Controller().LoadPassengersUI())
        load->Hide();
}

void ActiveFTUEWaitForTouchReturn::OnEnter() {
    Controller().SubscribeTouches();
}

// Entering shows neither prompt nor hand, but leaving takes both away, in case they were put up
// during the stage.
void ActiveFTUEWaitForTouchReturn::OnExit() {
    Controller().UnsubscribeTouches();
    Controller().ShowHoldPrompt(false);
    Controller().HideHand();
}

void ActiveFTUEMovingReturn::OnEnter() {
    Controller().SubscribeTouches();
}

void ActiveFTUEMovingReturn::OnExit() {
    Controller().UnsubscribeTouches();
}

void ActiveFTUEComplete::OnEnter() {
    Controller().Cleanup();
    Controller().StartWaitingForIncomeCollection();
}

} // namespace Tovak
