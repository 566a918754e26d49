/*
 * Names the fields of an era's feature table for the engine, level by level: the table, its groups
 * and their conditions.
 */
#include "game/progression/features/FeaturesSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(FeaturesSO);

// Fields are listed whatever the Type; those that do not count are left unread by the evaluator.
void UnlockCondition::Describe(Fields& fields) {
    fields("Type", Type);
    fields("ServiceType", ServiceType);
    fields("GachaCard", GachaCard);
    fields("ABTestName", ABTestName);
    fields("RequiredTreatment", RequiredTreatment);
    fields("Value", Value);
}

void UnlockConditionGroup::Describe(Fields& fields) {
    fields("ABTestConditions", ABTestConditions);
    fields("Logic", Logic);
    fields("Conditions", Conditions);
}

void FeaturesSO::Describe(Fields& fields) {
    fields("FeatureConditions", FeatureConditions);
}

} // namespace Tovak
