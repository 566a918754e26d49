#pragma once

#include "game/town/stations/IStation.h"
#include "game/trains/core/ISplineStation.h"

namespace Tovak {

class TownTrainV2;

// One platform of a zone, with the reception spline that joins it to the railway lines and the train that stands there.
// It passes the stages of a service on to that train.
class TrainStation : public IStation, public ISplineStation {
public:
    Ref<TownTrainV2> AssignedTrain;

    void Describe(Fields& fields) override;

    // Lays the track and builds the assigned train. With the animation the track grows from its middle, the train rises
    // from the ground, and the station takes no request for two seconds.
    void BuildSpline(bool withAnimation);

    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;

    // Where on the reception spline the train stands, and where it leaves for the line.
    Ref<Spline> GetSpline() const override { return m_Spline; }
    double StationPoint() const override { return m_TrainStopPercentage; }
    float TrainExitPercentage() const { return m_TrainExitPercentage; }

    Ref<GameObject> CashCollectionTransform() const { return m_CashCollectionTransform; }

protected:
    void OnLoaded() override;
    void HandleStateChanged(IBAvailabilityState newState) override;

private:
    void GrowTrack();

    Ref<Spline> m_Spline;
    float m_TrainStopPercentage = 0;
    float m_TrainExitPercentage = 0.8f;
    Ref<GameObject> m_CashCollectionTransform;

    // Content may mark the two places with objects, and leave the percents to be found by projection.
    Ref<GameObject> m_StopMarker;
    Ref<GameObject> m_ExitMarker;
};

} // namespace Tovak
