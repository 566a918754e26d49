#pragma once

#include "game/trains/junctions/IJunctionUser.h"

namespace Tovak {

class TrafficManager;

struct TrafficCarData {
    Ref<GameObject> CarObject;
    float SplinePosition = 0;
    float Speed = 0;
    bool IsLeader = false; // the first of its burst
};

// Sends cars down a road in bursts, with a pause from the last car's leaving to the next burst.
class TrafficLane : public Component {
public:
    float SpawnInterval = 5;
    int MinCarsPerBurst = 2;
    int MaxCarsPerBurst = 3;
    float CarSpacing = 0.1f; // seconds between cars, which wander from each to the next
    float CarSpeed = 0.1f;   // share of the road a second

    void Describe(Fields& fields) override;
    void Init(Ref<TrafficManager> manager) { m_TrafficManager = manager; }

    // A halted lane freezes its cars and starts no burst.
    void StartCarsOnLane() { m_StopCars = false; }
    void StopCarsOnLane() { m_StopCars = true; }

    const std::vector<TrafficCarData>& ActiveCars() const { return m_ActiveCars; }

private:
    void Update() override;

    Routine SpawnBurst();
    void SpawnCar(int indexInBurst);
    void MoveCars();
    void Place(const TrafficCarData& car) const;

    Ref<Spline> m_Spline;
    Ref<GameObject> m_CarHolder;

    Ref<TrafficManager> m_TrafficManager;
    std::vector<TrafficCarData> m_ActiveCars;
    RoutineHandle m_Burst;
    double m_PauseEnd = 0;
    bool m_StopCars = false;
};

// Lets a junction halt a lane.
class ITrafficObstacle : public Component, public IJunctionUser {
public:
    void Describe(Fields& fields) override;

    void StartMovement() override { m_TrafficLane->StartCarsOnLane(); }
    void StopMovement() override { m_TrafficLane->StopCarsOnLane(); }
    bool IsTrain() const override { return false; }
    Ref<GameObject> GetSceneObject() const override { return Object(); }
    std::string GetSplineType() const override { return {}; }

private:
    Ref<TrafficLane> m_TrafficLane;
};

} // namespace Tovak
