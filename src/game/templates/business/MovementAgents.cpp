#include "game/templates/business/MovementAgents.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"

#include <cmath>
#include <limits>

namespace Tovak {

REGISTER_CLASS(NavMeshAgent);
REGISTER_CLASS(SplineAgent);

namespace {

// Equal but for rounding: the difference is below a millionth of the larger, or below eight times the smallest
// positive float.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

void NavMeshAgent::Describe(Fields& fields) {
    fields.Required("m_NavMeshAgent", m_NavMeshAgent);
    fields("m_MinimumReachedDistance", m_MinimumReachedDistance);
}

void NavMeshAgent::SetDestination(const MovementCommand& command) {
    m_HasReached = false;
    m_NavMeshAgent->SetDestination(command.EndPosition);
}

void NavMeshAgent::HandleDestinationCheck() {
    if (m_HasReached)
        return;
    if (m_NavMeshAgent->PathPending() || m_NavMeshAgent->RemainingDistance() > m_NavMeshAgent->StoppingDistance())
        return;
    const Vec3& velocity = m_NavMeshAgent->Velocity();
    if (!m_NavMeshAgent->HasPath() || !Approximately(glm::dot(velocity, velocity), m_MinimumReachedDistance))
        m_HasReached = true;
}

} // namespace Tovak
