#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine {

template <class T>
struct Codec;
template <class Set>
struct SetCodec;

// Distinct members in the order they were added. It searches from the front, which suits up to a few hundred.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members) {
        for (const T& member : members)
            Add(member);
    }

    int Count() const { return static_cast<int>(m_Members.size()); }
    bool IsEmpty() const { return m_Members.empty(); }
    bool Contains(const T& member) const { return std::find(begin(), end(), member) != end(); }
    const T& At(int index) const { return m_Members.at(static_cast<std::size_t>(index)); }

    // Add and Remove tell whether they changed the set, and RemoveIf how many members passed the test.
    bool Add(T member) {
        if (Contains(member))
            return false;
        m_Members.push_back(std::move(member));
        return true;
    }
    bool Remove(T member) { return std::erase(m_Members, member) > 0; }
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(std::erase_if(m_Members, test));
    }
    void Clear() { m_Members.clear(); }

    // A snapshot, safe to walk while the set changes.
    std::vector<T> ToVector() const { return m_Members; }

    auto begin() const { return m_Members.begin(); }
    auto end() const { return m_Members.end(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> m_Members;
};

template <class T>
struct Codec<OrderedSet<T>> : SetCodec<OrderedSet<T>> {};

} // namespace Engine
