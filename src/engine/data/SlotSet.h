#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace Engine {

template <class T>
struct Codec;
template <class Set>
struct SetCodec;

// Distinct members in slot order. A removed member frees its slot, and a new one takes the slot freed last, or else a
// new slot at the end. The set may change while it is walked.
template <class T>
class SlotSet {
public:
    using value_type = T;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SlotSet& set, std::size_t slot) : m_Set(&set), m_Slot(slot) { SkipFreeSlots(); }

        // An iterator stands only on a filled slot; value() throws if it does not.
        const T& operator*() const {
            return m_Set->m_Slots.at(m_Slot).value(); // NOLINT(bugprone-unchecked-optional-access)
        }
        Iterator& operator++() {
            ++m_Slot;
            SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipFreeSlots() {
            while (m_Slot < m_Set->m_Slots.size() && !m_Set->m_Slots[m_Slot])
                ++m_Slot;
            if (m_Slot >= m_Set->m_Slots.size())
                m_Slot = k_End;
        }

        const SlotSet* m_Set = nullptr;
        std::size_t m_Slot = k_End;
    };

    int Count() const { return static_cast<int>(m_Slots.size() - m_FreeSlots.size()); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const T& member) const { return SlotOf(member) < m_Slots.size(); }

    // Both tell whether they changed the set.
    bool Add(T member) {
        if (Contains(member))
            return false;
        if (m_FreeSlots.empty()) {
            m_Slots.emplace_back(std::move(member));
        } else {
            m_Slots[m_FreeSlots.back()] = std::move(member);
            m_FreeSlots.pop_back();
        }
        return true;
    }
    bool Remove(const T& member) {
        const std::size_t slot = SlotOf(member);
        if (slot == m_Slots.size())
            return false;
        m_Slots[slot].reset();
        m_FreeSlots.push_back(slot);
        return true;
    }
    void Clear() { *this = {}; }

    std::vector<T> ToVector() const {
        std::vector<T> members;
        std::ranges::copy(*this, std::back_inserter(members));
        return members;
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, k_End}; }

private:
    static constexpr std::size_t k_End = ~std::size_t{0};

    std::size_t SlotOf(const T& member) const {
        const auto holdsIt = [&](const std::optional<T>& slot) { return slot && *slot == member; };
        return static_cast<std::size_t>(std::ranges::find_if(m_Slots, holdsIt) - m_Slots.begin());
    }

    std::vector<std::optional<T>> m_Slots;
    std::vector<std::size_t> m_FreeSlots;
};

template <class T>
struct Codec<SlotSet<T>> : SetCodec<SlotSet<T>> {};

} // namespace Engine
