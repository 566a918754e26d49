#pragma once

#include "game/town/economy/MultiplierConfig.h"

namespace Tovak {

class TovakProgressBar;

// How far a level is from its last milestone to the next, and the multiplier that waits there.
class UpgradeProgressBarUIDefault : public Component {
public:
    void Describe(Fields& fields) override;

    // At a milestone that has just been reached it fills up, empties, and keeps the multiplier that was won on show
    // until the next call.
    void Initialize(int currentLevel, const MilestoneTable& multipliers, int propertyMaxLevel);

    // Forgets what it showed, so that another zone's level is not taken for progress.
    void Reset();

private:
    void FillAtOnce();
    void CelebrateMilestone();

    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_MulitplierTextTM;

    float m_PreviousValue = 0;
};

} // namespace Tovak
