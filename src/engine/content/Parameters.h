#pragma once

#include "platform/Value.h"

namespace Engine {

// The parameters in force at one place in a content file.
class ParameterScope {
public:
    explicit ParameterScope(const ParameterScope* outer = nullptr) : m_Outer(outer) {}

    void Set(std::string_view name, Platform::Value value) { m_Values.Set(name, std::move(value)); }

    // The value at a name such as "size" or "theme.colors.ink"; throws a DataError when there is none.
    const Platform::Value& Get(std::string_view dottedName, Platform::SourceLocation usedAt) const;

private:
    const Platform::Value* FindRoot(std::string_view name) const;

    const ParameterScope* m_Outer;
    Platform::Value m_Values;
};

// A copy of a definition with its `params` replaced by the arguments or their defaults, and with every `$`, `if` and
// `each` resolved.
Platform::Value FillParameters(const Platform::Value& definition, const Platform::Value& arguments = {});

} // namespace Engine
