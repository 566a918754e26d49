#include "engine/content/Content.h"
#include "game/tutorials/onboarding/OnboardingDataSO.h"
#include "support/SdkTest.h"

using namespace Tovak;

namespace {

class OnboardingList : public Testing::SdkTest {};

// Whether a step of this configuration can ever be done in the towns of this build.
bool CanEnd(const IOnboardinStepConfig& config) {
    if (const auto* zone = dynamic_cast<const ZoneUpgradeConfig*>(&config)) {
        using enum ZoneOBType;
        return zone->ZoneOBTypeEnum == UpgradeButton || zone->ZoneOBTypeEnum == ZoneWorldPoint ||
               zone->ZoneOBTypeEnum == ZoneUnlock || zone->ZoneOBTypeEnum == StationUnlock;
    }
    if (const auto* boost = dynamic_cast<const StackedRVStepConfig*>(&config))
        return boost->ButtonType == StackedRVUIType::IngressBtn;
    if (const auto* map = dynamic_cast<const SagaMapStepConfig*>(&config))
        return map->ZoneOBTypeEnum == 0 && map->ClickItem == SagaMapClickableItem::TimeTravelBtn;
    // The one-action panel is never shown, and the mine's guidance has no mine to lead into.
    return dynamic_cast<const DialogueStepConfig*>(&config) || dynamic_cast<const SecondaryUpgradeStepConfig*>(&config);
}

// Also the list that follows the hand-driven first ride.
TEST_F(OnboardingList, TheFirstErasStepsCanAllEndAndTheFirstOneSavesNothing) {
    for (const char* name : {"eras/1/onboarding", "eras/1/onboarding-ride"}) {
        SCOPED_TRACE(name);
        const Ref<OnboardingStepListSO> list = Content::Get().Load<OnboardingStepListSO>(name);
        ASSERT_GT(list->Steps.size(), 3u);
        EXPECT_FALSE(list->Steps.front()->SaveOnCompletion) << "a restart must find the first BUILD button again";
        for (std::size_t index = 0; index < list->Steps.size(); ++index)
            EXPECT_TRUE(CanEnd(list->Steps[index]->OnboardinStepConfig())) << "step " << index;
    }
}

} // namespace
