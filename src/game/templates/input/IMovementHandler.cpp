/*
 * Reads the input handler's swipe vector and uses it to push and turn a navigation agent, or
 * passes the agent a destination.
 */
#include "game/templates/input/IMovementHandler.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "game/templates/input/IInputHandler.h"

namespace Tovak {

REGISTER_CLASS(NavmeshBasedMovementHandler);

void IMovementHandler::Describe(Fields& fields) {
    fields.Required("m_InputHandler", m_InputHandler);
}

void NavmeshBasedMovementHandler::Describe(Fields& fields) {
    IMovementHandler::Describe(fields);
    fields.Required("m_Agent", m_Agent);
    fields("m_RotationSpeed", m_RotationSpeed);
    fields("m_MoveSpeed", m_MoveSpeed);
}

float NavmeshBasedMovementHandler::CurrentSpeed() const {
    return glm::length(m_InputHandler->SwipeScaledDelta());
}

void NavmeshBasedMovementHandler::Move() {
    const Vec3 direction = m_InputHandler->SwipeScaledDelta();
    // The squared length is compared, so a vector shorter than 0.00001 counts as no input.
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    // The vector is not normalised, so a longer one moves faster: length 1 at speed 10 over 0.02 s
    // gives 0.2 units.
    m_Agent->Move(direction * Time::Delta() * m_MoveSpeed);
}

void NavmeshBasedMovementHandler::Rotate() {
    const Vec3 direction = m_InputHandler->SwipeScaledDelta();
    // A vector of no length has no direction for LookRotation to face.
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    GameObject& body = m_Agent->Object();
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(direction), m_RotationSpeed * Time::Delta()));
}

void NavmeshBasedMovementHandler::MoveToDestination(const Vec3& destination) {
    m_Agent->SetDestination(destination);
}

} // namespace Tovak
