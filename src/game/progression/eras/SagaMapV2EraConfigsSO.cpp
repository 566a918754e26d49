/*
 * Ties the members of an era and of the era list to the names under which the asset stores them,
 * so a name changed here must be changed in the data too.
 */
#include "game/progression/eras/SagaMapV2EraConfigsSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(SagaMapV2EraConfigsSO);

void EraData::Describe(Fields& fields) {
    fields("EraName", EraName);
    fields("EraSubTitle", EraSubTitle);
    fields("EraYear", EraYear);
    fields("EraInvestmentValue", EraInvestmentValue);
    fields("EraDisplayIncomeMultiplier", EraDisplayIncomeMultiplier);
    // The only field of an era marked as required.
    fields.Required("EraIcon", EraIcon);
    fields("EraNewItemIcons", EraNewItemIcons);
    fields("PassiveIncomeCollectionTimeInSeconds", PassiveIncomeCollectionTimeInSeconds);
    fields("PassiveIncomeMultiplier", PassiveIncomeMultiplier);
}

void SagaMapV2EraConfigsSO::Describe(Fields& fields) {
    fields("EraDataSet", EraDataSet);
}

} // namespace Tovak
