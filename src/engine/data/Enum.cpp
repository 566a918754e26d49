#include "engine/data/Enum.h"

#include "engine/data/EnumTables.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Registry {
    std::mutex Mutex;
    std::vector<const EnumTable*> Tables;
};

Registry& Known() {
    static Registry registry;
    return registry;
}

int ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::logic_error("a named enum's value must be a decimal number, not " + std::string(text));
    return number;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int number = 0;
    for (std::size_t start = 0; start < declaration.size();) {
        const std::size_t end = std::min(declaration.find(',', start), declaration.size());
        const std::string_view member = declaration.substr(start, end - start);
        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos)
            number = ParseNumber(Trimmed(member.substr(equals + 1)));
        if (const std::string_view name = Trimmed(member.substr(0, equals)); !name.empty())
            m_Members.push_back({name, number++});
        start = end + 1;
    }
    const std::scoped_lock lock(Known().Mutex);
    Known().Tables.push_back(this);
}

std::vector<const EnumTable*> KnownEnumTables() {
    const std::scoped_lock lock(Known().Mutex);
    return Known().Tables;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto member = std::ranges::find(m_Members, name, &Member::Name);
    return member == m_Members.end() ? nullptr : &*member;
}

const EnumTable::Member* EnumTable::Find(long long number) const {
    const auto member = std::ranges::find(m_Members, number, &Member::Number);
    return member == m_Members.end() ? nullptr : &*member;
}

std::string EnumTable::NameOf(int number) const {
    const Member* member = Find(number);
    return member ? std::string(member->Name) : std::to_string(number);
}

} // namespace Engine
