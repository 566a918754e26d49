#pragma once

#include "game/tutorials/onboarding/GameStateChecker.h"
#include "game/tutorials/onboarding/IOnboardingStep.h"

namespace Tovak {

NAMED_ENUM(OBConditionCheckType, COIN_CURRENCY_CHECK, ZONE_LEVEL_CHECK, SECONDARY_UPGRADE_PANEL_CHECK, GAME_STATE_CHECK,
           WAIT_FOR_GAME_STATE);

// One entry of an onboarding list: when its step is built, what that waits for, and how it is configured.
class IOBDataSO : public Asset {
public:
    // A step that does not save is played again after a restart, unless a later one has saved.
    bool SaveOnCompletion = false;
    float DeltaWaitTime = 0;

    // Each kind of check reads its own of the fields below.
    bool WaitForCondition = false;
    OBConditionCheckType OnboardingConditionCheckType = OBConditionCheckType::COIN_CURRENCY_CHECK;
    double CoinsRequired = 0;
    std::string ConditionStationID;
    int ConditionLevelRequired = 0;
    Tovak::GameStateCheckerConfig GameStateCheckerConfig;
    GameStates GameStateRequired = GameStates::NONE;

    void Describe(Fields& fields) override;

    virtual IOnboardinStepConfig& OnboardinStepConfig() = 0;
};

// The script of an onboarding.
class OnboardingStepListSO : public Asset {
public:
    std::vector<Ref<IOBDataSO>> Steps;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
