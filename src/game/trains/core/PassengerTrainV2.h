#pragma once

#include "game/trains/core/TownTrainV2.h"

namespace Tovak {

// The train of every passenger service. It leaves as soon as its service begins; passengers hop in as it passes their
// substation, and out again to the zone when it is back.
class PassengerTrainV2 : public TownTrainV2 {
public:
    void Describe(Fields& fields) override;

    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) override;

    // The third piece, where passengers get in and out.
    Ref<GameObject> PassengerMoveTransform();

    // The figures in the carriages, which a pickup shows and the end of the run hides.
    void ShowRiders(bool areAboard);

protected:
    void HandleSubstationAction(Ref<TrainSubStation> subStation) override;

private:
    static Vec3 GetRandomOffset();

    Routine PassengerMoveRoutine(Ref<GameObject> to, Ref<GameObject> from);

    // The figures that sit in the carriages from the pickup to the end of the run.
    std::vector<Ref<GameObject>> m_Riders;
};

} // namespace Tovak
