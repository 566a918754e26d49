/*
 * Shows the rating prompt for as long as the local review service is prompting, and holds the
 * chosen stars until they are submitted. Submit and NotNow only tell the service; the prompt
 * closes when Update sees that it has stopped prompting.
 */
#include "game/services/ads/LocalReviewView.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"

namespace Tovak {

REGISTER_CLASS(LocalReviewView);

namespace {

Platform::LocalReview& StandIn() {
    return World::Current().Host().StandIns().Review;
}

} // namespace

void LocalReviewView::Describe(Fields& fields) {
    fields.Required("m_Prompt", m_Prompt);
    fields.Required("m_LitStars", m_LitStars);
    fields.Required("m_Submit", m_Submit);
    fields.Method<int>("Choose", [this](int stars) { Choose(stars); });
    fields.Method("Submit", [this] { Submit(); });
    fields.Method("NotNow", [] { StandIn().NotNow(); });
}

void LocalReviewView::Update() {
    const bool isPrompting = StandIn().IsPrompting();
    // Every prompt begins without stars.
    if (!isPrompting)
        m_Stars = 0;
    m_Prompt->SetActive(isPrompting);
    if (!isPrompting)
        return;
    // A choice of 3 lights the stars at indices 0, 1 and 2.
    for (std::size_t index = 0; index < m_LitStars.size(); ++index)
        m_LitStars[index]->SetActive(static_cast<int>(index) < m_Stars);
    m_Submit->SetInteractable(m_Stars > 0);
}

void LocalReviewView::Choose(int stars) {
    // Kept within the stars on screen: with five of them, 7 becomes 5 and -1 becomes 0.
    m_Stars = std::clamp(stars, 0, static_cast<int>(m_LitStars.size()));
}

void LocalReviewView::Submit() {
    // Zero means that nothing has been chosen, so it is never sent as a rating.
    if (m_Stars > 0)
        StandIn().Rate(m_Stars);
}

} // namespace Tovak
