#pragma once

#include "game/tutorials/onboarding/steps/OnboardingStep.h"

#include <any>

namespace Tovak {

class SagaMap;

NAMED_ENUM(SagaMapClickableItem, IngressButton, TimeTravelBtn, FirstMapCollectBtn, CollectCurrencyBtn);

struct SagaMapStepConfig : IOnboardinStepConfig {
    using SagaMapClickableItem = Tovak::SagaMapClickableItem;

    // Only 0 leads anywhere; a step of any other kind waits for good.
    int ZoneOBTypeEnum = 0;
    SagaMapClickableItem ClickItem = SagaMapClickableItem::IngressButton;

    void Describe(Fields& fields);
};

// Leads the player over the first era map: opening it, collecting its locations and travelling on.
class SagaMapStep : public ConfiguredStep<SagaMapStepConfig> {
public:
    ~SagaMapStep() override;

    void OnConditionMet() override;
    bool IsComplete() override;
    void Callback() override;

private:
    void Prepare() override;
    void OnTransaction(const std::any& data);
    void StopListening();

    Ref<SagaMap> m_Map;
    bool m_WasCityUpgraded = false;
    bool m_IsListening = false;
};

} // namespace Tovak
