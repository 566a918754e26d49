/*
 * Registers the effect and lets content replace its shader source through "_shader".
 */
#include "game/ui/widgets/dormant/GrayscaleScript.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(GrayscaleScript);

void GrayscaleScript::Describe(Fields& fields) {
    fields("_shader", m_Shader);
}

} // namespace Tovak
