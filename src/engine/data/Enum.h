#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` whose members can be turned into their names and back. Values are plain decimal numbers.
//
//     NAMED_ENUM(Occupancy, Empty, Free, Occupied, NONE = 1000);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                                                                                   \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) {                                         \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) { EnumDeclaration(member); };

// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Number;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return m_Members; }
    const Member* Find(std::string_view name) const;
    const Member* Find(long long number) const;
    std::string NameOf(int number) const;

private:
    std::vector<Member> m_Members;
};

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E member) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Member* member = EnumTable::Of<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->Number)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.Number));
    return values;
}

} // namespace Engine
