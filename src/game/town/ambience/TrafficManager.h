#pragma once

#include "game/sdk/core/IManager.h"

namespace Tovak {

class TovakPool;
class TrafficLane;

// Marks the root of a car's template, which is what the pool keeps.
class TrafficCar : public Component {};

// Keeps the cars that the town's lanes drive. They are scenery and earn nothing.
class TrafficManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // An inactive car of the kind "Car1"; empty when there is no such kind.
    Ref<GameObject> GetCar();
    void ReturnCar(Ref<GameObject> car);

private:
    struct TrafficCarConfig {
        std::string CarID;
        Ref<TrafficCar> CarGO;
        int PoolSize = 1;

        void Describe(Fields& fields);
    };

    std::vector<TrafficCarConfig> m_CarConfigs;
    std::vector<Ref<TrafficLane>> m_TrafficLanes;
    Ref<TovakPool> m_TovakPool;
};

} // namespace Tovak
