#include "game/tutorials/onboarding/IncomeBubbleHint.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UpgradePanelUISingular.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(IncomeBubbleHint);

namespace {

bool IsInReach(const IncomeCollectionUI& bubble) {
    if (!bubble.GetCanvas()->IsEnabled())
        return false;
    const Vec3 seen = Canvas::ScreenPointOf(*bubble.PanelTM, *Camera::Main());
    const Vec2 point(seen);
    // A hit test finds a bubble beyond the edge of the screen as well, where no finger gets.
    if (seen.z <= 0 || !Rect{{}, Screen::Get().Size()}.Contains(point))
        return false;
    const std::optional<UiNode> hit = UiSystem::Get().HitTest(point);
    return hit && hit->Transform->Object().IsInside(bubble.Object());
}

Ref<GameObject> FindBubbleInReach() {
    for (const auto& bubble : TovakSDK::IncomeCollector->Object().GetComponentsInChildren<IncomeCollectionUI>())
        if (IsInReach(*bubble))
            return bubble->PanelTM;
    return nullptr;
}

// A bubble that shows, of those that the camera has lost sight of the one nearest the middle of the screen, for the
// way back to lead to.
Ref<GameObject> FindBubbleOutOfSight() {
    const Vec2 middle = Screen::Get().Size() * 0.5f;
    Ref<GameObject> nearest;
    float nearestDistance = 0;
    for (const auto& bubble : TovakSDK::IncomeCollector->Object().GetComponentsInChildren<IncomeCollectionUI>()) {
        if (!bubble->GetCanvas()->IsEnabled())
            continue;
        const Vec3 seen = Canvas::ScreenPointOf(*bubble->PanelTM, *Camera::Main());
        const float distance = glm::distance(Vec2(seen), middle) + (seen.z > 0 ? 0 : Screen::Get().Size().y);
        if (!nearest || distance < nearestDistance)
            nearest = bubble->PanelTM, nearestDistance = distance;
    }
    return nearest;
}

// The close button of a panel that lies over the town, and so over its bubbles: a zone's, or the upgrades.
Ref<GameObject> FindPanelInTheWay() {
    if (TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular))
        if (const auto panel =
                TovakSDK::UIPanel->GetUpgradePanelUIFor(UIPanelType::UpgradePanelSingular).As<UpgradePanelUISingular>())
            return panel->CloseBtnTransform();
    const Ref<IBSecondaryUpgradePanelUI> upgrades = TovakSDK::Secondary ? TovakSDK::Secondary->UI() : nullptr;
    return upgrades && upgrades->IsPanelActive() ? upgrades->CloseBtnTransform() : nullptr;
}

} // namespace

void IncomeBubbleHint::Describe(Fields& fields) {
    fields.Required("m_TutorialManager", m_TutorialManager);
    fields.Required("m_OnboardingManager", m_OnboardingManager);
}

std::optional<IncomeBubbleHint::Way> IncomeBubbleHint::FindWayToCoins() {
    if (!m_OnboardingManager->IsWaitingForCoins())
        return std::nullopt;
    if (const Ref<GameObject> bubble = FindBubbleInReach())
        return Way{bubble, UISpace::World};
    if (const Ref<GameObject> close = FindPanelInTheWay())
        return Way{close, UISpace::Screen};
    // The hand stays hidden while a finger could not get at it, and the way back leads there.
    if (const Ref<GameObject> bubble = FindBubbleOutOfSight())
        return Way{bubble, UISpace::World};
    return std::nullopt;
}

void IncomeBubbleHint::LateUpdate() {
    const std::optional<Way> way = FindWayToCoins();
    const Ref<GameObject> was = std::exchange(m_Aim, way ? way->Target : nullptr);
    if (way && m_TutorialManager->AimedAt() != way->Target)
        m_TutorialManager->PointAt(way->Target, way->Space, HighlightType::WithoutArrowTap);
    else if (!way && was && m_TutorialManager->AimedAt() == was)
        m_TutorialManager->DisablePointing();
}

} // namespace Tovak
