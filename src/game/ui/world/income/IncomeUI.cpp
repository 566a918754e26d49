/*
 * Fills a label with a formatted amount and a coin sprite, puts it at a world position facing the
 * camera, and restarts it by switching its object off and on.
 */
#include "game/ui/world/income/IncomeUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/ui/world/FacesCamera.h"

namespace Tovak {

REGISTER_CLASS(IncomeUI);

void IncomeUI::Describe(Fields& fields) {
    fields.Required("m_IncomeValueTM", m_IncomeValueTM);
}

void IncomeUI::PaintAndShow(double incomeValue, Vec3 position) {
    Object().SetActive(false);
    // The sprite index is the level number less one, so level 3 shows sprite 2.
    m_IncomeValueTM->SetText(Format("+{0}<sprite={1}>", LargeNumberCalculator::FormatNumber(incomeValue),
                                    TovakSDK::GameLevel->CurrentLevelNumber() - 1));
    Object().SetPosition(position);
    FaceCamera(Object());
    Object().SetActive(true);
}

} // namespace Tovak
