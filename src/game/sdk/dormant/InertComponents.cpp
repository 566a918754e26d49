/*
 * Holds components that do next to nothing: one writes a fixed log line on request, one describes
 * three fields, and one is just registered by name.
 */
#include "game/sdk/dormant/InertComponents.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(Logger);
REGISTER_CLASS(ObjectInstantiater);
REGISTER_CLASS(DebugDataManager);

void Logger::Describe(Fields& fields) {
    fields.Method("Log", [] { Log(); });
}

void Logger::Log() {
    Platform::Log::Info("Test");
}

void ObjectInstantiater::Describe(Fields& fields) {
    fields("m_ObjectToInstantiate", m_ObjectToInstantiate);
    fields("m_ParentTransform", m_ParentTransform);
    fields("m_InstantiateOn", m_InstantiateOn);
}

} // namespace Tovak
