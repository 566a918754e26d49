#pragma once

#include "game/Game.h"

namespace Tovak {

// Shows what reaches the game from outside: gestures, absences and the quit. Each is logged too, and the last few are
// kept in the preferences, so that a test of the whole program can follow them.
class TouchProbe : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { Note("quit"); }

private:
    void OnFingerUpdate(const Finger& finger);
    void OnFingerTap(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void Note(const std::string& event);
    void ShowHistory();

    Ref<Label> m_History;
    float m_Pinch = 1;
    std::int64_t m_LeftAt = 0;
};

} // namespace Tovak
