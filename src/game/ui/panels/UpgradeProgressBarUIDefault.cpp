/*
 * Shows how far a level has come towards the next milestone, with a multiplier beside the bar.
 * Initialize places the level between two milestones, and the fill it remembers from an earlier
 * call tells it when one has just been reached.
 */
#include "game/ui/panels/UpgradeProgressBarUIDefault.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Label.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(UpgradeProgressBarUIDefault);

namespace {

constexpr float k_StepSeconds = 0.1f;
constexpr float k_FillUpSeconds = 0.15f;
constexpr float k_PulseScale = 1.5f;

} // namespace

void UpgradeProgressBarUIDefault::Describe(Fields& fields) {
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_MulitplierTextTM", m_MulitplierTextTM);
}

// Forgets the last fill, so that the next Initialize does not take a fill of 0 for a milestone
// just reached.
void UpgradeProgressBarUIDefault::Reset() {
    m_PreviousValue = 0;
    m_MulitplierTextTM->SetText("");
}

void UpgradeProgressBarUIDefault::Initialize(int currentLevel, const MilestoneTable& multipliers,
                                             int propertyMaxLevel) {
    if (currentLevel == propertyMaxLevel || multipliers.empty()) {
        FillAtOnce();
        return;
    }
    auto upper = multipliers.upper_bound(currentLevel);
    if (upper == multipliers.end()) {
        --upper;
        FillAtOnce();
    } else {
        // With milestones at 10 and 25, level 13 gives (13 - 10) / (25 - 10) = 0.2. Below the
        // first milestone the count starts from 0.
        const int lower = upper == multipliers.begin() ? 0 : std::prev(upper)->first;
        const float fill = static_cast<float>(currentLevel - lower) / static_cast<float>(upper->first - lower);
        // Going from level 9 to 10 drops the fill from 0.9 to 0. The bar first fills up and then
        // empties, and the early return leaves the old multiplier on the label for the pulse.
        if (std::exchange(m_PreviousValue, fill) > 0 && fill == 0) {
            m_ProgressBar->ProgressTo(1, k_FillUpSeconds, {this, [this] { CelebrateMilestone(); }});
            return;
        }
        m_ProgressBar->ProgressTo(fill, k_StepSeconds);
    }
    m_MulitplierTextTM->SetText(Format("x{0}", upper->second));
}

// During a hold the step before may still be running, and would pull the bar back.
void UpgradeProgressBarUIDefault::FillAtOnce() {
    m_ProgressBar->StopProgress();
    m_ProgressBar->SetProgressTo(1);
}

void UpgradeProgressBarUIDefault::CelebrateMilestone() {
    m_ProgressBar->ProgressTo(0, k_StepSeconds);
    const Ref<GameObject> text = m_MulitplierTextTM->Object();
    TweenSequence(text)
        .Append(Tween::Scale(text, k_PulseScale, k_StepSeconds).Ease(Ease::InOutSine))
        .Append(Tween::Scale(text, 1.0f, k_StepSeconds).Ease(Ease::InOutSine));
}

} // namespace Tovak
