#include "game/tutorials/WayBack.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/MapInputManager.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/tutorials/Reach.h"
#include "game/ui/panels/UIPanelManager.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Tovak {

REGISTER_CLASS(WayBack);

namespace {

// In fractions of the screen. A place nearer the edge than this is as good as off it, for a sign that stands there
// shows mostly beyond the edge.
constexpr Rect k_InSight{{0.06f, 0.06f}, {0.94f, 0.94f}};
// Where the arrow may stand, all of it, clear of the HUD's bars and its buttons at the sides.
constexpr Rect k_ArrowRoom{{0.2f, 0.2f}, {0.8f, 0.75f}};
// How far from a place the arrow stands when the place is inside its room but under the screen's UI.
constexpr float k_ArrowSpacing = 160;
// The arrow nods towards the place, this far and this often.
constexpr float k_NodDistance = 10;
constexpr double k_NodSeconds = 0.8;

Rect OfScreen(const Rect& fractions) {
    const Vec2 size = Screen::Get().Size();
    return {fractions.Min * size, fractions.Max * size};
}

Ref<MapInputManager> Map() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetManager<MapInputManager>() : nullptr;
}

// A panel that lies over the town, whose buttons a slide of the map would leave where they are: a zone's, the
// upgrades, or a popup over the middle of the screen.
bool IsPanelOpen(const GameObject& overlay) {
    static const std::vector<UIPanelType> k_Types = EnumValues<UIPanelType>();
    if (const Ref<UIPanelManager> panels = TovakSDK::UIPanel)
        for (const UIPanelType type : k_Types)
            if (type != UIPanelType::NONE && panels->IsPanelOpen(type))
                return true;
    const Ref<IBSecondaryUpgradePanelUI> upgrades = TovakSDK::Secondary ? TovakSDK::Secondary->UI() : nullptr;
    if (upgrades && upgrades->IsPanelActive())
        return true;
    const Ref<GameObject> middle = Reach::HitBeneath(overlay, Screen::Get().Size() * 0.5f);
    return middle && !Canvas::RootOf(*middle)->IsInWorld();
}

// Where a ray from the middle of a rectangle along a direction leaves it.
Vec2 WhereItLeaves(const Rect& room, Vec2 direction) {
    const Vec2 middle = room.Center();
    const Vec2 half = room.Size() * 0.5f;
    constexpr float k_Far = std::numeric_limits<float>::max();
    const float reach = std::min(direction.x != 0 ? half.x / std::abs(direction.x) : k_Far,
                                 direction.y != 0 ? half.y / std::abs(direction.y) : k_Far);
    return middle + direction * reach;
}

} // namespace

void WayBack::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Arrow", m_Arrow);
    fields.Required("m_Pointer", m_Pointer);
}

void WayBack::Awake() {
    m_Arrow->GetComponent<Button>()->OnClick.Connect(this, [this] { GoThere(); });
    SetShown(false);
}

void WayBack::Lead(Vec3 place) {
    m_Asked = place;
}

std::optional<Vec2> WayBack::ArrowPoint() const {
    return m_Canvas->IsEnabled() ? std::optional(Vec2(m_Arrow->Position())) : std::nullopt;
}

bool WayBack::IsInSight(Vec3 place) const {
    const Vec3 seen = Camera::Main()->WorldToScreen(place);
    return seen.z > 0 && OfScreen(k_InSight).Contains(Vec2(seen)) && Reach::IsPlaceAt(Object(), seen);
}

void WayBack::SlideMapTo(Vec3 place) {
    const Ref<MapInputManager> map = Map();
    const Ref<GameObject> mapCentre = map ? map->TrackingTransform() : nullptr;
    if (!mapCentre)
        return;
    Tween::Move(mapCentre, {place.x, mapCentre->Position().y, place.z}, k_SlideSeconds).Ease(Ease::InOutSine);
}

// What the guides said in the frame before decides this one, whatever order they came in.
void WayBack::Update() {
    const std::optional<Vec3> asked = std::exchange(m_Asked, std::nullopt);
    const bool isHandShown = std::exchange(m_IsHandShown, false);
    m_Place = isHandShown || !Camera::Main() ? std::nullopt : asked;
    // Only the place back in sight ends the wait: a hand on a panel's close button, as a panel comes and goes, leaves
    // it where it was.
    const bool isInSight = m_Place && IsInSight(*m_Place);
    if (isInSight)
        m_LostSeconds = 0;
    if (!m_Place || isInSight) {
        SetShown(false);
        return;
    }
    if (IsPressed())
        return;
    // A finger or a camera shot may be bringing it back: the wait stands still meanwhile, so that a player who taps
    // about faster than it lasts still sees the arrow between the taps.
    if (!IsCalm()) {
        SetShown(false);
        return;
    }
    m_LostSeconds += Time::UnscaledDelta();
    if (m_LostSeconds >= k_WaitSeconds) {
        PlaceArrow(*m_Place);
        SetShown(true);
    }
}

// A finger that came down on the arrow keeps it where it is until the finger lifts, and the tap counts.
bool WayBack::IsPressed() const {
    if (!m_Canvas->IsEnabled())
        return false;
    const Rect arrow = RectTransform::Of(*m_Arrow).ScreenRect();
    return std::ranges::any_of(Input::Get().Fingers(),
                               [&](const Finger& finger) { return arrow.Contains(finger.StartPosition); });
}

bool WayBack::IsCalm() const {
    if (!Input::Get().Fingers().empty() || !Reach::IsCameraSettled())
        return false;
    const Ref<MapInputManager> map = Map();
    if (map && (map->IsGesturing() || (map->TrackingTransform() && Tween::IsTweening(map->TrackingTransform()))))
        return false;
    return !IsPanelOpen(Object());
}

// The arrow stands at the edge of its room, on the way from the middle of the screen to the place, and points there.
void WayBack::PlaceArrow(Vec3 place) {
    // The whole arrow stays in the room, so its middle keeps half its size from the edges.
    const Vec2 half = RectTransform::Of(*m_Arrow).ScreenRect().Size() * 0.5f;
    const Rect room{OfScreen(k_ArrowRoom).Min + half, OfScreen(k_ArrowRoom).Max - half};
    const Vec3 seen = Camera::Main()->WorldToScreen(place);
    // Behind the camera, the projection comes out mirrored through the middle.
    Vec2 direction = (Vec2(seen) - room.Center()) * (seen.z > 0 ? 1.f : -1.f);
    if (glm::dot(direction, direction) < 1)
        direction = {0, -1};
    direction = glm::normalize(direction);
    const bool isInRoom = seen.z > 0 && room.Contains(Vec2(seen));
    const Vec2 at = isInRoom ? Vec2(seen) - direction * k_ArrowSpacing : WhereItLeaves(room, direction);
    m_Arrow->SetPosition({glm::clamp(at, room.Min, room.Max), 0});
    const float degrees = std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
    m_Pointer->SetLocalRotation(Euler({0, 0, degrees}));
    const double phase = std::fmod(Time::Now(), k_NodSeconds) / k_NodSeconds;
    const auto nod = static_cast<float>(0.5 - 0.5 * std::cos(phase * 2 * std::numbers::pi));
    m_Pointer->SetLocalPosition({direction * (nod * k_NodDistance), 0});
}

void WayBack::SetShown(bool isShown) {
    if (m_Canvas->IsEnabled() == isShown && m_Arrow->IsActive() == isShown)
        return;
    m_Canvas->SetEnabled(isShown);
    m_Arrow->SetActive(isShown);
}

void WayBack::GoThere() {
    if (!m_Place)
        return;
    SlideMapTo(*m_Place);
    m_LostSeconds = 0;
    SetShown(false);
}

} // namespace Tovak
