/*
 * Turns the calls named in content into pairs of a receiver and a method name, and later runs
 * them. Reading content searches the object tree from the context's origin and keeps the receiver
 * it finds, while running looks the method up again by name on that receiver. Write stores the
 * receivers themselves, and Read takes them back from there for a clone, so cloning needs no
 * search by path.
 */
#include "engine/content/WiredCalls.h"

#include "engine/content/Fields.h"
#include "engine/content/ObjectPath.h"
#include "engine/core/Component.h"

namespace Engine {

namespace {

constexpr std::string_view k_SetActive = "SetActive";

Tracked* FindReceiver(GameObject& object, std::string_view method) {
    if (method == k_SetActive)
        return &object;
    for (const auto& component : object.Components())
        if (Fields::FindMethod(method, *component))
            return component.get();
    return nullptr;
}

// "Path.Method" looks on that object; a bare "Method" on this object and then on its parents.
Tracked& ResolveReceiver(const Value& call, std::string_view method, const GameObject* origin) {
    const std::string_view text = call.AsText();
    // In 'SettingsPopup.Show' the method takes 4 of the 18 characters and the dot one, which
    // leaves the first 13 as the path.
    const bool hasPath = text.size() > method.size() + 1;
    Ref<GameObject> object =
        ObjectPath::FindObject(hasPath ? text.substr(0, text.size() - method.size() - 1) : ".", origin, call);
    for (; object; object = hasPath ? nullptr : object->Parent())
        if (Tracked* receiver = FindReceiver(*object, method))
            return *receiver;
    throw DataError(call, fmt::format("expected a component that lists the method '{}'", method));
}

} // namespace

void WiredCalls::operator()() const {
    // A call may change or destroy this very list, so the loop runs over a copy. Each call has a
    // guard of its own, so one that throws does not keep the later ones from running.
    const std::vector<Call> calls = m_Calls;
    for (const Call& call : calls) {
        Guarded(call.Method, [&] {
            if (const Ref<GameObject> object = call.Target.As<GameObject>())
                object->SetActive(call.Argument.AsBool());
            else if (const Ref<Component> component = call.Target.As<Component>())
                Fields::FindMethod(call.Method, *component)(call.Argument);
        });
    }
}

void Codec<WiredCalls>::Read(const Value& value, WiredCalls& target, const CodecContext& context) {
    target.m_Calls.clear();
    for (const Value& entry : value.IsList() ? value.Items() : std::vector{value}) {
        if (entry.IsNull())
            continue;
        const Value& call = entry.IsMap() ? entry.At("call") : entry;
        const Value* argument = entry.Find("with");
        // 'Shop.Hide' gives 'Hide'. Without a dot, rfind gives npos, which wraps to 0 when one is
        // added, so the whole text is the method.
        const std::string method = call.AsText().substr(call.AsText().rfind('.') + 1);
        const Ref<Tracked> receiver = context.For == CodecContext::Purpose::Clone
                                          ? Decode<Ref<Tracked>>(entry.At("target"), context)
                                          : Ref<Tracked>(ResolveReceiver(call, method, context.Origin));
        target.m_Calls.push_back({receiver, method, argument ? *argument : Value()});
    }
}

Value Codec<WiredCalls>::Write(const WiredCalls& source, const CodecContext& context) {
    Value list = Value::List();
    for (const WiredCalls::Call& call : source.m_Calls)
        list.Append(
            Value::Map({{"target", Encode(call.Target, context)}, {"call", call.Method}, {"with", call.Argument}}));
    return list;
}

} // namespace Engine
