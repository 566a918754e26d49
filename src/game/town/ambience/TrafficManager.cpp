/*
 * Sets up the pools of cars and lends cars to the lanes. OnAwake must come before a lane's first
 * burst, as it both fills the pools by CarID and gives the lanes their manager. GetCar and
 * ReturnCar then pass cars out of the pool and back.
 */
#include "game/town/ambience/TrafficManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/town/ambience/TrafficLane.h"

namespace Tovak {

REGISTER_CLASS(TrafficCar);
REGISTER_CLASS(TrafficManager);

namespace {

constexpr std::string_view k_DrivenCar = "Car1";

} // namespace

void TrafficManager::TrafficCarConfig::Describe(Fields& fields) {
    fields.Required("CarID", CarID);
    fields.Required("CarGO", CarGO);
    fields("PoolSize", PoolSize);
}

void TrafficManager::Describe(Fields& fields) {
    fields("m_CarConfigs", m_CarConfigs);
    fields("m_TrafficLanes", m_TrafficLanes);
    fields.Required("m_TovakPool", m_TovakPool);
}

void TrafficManager::OnAwake() {
    for (const TrafficCarConfig& config : m_CarConfigs)
        m_TovakPool->SetupPool(config.CarID, {config.CarGO, config.PoolSize});
    for (const Ref<TrafficLane>& lane : m_TrafficLanes)
        lane->Init(this);
}

Ref<GameObject> TrafficManager::GetCar() {
    if (!m_TovakPool->HasPool(k_DrivenCar))
        return {};
    return m_TovakPool->GetFromPool<TrafficCar>(k_DrivenCar)->Object();
}

// The pool deals in the TrafficCar component, not the object, so the car handed back must carry
// one on itself.
void TrafficManager::ReturnCar(Ref<GameObject> car) {
    m_TovakPool->ReturnToPool(car->GetComponent<TrafficCar>());
}

} // namespace Tovak
