#pragma once

#include "engine/content/Parameters.h"

namespace Engine {

// Works out what stands inside `${...}`.
Platform::Value EvaluateExpression(std::string_view expression, const ParameterScope& scope,
                                   Platform::SourceLocation where);

// False for null, false, zero, and an empty text or list.
bool IsTruthy(const Platform::Value& value);

// A number as if an author had written it: whole when it can be, and readable as text.
Platform::Value NumberValue(double number);

// How much of the text's start is a name such as "size.0"; zero when none.
std::size_t DottedNameLength(std::string_view text);

} // namespace Engine
