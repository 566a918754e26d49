#pragma once

#include "engine/content/WiredCalls.h"
#include "engine/core/Component.h"

namespace Engine {

class Label;

// Types a text out on the label of its object, in real time.
class Typewriter : public Component {
public:
    // A text begins to type, and is fully shown.
    Signal<> OnStarted;
    Signal<> OnShown;

    void Describe(Fields& fields) override;

    // Replaces the text that is typing, which then never reports its end.
    void ShowText(std::string_view text);
    bool IsTyping() const { return m_IsTyping; }

    // Shows the rest at once. The end is reported on the next frame, so that the press that skips cannot also advance.
    void Skip();

    // Multiplies the characters per second.
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    void Update() override;

    float m_CharactersPerSecond = 40;
    float m_Speed = 1;
    WiredCalls m_StartedCalls;
    WiredCalls m_ShownCalls;

    bool m_IsTyping = false;
    double m_Typed = 0;
    std::int64_t m_SkipFrame = -1;
};

} // namespace Engine
