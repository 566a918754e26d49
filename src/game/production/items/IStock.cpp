/*
 * Describes the one field that stocks share, their UniqueId.
 */
#include "game/production/items/IStock.h"

#include "engine/content/Fields.h"

namespace Tovak {

void IStock::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
}

} // namespace Tovak
