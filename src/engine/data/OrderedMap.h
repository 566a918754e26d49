#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

template <class T>
struct Codec;
template <class Map>
struct MapCodec;
template <class T>
struct IsCopyable;

// A hash map that is walked in the order its keys were first inserted. Entries never move, so a reference or an
// iterator lasts until that very entry is removed.
//
//     for (auto& [id, station] : m_Stations) ...
//     if (const Zone* zone = m_Zones.Find(type)) ...
template <class Key, class T, class Hash = std::hash<Key>>
class OrderedMap {
    static constexpr bool k_HasTextKeys = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<k_HasTextKeys, std::string_view, const Key&>;

public:
    using key_type = Key;
    using mapped_type = T;
    using Entry = std::pair<const Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            Append(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    bool Contains(KeyView key) const { return m_Index.contains(key); }

    // For a missing key Find gives null, At throws, GetOr gives the fallback and [] inserts a default value.
    T* Find(KeyView key) { return Locate(key); }
    const T* Find(KeyView key) const { return Locate(key); }
    T& At(KeyView key) { return Require(key); }
    const T& At(KeyView key) const { return Require(key); }
    T GetOr(KeyView key, const T& fallback = {}) const {
        const T* found = Find(key);
        return found ? *found : fallback;
    }
    T& operator[](KeyView key) {
        T* found = Find(key);
        return found ? *found : Append(key, T{});
    }

    // For a key that is already there Set replaces the value in its place, TryAdd leaves it alone and Add throws.
    T& Set(KeyView key, T value) {
        T* found = Find(key);
        return found ? *found = std::move(value) : Append(key, std::move(value));
    }
    bool TryAdd(KeyView key, T value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }
    T& Add(KeyView key, T value) {
        if (Contains(key))
            throw std::invalid_argument("the map already has the key" + Mention(key));
        return Append(key, std::move(value));
    }

    // Remove tells whether the key was there, and RemoveIf how many entries passed `test(key, value)`.
    bool Remove(KeyView key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            return false;
        const auto entry = found->second;
        m_Index.erase(found);
        m_Entries.erase(entry);
        return true;
    }
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(m_Entries.remove_if(
            [&](Entry& entry) { return test(entry.first, entry.second) && m_Index.erase(entry.first); }));
    }
    void Clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    // Snapshots, safe to walk while the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const Entry& entry : m_Entries)
            values.push_back(entry.second);
        return values;
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    // A text key is indexed by a view of the entry's own text.
    using IndexKey = std::remove_cvref_t<KeyView>;
    using IndexHash = std::conditional_t<k_HasTextKeys, std::hash<std::string_view>, Hash>;

    static std::string Mention(KeyView key) {
        if constexpr (k_HasTextKeys)
            return " \"" + std::string(key) + '"';
        else if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>)
            return ' ' + std::to_string(static_cast<long long>(key));
        else
            return {};
    }

    T* Locate(KeyView key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }

    T& Require(KeyView key) const {
        if (T* found = Locate(key))
            return *found;
        throw std::out_of_range("the map lacks the key" + Mention(key));
    }

    T& Append(KeyView key, T value) {
        const auto entry = m_Entries.emplace(m_Entries.end(), Key(key), std::move(value));
        m_Index.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<Entry> m_Entries;
    std::unordered_map<IndexKey, typename std::list<Entry>::iterator, IndexHash> m_Index;
};

template <class Key, class T, class Hash>
struct Codec<OrderedMap<Key, T, Hash>> : MapCodec<OrderedMap<Key, T, Hash>> {};
template <class Key, class T, class Hash>
struct IsCopyable<OrderedMap<Key, T, Hash>> : IsCopyable<T> {};

} // namespace Engine
