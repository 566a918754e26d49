/*
 * Ties the configurable fields of the onboarding assets to the names by which they are described.
 */
#include "game/tutorials/onboarding/IOBDataSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

// IOBDataSO has a pure virtual method, so it cannot be created itself and is not registered here.
REGISTER_CLASS(OnboardingStepListSO);

void IOnboardinStepConfig::Describe(Fields& fields) {
    // The two managers are left out, since they are set at run time.
    fields("OnboardingID", OnboardingID);
}

void IOBDataSO::Describe(Fields& fields) {
    fields("SaveOnCompletion", SaveOnCompletion);
    fields("DeltaWaitTime", DeltaWaitTime);
    fields("WaitForCondition", WaitForCondition);
    fields("OnboardingConditionCheckType", OnboardingConditionCheckType);
    fields("CoinsRequired", CoinsRequired);
    fields("ConditionStationID", ConditionStationID);
    fields("ConditionLevelRequired", ConditionLevelRequired);
    fields("GameStateCheckerConfig", GameStateCheckerConfig);
    fields("GameStateRequired", GameStateRequired);
}

void OnboardingStepListSO::Describe(Fields& fields) {
    fields("Steps", Steps);
}

} // namespace Tovak
