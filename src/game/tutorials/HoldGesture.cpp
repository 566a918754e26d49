/*
 * Loops a hand through a second of holding and half a second of release, a cycle of 1.5 seconds.
 */
#include "game/tutorials/HoldGesture.h"

#include "engine/animation/Animator.h"

namespace Tovak {

namespace {

constexpr float k_HoldSeconds = 1;
constexpr float k_ReleaseSeconds = 0.5f;

} // namespace

Routine HoldAndRelease(Ref<Animator> hand) {
    while (true) {
        hand->SetTrigger("Hold");
        co_await Seconds(k_HoldSeconds);
        hand->ResetTrigger("Hold");
        hand->SetTrigger("Release");
        co_await Seconds(k_ReleaseSeconds);
    }
}

} // namespace Tovak
