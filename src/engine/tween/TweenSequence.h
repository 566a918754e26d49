#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// Tweens, pauses and calls on one timeline, which plays as a single tween whose target is the owner. Fill it in the
// frame it is made, and give each step its settings before adding it. A step whose target is gone is passed over.
//
//     m_Pulse = TweenSequence(this)
//                   .Append(Tween::Scale(m_Icon, 1.2f, 0.2f))
//                   .Join(Tween::LocalRotate(m_Icon, {0, 0, 10}, 0.2f))
//                   .AppendInterval(0.5f)
//                   .Loops(Tween::k_Forever, LoopType::Yoyo);
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(Owner owner);

    // Append adds at the end, Join starts together with what was appended last, and Insert starts at a given time.
    TweenSequence Append(const Tween& step) const;
    TweenSequence Join(const Tween& step) const;
    TweenSequence Insert(float atSeconds, const Tween& step) const;

    // Unlike a delay, an interval is part of every loop.
    TweenSequence AppendInterval(float seconds) const;

    // The calls belong to the sequence's owner, and are made only on the way forward.
    TweenSequence AppendCallback(std::function<void()> call) const;
    TweenSequence InsertCallback(float atSeconds, std::function<void()> call) const;

private:
    template <class Change>
    TweenSequence WithTimeline(Change change) const;
};

} // namespace Engine
