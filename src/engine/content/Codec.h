#pragma once

#include "engine/content/Asset.h"
#include "engine/content/SaveFaults.h"
#include "engine/core/GameObject.h"
#include "engine/data/Enum.h"
#include "platform/Value.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace Engine {

using Platform::DataError;
using Platform::Value;

// Why values are being read or written.
struct CodecContext {
    enum class Purpose {
        Content, // strict: an unknown field is an error
        Save,    // tolerant: unknown fields are passed over, so that records can change between versions
        Clone,
    };

    Purpose For = Purpose::Content;
    const GameObject* Origin = nullptr;                                  // where paths start
    const std::unordered_map<std::uint64_t, Tracked*>* Copies = nullptr; // by the life of their originals
    // Reading a save: each part of a record is read on its own, and one that cannot be used is noted here and passed
    // over. Without it the first fault throws.
    SaveFaults* Faults = nullptr;
};

// How a type is read from and written to plain data. A save holds the values of enums, which never change, and content
// their names; both read either. Specialise it to let fields have a new type:
//     static void Read(const Value&, T&, const CodecContext&);   throws a DataError
//     static Value Write(const T&, const CodecContext&);
template <class T>
struct Codec;

// The argument is a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENGINE_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(const Value& value, Type& target, const CodecContext& context);                               \
        static Value Write(const Type& source, const CodecContext& context);                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Value);
ENGINE_DECLARE_CODEC(Vec2); // [x, y], or one number for every axis
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Quat);  // Euler angles, or one number for a turn about Y
ENGINE_DECLARE_CODEC(Color); // "#rrggbb", "#rrggbbaa" or a list of channels
ENGINE_DECLARE_CODEC(LayerMask);

class DateTime;
class TimeSpan;
ENGINE_DECLARE_CODEC(DateTime); // "2030-01-01T09:00:00", with a Z after it for UTC
ENGINE_DECLARE_CODEC(TimeSpan); // "1.02:30:00", or a number of seconds

// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

// So that faults in values made by code are reported at the line that they were made from.
void SetMissingLocations(Value& value, Platform::SourceLocation location);

// Runs `work`, and turns an exception that names no file and line into a DataError at `place`.
void BlameOnContent(const Value& place, const std::function<void()>& work);

// What the loader needs to know of a class of assets.
struct AssetKind {
    const std::type_info& Type;
    std::string_view Folder;
    std::optional<Value> (*FromShorthand)(std::string_view name) = nullptr;

    template <std::derived_from<Asset> T>
    static AssetKind Of() {
        if constexpr (requires { T::FromShorthand(""); })
            return {typeid(T), T::k_Folder, &T::FromShorthand};
        else
            return {typeid(T), T::k_Folder};
    }
};

// The parts of the codecs below that need no template.
namespace Decoding {
using TypeTest = bool (*)(const Tracked&);
template <class T>
bool IsA(const Tracked& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

std::int64_t Integer(const Value& value, std::int64_t lowest, std::int64_t highest);
int EnumMember(const Value& value, const EnumTable& table);
int Layer(const Value& value);
Value Key(const std::string& key, const Value& entry);
std::string KeyText(const Value& key);
std::string KeyList(const Value& map);
const std::vector<Value>& Items(const Value& value, std::size_t count);
// Each item of a list; reading a save, one that cannot be used is noted and left out.
void EachItem(const Value& list, const CodecContext& context, const std::function<void(const Value&)>& read);
Tracked* Reference(const Value& value, const CodecContext& context, const std::type_info& type, TypeTest test);
Tracked* AssetReference(const Value& value, const CodecContext& context, const AssetKind& kind, TypeTest test);
Value WriteReference(LifeId life, const CodecContext& context);
std::unique_ptr<Configurable> Create(Value& fields, const std::type_info& base); // takes `type` out of the fields
void Fill(Configurable& object, const Value& fields, const CodecContext& context);
std::unique_ptr<Configurable> Polymorphic(const Value& value, const CodecContext& context, const std::type_info& base,
                                          TypeTest test);
Value WritePolymorphic(const Configurable& object, const CodecContext& context);
} // namespace Decoding

// Whether a value of T can be kept aside while it is read, to be put back if the read fails. The standard containers
// claim to be copyable whatever they hold.
template <class T>
struct IsCopyable : std::bool_constant<std::copy_constructible<T>> {};
template <class T>
struct IsCopyable<std::vector<T>> : IsCopyable<T> {};
template <class T>
struct IsCopyable<std::optional<T>> : IsCopyable<T> {};
template <class Key, class T, class Less>
struct IsCopyable<std::map<Key, T, Less>> : IsCopyable<T> {};
template <class T>
concept Copyable = IsCopyable<T>::value;

template <class T>
T Decode(const Value& value, const CodecContext& context = {}) {
    T result{};
    Codec<T>::Read(value, result, context);
    return result;
}

template <class T>
Value Encode(const T& source, const CodecContext& context = {}) {
    return Codec<T>::Write(source, context);
}

template <std::integral T>
struct Codec<T> {
    static void Read(const Value& value, T& target, const CodecContext&) {
        using Limits = std::numeric_limits<T>;
        constexpr auto highest = std::min<std::uint64_t>(Limits::max(), std::numeric_limits<std::int64_t>::max());
        target = static_cast<T>(Decoding::Integer(value, Limits::min(), highest));
    }
    static Value Write(T source, const CodecContext&) { return source; }
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Value& value, E& target, const CodecContext&) {
        target = static_cast<E>(Decoding::EnumMember(value, EnumTable::Of<E>()));
    }
    static Value Write(E source, const CodecContext& context) {
        if (context.For == CodecContext::Purpose::Save)
            return static_cast<int>(source);
        return Value::FromWord(EnumName(source));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, const CodecContext& context) {
        target = value.IsNull() ? std::nullopt : std::optional(Decode<T>(value, context));
    }
    static Value Write(const std::optional<T>& source, const CodecContext& context) {
        return source ? Encode(*source, context) : Value();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target, const CodecContext& context) {
        target.clear();
        Decoding::EachItem(value, context, [&](const Value& item) { target.push_back(Decode<T>(item, context)); });
    }
    static Value Write(const std::vector<T>& source, const CodecContext& context) {
        Value list = Value::List();
        for (const T& item : source)
            list.Append(Encode(item, context));
        return list;
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(const Value& value, std::array<T, Count>& target, const CodecContext& context) {
        const std::vector<Value>& items = Decoding::Items(value, Count);
        for (std::size_t i = 0; i < Count; ++i)
            Codec<T>::Read(items[i], target[i], context);
    }
    static Value Write(const std::array<T, Count>& source, const CodecContext& context) {
        return Encode(std::vector<T>(source.begin(), source.end()), context);
    }
};

// Serves any map whose keys are texts, numbers or named enums. Reading a save, an entry that cannot be used keeps what
// the map held under its key before, or is left out.
template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Entry = typename Map::mapped_type;

    static void Read(const Value& value, Map& target, const CodecContext& context) {
        Map before = std::exchange(target, Map());
        for (const auto& [key, entry] : value.Entries()) {
            if constexpr (Copyable<Entry>) {
                if (context.Faults) {
                    ReadOnItsOwn(key, entry, value, before, target, context);
                    continue;
                }
            }
            Codec<Entry>::Read(entry, target[Decode<Key>(Decoding::Key(key, entry), context)], context);
        }
    }
    // How the game writes a key: by value. Saves of earlier versions wrote an enum by its name, which is still read.
    static bool IsCanonical(const std::string& key, const Key& decoded) {
        return key == Decoding::KeyText(Encode(decoded, {CodecContext::Purpose::Save}));
    }
    static bool IsSpelledAsWritten(const std::string& key, const Key& decoded) {
        if (IsCanonical(key, decoded))
            return true;
        if constexpr (NamedEnum<Key>)
            return key == Decoding::KeyText(Encode(decoded, {CodecContext::Purpose::Content}));
        return false;
    }
    // A key that no version of the game spells so ("01"), or an earlier spelling beside the key as it is written now
    // ("Jewel" beside "1"), was never written by the game, and is passed over.
    static std::optional<std::string> Misspelling(const std::string& key, const Key& decoded, const Value& map) {
        if (!IsSpelledAsWritten(key, decoded))
            return std::string("the key is not spelled as the game writes it");
        if (IsCanonical(key, decoded))
            return std::nullopt;
        const std::string canonical = Decoding::KeyText(Encode(decoded, {CodecContext::Purpose::Save}));
        if (map.Find(canonical))
            return "another spelling of the key \"" + canonical + "\", which the record also holds";
        return std::nullopt;
    }
    static void ReadOnItsOwn(const std::string& key, const Value& entry, const Value& map, const Map& before,
                             Map& target, const CodecContext& context) {
        std::optional<Key> decoded;
        if (!context.Faults->Try(key, [&] { decoded = Decode<Key>(Decoding::Key(key, entry), {context.For}); }))
            return;
        if (std::optional<std::string> problem = Misspelling(key, *decoded, map)) {
            context.Faults->Note(key, std::move(*problem), SaveFaults::Kind::Alias);
            return;
        }
        const Entry* earlier = Find(before, *decoded);
        Entry read = earlier ? *earlier : Entry{};
        if (context.Faults->Try(key, [&] { Codec<Entry>::Read(entry, read, context); }))
            target[*decoded] = std::move(read);
        else if (earlier)
            target[*decoded] = *earlier;
    }
    static const Entry* Find(const Map& map, const Key& key) {
        for (const auto& [candidate, entry] : map)
            if (candidate == key)
                return &entry;
        return nullptr;
    }
    static Value Write(const Map& source, const CodecContext& context) {
        Value map = Value::Map();
        for (const auto& [key, entry] : source)
            map.Entries().emplace_back(Decoding::KeyText(Encode(key, context)), Encode(entry, context));
        return map;
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> : MapCodec<std::map<Key, T, Less>> {};

// Serves the sets, which are written as lists.
template <class Set>
struct SetCodec {
    static void Read(const Value& value, Set& target, const CodecContext& context) {
        target.Clear();
        if (!context.Faults) {
            Decoding::EachItem(value, context,
                               [&](const Value& item) { target.Add(Decode<typename Set::value_type>(item, context)); });
            return;
        }
        // The game writes each member once, so a second copy is noted, and passed over.
        const std::vector<Value>& items = value.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            bool isSecondCopy = false;
            context.Faults->Try(std::to_string(i), [&] {
                isSecondCopy = !target.Add(Decode<typename Set::value_type>(items[i], context));
            });
            if (isSecondCopy)
                context.Faults->Note(std::to_string(i), "a second copy of a member", SaveFaults::Kind::Alias);
        }
    }
    static Value Write(const Set& source, const CodecContext& context) { return Encode(source.ToVector(), context); }
};

// An asset by name; an object, component or interface by path or as "template:NAME".
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, const CodecContext& context) {
        if constexpr (std::derived_from<T, Asset>)
            target = dynamic_cast<T*>(Decoding::AssetReference(value, context, AssetKind::Of<T>(), &Decoding::IsA<T>));
        else
            target = dynamic_cast<T*>(Decoding::Reference(value, context, typeid(T), &Decoding::IsA<T>));
    }
    static Value Write(const Ref<T>& source, const CodecContext& context) {
        return Decoding::WriteReference(source.Life(), context);
    }
};

// An object of any registered subclass, written as a map with its class under `type`.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const Value& value, std::unique_ptr<T>& target, const CodecContext& context) {
        target.reset(dynamic_cast<T*>(Decoding::Polymorphic(value, context, typeid(T), &Decoding::IsA<T>).release()));
    }
    static Value Write(const std::unique_ptr<T>& source, const CodecContext& context) {
        return source ? Decoding::WritePolymorphic(dynamic_cast<const Configurable&>(*source), context) : Value();
    }
};

} // namespace Engine
