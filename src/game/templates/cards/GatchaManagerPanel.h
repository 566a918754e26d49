#pragma once

#include "engine/data/OrderedMap.h"
#include "game/templates/cards/CardDataSO.h"

namespace Tovak {

class BaseCardUI;
class TovakProgressBar;

using RarityToObjectDict = OrderedMap<CardRarity, Ref<GameObject>>;
using CardTypeToUIDictionary = OrderedMap<CardType, Ref<BaseCardUI>>;

// One card tile of the prototype: picture, level, and the copies owned against those the next level needs, which count
// up when the tile has come into view.
class BaseCardUI : public Component {
public:
    void Describe(Fields& fields) override;

    Tovak::CardType CardType() const { return m_CardType; }
    CardUIType UIType() const { return m_CardUIType; }
    const UnlockCardUIConfig& Config() const { return m_CurrentConfig; }
    Ref<UiTransition> Transition() const { return m_Transition; }

    void Init();
    void Build(const CardDataSO& cardDataSo);
    void SetUIType(CardUIType cardUIType);
    void UpdateData(const UnlockCardUIConfig& config);
    void RunAnimateUpdate();
    void DoIconBop();

private:
    float ClampedShare(int count) const;

    Ref<Image> m_CardImage;
    Ref<Image> m_ProgressBarImage;
    Ref<Label> m_CardNameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_ProgressText;
    Ref<Label> m_ReceivedText;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<UiTransition> m_Transition;
    Ref<GameObject> m_Footer;
    Ref<GameObject> m_LevelHolder;
    Ref<GameObject> m_NotFoundPanel;
    RarityToObjectDict m_RarityToObjectDict;
    Color m_NotFilledColor;
    Color m_FilledColor;

    Tovak::CardType m_CardType = Tovak::CardType::CardType1;
    CardUIType m_CardUIType = CardUIType::FoundPanel;
    UnlockCardUIConfig m_CurrentConfig;
};

// Makes the tiles.
class CardsUI : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<BaseCardUI>> GetAllCards(const CardDataDictionary& cardDataDict);

private:
    Ref<BaseCardUI> m_BaseCardTemplate;
};

// The collection: the cards found so far, and those not yet found.
class GatchaCardsUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() { m_CardDict = {}; }
    void Build(const std::vector<Ref<BaseCardUI>>& allCards);
    void UpdateData(const CardUIdataDictionary& config);
    void Show() {}
    void Hide() {}

private:
    Ref<GameObject> m_FoundCardsParent;
    Ref<GameObject> m_NotFoundCardsParent;
    Ref<Label> m_CardFoundText;
    OrderedMap<Tovak::CardType, Ref<BaseCardUI>> m_CardDict;
};

// The chest screen: a chest that opens, and the cards it gave in rows.
class GatchChestUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Build(const CardUIdataDictionary& cardData);
    void SetupCards(const CardUIdataDictionary& cards);
    void UpdateCardData(const CardUIdataDictionary& cards);
    void Show();
    void ResetCards();
    void HideChest();

    // Bound to the screen's two buttons.
    void OnUnlockClicked();
    void OnTapToContinueClicked();

    Ref<BaseCardUI> TileFor(Tovak::CardType type) const { return m_CardTypeToUIDict.GetOr(type); }

private:
    Routine StartChestOpenAnimation();

    Ref<GameObject> m_ChestHolderParent;
    Ref<GameObject> m_GoldenChest;
    Ref<Animator> m_GoldenChestAnim;
    Ref<Canvas> m_Canvas;
    std::vector<Ref<GameObject>> m_CardRows;
    Ref<GameObject> m_DefaultRow;
    Ref<BaseCardUI> m_UnlockCardTemplate;
    float m_CardDisplayDelay = 0.1f;
    int m_CardsPerRow = 3;
    Ref<Button> m_UnlockBtn;
    Ref<Button> m_TapToContinueBtn;

    CardTypeToUIDictionary m_CardTypeToUIDict;
    Vec3 m_ChestPosition;
};

// The prototype's panel: the collection, and the chest screen for what a draw gives. Its counts live in memory and
// change only through the test calls.
class GatchaManagerPanel : public Component {
public:
    struct Payload {
        CardCountDictionary CardCountDictionary;
    };

    void Describe(Fields& fields) override;

    virtual void Init();
    void LoadData() { m_CurrentPayload = DefaultPayload(); }
    static Payload DefaultPayload();
    void Show();
    void Hide();
    void UpdateCardConfig(Tovak::CardType cardType);
    void UnlockCards(const CardTypeToAmountDict& typeToAmountDict);

    // For scene controls.
    void TestUpdate();
    void TestUpdate2();
    void TestOpen();

    const Payload& CurrentPayload() const { return m_CurrentPayload; }

protected:
    void Start() override;

private:
    Ref<UiTransition> m_Transition;
    Ref<GameObject> m_Parent;
    Ref<GameObject> m_Background;
    Ref<GatchChestUnlockUI> m_ChestUnlockUI;
    Ref<GatchaCardsUI> m_GatchaCardsUI;
    Ref<CardsUI> m_CardsUI;
    Ref<Button> m_ExitBtn;
    CardDataDictionary m_CardData;
    Ref<Component> m_UnlockerSo;

    CardUIdataDictionary m_CurrentUIDataDictionary;
    Payload m_CurrentPayload;
};

// A rotation of draws that nothing reads.
class CardsUnlockerSO : public Component {
public:
    std::vector<CardTypeToAmountDict> UnlockedCardsRotation;

    void Describe(Fields& fields) override;
};

class CardPackSO : public Component {};

} // namespace Tovak
