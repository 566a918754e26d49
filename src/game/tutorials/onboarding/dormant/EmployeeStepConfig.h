#pragma once

#include "engine/content/Fields.h"
#include "game/tutorials/onboarding/IOnboardingStep.h"

namespace Tovak {

// For a step about an employee. No kind of step takes it.
struct EmployeeStepConfig : IOnboardinStepConfig {
    std::string EmployeeID;

    void Describe(Fields& fields) {
        IOnboardinStepConfig::Describe(fields);
        fields("EmployeeID", EmployeeID);
    }
};

} // namespace Tovak
