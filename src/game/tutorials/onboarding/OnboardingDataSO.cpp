/*
 * Describes the fields of the onboarding entries and builds the step that goes with an entry. Each
 * entry hands out its configuration through OnboardinStepConfig, and the factory offers that to
 * the kinds of step in turn, so the configuration and not the class of the entry decides which
 * step is made. A kind of step has to be in the factory's list to be built.
 */
#include "game/tutorials/onboarding/OnboardingDataSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(OnboardingDataSO);
REGISTER_CLASS(OBDialogueSO);
REGISTER_CLASS(OBZoneUpgradeDataSO);
REGISTER_CLASS(OBResourceZoneDataSO);
REGISTER_CLASS(OBSagaMapDataSO);

namespace {

// Asks the step types in the order given and builds the first that takes the configuration. Each
// call drops one type from the list.
template <class Step, class... Others>
std::unique_ptr<IOnboardingStep> StepThatTakes(const IOnboardinStepConfig& config) {
    if (Step::Takes(config))
        return std::make_unique<Step>();
    // Has to be decided at compile time: after the last type there is no Step left to call the
    // template with.
    if constexpr (sizeof...(Others) > 0)
        return StepThatTakes<Others...>(config);
    return nullptr;
}

} // namespace

void OnboardingDataSO::Describe(Fields& fields) {
    IOBDataSO::Describe(fields);
    fields.Required("onboardingType", onboardingType);
    fields("zoneUpgradeConfig", zoneUpgradeConfig);
    fields("dialogueStepConfig", dialogueStepConfig);
    fields("secondaryUpgradeStepConfig", secondaryUpgradeStepConfig);
    fields("oneActionButtonStepConfig", oneActionButtonStepConfig);
    fields("stackedRVStepConfig", stackedRVStepConfig);
}

IOnboardinStepConfig& OnboardingDataSO::OnboardinStepConfig() {
    switch (onboardingType) {
    case OnboardingType::DialogueInstructions: return dialogueStepConfig;
    case OnboardingType::SecondaryUpgrades: return secondaryUpgradeStepConfig;
    case OnboardingType::OneActionPanelInteraction: return oneActionButtonStepConfig;
    case OnboardingType::StackedRVManagerInteraction: return stackedRVStepConfig;
    // Leaves the switch for the return below, which thus also covers a value outside the list.
    case OnboardingType::ZoneUpgrade: break;
    }
    return zoneUpgradeConfig;
}

void OBDialogueSO::Describe(Fields& fields) {
    IOBDataSO::Describe(fields);
    fields.Required("DialogueStepConfig", DialogueStepConfig);
}

void OBZoneUpgradeDataSO::Describe(Fields& fields) {
    IOBDataSO::Describe(fields);
    fields.Required("ZoneUpgradeConfig", ZoneUpgradeConfig);
}

void OBResourceZoneDataSO::Describe(Fields& fields) {
    IOBDataSO::Describe(fields);
    fields.Required("ResourceZoneUpgradeStepConfig", ResourceZoneUpgradeStepConfig);
}

void OBSagaMapDataSO::Describe(Fields& fields) {
    IOBDataSO::Describe(fields);
    fields.Required("SagaMapStepConfig", SagaMapStepConfig);
}

std::unique_ptr<IOnboardingStep> OnboardingStepFactory::GetOnboardingStepFor(Ref<IOBDataSO> dataSO) {
    if (!dataSO)
        return nullptr;
    // The configuration only picks the kind here. The step gets it later, when the manager calls
    // Initialise.
    return StepThatTakes<DialogueOnboardingStep, ZoneUpgradedStep, SecondaryUpgradeStep, OneActionButtonStep,
                         StackedRVStep, ResourceZoneUpgradedStep, SagaMapStep>(dataSO->OnboardinStepConfig());
}

} // namespace Tovak
