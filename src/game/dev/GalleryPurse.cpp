/*
 * Adds a fare to the coin count on each Collect, shows the new total, and hides the bubble until a
 * timer brings it back.
 */
#include "game/dev/GalleryPurse.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"

namespace Tovak {

REGISTER_CLASS(GalleryPurse);

void GalleryPurse::Describe(Fields& fields) {
    fields.Required("m_Label", m_Label);
    fields.Required("m_Bubble", m_Bubble);
    fields("m_Coins", m_Coins);
    fields("m_Fare", m_Fare);
    fields("m_RefillSeconds", m_RefillSeconds);
    fields.Method("Collect", [this] { Collect(); });
}

void GalleryPurse::Collect() {
    // The count lives in this component alone, not in the wallet.
    m_Coins += m_Fare;
    ShowCoins();
    m_Bubble->SetActive(false);
    After(m_RefillSeconds, [this] { m_Bubble->SetActive(true); });
}

void GalleryPurse::ShowCoins() {
    m_Label->SetText(std::to_string(m_Coins));
}

} // namespace Tovak
