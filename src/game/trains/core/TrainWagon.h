#pragma once

#include "game/Game.h"

namespace Tovak {

NAMED_ENUM(WagonType, HEAD, TAIL, MIDDLE);

// One piece of a train.
class TrainWagon : public Component {
public:
    void Describe(Fields& fields) override;

    // Flashes five times to show that there is no room. Only a middle wagon does.
    void HighlightWagonFull();

    // Swells for a moment, as when somebody lands in it.
    void AnimatePiece(float delay);

private:
    Routine Flash();
    void Paint(const Color& rim, const Color& redMask);

    WagonType m_WagonType = WagonType::MIDDLE;
    Ref<MeshRenderer> m_Renderer;
    Color m_HightlightColor_Rim;
    Color m_DefaultColor_Rim{0, 0, 0, 0};
    Color m_HightlightColor_RedMask;
    Color m_DefaultColor_RedMask;

    RoutineHandle m_HighlightRoutine;
};

} // namespace Tovak
