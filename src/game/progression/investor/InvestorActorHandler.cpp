/*
 * Moves the investor's figure over the town and turns a tap on it into the offer panel.
 * InvestorManager drives it: Enter starts the roaming, Stop freezes it while the panel is up, and
 * Exit sends the figure off. The states share the figure and its tweens, so both states that move
 * it first kill the tween that may still be running on it.
 */
#include "game/progression/investor/InvestorActorHandler.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "game/progression/investor/InvestorManager.h"

namespace Tovak {

REGISTER_CLASS(InvestorActorTouchTrigger);
REGISTER_CLASS(InvestorActorHandler);

namespace {

constexpr float k_ExitHeight = 500;
constexpr float k_ExitSeconds = 1.5f;

} // namespace

// It does not stay selected, so that the first tap on the town after the panel counts.
void InvestorActorTouchTrigger::OnSelect(Action onSelectionDone) {
    // The manager stores this value before it sends the figure in, so a tap shows the same amount
    // as the button.
    m_InvestorManager->ShowPanel(m_InvestorManager->LastRewardValue);
    onSelectionDone();
}

void InvestorActorHandler::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields.Required("m_ActorParent", m_ActorParent);
    fields.Required("m_IdleSpline", m_IdleSpline);
    fields.Required("m_SpawnPoint", m_SpawnPoint);
    fields.Required("SplineTravelSpeed", SplineTravelSpeed);
    fields.Required("IdleSpeed", IdleSpeed);
    fields.Required("m_TouchTrigger", m_TouchTrigger);
}

StateMap InvestorActorHandler::CreateStates() {
    return MakeStates<InvestorActorIdleState, InvestorActorMovingAroundState, InvestorActorExitingState>();
}

void InvestorActorHandler::Initialise(Ref<InvestorManager> manager) {
    InitializeStateBehaviour();
    m_TouchTrigger->Initialise(manager);
}

void InvestorActorHandler::Enter() {
    ChangeState<InvestorActorMovingAroundState>();
}

// The idle state has no code of its own, so the figure halts where it is, still visible and with
// its touch trigger on.
void InvestorActorHandler::Stop() {
    ChangeState<InvestorActorIdleState>();
}

void InvestorActorHandler::Exit() {
    ChangeState<InvestorActorExitingState>();
}

void InvestorActorMovingAroundState::OnEnter() {
    const InvestorActorHandler& actor = *SO<InvestorActorHandler>();
    m_CurrentPercent = 0;
    // A new visit can begin while the last exit is still rising. Left running, that tween would go
    // on lifting the figure and hide it at its end.
    Tween::Kill(actor.m_ActorParent);
    actor.m_ActorParent->SetPosition(actor.m_SpawnPoint->Position());
    actor.m_ActorParent->SetActive(true);
    actor.m_TouchTrigger->Object().SetActive(true);
}

void InvestorActorMovingAroundState::OnUpdate() {
    const InvestorActorHandler& actor = *SO<InvestorActorHandler>();
    m_CurrentPercent = actor.m_IdleSpline->Travel(m_CurrentPercent, actor.SplineTravelSpeed * Time::Delta());
    // The path is a loop: at its end the point starts again from 0, and any overshoot is dropped.
    if (m_CurrentPercent >= 1)
        m_CurrentPercent = 0;
    const Vec3 target = actor.m_IdleSpline->Evaluate(m_CurrentPercent).Position;
    GameObject& figure = *actor.m_ActorParent;
    // The step is capped, so the figure trails the point and walks over from the spawn point
    // instead of jumping. With an IdleSpeed of 5, a frame of 0.1 seconds moves it 0.5 at most.
    figure.SetPosition(MoveTowards(figure.Position(), target, actor.IdleSpeed * Time::Delta()));
}

void InvestorActorExitingState::OnEnter() {
    const InvestorActorHandler& actor = *SO<InvestorActorHandler>();
    const Ref<GameObject> figure = actor.m_ActorParent;
    Tween::Kill(figure);
    // Switched off first, so that a departing figure cannot open an offer that is over. The next
    // visit switches it on again.
    actor.m_TouchTrigger->Object().SetActive(false);
    // The height is relative to where the figure stands: from 20 it rises to 520. It stays active
    // until the tween completes.
    Tween::MoveY(figure, figure->Position().y + k_ExitHeight, k_ExitSeconds)
        .Ease(Ease::InSine)
        .OnComplete(figure, [figure] { figure->SetActive(false); });
}

} // namespace Tovak
