/*
 * Turns a press of the load button into the OnLoadClicked signal. It hides itself on waking, so
 * whoever wants the button seen has to call Show. A standard exception thrown by a listener is
 * logged here and doesn't travel on into the button's click.
 */
#include "game/tutorials/first_ride/ActiveFTUELoadPassengersUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Tovak {

REGISTER_CLASS(ActiveFTUELoadPassengersUI);

void ActiveFTUELoadPassengersUI::Describe(Fields& fields) {
    fields.Required("m_LoadButton", m_LoadButton);
}

void ActiveFTUELoadPassengersUI::Awake() {
    m_LoadButton->OnClick.Connect(this, &ActiveFTUELoadPassengersUI::OnLoadButtonClicked);
    Hide();
}

void ActiveFTUELoadPassengersUI::OnDestroy() {
    if (m_LoadButton)
        m_LoadButton->OnClick.Disconnect(this, &ActiveFTUELoadPassengersUI::OnLoadButtonClicked);
}

void ActiveFTUELoadPassengersUI::OnLoadButtonClicked() {
    try {
        OnLoadClicked();
    } catch (const std::exception& error) {
        Log::Error("[ActiveFTUE] LoadPassengersUI click error: {0}", error.what());
    }
}

} // namespace Tovak
