#pragma once

#include "game/tutorials/onboarding/IOBDataSO.h"
#include "game/tutorials/onboarding/steps/DialogueOnboardingStep.h"
#include "game/tutorials/onboarding/steps/OneActionButtonStep.h"
#include "game/tutorials/onboarding/steps/ResourceZoneUpgradedStep.h"
#include "game/tutorials/onboarding/steps/SagaMapStep.h"
#include "game/tutorials/onboarding/steps/SecondaryUpgradeStep.h"
#include "game/tutorials/onboarding/steps/StackedRVStep.h"
#include "game/tutorials/onboarding/steps/ZoneUpgradedStep.h"

namespace Tovak {

NAMED_ENUM(OnboardingType, ZoneUpgrade, DialogueInstructions, SecondaryUpgrades, OneActionPanelInteraction,
           StackedRVManagerInteraction);

// An entry that can be any of five kinds. Only the configuration of its type is used.
class OnboardingDataSO : public IOBDataSO {
public:
    OnboardingType onboardingType = OnboardingType::ZoneUpgrade;
    ZoneUpgradeConfig zoneUpgradeConfig;
    DialogueStepConfig dialogueStepConfig;
    SecondaryUpgradeStepConfig secondaryUpgradeStepConfig;
    OneActionButtonStepConfig oneActionButtonStepConfig;
    StackedRVStepConfig stackedRVStepConfig;

    void Describe(Fields& fields) override;
    IOnboardinStepConfig& OnboardinStepConfig() override;
};

// Entries of one kind.

class OBDialogueSO : public IOBDataSO {
public:
    Tovak::DialogueStepConfig DialogueStepConfig;

    void Describe(Fields& fields) override;
    IOnboardinStepConfig& OnboardinStepConfig() override { return DialogueStepConfig; }
};

class OBZoneUpgradeDataSO : public IOBDataSO {
public:
    Tovak::ZoneUpgradeConfig ZoneUpgradeConfig;

    void Describe(Fields& fields) override;
    IOnboardinStepConfig& OnboardinStepConfig() override { return ZoneUpgradeConfig; }
};

class OBResourceZoneDataSO : public IOBDataSO {
public:
    Tovak::ResourceZoneUpgradeStepConfig ResourceZoneUpgradeStepConfig;

    void Describe(Fields& fields) override;
    IOnboardinStepConfig& OnboardinStepConfig() override { return ResourceZoneUpgradeStepConfig; }
};

class OBSagaMapDataSO : public IOBDataSO {
public:
    Tovak::SagaMapStepConfig SagaMapStepConfig;

    void Describe(Fields& fields) override;
    IOnboardinStepConfig& OnboardinStepConfig() override { return SagaMapStepConfig; }
};

namespace OnboardingStepFactory {

// A new step of the kind that the entry configures; none for no entry, or one of an unknown kind.
std::unique_ptr<IOnboardingStep> GetOnboardingStepFor(Ref<IOBDataSO> dataSO);

} // namespace OnboardingStepFactory

} // namespace Tovak
