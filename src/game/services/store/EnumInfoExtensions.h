#pragma once

#include "game/Game.h"

namespace Tovak {

// What an outside service knows a member of an enumeration by. An enumeration gives its members one by declaring
// `InfoAttribute InfoOf(TheEnum)` beside itself.
struct InfoAttribute {
    std::string ID;
    bool IsConsumable = false;
};

namespace EnumInfoExtensions {

// A member without an ID goes by its name.
template <NamedEnum E>
InfoAttribute GetInfo(E value) {
    InfoAttribute info;
    if constexpr (requires { InfoOf(value); })
        info = InfoOf(value);
    if (info.ID.empty())
        info.ID = EnumName(value);
    return info;
}

template <NamedEnum E>
std::string GetID(E value) {
    return GetInfo(value).ID;
}

template <NamedEnum E>
bool IsConsumable(E value) {
    return GetInfo(value).IsConsumable;
}

template <NamedEnum E>
std::optional<E> TryParseID(std::string_view id) {
    for (const E value : EnumValues<E>())
        if (GetID(value) == id)
            return value;
    return std::nullopt;
}

} // namespace EnumInfoExtensions

} // namespace Tovak
