#pragma once

#include "game/Game.h"

namespace Tovak {

// The notice that a mission is complete. How it comes and goes is its animator's business.
class MissionCompleteUI : public Component {
public:
    Ref<Label> MissionTM;
    Ref<Label> ProgressTM;
    Ref<Image> Icon;

    void Describe(Fields& fields) override;

    // From its start, also when it is still showing.
    void Show();

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_UIParent;
};

} // namespace Tovak
