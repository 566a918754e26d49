#include "game/tutorials/onboarding/IncomeBubbleHint.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(IncomeBubbleHint);

namespace {

bool IsInReach(const IncomeCollectionUI& bubble) {
    if (!bubble.GetCanvas()->IsEnabled())
        return false;
    const Vec2 point(Camera::Main()->WorldToScreen(bubble.PanelTM->Position()));
    const std::optional<UiNode> hit = UiSystem::Get().HitTest(point);
    return hit && hit->Transform->Object().IsInside(bubble.Object());
}

Ref<GameObject> FindBubbleInReach() {
    for (const auto& bubble : TovakSDK::IncomeCollector->Object().GetComponentsInChildren<IncomeCollectionUI>())
        if (IsInReach(*bubble))
            return bubble->PanelTM;
    return nullptr;
}

} // namespace

void IncomeBubbleHint::Describe(Fields& fields) {
    fields.Required("m_TutorialManager", m_TutorialManager);
    fields.Required("m_OnboardingManager", m_OnboardingManager);
}

void IncomeBubbleHint::LateUpdate() {
    const Ref<GameObject> bubble = m_OnboardingManager->IsWaitingForCoins() ? FindBubbleInReach() : nullptr;
    const Ref<GameObject> was = std::exchange(m_Bubble, bubble);
    if (bubble && m_TutorialManager->HandPoint())
        m_TutorialManager->UpdateHandWorldTransform(*bubble);
    else if (bubble)
        m_TutorialManager->PointAt(bubble, UISpace::World, HighlightType::WithoutArrowTap);
    else if (was && m_TutorialManager->AimedAt() == was)
        m_TutorialManager->DisablePointing();
}

} // namespace Tovak
