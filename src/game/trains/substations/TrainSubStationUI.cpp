/*
 * Shows a substation's request by giving one image its sprite before switching its object on, so
 * the sign never appears with an earlier picture.
 */
#include "game/trains/substations/TrainSubStationUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Tovak {

REGISTER_CLASS(TrainSubStationUI);

void TrainSubStationUI::Describe(Fields& fields) {
    fields.Required("m_RequestImageGO", m_RequestImageGO);
    fields.Required("m_RequestImage", m_RequestImage);
}

void TrainSubStationUI::ShowRequestImage(Ref<Sprite> sprite) {
    m_RequestImage->SetSprite(sprite);
    m_RequestImageGO->SetActive(true);
}

} // namespace Tovak
