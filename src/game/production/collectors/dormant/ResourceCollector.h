#pragma once

#include "game/Game.h"

#include <unordered_set>

namespace Tovak {

// A bare rider of a spline: it reports each crop it touches once, and the end of its way.
class ResourceCollector : public Component {
public:
    Signal<Ref<GameObject>> OnResourceHarvested;
    Signal<> OnEndReached;

    void Describe(Fields& fields) override;

    double GetFollowerPercent() const;
    void Init();
    void ResetFollower();
    void SetFollowerSpeed(float speed);
    void SetFollowerPercent(double percent);

    void StartCollection() { m_IsHarvesting = true; }
    void StopCollection();
    void Clear();

    void EnableFollower();
    void DisableFollower();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    Ref<SplineFollower> m_Follower;
    bool m_IsHarvesting = false;
    std::unordered_set<Ref<GameObject>> m_HarvestedResources;
};

} // namespace Tovak
