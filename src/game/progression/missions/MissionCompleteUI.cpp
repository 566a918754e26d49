/*
 * Plays the mission notice and keeps it out of the way of open windows. Show only raises
 * m_IsWaiting and makes sure that one routine is running; the routine decides when to play, hides
 * the notice when a window opens, and ends once nothing is waiting or showing.
 */
#include "game/progression/missions/MissionCompleteUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiSystem.h"

namespace Tovak {

REGISTER_CLASS(MissionCompleteUI);

void MissionCompleteUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_UIParent", m_UIParent);
    fields.Required("MissionTM", MissionTM);
    fields.Required("ProgressTM", ProgressTM);
    fields.Required("Icon", Icon);
}

void MissionCompleteUI::Show() {
    m_IsWaiting = true;
    // A running routine picks the flag up by itself. Calls made while it waits for a window merge
    // into one playback.
    if (!m_Watch.IsRunning())
        m_Watch = StartRoutine(StandAsideForWindows());
}

bool MissionCompleteUI::IsShowing() const {
    if (!m_Canvas->IsEnabled() || !m_UIParent->IsActive())
        return false;
    const Ref<Animator> animator = m_UIParent->GetComponent<Animator>();
    // A normalized time of 0.4 is still showing, 1 or more is over. Without an animator it counts
    // as showing for as long as the object is active.
    return !animator || animator->NormalizedTime() < 1;
}

Routine MissionCompleteUI::StandAsideForWindows() {
    while (m_IsWaiting || IsShowing()) {
        if (IsAWindowOpen()) {
            if (IsShowing()) {
                m_Canvas->SetEnabled(false);
                m_IsWaiting = true;
            }
            co_await While([this] { return IsAWindowOpen(); });
        }
        // Clears the flag as it reads it, so each request plays once.
        if (std::exchange(m_IsWaiting, false))
            Play();
        co_await NextFrame();
    }
}

void MissionCompleteUI::Play() {
    // Switched off first, so that switching it on restarts an animation already under way.
    m_UIParent->SetActive(false);
    m_Canvas->SetEnabled(true);
    m_UIParent->SetActive(true);
}

// A window is a screen canvas below this one that keeps fingers off the whole screen, as a popup's dimmer does.
bool MissionCompleteUI::IsAWindowOpen() const {
    const Rect screen{{}, Screen::Get().Size()};
    for (const UiNode& node : UiSystem::Get().VisibleNodes()) {
        if (node.State.IsInWorld || node.State.Order >= m_Canvas->SortOrder() || node.State.Alpha <= 0 ||
            !node.State.BlocksHits)
            continue;
        const Rect area = node.Transform->ScreenRect();
        if (area.Min.x > screen.Min.x || area.Min.y > screen.Min.y || area.Max.x < screen.Max.x ||
            area.Max.y < screen.Max.y)
            continue;
        // Covering the screen is not enough: the node's object must also carry a pointer target.
        if (!PointerTarget::AllOn(node.Transform->Object()).empty())
            return true;
    }
    return false;
}

} // namespace Tovak
