/*
 * Runs one describer over a record for several jobs, chosen by what is set beforehand. With a
 * source the listed fields are read from it, with a written map they are appended to it, and with
 * neither only the wanted method is picked out. Content is read strictly, so unknown keys and
 * empty required fields throw; saves and clones skip those two checks.
 */
#include "engine/content/Fields.h"

#include "engine/core/Guard.h"

#include <fmt/format.h>

namespace Engine {

using Purpose = CodecContext::Purpose;

std::string Ranging::Problem(double number, const NumberRange& range) {
    return fmt::format("expected {}, found {}", range.Describe(), number);
}

std::string Ranging::FallProblem(double number, double older) {
    return fmt::format("found {}, below the {} that an older copy holds, though it never falls", number, older);
}

void Fields::Read(const Value& map, const CodecContext& context, const std::type_info& type,
                  const Describer& describe) {
    const bool isContent = context.For == Purpose::Content;
    if (!map.IsMap() && !(isContent && map.IsNull()))
        throw DataError(map, fmt::format("expected the fields of {}, found {}", TypeName(type), map.Summary()));
    Fields fields(context);
    fields.m_Source = &map;
    describe(fields);
    if (!isContent || map.IsNull())
        return;
    // This has to follow the describer, which fills `m_Known` as it lists the fields.
    for (const auto& [name, value] : map.Entries())
        if (std::ranges::find(fields.m_Known, name) == fields.m_Known.end())
            throw DataError(value, fmt::format("unknown field '{}' of {}; expected one of: {}", name, TypeName(type),
                                               fmt::join(fields.m_Known, ", ")));
}

Value Fields::Write(const CodecContext& context, const Describer& describe) {
    Value map = Value::Map();
    Fields fields(context);
    fields.m_Written = &map;
    describe(fields);
    return map;
}

Fields::BoundMethod Fields::FindMethod(std::string_view name, Configurable& object) {
    // Fields keeps a reference to the context, so the context needs a name and must outlive it.
    // The result is empty when no method has the wanted name.
    const CodecContext context;
    Fields fields(context);
    fields.m_WantedMethod = name;
    object.Describe(fields);
    return std::move(fields.m_FoundMethod);
}

void Fields::Method(std::string_view name, std::function<void()> call) {
    if (name == m_WantedMethod)
        m_FoundMethod = [call = std::move(call)](const Value&) { call(); };
}

void Fields::Check(bool isSound, std::string_view name, std::string_view expected) const {
    // Fields are filled as they are listed, so a check belongs after those it tests.
    if (isSound || !m_Source || m_Context.For == Purpose::Clone)
        return;
    // A field left out has no place of its own, so the whole map is blamed.
    const Value* value = m_Source->Find(name);
    throw DataError(value ? *value : *m_Source, fmt::format("{}: expected {}", name, expected));
}

// In content a null counts as left out, so that a template can pass on a parameter that nobody set.
const Value* Fields::Visit(std::string_view name) {
    if (!m_Source)
        return nullptr;
    const Value* value = m_Source->Find(name);
    if (m_Context.For != Purpose::Content)
        return value;
    // Noted before the null test, so that a field left empty still counts as known.
    m_Known.emplace_back(name);
    return value && !value->IsNull() ? value : nullptr;
}

void Fields::RequirePresent(std::string_view name) const {
    if (!m_Source || m_Context.For != Purpose::Content)
        return;
    if (const Value* value = m_Source->Find(name); !value || value->IsNull())
        throw DataError(*m_Source, fmt::format("expected a value for the required field '{}'", name));
}

} // namespace Engine
