/*
 * Finds the enabled targets on an object and passes presses on to wired calls and code listeners.
 * AllOn builds a list of references that can be kept for the length of a press, while IsTappableOn
 * only answers yes or no.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace Engine {

REGISTER_CLASS(PointerTarget);
REGISTER_CLASS(PointerEvents);
REGISTER_OBJECT_KEY("blocker", UiShorthand("PointerTarget", "enabled"));

void PointerTarget::Describe(Fields& fields) {
    fields("hitPadding", m_HitPadding);
}

std::vector<Ref<PointerTarget>> PointerTarget::AllOn(const GameObject& object) {
    std::vector<Ref<PointerTarget>> targets;
    // The family bit, set in PointerTarget's constructor, is what justifies the static_cast; a
    // component of another type must not join that family.
    for (const auto& component : object.Components())
        if ((component->Family() & UiFamily::Target) != 0 && component->IsEnabled())
            targets.emplace_back(static_cast<PointerTarget*>(component.get()));
    return targets;
}

// Asked for every node of every sign of every frame, so it gathers nothing.
bool PointerTarget::IsTappableOn(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return (component->Family() & UiFamily::Target) != 0 && component->IsEnabled() &&
               static_cast<const PointerTarget*>(component.get())->IsTappable();
    });
}

void PointerEvents::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("onDown", m_OnDown);
    fields("onUp", m_OnUp);
    fields("onClick", m_OnClick);
}

// Calls wired in content run before the listeners added by code, as in the two handlers below.
void PointerEvents::HandleDown(const Pointer&) {
    m_OnDown();
    OnDown();
}

void PointerEvents::HandleUp(const Pointer&) {
    m_OnUp();
    OnUp();
}

void PointerEvents::HandleClick(const Pointer&) {
    m_OnClick();
    OnClick();
}

} // namespace Engine
