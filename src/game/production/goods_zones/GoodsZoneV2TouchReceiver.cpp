/*
 * Forwards selection and forced deselection to one goods zone and keeps nothing but that link,
 * which is a required field because both calls use it unchecked.
 */
#include "game/production/goods_zones/GoodsZoneV2TouchReceiver.h"

#include "engine/content/Fields.h"
#include "game/production/goods_zones/GoodsZoneV2.h"

namespace Tovak {

REGISTER_CLASS(GoodsZoneV2TouchReceiver);

void GoodsZoneV2TouchReceiver::Describe(Fields& fields) {
    fields.Required("m_GoodsZoneV2", m_GoodsZoneV2);
}

void GoodsZoneV2TouchReceiver::OnSelect(Action onSelectionDone) {
    m_GoodsZoneV2->OnSelect(std::move(onSelectionDone));
}

void GoodsZoneV2TouchReceiver::ForceDeselect() {
    m_GoodsZoneV2->ForceDeselect();
}

} // namespace Tovak
