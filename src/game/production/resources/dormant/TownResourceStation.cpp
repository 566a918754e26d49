/*
 * Registers the wheat field's station for content loading and reads two fields of its own after
 * those of its base class.
 */
#include "game/production/resources/dormant/TownResourceStation.h"

#include "engine/content/Fields.h"
#include "game/production/items/ProceduralStockSystem.h"

namespace Tovak {

REGISTER_CLASS(TownWheatFieldStation);

void TownWheatFieldStation::Describe(Fields& fields) {
    ITownResourceStation::Describe(fields);
    fields("m_ItemToGrow", m_ItemToGrow);
    fields("m_ProceduralStockSystem", m_ProceduralStockSystem);
}

} // namespace Tovak
