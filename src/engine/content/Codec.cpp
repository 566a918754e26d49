/*
 * Turns plain Values into typed fields and back, for authored content, for saves and for copies of
 * live objects. The purpose in the context picks the form: content is spelt for people, with
 * angles and names, while saves and copies hold raw parts. Read and Write of a type must agree on
 * the raw forms, since what one writes the other later reads. The Decoding functions carry the
 * work behind the header's templates: ranges, enums, keys, references and polymorphic objects.
 * Such an object is made from its class name, tested against the expected base, and only then
 * filled through its own Describe.
 */
#include "engine/content/Codec.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/ObjectPath.h"
#include "engine/core/Guard.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

using Purpose = CodecContext::Purpose;

namespace {

// Reads a number in the precision of its target, so the limit depends on Real: 1e39 is accepted
// for a double and refused for a float, whose largest value is about 3.4e38.
template <std::floating_point Real>
Real ReadReal(const Value& value, const CodecContext& context) {
    const double number = value.AsReal();
    // The comparison is negated so that NaN, which compares false with everything, is refused
    // along with the infinities. A clone skips the test, because a copy has to take whatever its
    // original holds.
    if (context.For != Purpose::Clone && !(std::abs(number) <= std::numeric_limits<Real>::max()))
        throw DataError(value, "expected a finite number, found " + value.Summary());
    // No reckoning of the game makes a subnormal number, nor one that would become one, or zero, in a float.
    const auto real = static_cast<Real>(number);
    // For a float, 1e-40 becomes subnormal and 1e-50 becomes zero, and both are refused. A number
    // written as zero passes, as it is tested before the conversion.
    if (context.For == Purpose::Save && number != 0 && std::fpclassify(real) != FP_NORMAL)
        throw DataError(value, "expected a number that is not subnormal, found " + value.Summary());
    return real;
}

// A save must read back, so it holds the nearest finite number.
template <std::floating_point Real>
Real Finite(Real number) {
    using Limits = std::numeric_limits<Real>;
    // NaN is caught first because clamp would hand it back unchanged. Infinity becomes the largest
    // finite number, and minus infinity the lowest.
    return std::isnan(number) ? 0 : std::clamp(number, Limits::lowest(), Limits::max());
}

// Shared by the vector codecs. A single number fills every axis, so 2 read as a Vec3 gives (2, 2,
// 2); a list must have exactly one entry for each axis.
template <class Vector>
void ReadVector(const Value& value, Vector& target, const CodecContext& context) {
    if (value.IsNumber()) {
        target = Vector(ReadReal<float>(value, context));
        return;
    }
    const std::vector<Value>& items = Decoding::Items(value, Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis)
        target[axis] = ReadReal<float>(items[static_cast<std::size_t>(axis)], context);
}

// Each axis goes through the float codec, so in a save a non-finite axis is replaced on its own
// and the others keep their values.
template <class Vector>
Value WriteVector(const Vector& source, const CodecContext& context) {
    Value list = Value::List();
    for (int axis = 0; axis < Vector::length(); ++axis)
        list.Append(Encode(source[axis], context));
    return list;
}

// Finds what a reference means inside a copy. If the original was copied too, its life leads to
// the new object through Copies; otherwise the reference keeps pointing at the same object as
// before, outside the copied group.
Tracked* CounterpartInCopy(const Value& value, const CodecContext& context) {
    const auto bits = static_cast<std::uint64_t>(value.AsInteger());
    if (context.Copies)
        if (const auto copy = context.Copies->find(bits); copy != context.Copies->end())
            return copy->second;
    return LifeId::FromBits(bits).Find();
}

} // namespace

void Codec<bool>::Read(const Value& value, bool& target, const CodecContext&) {
    target = value.AsBool();
}
Value Codec<bool>::Write(const bool& source, const CodecContext&) {
    return source;
}

void Codec<float>::Read(const Value& value, float& target, const CodecContext& context) {
    target = ReadReal<float>(value, context);
}
// Only a save is forced to finite numbers. A clone gets the number as it is, which ReadReal then
// lets through.
Value Codec<float>::Write(const float& source, const CodecContext& context) {
    return static_cast<double>(context.For == Purpose::Save ? Finite(source) : source);
}

void Codec<double>::Read(const Value& value, double& target, const CodecContext& context) {
    target = ReadReal<double>(value, context);
}
Value Codec<double>::Write(const double& source, const CodecContext& context) {
    return context.For == Purpose::Save ? Finite(source) : source;
}

// Null reads as empty text, so a field left blank is no error.
void Codec<std::string>::Read(const Value& value, std::string& target, const CodecContext&) {
    target = value.IsNull() ? "" : value.AsText();
}
Value Codec<std::string>::Write(const std::string& source, const CodecContext&) {
    return source;
}

// Takes the data undecoded, for fields whose meaning is settled later by whoever holds them.
void Codec<Value>::Read(const Value& value, Value& target, const CodecContext&) {
    target = value;
}
Value Codec<Value>::Write(const Value& source, const CodecContext&) {
    return source;
}

void Codec<Vec2>::Read(const Value& value, Vec2& target, const CodecContext& context) {
    ReadVector(value, target, context);
}
Value Codec<Vec2>::Write(const Vec2& source, const CodecContext& context) {
    return WriteVector(source, context);
}

void Codec<Vec3>::Read(const Value& value, Vec3& target, const CodecContext& context) {
    ReadVector(value, target, context);
}
Value Codec<Vec3>::Write(const Vec3& source, const CodecContext& context) {
    return WriteVector(source, context);
}

void Codec<Vec4>::Read(const Value& value, Vec4& target, const CodecContext& context) {
    ReadVector(value, target, context);
}
Value Codec<Vec4>::Write(const Vec4& source, const CodecContext& context) {
    return WriteVector(source, context);
}

// Outside content the list holds the four raw parts in the order x, y, z, w, while the constructor
// takes w first. Content gives Euler angles, or one number as a turn about the up axis.
void Codec<Quat>::Read(const Value& value, Quat& target, const CodecContext& context) {
    if (context.For != Purpose::Content) {
        const Vec4 parts = Decode<Vec4>(value, context);
        target = Quat(parts.w, parts.x, parts.y, parts.z);
    } else {
        target = value.IsNumber() ? AngleAxis(Decode<float>(value), Axis::Up) : Euler(Decode<Vec3>(value));
    }
}
// Saves and copies keep the raw parts, since a trip through Euler angles could change them by
// rounding. The order here must match the one that Read unpacks.
Value Codec<Quat>::Write(const Quat& source, const CodecContext& context) {
    return context.For == Purpose::Content ? Encode(ToEuler(source))
                                           : WriteVector(Vec4(source.x, source.y, source.z, source.w), context);
}

// Gives nothing, rather than throwing, for text that is not a colour, so that the caller words the
// error.
std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // The short form has one digit a channel and the others two. "#fc0" gives 15/15, 12/15 and
    // 0/15, which is 1, 0.8 and 0, the same colour as "#ffcc00" with 204/255 for green. Alpha
    // stays 1 unless a fourth channel is given.
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned level = 0;
        // from_chars stops at the first character that is not a hexadecimal digit, so anything
        // short of the full width means a bad digit, as in "#12g".
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Read(const Value& value, Color& target, const CodecContext& context) {
    if (value.IsList()) {
        // Three channels make an opaque colour. Any other count goes to the Vec4 codec, which
        // accepts only four and reports the rest.
        const Vec4 channels =
            value.Items().size() == 3 ? Vec4(Decode<Vec3>(value, context), 1) : Decode<Vec4>(value, context);
        target = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = value.IsText() ? ParseColor(value.AsText()) : std::nullopt) {
        target = *color;
    } else {
        throw DataError(value, "expected a colour such as \"#ffcc00\", found " + value.Summary());
    }
}
// Written as a list of floats and not as "#rrggbb", which would round each channel to one of 256
// steps.
Value Codec<Color>::Write(const Color& source, const CodecContext& context) {
    return WriteVector(Vec4(source.R, source.G, source.B, source.A), context);
}

// Saves and copies hold the bits as one number, but in content a number is the index of a layer.
// Content may also give a name, a list of either, or the lone word "all"; the layers of a list are
// joined into one mask.
void Codec<LayerMask>::Read(const Value& value, LayerMask& target, const CodecContext& context) {
    target = {};
    if (context.For != Purpose::Content)
        target.Bits = Decode<std::uint32_t>(value);
    else if (value == Value("all"))
        target = LayerMask::All();
    else
        for (const Value& layer : value.IsList() ? value.Items() : std::vector{value})
            target.Bits |= LayerMask::Of(Decoding::Layer(layer)).Bits;
}
Value Codec<LayerMask>::Write(const LayerMask& source, const CodecContext&) {
    return source.Bits;
}

// Walks the whole tree and fills only the gaps, so parts that came from a file still point to
// their own line.
void SetMissingLocations(Value& value, Platform::SourceLocation location) {
    if (!value.Location.File)
        value.Location = location;
    if (value.IsList())
        for (Value& item : value.Items())
            SetMissingLocations(item, location);
    else if (value.IsMap())
        for (Value::Entry& entry : value.Entries())
            SetMissingLocations(entry.second, location);
}

// An error that already knows its place is rethrown untouched, because that place is nearer to the
// cause than this one.
void BlameOnContent(const Value& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const auto* dataError = dynamic_cast<const DataError*>(&error);
        if (dataError && dataError->HasLocation())
            throw;
        throw DataError(place, error.what());
    }
}

namespace Decoding {

// Both bounds are allowed. The codec of integers passes the limits of its type, so a std::uint8_t
// takes 0 to 255 and 256 is an error instead of wrapping round to 0 in the cast.
std::int64_t Integer(const Value& value, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t number = value.AsInteger();
    if (number < lowest || number > highest)
        throw DataError(value, fmt::format("expected a whole number from {} to {}, found {}", lowest, highest, number));
    return number;
}

// Looks up an integer by value and a text by name. A value of another kind, or one that is not in
// the table, ends in the error that lists the names.
int EnumMember(const Value& value, const EnumTable& table) {
    const EnumTable::Member* member = value.IsInteger() ? table.Find(value.AsInteger())
                                      : value.IsText()  ? table.Find(value.AsText())
                                                        : nullptr;
    if (member)
        return member->Number;
    std::vector<std::string_view> names;
    std::ranges::transform(table.Members(), std::back_inserter(names), &EnumTable::Member::Name);
    throw DataError(value, fmt::format("found {}; expected one of: {}", value.Summary(), fmt::join(names, ", ")));
}

// Gives an index from 0 to 31. A name is looked up in the project's table of layers, and the
// number found there has to pass the same range, with a fault blamed on the table's entry.
int Layer(const Value& value) {
    if (value.IsInteger())
        return static_cast<int>(Integer(value, 0, 31));
    const Value& layers = Content::Get().Require("config/project/layers");
    if (const Value* number = layers.Find(value.AsText()))
        return static_cast<int>(Integer(*number, 0, 31));
    throw DataError(value, fmt::format("unknown layer '{}'; expected one of: {}", value.AsText(), KeyList(layers)));
}

// Keys are stored as text, so this gives a key back its type before it is decoded. One that would
// turn into null stays text. The key has no location of its own and borrows that of its entry.
Value Key(const std::string& key, const Value& entry) {
    Value word = Value::FromWord(key);
    if (word.IsNull())
        word = key;
    word.Location = entry.Location;
    return word;
}

// The way back from Key. MapCodec compares this text with the key it read: "01" decodes to 1,
// which is spelt "1" here, and so shows up as a different spelling.
std::string KeyText(const Value& key) {
    if (key.IsInteger())
        return std::to_string(key.AsInteger());
    return key.IsNumber() ? fmt::format("{}", key.AsReal()) : key.AsText();
}

std::string KeyList(const Value& map) {
    std::vector<std::string_view> keys;
    std::ranges::transform(map.Entries(), std::back_inserter(keys), &Value::Entry::first);
    return fmt::format("{}", fmt::join(keys, ", "));
}

// The result refers into `value`, which must outlive it. The exact count lets callers index
// without further checks.
const std::vector<Value>& Items(const Value& value, std::size_t count) {
    if (!value.IsList() || value.Items().size() != count)
        throw DataError(value, fmt::format("expected a list of {} entries, found {}", count,
                                           value.IsList() ? std::to_string(value.Items().size()) : value.Summary()));
    return value.Items();
}

// When faults are collected, each item is tried under its index, so one bad item costs only
// itself; otherwise the first exception ends the whole list.
void EachItem(const Value& list, const CodecContext& context, const std::function<void(const Value&)>& read) {
    const std::vector<Value>& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (context.Faults)
            context.Faults->Try(std::to_string(i), [&] { read(items[i]); });
        else
            read(items[i]);
    }
}

// A clone holds life bits, and other purposes hold a path that starts from the context's origin.
// Null is a valid empty reference.
Tracked* Reference(const Value& value, const CodecContext& context, const std::type_info& type, TypeTest test) {
    if (value.IsNull())
        return nullptr;
    if (context.For == Purpose::Clone)
        return CounterpartInCopy(value, context);
    return &ObjectPath::Resolve(value, context.Origin, type, test);
}

Tracked* AssetReference(const Value& value, const CodecContext& context, const AssetKind& kind, TypeTest test) {
    if (value.IsNull())
        return nullptr;
    if (context.For == Purpose::Clone)
        return CounterpartInCopy(value, context);
    // Assets already loaded are found by path alone, whatever class they were built as, so the
    // class is tested here. Without the test the cast in the codec of Ref would quietly give null.
    Asset& asset = Content::Get().LoadAsset(value, kind);
    if (!test(asset))
        throw DataError(value, fmt::format("expected a {}, found a {}", TypeName(kind.Type), TypeName(typeid(asset))));
    return &asset;
}

// A reference to something no longer alive is written as null, which reads back as an empty
// reference.
Value WriteReference(LifeId life, const CodecContext& context) {
    if (!life.IsAlive())
        return {};
    if (context.For == Purpose::Clone)
        return life.Bits();
    // The leading slash marks a full name: FullName strips it and adds no folder, so
    // "/models/crate" leads back to "models/crate".
    if (const auto* asset = dynamic_cast<const Asset*>(life.Find()))
        return "/" + asset->AssetPath();
    throw std::logic_error("a reference to an object cannot be saved");
}

// Without `type` the base itself is made, if it is registered. The entry is taken out because a
// strict Fill would report it as an unknown field.
std::unique_ptr<Configurable> Create(Value& fields, const std::type_info& base) {
    const std::optional<Value> type = fields.Take("type");
    if (const Classes::Factory factory = type ? Classes::Find(type->AsText()) : Classes::Find(base))
        return factory();
    throw type ? DataError(*type, fmt::format("unknown class '{}'", type->AsText()))
               : DataError(fields, fmt::format("expected a registered kind of {} under `type`", TypeName(base)));
}

void Fill(Configurable& object, const Value& fields, const CodecContext& context) {
    Fields::Read(fields, context, typeid(object), [&](Fields& list) { object.Describe(list); });
}

// A lone text stands for a map that holds only `type`, so every field keeps its default. The map
// made here gets the location of the text, for errors to point at.
std::unique_ptr<Configurable> Polymorphic(const Value& value, const CodecContext& context, const std::type_info& base,
                                          TypeTest test) {
    if (value.IsNull())
        return nullptr;
    Value fields = value.IsText() ? Value::Map({{"type", value}}) : value;
    fields.Location = value.Location;
    std::unique_ptr<Configurable> object = Create(fields, base);
    // Any registered class can be named, so the kind is tested before the fields are filled.
    if (!test(*object))
        throw DataError(value, fmt::format("expected a kind of {}", TypeName(base)));
    Fill(*object, fields, context);
    return object;
}

// Describe lists the fields for reading and writing alike and so is not const; the cast lets it
// serve a const object here.
Value WritePolymorphic(const Configurable& object, const CodecContext& context) {
    Value fields = Fields::Write(context, [&](Fields& list) { const_cast<Configurable&>(object).Describe(list); });
    fields.Set("type", Classes::NameOf(typeid(object)));
    return fields;
}

} // namespace Decoding

} // namespace Engine
