/*
 * Turns a habit's wish to touch something into taps, holds and drags on the driver, in pixels.
 * Things that stand in the world are first brought into reach by PanUntil, which drags the map and
 * measures again after each drag. Touches on the screen's own widgets need no panning. The lists
 * of found components and the retry times live in the Player and decide what TendEach looks at
 * next.
 */
#include "playtest/autoplay/Player.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/UiSystem.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double k_MemorySeconds = 15;
constexpr double k_RetrySeconds = 5;

// In fractions of the screen: where a finger is clear of the HUD, and the longest drag.
constexpr Vec2 k_ClearMin{0.06f, 0.14f};
constexpr Vec2 k_ClearMax{0.94f, 0.86f};
constexpr Vec2 k_LongestDrag{0.6f, 0.55f};
constexpr int k_MostDrags = 8;

// Where a drag's middle is tried, sideways from that of the screen, until it starts beside every button.
constexpr float k_DragShifts[] = {0, 90, -90, 180, -180};

Vec2 Middle() {
    return Screen::Get().Size() * 0.5f;
}

// What lies behind the camera counts as far below the screen.
Vec2 Seen(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToScreen(point);
    return seen.z > 0 ? Vec2(seen) : Vec2(Middle().x, -Screen::Get().Size().y);
}

Vec2 MiddleOf(GameObject& widget) {
    const Rect area = RectTransform::Of(widget).ScreenRect();
    return (area.Min + area.Max) * 0.5f;
}

// Being on the screen is not enough: the frontmost hit at the widget's middle must be the widget
// itself or something inside it, so one covered by a panel fails.
bool CanPress(GameObject& widget) {
    const Vec2 point = MiddleOf(widget);
    if (!Rect{{}, Screen::Get().Size()}.Contains(point))
        return false;
    const std::optional<UiNode> hit = UiSystem::Get().HitTest(point);
    return hit && hit->Transform->Object().IsInside(widget);
}

bool IsBareGround(Vec2 point) {
    const Vec2 size = Screen::Get().Size();
    return Rect{size * k_ClearMin, size * k_ClearMax}.Contains(point) && !Input::Get().IsOverUi(point);
}

} // namespace

// A change of scene outdates a memory at once, whatever its age.
bool Player::IsStale(const Memory& memory) {
    return memory.Scene != SceneName() || Time::Now() - memory.Time > k_MemorySeconds;
}

// Measured in pixels from the middle of the screen, so the nearest component is the one that needs
// the least panning.
float Player::Distance(const Component& component) {
    const Vec3 seen = Canvas::ScreenPointOf(component.Object(), *Camera::Main());
    return glm::distance(seen.z > 0 ? Vec2(seen) : Vec2(Middle().x, -Screen::Get().Size().y), Middle());
}

bool Player::IsWorthTrying(const Component& component) const {
    return component.Object().IsActiveInHierarchy() && std::ranges::none_of(m_RetryTimes, [&](const auto& retry) {
               return retry.first.Get() == &component && retry.second > Time::Now();
           });
}

void Player::GiveUpOn(Ref<Component> component) {
    // Dropping what has expired here keeps the list down to the failures of the last few seconds.
    // IsWorthTrying ignores expired entries by itself.
    std::erase_if(m_RetryTimes, [](const auto& retry) { return retry.second <= Time::Now(); });
    m_RetryTimes.emplace_back(component, Time::Now() + k_RetrySeconds);
}

bool Player::Press(Ref<GameObject> widget, double seconds) {
    // The widget must exist on entry, but it may be destroyed while the map is dragged, so each
    // look checks it again.
    const auto isInReach = [widget] { return widget && CanPress(*widget); };
    const bool isInWorld = Canvas::RootOf(*widget)->IsInWorld();
    if (!(isInWorld ? PanUntil(widget->Position(), isInReach) : isInReach()))
        return false;
    // The middle is measured anew, since panning has moved the widget.
    m_Driver.Hold(Screen::Get().ToPixel(MiddleOf(*widget)), seconds);
    return true;
}

bool Player::TapInWorld(Vec3 point) {
    if (!PanUntil(point, [point] { return IsBareGround(Seen(point)); }))
        return false;
    m_Driver.Tap(Screen::Get().ToPixel(Seen(point)));
    return true;
}

bool Player::TapIfThere(std::string_view name) {
    const UiSurvey survey = UiSurvey::Take();
    const UiTarget* target = survey.Find(name);
    if (!target || !target->IsEnabled)
        return false;
    m_Driver.Tap(Screen::Get().ToPixel(target->Point));
    return true;
}

// Gives up once the map no longer follows: at its edge, or while a camera shot holds it.
bool Player::PanUntil(Vec3 point, const std::function<bool()>& isInReach) {
    // On a screen of 1000 by 2000, a point seen at (1700, 1000) asks for an offset of (-1200, 0),
    // cut to (-600, 0). The finger goes from (800, 1000) to (200, 1000). If the map follows
    // exactly, the point is now at (1100, 1000), and a second drag brings it to the middle.
    for (int drags = 0; !isInReach(); ++drags) {
        const Vec3 before = Camera::Main()->Object().Position();
        const Vec2 longest = Screen::Get().Size() * k_LongestDrag;
        // The limit is tested after isInReach, so the result of the eighth drag still counts.
        if (drags == k_MostDrags || !DragBy(glm::clamp(Middle() - Seen(point), -longest, longest)))
            return false;
        // The last drag may have brought the target into reach even though the camera hardly
        // moved, so it gets one more look.
        if (glm::distance(before, Camera::Main()->Object().Position()) < 1)
            return isInReach();
    }
    return true;
}

// A drag that is too short would count as a tap.
bool Player::DragBy(Vec2 offset) {
    // An offset this short also means that the point is already near the middle, where more
    // panning would hardly help.
    if (glm::length(offset) < 2 * Input::k_TapSlop)
        return false;
    for (const float shift : k_DragShifts) {
        const Vec2 from = Middle() - offset * 0.5f + Vec2(shift, 0);
        if (IsBareGround(from)) {
            m_Driver.Drag(Screen::Get().ToPixel(from), Screen::Get().ToPixel(from + offset));
            return true;
        }
    }
    return false;
}

} // namespace Playtest
