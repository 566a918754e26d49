#pragma once

#include "game/town/stations/IStation.h"

namespace Tovak {

class CameraSwitcher;
class HapticManager;
class ParticleManager;

// A simpler rail station of the town kit: one track whose laid length grows with the zone's milestones, from stop to
// stop, with the camera following the track as it is laid and a pulse of the stop it reaches. It serves nobody:
// every stage of a service throws.
class TownRailStation : public IStation {
public:
    static constexpr float k_LayingSeconds = 4;
    static constexpr float k_ShotSeconds = 5;
    static constexpr float k_PulseSeconds = 0.15f;

    void Describe(Fields& fields) override;

    Ref<Engine::Spline> Spline() const { return m_Spline; }
    double GetCurrentDropOffPosition() const { return m_DropoffPositions.at(m_CurrentDropOffPositionIndex); }
    int CurrentDropOffPositionIndex() const { return static_cast<int>(m_CurrentDropOffPositionIndex); }

    void Initialize(Ref<IStationZone> stationZone) override;
    void AssignService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }
    void BeginService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }
    void EndService(std::shared_ptr<IServiceDocument>, Action) override { Refuse(); }

    void ZoneUpgraded();

    // Index 0 is the station itself and index i the i-th stop; anything else is none.
    Ref<GameObject> GetSubStationTransform(int index) const;
    Ref<GameObject> HighlightSubStation(int index);
    Ref<GameObject> HighlightTransform(Ref<GameObject> transform, float scaleMult);

    // Lays the track to the stop of a milestone level (the last one beyond them), at once or with the camera on it.
    void UpdateSplineLength(int milestoneLevel, bool animateSpline);

protected:
    void HandleStateChanged(IBAvailabilityState newState) override;

private:
    [[noreturn]] void Refuse() const;
    Ref<SplineMesh> Track() const;
    Routine MoveWithSpline(Ref<SplineMesh> pathGenerator, double setSplineUpto, int substationIndex);

    Ref<Engine::Spline> m_Spline;
    std::vector<double> m_DropoffPositions;
    Ref<GameObject> m_StationTM;
    std::vector<Ref<GameObject>> m_SubStationTransforms;
    Ref<GameObject> m_ZoomInCamTransform;
    std::size_t m_CurrentDropOffPositionIndex = 0;

    Ref<CameraSwitcher> m_CamSwitcher;
    Ref<ParticleManager> m_ParticleManager;
    Ref<HapticManager> m_HapticManager;
};

} // namespace Tovak
