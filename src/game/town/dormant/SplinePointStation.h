#pragma once

#include "game/town/stations/IStation.h"
#include "game/trains/core/ISplineStation.h"

namespace Tovak {

// A station that only marks a point on a track. It serves nobody: setting it up and every stage of a service throw.
class SplinePointStation : public IStation, public ISplineStation {
public:
    void Describe(Fields& fields) override;

    Ref<Spline> GetSpline() const override { return m_Spline; }
    double StationPoint() const override { return m_StationPoint; }

    void Initialize(Ref<IStationZone>) override { Refuse(); }
    void AssignService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }
    void BeginService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }
    void EndService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }

    // Without a callback there is nothing to refuse, except at a reception.
    virtual void EndService(const std::shared_ptr<IServiceDocument>&) {}

protected:
    [[noreturn]] void Refuse() const;

private:
    Ref<Spline> m_Spline;
    double m_StationPoint = 0;
};

class ReceptionWithSplineStation : public SplinePointStation {
public:
    using SplinePointStation::EndService;
    void EndService(const std::shared_ptr<IServiceDocument>&) override { Refuse(); }
};

class SecurityCheckBigStation : public SplinePointStation {};
class SecurityCheckSmallStation : public SplinePointStation {};

} // namespace Tovak
