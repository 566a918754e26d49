/*
 * Shows where the current level stands in its band of levels. On each enabling the handler gives
 * every element its level and its look, and sets a fill target. Update moves the bar there and, on
 * arrival, highlights the current level's element. A TenStepZoningElement keeps one endless throb,
 * which waits paused until Highlight plays it.
 */
#include "game/ui/widgets/dormant/ZoningHandler.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/levels/IGameController.h"

namespace Tovak {

REGISTER_CLASS(TenStepZoningElement);
REGISTER_CLASS(ZoningHandler);

namespace {

constexpr float k_ThrobScale = 1.1f;
constexpr float k_ThrobSeconds = 0.3f;

// A band of five has four gaps.
constexpr float k_FillPerLevel = 0.25f;

} // namespace

void TenStepZoningElement::Describe(Fields& fields) {
    fields.Required("m_Inactive", m_Inactive);
    fields.Required("m_Active", m_Active);
    fields.Required("m_Highlight", m_Highlight);
}

void TenStepZoningElement::Init(int) {
    // Built on the first Init and reused, since Init runs again on each enabling of the handler
    // and would otherwise stack sequences.
    if (!m_TweenSequence) {
        const Vec3 swollen = Object().LocalScale() * k_ThrobScale;
        m_TweenSequence = TweenSequence(this)
                              .Append(Tween::Scale(Object(), swollen, k_ThrobSeconds).Ease(Ease::Linear))
                              .Append(Tween::Scale(Object(), 1, k_ThrobSeconds).Ease(Ease::Linear))
                              .Loops(Tween::k_Forever);
    }
    // Pausing leaves the object at whatever size the throb had reached, so the scale is reset by
    // hand.
    m_TweenSequence.Pause();
    Object().SetLocalScale(Vec3(1));
}

void TenStepZoningElement::Highlight() {
    m_TweenSequence.Play();
    m_Highlight->SetActive(true);
}

void TenStepZoningElement::ShowPassed(bool isPassed) const {
    m_Inactive->SetActive(true);
    m_Active->SetActive(isPassed);
    m_Highlight->SetActive(false);
}

void ZoningHandler::Describe(Fields& fields) {
    fields.Required("m_ZoningElements", m_ZoningElements);
    fields("m_ZoningBand", m_ZoningBand);
    // OnEnable takes a remainder by the band, which zero would make undefined.
    fields.Check(m_ZoningBand > 0, "m_ZoningBand", "at least one level");
    fields.Required("m_ProgressionImage", m_ProgressionImage);
    fields("m_ZoningCustomHandler", m_ZoningCustomHandler);
    fields("m_ProgressBarSpeed", m_ProgressBarSpeed);
}

void ZoningHandler::OnEnable() {
    const int current = TovakSDK::Instance()->Controller->CurrentLevelNumber();
    // Levels count from 1: with a band of 5, level 8 has place (8 - 1) % 5 = 2, and the first
    // element stands for level 8 - 2 = 6.
    const int placeInBand = (current - 1) % m_ZoningBand;
    for (int level = current - placeInBand; const Ref<IZoningElement>& element : m_ZoningElements) {
        element->Init(level);
        // The current level does not count as passed; its element is kept for Update to highlight.
        level < current ? element->Active() : element->Inactive();
        if (level++ == current)
            m_NextZoningElement = element;
    }
    // Place 2 gives a target of 0.5 and a start one gap behind, at 0.25. At place 0 both are 0, so
    // the first Update finishes the fill at once.
    m_FillAmountTarget = Clamp01(static_cast<float>(placeInBand) * k_FillPerLevel);
    m_ProgressionImage->SetFillAmount(Clamp01(m_FillAmountTarget - k_FillPerLevel));
    m_FillDone = false;
    if (m_ZoningCustomHandler)
        m_ZoningCustomHandler->Init(current, m_NextZoningElement);
}

void ZoningHandler::Update() {
    if (m_FillDone)
        return;
    const float fill =
        MoveTowards(m_ProgressionImage->FillAmount(), m_FillAmountTarget, m_ProgressBarSpeed * Time::Delta());
    m_ProgressionImage->SetFillAmount(fill);
    // MoveTowards ends on the target itself, so an exact comparison works. The flag then lets the
    // highlight happen once for each enabling.
    m_FillDone = fill == m_FillAmountTarget;
    if (m_FillDone && m_NextZoningElement)
        m_NextZoningElement->Highlight();
}

} // namespace Tovak
