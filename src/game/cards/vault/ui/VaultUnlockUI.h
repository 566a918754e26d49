#pragma once

#include "game/cards/vault/data/VaultItem.h"

namespace Tovak {

class VaultItemSO;
class VaultItemUI;
class VaultManager;

// Features the cards of a draw or an offer one by one. A tap sends the featured card down to the row of those seen.
// The player owns them all before it opens.
class VaultUnlockUI : public Component {
public:
    struct VaultUnlockData {
        VaultItem Item = VaultItem::NONE;
        Ref<VaultItemSO> ItemSO;
    };

    void Describe(Fields& fields) override;
    void Initialize(Ref<VaultManager> manager);

    // An empty list shows nothing; any other replaces a reveal that is under way.
    void ShowUnlocks(std::vector<VaultUnlockData> cards, Action onComplete = {});
    void ShowUnlock(const VaultUnlockData& card, Action onComplete = {}) { ShowUnlocks({card}, std::move(onComplete)); }
    bool IsShowing() const { return m_IsShowing; }

    void OnTapToContinue();

    // Both end the reveal at once, and the first also runs its completion.
    void CompleteSequence();
    void Hide();

private:
    void ShowCurrentCard();
    void ReturnCards();

    Ref<Canvas> m_UnlockCanvas;
    Ref<GameObject> m_CardQueueParent;
    Ref<GameObject> m_FeaturedCardParent;
    Ref<Button> m_ContinueButton;

    // The stage plays its entrance each time it is activated, and its lights take the colour of the card's rarity.
    Ref<GameObject> m_Stage;
    std::vector<Ref<Image>> m_Lights;
    Ref<Label> m_TitleText;
    Ref<Label> m_DescriptionText;

    Ref<VaultManager> m_VaultManager;
    std::vector<VaultUnlockData> m_UnlockQueue;
    std::vector<Ref<VaultItemUI>> m_QueueCards;
    Ref<VaultItemUI> m_FeaturedCard;
    std::size_t m_CurrentIndex = 0;
    bool m_IsShowing = false;
    Action m_OnComplete;
};

} // namespace Tovak
