#pragma once

#include "game/Game.h"

namespace Tovak {

// An amount that floats up where it was credited. Its label's sprite sheet holds the eras' coins, in order.
class IncomeUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Starts over when it is showing already.
    void PaintAndShow(double incomeValue, Vec3 position);

private:
    Ref<Label> m_IncomeValueTM;
};

} // namespace Tovak
