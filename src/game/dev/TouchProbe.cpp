/*
 * Turns finger events, focus changes and wired calls into short lines that all pass through Note,
 * which logs them, puts them at the head of a stored history and redraws the label. The
 * preferences hold the only copy of that history, so it is read back for each change. The gesture
 * handlers share m_Pinch: updates build it up, and the last finger to lift reads and resets it.
 */
#include "game/dev/TouchProbe.h"

#include "engine/content/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "platform/Host.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(TouchProbe);

namespace {

constexpr std::string_view k_HistoryKey = "TouchProbe.History";
constexpr std::size_t k_HistoryLines = 8;

Platform::Preferences& Preferences() {
    return World::Current().Host().GetPreferences();
}

} // namespace

void TouchProbe::Describe(Fields& fields) {
    fields.Required("m_History", m_History);
    fields.Method<std::string>("Note", [this](const std::string& event) { Note(event); });
}

void TouchProbe::Awake() {
    Input::Get().OnFingerUpdate.Connect(this, &TouchProbe::OnFingerUpdate);
    Input::Get().OnFingerTap.Connect(this, &TouchProbe::OnFingerTap);
    Input::Get().OnFingerUp.Connect(this, &TouchProbe::OnFingerUp);
    ShowHistory();
    Log::Info("[TouchProbe] ready");
}

void TouchProbe::OnApplicationFocus(bool hasFocus) {
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // Leaving at second 1000 and coming back at 1045 notes 45 s.
    if (hasFocus)
        Note(fmt::format("back after {} s", now - m_LeftAt));
    else
        m_LeftAt = now;
}

void TouchProbe::OnFingerUpdate(const Finger& finger) {
    // The scale belongs to the whole gesture, but this runs for each finger, so only the first one
    // applies it. Otherwise two fingers would turn a scale of 1.1 into 1.21.
    if (finger.Index == Input::Get().Fingers().front().Index)
        m_Pinch *= Input::Get().PinchScale();
}

void TouchProbe::OnFingerTap(const Finger& finger) {
    if (finger.StartedOverUi)
        return;
    const Camera& camera = *Camera::Main();
    // The ray ends at the camera's far plane, so nothing beyond the view is named.
    const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenToRay(finger.Position), camera.FarClip);
    Note(fmt::format("tap on {} at {:.0f} {:.0f}", hit ? hit->Collider->Object().Name() : "nothing", finger.Position.x,
                     finger.Position.y));
}

void TouchProbe::OnFingerUp(const Finger& finger) {
    // The lifted finger is still in the list, so a longer list means that others are down. Waiting
    // for the last one gives one note per gesture.
    if (Input::Get().Fingers().size() > 1)
        return;
    const float pinch = std::exchange(m_Pinch, 1);
    const Vec2 swipe = finger.SwipeScaledDelta();
    // Scales multiply over the updates, so 1.2 and then 1.5 give 1.8, and an untouched value is
    // exactly 1. A pinch is tested before a drag because its fingers move too. A short tap matches
    // no branch and is left to OnFingerTap.
    if (pinch != 1)
        Note(fmt::format("pinch by {:.1f}", pinch));
    else if (!finger.CanTap)
        Note(fmt::format("drag by {:.0f} {:.0f}", swipe.x, swipe.y));
    else if (finger.Age > Input::k_LongestTapSeconds)
        Note(fmt::format("hold for {:.1f} s", finger.Age));
}

void TouchProbe::Note(const std::string& event) {
    Log::Info("[TouchProbe] {}", event);
    std::vector<std::string> lines = Strings::Split(Preferences().GetString(k_HistoryKey), '\n');
    lines.insert(lines.begin(), event);
    // The newest line is in front, so the ninth event drops the oldest. The min keeps a short
    // history from being padded with empty lines. An event that holds a line break counts as
    // several lines.
    lines.resize(std::min(lines.size(), k_HistoryLines));
    Preferences().SetString(k_HistoryKey, Strings::Join(lines, "\n"));
    ShowHistory();
}

void TouchProbe::ShowHistory() {
    m_History->SetText(Preferences().GetString(k_HistoryKey, "Touch anywhere"));
}

} // namespace Tovak
