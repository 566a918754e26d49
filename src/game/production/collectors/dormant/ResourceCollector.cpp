/*
 * Lets a rider travel along a spline and turns its trigger contacts into one report per crop.
 * Contacts count from StartCollection until StopCollection or Clear. The set of crops already
 * reported outlives a stop and is emptied by Clear.
 */
#include "game/production/collectors/dormant/ResourceCollector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineFollower.h"
#include "game/sdk/Bindings.h"

namespace Tovak {

REGISTER_CLASS(ResourceCollector);

void ResourceCollector::Describe(Fields& fields) {
    fields.Required("m_Follower", m_Follower);
}

double ResourceCollector::GetFollowerPercent() const {
    return m_Follower->Percent();
}

void ResourceCollector::Init() {
    m_Follower->OnEndReached.Connect(this, [this] { OnEndReached(); });
}

void ResourceCollector::ResetFollower() {
    m_Follower->SetPercent(0);
    m_Follower->IsFollowing = true;
}

void ResourceCollector::SetFollowerSpeed(float speed) {
    m_Follower->Speed = speed;
}

void ResourceCollector::SetFollowerPercent(double percent) {
    m_Follower->SetPercent(percent);
}

// The speed stays at zero afterwards: neither StartCollection nor ResetFollower restores it, so
// SetFollowerSpeed has to be called before the rider moves again.
void ResourceCollector::StopCollection() {
    m_Follower->Speed = 0;
    m_IsHarvesting = false;
}

void ResourceCollector::Clear() {
    m_HarvestedResources.clear();
    m_IsHarvesting = false;
}

void ResourceCollector::EnableFollower() {
    m_Follower->SetEnabled(true);
}

void ResourceCollector::DisableFollower() {
    m_Follower->SetEnabled(false);
}

void ResourceCollector::OnTriggerEnter(Collider& other) {
    if (!m_IsHarvesting || other.Layer() != Bindings::LayerNumber(Bindings::Layers::Resource))
        return;
    // OnTriggerStay lands here too, so one crop can arrive many times; insert gives true just for
    // the first.
    if (m_HarvestedResources.insert(other.Object()).second)
        OnResourceHarvested(other.Object());
}

} // namespace Tovak
