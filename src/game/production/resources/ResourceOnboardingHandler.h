#pragma once

#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class Miner;

// Leads the miner that the player steers from point to point with a line and an arrow, and remembers how far the
// player got.
class ResourceOnboardingHandler : public Component {
public:
    static constexpr std::string_view KEY_FARMER_OB = "KEY_FARMER_OB";

    NESTED_NAMED_ENUM(FarmerOBType, A, B, C, D, E, F, G);

    struct OBConfig {
        Ref<GameObject> PointOfInterest;
        float WaitTime = 0;
        float DistanceCheck = 5;
        bool TriggerManually = false;

        void Describe(Fields& fields);
    };

    struct Payload {
        bool IsOnboardingComplete = false;
        int ActiveOBIndex = 0;

        void Describe(Fields& fields);
    };

    // Step i is the entry of the i-th letter.
    using FarmerOBDict = SerializedDictionary<FarmerOBType, OBConfig>;

    void Describe(Fields& fields) override;

    void Initialise(Ref<Miner> miner);
    void OnEnter() { CheckForOB(); }
    void OnExit();
    void PlayNextOB() { StartOB(true); }

    const std::optional<Payload>& LoadedPayload() const { return m_Payload; }
    bool IsGuiding() const;

private:
    void CheckForOB();
    void StartOB(bool triggeredManually);
    Routine WaitBeforeStart(float seconds);
    void MarkOBStepComplete();
    void CloseOB();
    void SetNodePositions();
    Routine ArrowRoutine();
    Routine CollisionCheckRoutine();
    void Save() const;

    FarmerOBDict m_FarmerOBDict;
    Ref<GameObject> m_ArrowTM;
    Ref<Spline> m_SplineComputer;
    Ref<GameObject> m_SplineObj;
    Ref<GameObject> m_FarmerTM;
    Ref<GameObject> m_PointOfInterest;
    RoutineHandle m_ArrowRoutine;
    RoutineHandle m_CollisionCheckRoutine;
    RoutineHandle m_WaitRoutine;
    std::optional<Payload> m_Payload;
    OBConfig m_CurrentOBConfig;
};

} // namespace Tovak
