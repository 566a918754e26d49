#pragma once

#include "engine/content/Fields.h"
#include "engine/data/SlotSet.h"
#include "game/Game.h"

namespace Tovak {

// A set that keeps a list of its members in step, which is the form that content gives and gets.
template <class T>
class SerializableHashSet {
public:
    SerializableHashSet() = default;
    explicit SerializableHashSet(const std::vector<T>& items) {
        for (const T& item : items)
            Add(item);
    }

    void Describe(Fields& fields) {
        fields("list", m_List);
        if (fields.IsReading())
            OnAfterDeserialize();
    }

    // Changes made through this pass the list by.
    SlotSet<T>& GetHashSet() { return m_HashSet; }

    bool Contains(const T& item) const { return m_HashSet.Contains(item); }
    int Count() const { return m_HashSet.Count(); }

    void Add(const T& item) {
        if (m_HashSet.Add(item))
            m_List.push_back(item);
    }
    void Remove(const T& item) {
        if (m_HashSet.Remove(item))
            std::erase(m_List, item);
    }
    void Clear() { *this = {}; }

    // An empty set gives a default value.
    T RemoveFirst() {
        const T first = m_HashSet.IsEmpty() ? T{} : *m_HashSet.begin();
        Remove(first);
        return first;
    }

    // From the set to the list, and back.
    void OnBeforeSerialize() { m_List = m_HashSet.ToVector(); }
    void OnAfterDeserialize() {
        m_HashSet.Clear();
        for (const T& item : m_List)
            m_HashSet.Add(item);
    }

private:
    std::vector<T> m_List;
    SlotSet<T> m_HashSet;
};

} // namespace Tovak
