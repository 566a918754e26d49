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
    std::vector<Ref<PointerTarget>> targets = object.GetComponents<PointerTarget>();
    std::erase_if(targets, [](const Ref<PointerTarget>& target) { return !target->IsEnabled(); });
    return targets;
}

// Asked for every node of every sign of every frame, so it gathers nothing.
bool PointerTarget::IsTappableOn(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        return target && target->IsEnabled() && target->IsTappable();
    });
}

void PointerEvents::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("onDown", m_OnDown);
    fields("onUp", m_OnUp);
    fields("onClick", m_OnClick);
}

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
