#pragma once

#include "game/progression/features/FeaturesSO.h"

namespace Tovak {

// Switches one feature on: quietly when a scene loads, or with its effects and its tutorial when it has just been
// earned.
class IFeature {
public:
    virtual ~IFeature() = default;

    virtual FeatureID FeatureId() const = 0;
    virtual void OnSilentEnable() = 0;
    virtual void OnUnlock() = 0;
};

class IUnlockConditionEvaluator {
public:
    virtual ~IUnlockConditionEvaluator() = default;

    virtual bool IsConditionMet(const UnlockCondition& condition) const = 0;
};

namespace FeatureFactory {

// A feature without a handler of its own gets one that does nothing. An unknown type of condition gets no evaluator.
std::unique_ptr<IFeature> CreateFeature(FeatureID feature);
std::unique_ptr<IUnlockConditionEvaluator> CreateConditionEvaluator(FeatureConditionType type);

} // namespace FeatureFactory

} // namespace Tovak
