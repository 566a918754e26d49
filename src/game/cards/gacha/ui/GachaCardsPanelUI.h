#pragma once

#include "engine/data/OrderedMap.h"
#include "game/cards/gacha/data/GachaCardDetails.h"

namespace Tovak {

class GachaCardUI;
class GachaUI;

// The collection screen: the cards that are found, those that are still to be found, and the locked ones.
class GachaCardsPanelUI : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GachaUI> gachaUI);

    void Show();
    void Hide();
    bool IsOpen() const;

    // Empty while the screen is closed.
    Ref<GachaCardUI> ViewOf(GachaCard card) const { return m_GachaCardUIDict.GetOr(card); }

    // Repaints the view of a card that was upgraded or unlocked.
    void OnEvent(TovakEvent event, const IEventData& data) override;

private:
    // Gives the height that the container took. A section without cards is hidden with its heading.
    float Fill(RectTransform& container, GameObject& heading, GachaCardState state);
    void ReturnViews();

    Ref<RectTransform> m_FoundCardsTM;
    Ref<RectTransform> m_NotFoundCardsTM;
    Ref<RectTransform> m_LockedCardsTM;
    Ref<GameObject> m_FoundHeading;
    Ref<GameObject> m_NotFoundHeading;
    Ref<GameObject> m_LockedHeading;
    Ref<RectTransform> m_ScrollContent;
    Ref<Canvas> m_ThisCanvas;

    Ref<GachaUI> m_GachaUI;
    OrderedMap<GachaCard, Ref<GachaCardUI>> m_GachaCardUIDict;
};

} // namespace Tovak
