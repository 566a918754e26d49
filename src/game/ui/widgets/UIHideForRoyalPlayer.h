#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// Hides an element, for good, from a player who owns the royal no-ads product.
class UIHideForRoyalPlayer : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    void Evaluate();
    void OnEvent(TovakEvent, const IEventData&) override { Evaluate(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    Ref<GameObject> m_Target; // its own object unless set

    // When false, the element keeps its place in a layout, unseen and out of reach.
    bool m_DeactivateGameObject = true;
};

} // namespace Tovak
