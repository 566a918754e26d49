/*
 * Has one wired reference and one job: telling m_Cheat to listen for touches on Start.
 */
#include "game/dev/WorkbenchRig.h"

#include "engine/content/Fields.h"
#include "game/ui/dormant/CheatSystem.h"

namespace Tovak {

REGISTER_CLASS(WorkbenchRig);

void WorkbenchRig::Describe(Fields& fields) {
    fields.Required("m_Cheat", m_Cheat);
}

void WorkbenchRig::Start() {
    m_Cheat->StartTouchListening();
}

} // namespace Tovak
