#pragma once

#include "game/cards/vault/data/VaultItem.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class CurrencyInfoUI;
class VaultItemUI;
class VaultManager;

// The vault's screen: the revealed cards, the rarest and highest first, over the draw buttons.
class VaultPanelUI : public Component, public IEventsListener {
public:
    static constexpr int CARDS_PER_ROW = 4;
    static constexpr float ROW_HEIGHT = 315;
    static constexpr float MIN_CONTENT_HEIGHT = 1260;

    void Describe(Fields& fields) override;
    void Initialize(Ref<VaultManager> manager);

    void Show();
    void Hide();
    bool IsOpen() const;

    // Any change to a card rebuilds the open screen.
    void OnEvent(TovakEvent event, const IEventData& data) override;
    void RefreshCardsDisplay();

    void OnCardClicked(VaultItem item);
    const std::vector<Ref<VaultItemUI>>& ActiveCards() const { return m_ActiveCards; }

private:
    void BuildCardGrid();
    void ReturnCards();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_UnlockedCardsContainer;
    Ref<ScrollView> m_ScrollRect;
    Ref<Label> m_UnlockedCountText;
    Ref<Button> m_CloseButton;
    Ref<GameObject> m_EmptyHint;
    Ref<CurrencyInfoUI> m_GemCounter;

    Ref<VaultManager> m_VaultManager;
    std::vector<Ref<VaultItemUI>> m_ActiveCards;
};

} // namespace Tovak
