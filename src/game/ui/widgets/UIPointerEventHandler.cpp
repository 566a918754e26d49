/*
 * HandleDown and HandleUp only forward to the public methods, so code that calls those directly
 * sets off the same wired calls and signals as a finger does.
 */
#include "game/ui/widgets/UIPointerEventHandler.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(UIPointerEventHandler);

void UIPointerEventHandler::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("OnPointerDownListener", m_DownCalls);
    fields("OnPointerUpListener", m_UpCalls);
}

void UIPointerEventHandler::OnPointerDown() {
    m_DownCalls();
    OnPointerDownListener();
}

void UIPointerEventHandler::OnPointerUp() {
    m_UpCalls();
    OnPointerUpListener();
}

} // namespace Tovak
