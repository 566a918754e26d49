#pragma once

#include "engine/content/Codec.h"

#include <functional>

namespace Engine {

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

    // A field that keeps its initial value when the data leaves it out.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const Value* value = Visit(name))
            Codec<T>::Read(*value, field, m_Context);
        else if (m_Written)
            m_Written->Entries().emplace_back(name, Codec<T>::Write(field, m_Context));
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

} // namespace Engine
