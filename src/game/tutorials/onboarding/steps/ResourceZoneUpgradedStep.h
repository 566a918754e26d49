/*
 * Declares the configuration and the class of an onboarding step about a production zone. One enum
 * picks the kind of step, and the remaining fields give the button, the item or the converter side
 * and amount to go with it. The step overrides its preparation, its hint and its completion test.
 */
#pragma once

#include "game/production/items/Item.h"
#include "game/production/mine/ResourceJobSelector.h"
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

NAMED_ENUM(ResourceZoneOBType, ZoneUnlock, ZoneEnter, ResourceJobPanelOpen, ResourceJobPanelClickBtnWithID, StockCheck,
           ZoneOBHelper, ConverterStockCheck);
NAMED_ENUM(ConverterStock, Input, Output);

struct ResourceZoneUpgradeStepConfig : IOnboardinStepConfig {
    using ZoneOBType = ResourceZoneOBType;

    ZoneOBType ZoneOBTypeEnum = ZoneOBType::ZoneUnlock;
    ResourceJobSelectorUIBtnID JobSelectorBtnID = ResourceJobSelectorUIBtnID::FirstJobAssignmentBtn;
    Item::Type StockType{};
    Item::Type ConverterType{};
    ConverterStock ConverterStockType = ConverterStock::Input;
    int NeededAmt = 0;

    void Describe(Fields& fields);

    // Groups the two kinds that concern a stock, plain and converter; the default kind,
    // ZoneUnlock, gives false.
    bool IsStockCheck() const {
        return ZoneOBTypeEnum == ZoneOBType::StockCheck || ZoneOBTypeEnum == ZoneOBType::ConverterStockCheck;
    }
};

// Leads the player through the mine: building it, entering it, giving it a job, and waiting for its stocks.
class ResourceZoneUpgradedStep : public ConfiguredStep<ResourceZoneUpgradeStepConfig> {
public:
    void OnConditionMet() override;
    bool IsComplete() override;

private:
    void Prepare() override;
};

} // namespace Tovak
