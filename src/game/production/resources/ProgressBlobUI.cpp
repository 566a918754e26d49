/*
 * Puts a progress dial at a point in the world and runs it from a given fill up to full.
 */
#include "game/production/resources/ProgressBlobUI.h"

#include "engine/content/Fields.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(ProgressBlobUI);

void ProgressBlobUI::Describe(Fields& fields) {
    fields.Required("m_PickupProgressUI", m_PickupProgressUI);
}

void ProgressBlobUI::PaintAndShow(float currentProgress, float totalTime, Vec3 position) {
    Hide();
    Object().SetPosition(position);
    Object().SetActive(true);
    m_PickupProgressUI->Object().SetActive(true);
    // Set before the run to 1, so the dial doesn't start from an earlier fill.
    m_PickupProgressUI->SetProgressTo(currentProgress);
    m_PickupProgressUI->ProgressTo(1, totalTime);
}

} // namespace Tovak
