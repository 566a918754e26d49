#pragma once

#include "game/Game.h"

namespace Tovak {

// The notice that a mission is complete. How it comes and goes is its animator's business. It stands aside while a
// window that dims the screen is open below it, so that it never hides the window's title: it waits until the window
// closes, and one that opens while it shows makes it start again afterwards.
class MissionCompleteUI : public Component {
public:
    Ref<Label> MissionTM;
    Ref<Label> ProgressTM;
    Ref<Image> Icon;

    void Describe(Fields& fields) override;

    // From its start, also when it is still showing.
    void Show();

    bool IsShowing() const;

private:
    Routine StandAsideForWindows();
    void Play();
    bool IsAWindowOpen() const;

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_UIParent;
    bool m_IsWaiting = false;
    RoutineHandle m_Watch;
};

} // namespace Tovak
