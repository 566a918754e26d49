#include "playtest/View.h"

#include "engine/content/Codec.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSurvey.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/town/TownManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "playtest/Driver.h"

namespace Playtest {

using namespace Engine;

namespace {

// Where a partly hidden collider is tried, in fractions of its reach, from the middle outwards.
constexpr float k_TriedOffsets[] = {0, 0.6f, -0.6f};

// Then, for one that the edge of the screen cuts, in fractions of each side of the part of the screen that its box
// covers. After a long pan a zone often shows only its end, with its middle and the points around it off the screen.
constexpr float k_TriedFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

bool Reaches(const Camera& camera, Vec2 point, const Collider& collider, LayerMask layers) {
    if (!Rect{{}, Screen::Get().Size()}.Contains(point))
        return false;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenToRay(point), camera.FarClip, layers);
    return hit && hit->Collider == &collider && !Input::Get().IsOverUi(point);
}

// The part of the screen that the box around a volume covers. With a corner behind the camera, the box may cover any
// of it.
std::optional<Rect> SeenArea(const Camera& camera, const Volume& volume) {
    const Rect screen{{}, Screen::Get().Size()};
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    int behind = 0;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const Vec3 seen = camera.WorldToScreen(volume.Center() + volume.Reach() * Vec3(x, y, z));
                if (seen.z <= 0) {
                    ++behind;
                    continue;
                }
                area = {glm::min(area.Min, Vec2(seen)), glm::max(area.Max, Vec2(seen))};
            }
        }
    }
    if (behind == 8)
        return std::nullopt;
    const Rect shown = behind > 0 ? screen : Overlap(area, screen);
    return shown.Size().x > 0 && shown.Size().y > 0 ? std::optional(shown) : std::nullopt;
}

std::optional<Vec2> ReachablePoint(const Camera& camera, const Collider& collider, LayerMask layers) {
    const Volume volume = collider.WorldVolume();
    for (const float y : k_TriedOffsets) {
        for (const float z : k_TriedOffsets) {
            for (const float x : k_TriedOffsets) {
                const Vec3 seen = camera.WorldToScreen(volume.Center() + volume.Reach() * Vec3(x, y, z));
                if (seen.z > 0 && Reaches(camera, Vec2(seen), collider, layers))
                    return Vec2(seen);
            }
        }
    }
    const std::optional<Rect> area = SeenArea(camera, volume);
    if (!area)
        return std::nullopt;
    for (const float y : k_TriedFractions) {
        for (const float x : k_TriedFractions) {
            if (Vec2 point = area->Min + area->Size() * Vec2(x, y); Reaches(camera, point, collider, layers))
                return point;
        }
    }
    return std::nullopt;
}

std::vector<UiTarget> TouchableObjects() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const LayerMask layers = LayerMask::Of(Decoding::Layer("Touchable"));
    std::vector<UiTarget> targets;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(camera->Object().Position(), camera->FarClip, layers))
        if (const std::optional<Vec2> point = ReachablePoint(*camera, *collider, layers))
            targets.push_back({collider->Object(), collider->Object().Name(), "", *point, true});
    return targets;
}

// The scene lies behind every canvas.
UiSurvey SurveyEverything() {
    UiSurvey survey = UiSurvey::Take();
    const std::vector<UiTarget> objects = TouchableObjects();
    survey.Targets.insert(survey.Targets.begin(), objects.begin(), objects.end());
    return survey;
}

Target InPixels(const UiTarget& target) {
    return {target.Name, target.Label, Screen::Get().ToPixel(target.Point), target.IsEnabled};
}

// A feature's tutorial goes before the onboarding, whose target its overlay may cover, and either's hand before the way
// back.
std::optional<Tovak::TutorialHint> CurrentHint() {
    using namespace Tovak;
    if (!GameManager::Instance())
        return std::nullopt;
    if (const std::optional<TutorialHint> hint = TovakSDK::Tutorial->Context()->Hint())
        return hint;
    const Ref<TutorialManager> pointer = GameManager::Instance()->GetManager<TutorialManager>();
    if (const std::optional<Vec2> point = pointer ? pointer->HandPoint() : std::nullopt)
        return TutorialHint{*point, pointer->IsHandHolding()};
    // What the guide points at is out of sight, and the arrow leads back to it.
    const std::optional<Vec2> way = pointer ? pointer->WayBack()->ArrowPoint() : std::nullopt;
    return way ? std::optional(TutorialHint{*way}) : std::nullopt;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    return UiSurvey::Take().Texts;
}

std::vector<Target> ReachableTargets() {
    std::vector<Target> targets;
    std::ranges::transform(SurveyEverything().Targets, std::back_inserter(targets), InPixels);
    return targets;
}

bool IsTextVisible(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Strings::Contains(text, part); });
}

Target FindTarget(std::string_view name) {
    const UiSurvey survey = SurveyEverything();
    if (const UiTarget* target = survey.Find(name))
        return InPixels(*target);

    std::vector<std::string> names;
    std::ranges::transform(survey.Targets, std::back_inserter(names), &UiTarget::Name);
    throw Failure(fmt::format("no finger can reach \"{}\"; within reach: {}", name,
                              names.empty() ? "nothing" : Strings::Join(names, ", ")));
}

std::optional<Vec2> HintPixel() {
    const std::optional<Tovak::TutorialHint> hint = CurrentHint();
    return hint ? std::optional(Screen::Get().ToPixel(hint->Point)) : std::nullopt;
}

bool IsHintAHold() {
    return CurrentHint().value_or(Tovak::TutorialHint()).IsHold;
}

int LoadedEra() {
    using Tovak::TovakSDK;
    return TovakSDK::Town && !TovakSDK::ScreenManager->IsSwitching() ? Scenes::Get().CurrentIndex() : 0;
}

std::map<std::string, int> ZoneLevels() {
    std::map<std::string, int> levels;
    for (const Ref<Tovak::IStationZone>& zone : Scenes::Get().FindAll<Tovak::IStationZone>())
        if (zone->ZoneUpgradeHandler && zone->ZoneUpgradeHandler->IsUnlocked())
            levels[zone->Object().Name()] = zone->ZoneUpgradeHandler->CurrentLevel(Tovak::UpgradeProperty::Income);
    return levels;
}

bool IsTownMaxed() {
    const Ref<Tovak::TownTrainSystem> town = Tovak::TownTrainSystem::Current();
    return LoadedEra() > 0 && town && town->AreAllZonesMaxed();
}

} // namespace Playtest
