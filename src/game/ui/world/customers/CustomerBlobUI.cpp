/*
 * Plays one customer mood at a place in the world and then hides itself. A happy showing runs from
 * PaintAndShow through the pickup bar to ShowMood, while an angry one goes to ShowMood at once.
 * ShowMood starts the timed routine that switches the whole object off. The anger message picks
 * its text separately, whenever it is enabled.
 */
#include "game/ui/world/customers/CustomerBlobUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Label.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/world/FacesCamera.h"

namespace Tovak {

namespace {

constexpr float k_PickupSeconds = 0.75f;
constexpr float k_MoodSeconds = 1.5f;

constexpr std::array k_AngerMessages{"Really? No Capacity?", "How Long Should We Wait?", "That's a Fish Market!",
                                     "I'm Late for Work!",   "I Need to Get Home!",      "What's Taking So Long?",
                                     "Please Hurry Up!",     "I'm Going to Be Late!"};

} // namespace

REGISTER_CLASS(CustomerBlobUI);
REGISTER_CLASS(AngerMessageUI);

void CustomerBlobUI::Describe(Fields& fields) {
    fields.Required("m_PickupProgressUI", m_PickupProgressUI);
    fields.Required("m_HappyUI", m_HappyUI);
    fields.Required("m_AngryUI", m_AngryUI);
}

void CustomerBlobUI::PaintAndShow(float progress, Vec3 position, State state) {
    // Switching off first ends a hide wait left from an earlier showing, which would otherwise cut
    // this one short.
    Object().SetActive(false);
    Object().SetPosition(position);
    FaceCamera(Object());
    m_HappyUI->SetActive(false);
    m_AngryUI->SetActive(false);
    Object().SetActive(true);

    // Angry customers board nothing, so `progress` goes unused and ShowMood puts the bar away.
    if (state == State::Angry) {
        ShowMood(state);
        return;
    }
    m_PickupProgressUI->Object().SetActive(true);
    m_PickupProgressUI->SetProgressTo(0);
    // The happy face waits for the bar to finish: 0.75 seconds of filling, then 1.5 seconds of
    // mood.
    m_PickupProgressUI->ProgressTo(progress, k_PickupSeconds, {this, [this] { ShowMood(State::Happy); }});
}

void CustomerBlobUI::ShowMood(State state) {
    m_PickupProgressUI->Object().SetActive(false);
    m_HappyUI->SetActive(state == State::Happy);
    m_AngryUI->SetActive(state == State::Angry);
    StartRoutine(ExecuteAfterTime(k_MoodSeconds, {this, [this] { Object().SetActive(false); }}));
}

Routine CustomerBlobUI::ExecuteAfterTime(float time, Action action) {
    co_await Seconds(time);
    action();
}

void AngerMessageUI::Describe(Fields& fields) {
    fields.Required("m_AngerUITM", m_AngerUITM);
}

void AngerMessageUI::OnEnable() {
    // The chosen text is itself passed as the label's key, so rewording a message also changes its
    // key.
    m_AngerUITM->SetKey(Random::Pick(k_AngerMessages));
    m_AngerUITM->Object().SetActive(true);
}

} // namespace Tovak
