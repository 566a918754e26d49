#pragma once

#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

NAMED_ENUM(CarBodyArea, Front, Back);

// Tells when the body of a car enters or leaves its trigger.
class TownCarDetector : public Component {
public:
    Signal<CarBodyArea> OnEntered;
    Signal<CarBodyArea> OnExited;

    void Describe(Fields& fields) override;
    void Init(CarBodyArea area) { m_Area = area; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    CarBodyArea m_Area = CarBodyArea::Front;
};

// Speaks for several detectors, each under the area that it is listed with.
class TownCarDetectionHandler : public Component {
public:
    using CarBodyDetectionDictionary = SerializedDictionary<CarBodyArea, Ref<TownCarDetector>>;

    Signal<CarBodyArea> OnEntered;
    Signal<CarBodyArea> OnExited;

    void Describe(Fields& fields) override;
    void Init();

private:
    void HandleTriggerEntered(CarBodyArea area) { OnEntered(area); }
    void HandleTriggerExited(CarBodyArea area) { OnExited(area); }

    CarBodyDetectionDictionary m_CarBodyDetectionDictionary;
};

} // namespace Tovak
