/*
 * Describes the content fields of a stacking boost.
 */
#include "game/progression/boosts/StackedPowerUpDataSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(StackedPowerUpDataSO);

void StackedPowerUpDataSO::Describe(Fields& fields) {
    // The base goes first: without this call the title, run time, icon and placement would not be
    // described for this type.
    IPowerUpDataSO::Describe(fields);
    fields("StackUptoRuntime", StackUptoRuntime);
    fields("HeaderText", HeaderText);
    fields("InitialDescriptionText", InitialDescriptionText);
    fields("HasInitialFreeOffer", HasInitialFreeOffer);
    fields("MultiplierTM", MultiplierTM);
    fields("Multiplier", Multiplier);
    fields("FreeDescriptionText", FreeDescriptionText);
    fields("InProgressDescriptionText", InProgressDescriptionText);
}

} // namespace Tovak
