/*
 * Runs a road in a cycle of burst, drive and pause. Update starts SpawnBurst once the road is
 * empty and the pause is over; the routine then adds cars from the manager while Update moves
 * those already out and hands back the ones past the end. Init must supply the manager before the
 * first burst. A junction acts on the lane through ITrafficObstacle, which sets the flag that both
 * Update and the routine watch.
 */
#include "game/town/ambience/TrafficLane.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/spline/Spline.h"
#include "game/town/ambience/TrafficManager.h"

namespace Tovak {

REGISTER_CLASS(TrafficLane);
REGISTER_CLASS(ITrafficObstacle);

namespace {

constexpr float k_SpacingWander = 0.2f;

} // namespace

void TrafficLane::Describe(Fields& fields) {
    fields.Required("spline", m_Spline);
    fields.Required("m_CarHolder", m_CarHolder);
    fields("SpawnInterval", SpawnInterval);
    fields("MinCarsPerBurst", MinCarsPerBurst);
    fields("MaxCarsPerBurst", MaxCarsPerBurst);
    fields("CarSpacing", CarSpacing);
    fields("CarSpeed", CarSpeed);
}

void TrafficLane::Update() {
    if (m_StopCars)
        return;
    if (!m_ActiveCars.empty())
        MoveCars();
    else if (!m_Burst && Time::Now() >= m_PauseEnd)
        m_Burst = StartRoutine(SpawnBurst());
}

Routine TrafficLane::SpawnBurst() {
    const int count = Random::Range(MinCarsPerBurst, MaxCarsPerBurst + 1);
    for (int index = 0; index < count; ++index) {
        while (m_StopCars)
            co_await NextFrame();
        CarSpacing = Random::Range(CarSpacing - k_SpacingWander, CarSpacing + k_SpacingWander);
        SpawnCar(index);
        co_await Seconds(CarSpacing);
    }
}

void TrafficLane::SpawnCar(int indexInBurst) {
    const Ref<GameObject> car = m_TrafficManager->GetCar();
    if (!car)
        return;
    car->SetParent(m_CarHolder);
    car->SetName(Format("CAR_{0}", indexInBurst));
    // Placing the car before it is shown keeps it from appearing where it was last used.
    Place(m_ActiveCars.emplace_back(car, 0.0f, CarSpeed, indexInBurst == 0));
    car->SetActive(true);
}

void TrafficLane::MoveCars() {
    for (TrafficCarData& car : m_ActiveCars) {
        // Positions run from 0 to 1 along the spline, so at a speed of 0.1 a car needs 10 seconds
        // for the road.
        car.SplinePosition += car.Speed * Time::Delta();
        if (car.SplinePosition > 1)
            m_TrafficManager->ReturnCar(std::exchange(car.CarObject, nullptr));
        else
            Place(car);
    }
    // Returned cars were only emptied above, since erasing them inside the loop would upset the
    // iteration.
    std::erase_if(m_ActiveCars, [](const TrafficCarData& car) { return !car.CarObject; });
    if (m_ActiveCars.empty())
        m_PauseEnd = Time::Now() + SpawnInterval;
}

void TrafficLane::Place(const TrafficCarData& car) const {
    const SplineSample place = m_Spline->Evaluate(car.SplinePosition);
    car.CarObject->SetPositionAndRotation(place.Position, place.Rotation());
}

void ITrafficObstacle::Describe(Fields& fields) {
    fields.Required("m_TrafficLane", m_TrafficLane);
}

} // namespace Tovak
