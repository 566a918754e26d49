#pragma once

#include "engine/content/Asset.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/progression/features/FeatureID.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/ServiceType.h"

namespace Tovak {

NAMED_ENUM(FeatureConditionType, ZoneLevelReached, StationAddedToZone, MissionsCompleted, GachaCardLevelReached,
           EnabledOnGameSceneLoad, ABTestTreatment);
NAMED_ENUM(LogicType, All, Any);

// One test of the player's progress. Its type says which of the other fields count; Value is the least that passes.
struct UnlockCondition {
    FeatureConditionType Type = FeatureConditionType::ZoneLevelReached;
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    Tovak::GachaCard GachaCard = Tovak::GachaCard::NONE;
    std::string ABTestName;
    int RequiredTreatment = 0;
    int Value = 0;

    // Which fields mean anything for the condition's type: the zone, and the threshold.
    bool ShowServiceType() const {
        return Type == FeatureConditionType::ZoneLevelReached || Type == FeatureConditionType::StationAddedToZone;
    }
    bool HideValue() const {
        return Type == FeatureConditionType::EnabledOnGameSceneLoad || Type == FeatureConditionType::ABTestTreatment;
    }

    void Describe(Fields& fields);
};

// Holds when all ABTestConditions do, and the Conditions by their Logic. An empty list asks for nothing.
struct UnlockConditionGroup {
    std::vector<UnlockCondition> ABTestConditions;
    LogicType Logic = LogicType::All;
    std::vector<UnlockCondition> Conditions;

    void Describe(Fields& fields);
};

using FeatureConditionDict = SerializedDictionary<FeatureID, UnlockConditionGroup>;

// The features of one era, in the order in which they are looked at.
class FeaturesSO : public Asset {
public:
    FeatureConditionDict FeatureConditions;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
