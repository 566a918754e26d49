#pragma once

#include "game/Game.h"

namespace Tovak {

class TovakProgressBar;

// The mood of the customers at a substation, shown for a moment.
class CustomerBlobUI : public Component {
public:
    NESTED_NAMED_ENUM(State, Happy, Angry);

    void Describe(Fields& fields) override;

    // Happy customers first fill a bar up to `progress`. A blob that is still showing starts over.
    void PaintAndShow(float progress, Vec3 position, State state);

    // The wait ends when the blob is hidden or repainted.
    Routine ExecuteAfterTime(float time, Action action);

private:
    void ShowMood(State state);

    Ref<TovakProgressBar> m_PickupProgressUI;
    Ref<GameObject> m_HappyUI;
    Ref<GameObject> m_AngryUI;
};

// Voices a random complaint each time it appears.
class AngerMessageUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Label> m_AngerUITM;
};

} // namespace Tovak
