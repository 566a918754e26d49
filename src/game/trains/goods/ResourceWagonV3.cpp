/*
 * Loads the pile as a required field, because the receiver methods forward to it.
 */
#include "game/trains/goods/ResourceWagonV3.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(ResourceWagonV3);

void ResourceWagonV3::Describe(Fields& fields) {
    TrainWagon::Describe(fields);
    fields.Required("m_Stock", m_Stock);
}

} // namespace Tovak
