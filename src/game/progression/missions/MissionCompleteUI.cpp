#include "game/progression/missions/MissionCompleteUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tovak {

REGISTER_CLASS(MissionCompleteUI);

void MissionCompleteUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_UIParent", m_UIParent);
    fields.Required("MissionTM", MissionTM);
    fields.Required("ProgressTM", ProgressTM);
    fields.Required("Icon", Icon);
}

void MissionCompleteUI::Show() {
    m_UIParent->SetActive(false);
    m_Canvas->SetEnabled(true);
    m_UIParent->SetActive(true);
}

} // namespace Tovak
