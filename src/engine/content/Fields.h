#pragma once

#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <functional>

namespace Engine {

// How NumberRange apply to a field: to a number, to each number of a map or to each number of a list.
namespace Ranging {
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;
template <class T>
concept NumberMap = requires { typename T::key_type; } && Number<typename T::mapped_type>;
template <class T>
concept NumberList =
    !NumberMap<T> && requires(T list) { list.push_back(typename T::value_type{}); } && Number<typename T::value_type>;

template <class T>
concept Rangeable = Number<T> || NumberMap<T> || NumberList<T>;

std::string Problem(double number, const NumberRange& range);
std::string FallProblem(double number, double older);

template <Rangeable T>
std::optional<std::string> FirstOutlier(const T& field, const NumberRange& range) {
    if constexpr (Number<T>) {
        return range.Admit(static_cast<double>(field)) ? std::nullopt : std::optional(Problem(field, range));
    } else if constexpr (NumberMap<T>) {
        for (const auto& [key, number] : field)
            if (!range.Admit(static_cast<double>(number)))
                return Problem(number, range);
        return std::nullopt;
    } else {
        for (const auto& number : field)
            if (!range.Admit(static_cast<double>(number)))
                return Problem(number, range);
        return std::nullopt;
    }
}

// What takes the place of a number outside the range: what was there before, else the nearest bound if they say so.
template <class N>
std::optional<N> Replacement(N number, const N* before, const NumberRange& range, const SaveFaults& faults) {
    if (before && (!range.TakesNearest || faults.IsOverSoundCopy()))
        return *before;
    if (range.TakesNearest && std::isfinite(static_cast<double>(number)))
        return static_cast<N>(range.Nearest(static_cast<double>(number)));
    return before ? std::optional(*before) : std::nullopt;
}

template <Rangeable T>
void Enforce(std::string_view name, T& field, const T& before, const NumberRange& range, SaveFaults& faults) {
    if (!FirstOutlier(field, range))
        return;
    if constexpr (Number<T>) {
        faults.Note(name, Problem(field, range));
        field = *Replacement(field, &before, range, faults);
    } else if constexpr (NumberMap<T>) {
        T kept;
        for (const auto& [key, number] : field) {
            if (range.Admit(static_cast<double>(number))) {
                kept[key] = number;
                continue;
            }
            const std::string where = fmt::format("{}/{}", name, Decoding::KeyText(Encode(key)));
            faults.Note(where, Problem(number, range));
            if (const auto replacement = Replacement(number, MapCodec<T>::Find(before, key), range, faults))
                kept[key] = *replacement;
        }
        field = std::move(kept);
    } else {
        T kept;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (range.Admit(static_cast<double>(field[i])))
                kept.push_back(field[i]);
            else
                faults.Note(fmt::format("{}/{}", name, i), Problem(field[i], range));
        }
        field = std::move(kept);
    }
}

// A number that never falls, below what it held in an older copy of the record, keeps that; so does each entry of a
// map below its entry there.
template <Rangeable T>
void KeepGrowth(std::string_view name, T& field, const T& older, SaveFaults& faults) {
    if constexpr (Number<T>) {
        if (field < older) {
            faults.Note(name, FallProblem(field, older), SaveFaults::Kind::Fallen);
            field = older;
        }
    } else if constexpr (NumberMap<T>) {
        for (auto& [key, number] : field)
            if (const auto* before = MapCodec<T>::Find(older, key); before && number < *before) {
                faults.Note(fmt::format("{}/{}", name, Decoding::KeyText(Encode(key))), FallProblem(number, *before),
                            SaveFaults::Kind::Fallen);
                number = *before;
            }
    }
}
} // namespace Ranging

// What a Describe function lists its fields to. The one list serves loading, cloning and saving.
//
//     void CrossingGate::Describe(Fields& fields) {
//         fields.Required("m_Arm", m_Arm);
//         fields("m_SwingSeconds", m_SwingSeconds);
//         fields.Method("Open", [this] { Open(); });
//     }
class Fields {
public:
    using Describer = std::function<void(Fields&)>;
    using BoundMethod = std::function<void(const Value& argument)>;

    static void Read(const Value& map, const CodecContext& context, const std::type_info& type,
                     const Describer& describe);
    static Value Write(const CodecContext& context, const Describer& describe);
    static BoundMethod FindMethod(std::string_view name, Configurable& object);

    // A field that keeps its initial value when the data leaves it out. Reading a save, it also keeps it when the data
    // cannot be used, and the fault is noted.
    template <class T>
    void operator()(std::string_view name, T& field) {
        Field(name, field, nullptr);
    }

    // A number, or a map or list of numbers, that can only hold numbers within `range`. Reading a save, a number
    // outside is noted, and its field or entry keeps what it held before (or takes the nearest bound, if they say so);
    // an entry that held nothing is left out.
    template <Ranging::Rangeable T>
    void operator()(std::string_view name, T& field, const NumberRange& range) {
        Field(name, field, &range);
    }

    // A map of numbers whose entry under each key can only hold numbers within the range that `rangeOf` gives for
    // that key, as above for a range of the whole map.
    template <Ranging::NumberMap T>
    void operator()(std::string_view name, T& field,
                    const std::function<NumberRange(const typename T::key_type&)>& rangeOf) {
        const T before = field;
        Field(name, field, nullptr);
        if (!m_Source || IsCloning() || !m_Source->Find(name))
            return;
        SaveFaults* faults = m_Context.Faults;
        T kept;
        for (const auto& [key, number] : field) {
            const NumberRange range = rangeOf(key);
            const auto* older = MapCodec<T>::Find(before, key);
            const std::string where = fmt::format("{}/{}", name, Decoding::KeyText(Encode(key)));
            if (range.Admit(static_cast<double>(number))) {
                kept[key] = number;
                if (range.IsGrowing && faults && faults->IsOverOlderCopy() && older && number < *older) {
                    faults->Note(where, Ranging::FallProblem(number, *older), SaveFaults::Kind::Fallen);
                    kept[key] = *older;
                }
                continue;
            }
            if (!faults)
                throw DataError(*m_Source->Find(name), fmt::format("{}: {}", where, Ranging::Problem(number, range)));
            faults->Note(where, Ranging::Problem(number, range));
            if (const auto replacement = Ranging::Replacement(number, older, range, *faults))
                kept[key] = *replacement;
        }
        field = std::move(kept);
    }

    // A field that can only hold what `isSound` admits, `expected` saying what that is. Reading a save, anything else
    // is noted and the field keeps what it held before; content that holds it is refused.
    template <Copyable T>
    void operator()(std::string_view name, T& field, const std::function<bool(const T&)>& isSound,
                    std::string_view expected) {
        T before = field;
        const std::size_t faultsBefore = m_Context.Faults ? m_Context.Faults->Found().size() : 0;
        Field(name, field, nullptr);
        if (!m_Source || IsCloning() || !m_Source->Find(name) || isSound(field))
            return;
        if (!m_Context.Faults)
            Check(false, name, expected);
        else if (m_Context.Faults->Found().size() == faultsBefore)
            m_Context.Faults->Note(name, fmt::format("expected {}", expected));
        field = std::move(before);
    }

    // A map whose entry under each key can only hold what `isSound` admits for that key, `expected` saying what that
    // is. Reading a save, an entry that holds anything else is noted and keeps what the map held under its key
    // before, or is left out. Read over an older copy of the record, an entry that `mayFollow` does not admit after
    // that copy's entry has fallen: it is noted so, and keeps that copy's entry.
    template <class Map>
    using EntryTest = std::function<bool(const typename Map::key_type&, const typename Map::mapped_type&)>;
    template <class Map>
    using SuccessionTest = std::function<bool(const typename Map::key_type&, const typename Map::mapped_type& older,
                                              const typename Map::mapped_type& entry)>;
    template <Copyable Map>
    void Entries(std::string_view name, Map& field, const EntryTest<Map>& isSound, std::string_view expected,
                 const SuccessionTest<Map>& mayFollow = {}) {
        const Map before = field;
        Field(name, field, nullptr);
        if (!m_Source || IsCloning() || !m_Source->Find(name))
            return;
        SaveFaults* faults = m_Context.Faults;
        Map kept;
        for (const auto& [key, entry] : field) {
            const auto* older = MapCodec<Map>::Find(before, key);
            const std::string where = fmt::format("{}/{}", name, Decoding::KeyText(Encode(key)));
            if (!isSound(key, entry)) {
                if (!faults)
                    Check(false, name, expected);
                faults->Note(where, fmt::format("expected {}", expected));
                if (older)
                    kept[key] = *older;
            } else if (mayFollow && faults && faults->IsOverOlderCopy() && older && !mayFollow(key, *older, entry)) {
                faults->Note(where, "goes back from what an older copy holds there, which the game never does",
                             SaveFaults::Kind::Fallen);
                kept[key] = *older;
            } else {
                kept[key] = entry;
            }
        }
        field = std::move(kept);
    }

    // A field that content must fill.
    template <class T>
    void Required(std::string_view name, T& field) {
        RequirePresent(name);
        (*this)(name, field);
    }

    // A method that content can wire to a button or an event, without or with one argument.
    void Method(std::string_view name, std::function<void()> call);
    template <class Argument>
    void Method(std::string_view name, std::function<void(Argument)> call) {
        if (name == m_WantedMethod)
            m_FoundMethod = [call = std::move(call)](const Value& argument) { call(Decode<Argument>(argument)); };
    }

    // Reports a value that is well-formed and still wrong, with its file and line. Counts only when reading.
    void Check(bool isSound, std::string_view name, std::string_view expected) const;

    bool IsReading() const { return m_Source != nullptr; }
    bool IsCloning() const { return m_Context.For == CodecContext::Purpose::Clone; }

private:
    explicit Fields(const CodecContext& context) : m_Context(context) {}

    template <class T>
    void Field(std::string_view name, T& field, const NumberRange* range) {
        if (const Value* value = Visit(name)) {
            if constexpr (Copyable<T>) {
                if (m_Context.Faults) {
                    ReadOnItsOwn(name, *value, field, range);
                    return;
                }
            }
            Codec<T>::Read(*value, field, m_Context);
            if constexpr (Ranging::Rangeable<T>) {
                if (range && !IsCloning())
                    if (const std::optional<std::string> problem = Ranging::FirstOutlier(field, *range))
                        throw DataError(*value, fmt::format("{}: {}", name, *problem));
            }
        } else if (m_Written) {
            m_Written->Entries().emplace_back(name, Codec<T>::Write(field, m_Context));
        } else if (m_Source && m_Context.Faults) {
            // The game writes every field of a record, so one that a save lacks was lost.
            m_Context.Faults->Note(name, "missing", SaveFaults::Kind::Missing);
        }
    }

    template <class T>
    void ReadOnItsOwn(std::string_view name, const Value& value, T& field, const NumberRange* range) {
        SaveFaults& faults = *m_Context.Faults;
        T before = field;
        if (!faults.Try(name, [&] { Codec<T>::Read(value, field, m_Context); })) {
            field = std::move(before);
            return;
        }
        // No reckoning of the game makes a number that is not finite, or subnormal.
        if constexpr (Ranging::Rangeable<T>) {
            Ranging::Enforce(name, field, before, range ? *range : NumberRange{}, faults);
            if (range && range->IsGrowing && faults.IsOverOlderCopy())
                Ranging::KeepGrowth(name, field, before, faults);
        }
    }

    const Value* Visit(std::string_view name);
    void RequirePresent(std::string_view name) const;

    const CodecContext& m_Context;
    const Value* m_Source = nullptr;
    Value* m_Written = nullptr;
    std::vector<std::string> m_Known;
    std::string_view m_WantedMethod;
    BoundMethod m_FoundMethod;
};

// Any class with a Describe function is a record: a map of its fields.
template <class T>
concept Record = requires(T record, Fields& fields) { record.Describe(fields); };

template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& target, const CodecContext& context) {
        Fields::Read(value, context, typeid(T), [&](Fields& fields) { target.Describe(fields); });
    }
    static Value Write(const T& source, const CodecContext& context) {
        return Fields::Write(context, [&](Fields& fields) { const_cast<T&>(source).Describe(fields); });
    }
};

// A save record as plain data, and back. Fields that the data lacks keep what `record` holds.
template <class T>
Value ToSaved(const T& record) {
    return Encode(record, {CodecContext::Purpose::Save});
}

template <class T>
T FromSaved(const Value& value, T record = {}) {
    Codec<T>::Read(value, record, {CodecContext::Purpose::Save});
    return record;
}

// The same, part by part: what cannot be used is noted in `faults` and keeps what `record` holds. A value that is not a
// record at all is noted at the place "", and gives `record` whole.
template <class T>
T FromSaved(const Value& value, T record, SaveFaults& faults) {
    T read = record;
    if (faults.Try({}, [&] { Codec<T>::Read(value, read, {.For = CodecContext::Purpose::Save, .Faults = &faults}); }))
        return read;
    return record;
}

} // namespace Engine
