/*
 * Cycles a label through "Z", "ZZ" and "ZZZ" once a delay has passed, until it is hidden. Show
 * just sets the timer; Snore, run by that timer, activates the object and builds the endless loop.
 */
#include "game/trains/core/ParkedTrainUI.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Label.h"

namespace Tovak {

REGISTER_CLASS(ParkedTrainUI);

void ParkedTrainUI::Describe(Fields& fields) {
    fields.Required("m_Text", m_Text);
    fields("animationSpeed", m_AnimationSpeed);
}

void ParkedTrainUI::Show(float delay) {
    // Ends a pending delay or a running loop first, so repeated calls never leave two loops
    // writing the same label.
    StopSnoring();
    m_DelayTween = Tween::DelayedCall(this, delay, [this] { Snore(); }).Unscaled();
}

void ParkedTrainUI::Hide() {
    StopSnoring();
    m_Text->SetText("");
    Object().SetActive(false);
}

void ParkedTrainUI::Snore() {
    Object().SetActive(true);
    const TweenSequence sequence(this);
    // Each text stays for one interval: at the default 0.5 a round takes 1.5 seconds.
    for (const char* text : {"Z", "ZZ", "ZZZ"})
        sequence.AppendCallback([this, text] { m_Text->SetText(text); }).AppendInterval(m_AnimationSpeed);
    m_SleepSequence = sequence.Loops(Tween::k_Forever);
}

void ParkedTrainUI::StopSnoring() {
    m_SleepSequence.Kill();
    m_DelayTween.Kill();
}

} // namespace Tovak
