/*
 * Shows card tiles in two places: a collection split into found and not-found cards, and a chest
 * screen that deals out a draw. The manager panel holds saved counts and a display config per card
 * type; it derives the configs from the counts and hands them to one of the two screens, which
 * pass them on to their tiles. Each screen keeps its own set of tiles, made once at start and
 * moved between holders afterwards. A tile needs Init, Build and SetUIType before UpdateData, and
 * its count-up runs when its transition reports that it has come in.
 */
#include "game/templates/cards/GatchaManagerPanel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/support/Helper.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(BaseCardUI);
REGISTER_CLASS(CardsUI);
REGISTER_CLASS(GatchaCardsUI);
REGISTER_CLASS(GatchChestUnlockUI);
REGISTER_CLASS(GatchaManagerPanel);
REGISTER_CLASS(CardsUnlockerSO);
REGISTER_CLASS(CardPackSO);

namespace {

// The number and the bar in RunAnimateUpdate share this length, so that they run side by side.
constexpr float k_CountSeconds = 1;
// StartChestOpenAnimation waits a second of its own after starting this drop, so a longer drop
// needs a longer wait there.
constexpr float k_ChestDropSeconds = 1;
constexpr float k_ChestDropHeight = -1000;

void Rebuild(const Ref<GameObject>& holder) {
    if (const Ref<RectTransform> rect = holder->GetComponent<RectTransform>())
        rect->RebuildLayoutNow();
}

// The scale is set after the move, so the tile stands at 1 under its new holder whatever scale it
// had before.
void ShowTile(BaseCardUI& tile, const Ref<GameObject>& holder) {
    tile.Object().SetParent(holder, Keep::Local);
    tile.Object().SetLocalScale(Vec3(1));
    tile.Object().SetActive(true);
}

std::string CountText(int count, int most) {
    return std::to_string(count) + "/" + std::to_string(most);
}

} // namespace

// The entries marked Required are used below without a null check, while the others are checked
// before each use. Making a required one optional means adding such checks.
void BaseCardUI::Describe(Fields& fields) {
    fields("m_CardImage", m_CardImage);
    fields("m_ProgressBarImage", m_ProgressBarImage);
    fields("m_CardNameText", m_CardNameText);
    fields.Required("m_LevelText", m_LevelText);
    fields.Required("m_ProgressText", m_ProgressText);
    fields("m_ReceivedText", m_ReceivedText);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_Transition", m_Transition);
    fields("m_Footer", m_Footer);
    fields("m_LevelHolder", m_LevelHolder);
    fields("m_NotFoundPanel", m_NotFoundPanel);
    fields("m_RarityToObjectDict", m_RarityToObjectDict);
    fields("m_NotFilledColor", m_NotFilledColor);
    fields("m_FilledColor", m_FilledColor);
}

// Has to run before Build, since it hides every rarity object and Build then shows one. It is
// meant to run once per tile, because it also connects the count-up to the transition.
void BaseCardUI::Init() {
    m_Transition->OnInComplete.Connect(this, &BaseCardUI::RunAnimateUpdate);
    for (const auto& [rarity, object] : m_RarityToObjectDict)
        if (object)
            object->SetActive(false);
}

// Shows the object for the card's rarity but hides no other, so it relies on Init having cleared
// them all. Without a picture in the card data the image keeps the sprite it has.
void BaseCardUI::Build(const CardDataSO& cardDataSo) {
    m_CardType = cardDataSo.CardType;
    if (m_CardImage && cardDataSo.CardImage)
        m_CardImage->SetSprite(cardDataSo.CardImage);
    if (m_CardNameText)
        m_CardNameText->SetText(cardDataSo.Name);
    if (const Ref<GameObject>* rarity = m_RarityToObjectDict.Find(cardDataSo.Rarity); rarity && *rarity)
        (*rarity)->SetActive(true);
}

void BaseCardUI::SetUIType(CardUIType cardUIType) {
    m_CardUIType = cardUIType;
    if (m_Footer)
        m_Footer->SetActive(cardUIType == CardUIType::UnlockPanel);
}

// Gives the filled part of the bar from 0 to 1: with 5 copies needed, 3 give 0.6 and 7 give 1. A
// requirement of 0 or less counts as full, which also avoids dividing by zero.
float BaseCardUI::ClampedShare(int count) const {
    return m_CurrentConfig.MaxCardCount > 0
               ? std::clamp(static_cast<float>(count) / static_cast<float>(m_CurrentConfig.MaxCardCount), 0.0f, 1.0f)
               : 1.0f;
}

// Puts the tile in the state from before the draw; RunAnimateUpdate later counts up from there.
// With 5 copies owned, 2 of them just received and 10 needed, the text reads 3/10 and the bar
// stands at 0.3.
void BaseCardUI::UpdateData(const UnlockCardUIConfig& config) {
    m_CurrentConfig = config;
    // Later tiles wait longer: with a delay of 0.1, index 0 starts at once and index 3 after 0.3
    // seconds.
    m_Transition->In.Delay = config.Delay * static_cast<float>(config.Index);
    m_LevelText->SetText(std::to_string(config.CurrentLevel));
    if (m_ReceivedText)
        m_ReceivedText->SetText(std::to_string(config.ReceivedCards));
    const int before = config.CurrentCardCount - config.ReceivedCards;
    m_ProgressText->SetText(CountText(before, config.MaxCardCount));
    const float share = ClampedShare(before);
    m_ProgressBar->SetProgressTo(share);
    if (m_ProgressBarImage)
        m_ProgressBarImage->SetColor(share >= 1 ? m_FilledColor : m_NotFilledColor);
    // Tiles on the chest screen stop here, so their bar, level and not-found panel keep their
    // visibility. That is why SetUIType has to come before UpdateData.
    if (m_CardUIType != CardUIType::FoundPanel)
        return;
    m_ProgressBar->Object().SetActive(config.IsFound);
    if (m_LevelHolder)
        m_LevelHolder->SetActive(config.IsFound);
    if (m_NotFoundPanel)
        m_NotFoundPanel->SetActive(!config.IsFound);
}

// Counts from the old number of copies to the new one while the bar fills. With 5 owned and 2
// received of 10 needed, the text goes from 3/10 to 5/10 and the bar from 0.3 to 0.5. The config
// is copied, so a later UpdateData does not change the numbers of a count already running.
void BaseCardUI::RunAnimateUpdate() {
    const UnlockCardUIConfig config = m_CurrentConfig;
    const int before = config.CurrentCardCount - config.ReceivedCards;
    // Remembers the last number shown across calls of the tween's callback, so that the bar bops
    // when the number changes and not on each step. It starts empty, so the first value counts as
    // a change even when it is 0.
    auto last = std::make_shared<std::optional<int>>();
    Tween::Count(this, 0, config.ReceivedCards, k_CountSeconds, [this, before, config, last](int value) {
        m_ProgressText->SetText(CountText(value + before, config.MaxCardCount));
        if (*last != value) {
            *last = value;
            DoIconBop();
        }
    }).Ease(Ease::OutQuad);
    // A bar that was already full has nothing left to fill; the number above still counts up.
    if (ClampedShare(before) >= 1)
        return;
    const float target = ClampedShare(config.CurrentCardCount);
    // The filled colour waits for the bar's arrival, so it does not show while the bar is still
    // short of the end.
    m_ProgressBar->ProgressTo(target, k_CountSeconds, {this, [this, target] {
                                                           if (target >= 1 && m_ProgressBarImage)
                                                               m_ProgressBarImage->SetColor(m_FilledColor);
                                                       }});
}

// A new bop can come before the last one has ended. Killing the old tween and restoring scale 1
// first keeps a half-finished punch from becoming the base of the next.
void BaseCardUI::DoIconBop() {
    const Ref<GameObject> bar = m_ProgressBar->Object();
    Tween::Kill(bar);
    bar->SetLocalScale(Vec3(1));
    Tween::PunchScale(bar, Vec3(0.2f), 0.2f, 0, 0.1f);
}

void CardsUI::Describe(Fields& fields) {
    fields.Required("m_BaseCardTemplate", m_BaseCardTemplate);
}

// Makes one tile per card, in the dictionary's order, under this object for the time being. Each
// entry's card data must be set, as it is dereferenced here.
std::vector<Ref<BaseCardUI>> CardsUI::GetAllCards(const CardDataDictionary& cardDataDict) {
    std::vector<Ref<BaseCardUI>> tiles;
    for (const auto& [type, data] : cardDataDict) {
        const Ref<BaseCardUI> tile = Instantiate(m_BaseCardTemplate, Object());
        tile->Init();
        tile->Build(*data);
        tiles.push_back(tile);
    }
    return tiles;
}

void GatchaCardsUI::Describe(Fields& fields) {
    fields.Required("m_FoundCardsParent", m_FoundCardsParent);
    fields.Required("m_NotFoundCardsParent", m_NotFoundCardsParent);
    fields.Required("m_CardFoundText", m_CardFoundText);
}

// Puts all tiles under the found holder at first; UpdateData sorts them later. Tiles are keyed by
// the type in their own card data, while UpdateData looks them up by the key of its dictionary, so
// the two have to agree.
void GatchaCardsUI::Build(const std::vector<Ref<BaseCardUI>>& allCards) {
    for (const Ref<BaseCardUI>& tile : allCards) {
        ShowTile(*tile, m_FoundCardsParent);
        tile->SetUIType(CardUIType::FoundPanel);
        m_CardDict.Set(tile->CardType(), tile);
    }
    Rebuild(m_FoundCardsParent);
}

// Moves each tile to the holder that fits its state and counts the found ones; two found among
// four tiles read 2/4. The layouts are rebuilt once at the end, when all tiles have moved.
void GatchaCardsUI::UpdateData(const CardUIdataDictionary& config) {
    int found = 0;
    for (const auto& [type, data] : config) {
        const Ref<BaseCardUI> tile = m_CardDict.GetOr(type);
        if (!tile)
            continue;
        tile->Object().SetParent(data.Config.IsFound ? m_FoundCardsParent : m_NotFoundCardsParent, Keep::Local);
        tile->UpdateData(data.Config);
        found += data.Config.IsFound ? 1 : 0;
    }
    m_FoundCardsParent->SetActive(found > 0);
    m_CardFoundText->SetText(CountText(found, m_CardDict.Count()));
    Rebuild(m_FoundCardsParent);
    Rebuild(m_NotFoundCardsParent);
}

void GatchChestUnlockUI::Describe(Fields& fields) {
    fields.Required("m_ChestHolderParent", m_ChestHolderParent);
    fields.Required("m_GoldenChest", m_GoldenChest);
    fields.Required("m_GoldenChestAnim", m_GoldenChestAnim);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_CardRows", m_CardRows);
    fields.Required("m_DefaultRow", m_DefaultRow);
    fields.Required("m_UnlockCardTemplate", m_UnlockCardTemplate);
    fields("m_CardDisplayDelay", m_CardDisplayDelay);
    fields("m_CardsPerRow", m_CardsPerRow);
    fields.Required("m_UnlockBtn", m_UnlockBtn);
    fields.Required("m_TapToContinueBtn", m_TapToContinueBtn);
    fields.Method("OnUnlockClicked", [this] { OnUnlockClicked(); });
    fields.Method("OnTapToContinueClicked", [this] { OnTapToContinueClicked(); });
}

// Makes one hidden tile per card type, which later draws reuse. Calling it again would make more
// tiles and connect the buttons a second time.
void GatchChestUnlockUI::Build(const CardUIdataDictionary& cardData) {
    for (const auto& [type, data] : cardData) {
        const Ref<BaseCardUI> tile = Instantiate(m_UnlockCardTemplate, m_DefaultRow);
        tile->Object().SetActive(false);
        tile->Init();
        tile->Build(*data.CardData);
        m_CardTypeToUIDict.Set(type, tile);
    }
    for (const Ref<GameObject>& row : m_CardRows)
        row->SetActive(false);
    m_ChestHolderParent->SetActive(false);
    m_TapToContinueBtn->Object().SetActive(false);
    m_UnlockBtn->OnClick.Connect(this, &GatchChestUnlockUI::OnUnlockClicked);
    m_TapToContinueBtn->OnClick.Connect(this, &GatchChestUnlockUI::OnTapToContinueClicked);
}

// The rows are filled before Show, so the screen opens with the new draw in place. The rows
// themselves stay inactive until the chest has dropped.
void GatchChestUnlockUI::SetupCards(const CardUIdataDictionary& cards) {
    UpdateCardData(cards);
    m_UnlockBtn->Object().SetActive(true);
    m_TapToContinueBtn->Object().SetActive(false);
    Show();
}

// Deals the drawn cards into the rows in order. With 3 per row, four cards put three in the first
// row and one in the second. The row list needs at least one entry, since at() throws on an empty
// one.
void GatchChestUnlockUI::UpdateCardData(const CardUIdataDictionary& cards) {
    // A tile left in a row by an earlier draw would make HideChest show that row, so all tiles go
    // back first.
    for (const auto& [type, tile] : m_CardTypeToUIDict)
        tile->Object().SetParent(m_DefaultRow, Keep::Local);
    std::size_t row = 0;
    int inRow = 0;
    int position = 1;
    for (const auto& [type, data] : cards) {
        const Ref<BaseCardUI> tile = m_CardTypeToUIDict.GetOr(type);
        if (!tile)
            continue;
        UnlockCardUIConfig config = data.Config;
        // Types without a tile do not advance the position, so the delays run on without a gap.
        config.Index = position - 1;
        config.Delay = m_CardDisplayDelay;
        tile->SetUIType(CardUIType::UnlockPanel);
        tile->UpdateData(config);
        // Comes after UpdateData, so the tile has its delay and starting count before it is
        // activated.
        ShowTile(*tile, m_CardRows.at(row));
        ++position;
        // When no further row is left, the last one takes all remaining cards, even beyond the set
        // number.
        if (++inRow == m_CardsPerRow && row + 1 < m_CardRows.size()) {
            ++row;
            inRow = 0;
        }
    }
}

void GatchChestUnlockUI::Show() {
    m_Canvas->SetEnabled(true);
    m_ChestHolderParent->SetActive(true);
}

// Hiding the button keeps a second press from starting the opening again while it runs.
void GatchChestUnlockUI::OnUnlockClicked() {
    StartRoutine(StartChestOpenAnimation());
    m_UnlockBtn->Object().SetActive(false);
}

// The chest opens at 0 seconds and starts to drop at 3, and the continue button appears at 4,
// about when the drop ends and the cards show.
Routine GatchChestUnlockUI::StartChestOpenAnimation() {
    m_GoldenChestAnim->SetTrigger("Open");
    co_await Seconds(3);
    HideChest();
    co_await Seconds(1);
    m_TapToContinueBtn->Object().SetActive(true);
}

void GatchChestUnlockUI::HideChest() {
    // Has to be read before the tween moves the chest, because OnTapToContinueClicked puts it back
    // here. A second call before that would store the lowered position.
    m_ChestPosition = m_GoldenChest->LocalPosition();
    // The rows appear when the chest has finished dropping, and those with no children stay
    // hidden.
    Tween::LocalMoveY(m_GoldenChest, k_ChestDropHeight, k_ChestDropSeconds).OnComplete(this, [this] {
        for (const Ref<GameObject>& row : m_CardRows)
            if (row->ChildCount() > 0)
                row->SetActive(true);
    });
}

// The trigger goes out while the chest is still active, and the screen closes 0.02 seconds later,
// which leaves the animator a moment to take it.
void GatchChestUnlockUI::OnTapToContinueClicked() {
    m_GoldenChestAnim->SetTrigger("Reset");
    Helper::ExecuteAfter(0.02f, {this, [this] {
                                     m_GoldenChest->SetLocalPosition(m_ChestPosition);
                                     m_Canvas->SetEnabled(false);
                                     m_ChestHolderParent->SetActive(false);
                                     ResetCards();
                                 }});
}

// Hides the tiles as well as the rows; ShowTile activates the ones that the next draw uses.
void GatchChestUnlockUI::ResetCards() {
    for (const Ref<GameObject>& row : m_CardRows)
        row->SetActive(false);
    for (const auto& [type, tile] : m_CardTypeToUIDict) {
        tile->Object().SetParent(m_DefaultRow, Keep::Local);
        tile->Object().SetActive(false);
    }
}

void GatchaManagerPanel::Describe(Fields& fields) {
    fields.Required("m_Transition", m_Transition);
    fields.Required("m_Parent", m_Parent);
    fields("m_Background", m_Background);
    fields.Required("m_ChestUnlockUI", m_ChestUnlockUI);
    fields.Required("m_GatchaCardsUI", m_GatchaCardsUI);
    fields.Required("m_CardsUI", m_CardsUI);
    fields("m_ExitBtn", m_ExitBtn);
    fields.Required("m_CardData", m_CardData);
    fields("m_UnlockerSo", m_UnlockerSo);
    fields.Method("Show", [this] { Show(); });
    fields.Method("Hide", [this] { Hide(); });
    fields.Method("TestUpdate", [this] { TestUpdate(); });
    fields.Method("TestUpdate2", [this] { TestUpdate2(); });
    fields.Method("TestOpen", [this] { TestOpen(); });
}

// The collection's dictionary is emptied before Init fills it with new tiles.
void GatchaManagerPanel::Start() {
    m_GatchaCardsUI->Init();
    Init();
}

GatchaManagerPanel::Payload GatchaManagerPanel::DefaultPayload() {
    Payload payload;
    for (const CardType type : {CardType::CardType1, CardType::CardType2, CardType::CardType3, CardType::CardType4})
        payload.CardCountDictionary.Set(type, {1, 0});
    return payload;
}

// Expects to run once, as it makes both sets of tiles and connects signals. The display dictionary
// is filled before the chest screen's Build, which makes a tile for each entry.
void GatchaManagerPanel::Init() {
    m_CurrentPayload = DefaultPayload();
    m_CurrentUIDataDictionary = {};
    for (const auto& [type, data] : m_CardData)
        m_CurrentUIDataDictionary.Set(type, {{}, data});
    m_ChestUnlockUI->Build(m_CurrentUIDataDictionary);
    // Hide only starts the transition; the panel and its background are switched off here, once it
    // has played out.
    m_Transition->OnOutComplete.Connect(this, [this] {
        m_Parent->SetActive(false);
        if (m_Background)
            m_Background->SetActive(false);
    });
    m_Parent->SetActive(false);
    if (m_Background)
        m_Background->SetActive(false);
    if (m_ExitBtn)
        m_ExitBtn->OnClick.Connect(this, &GatchaManagerPanel::Hide);
    m_GatchaCardsUI->Build(m_CardsUI->GetAllCards(m_CardData));
}

void GatchaManagerPanel::Show() {
    m_Parent->SetActive(true);
    if (m_Background)
        m_Background->SetActive(true);
}

void GatchaManagerPanel::Hide() {
    m_Transition->TransitionOut();
}

// Derives the display values from the saved ones and writes them into the stored entry, so callers
// read the result from m_CurrentUIDataDictionary. The copies needed depend on the saved level, and
// one copy is enough to count as found.
void GatchaManagerPanel::UpdateCardConfig(CardType cardType) {
    const SavedCardData& saved = m_CurrentPayload.CardCountDictionary.At(cardType);
    CardDisplayData& display = m_CurrentUIDataDictionary.At(cardType);
    display.Config.CurrentLevel = saved.CurrentLevel;
    display.Config.CurrentCardCount = saved.CardCount;
    display.Config.MaxCardCount = display.CardData->GetUpgradeRequirement(saved.CurrentLevel).RequiredCopies;
    display.Config.IsFound = saved.CardCount > 0;
}

// Adds the draw to the saved counts and opens the chest screen with just the drawn types. The
// level stays as it is, however many copies pile up. The collection is not touched here;
// TestUpdate feeds it.
void GatchaManagerPanel::UnlockCards(const CardTypeToAmountDict& typeToAmountDict) {
    CardUIdataDictionary received;
    for (const auto& [type, amount] : typeToAmountDict) {
        m_CurrentPayload.CardCountDictionary.At(type).CardCount += amount;
        UpdateCardConfig(type);
        // Copied after UpdateCardConfig, so its count already includes the draw: 3 owned and 2
        // drawn give 5 with 2 received, from which the tile works back to 3.
        CardDisplayData display = m_CurrentUIDataDictionary.At(type);
        display.Config.ReceivedCards = amount;
        m_CurrentUIDataDictionary.Set(type, display);
        received.Set(type, display);
    }
    m_ChestUnlockUI->SetupCards(received);
}

void GatchaManagerPanel::TestUpdate() {
    for (const auto& [type, display] : m_CurrentUIDataDictionary)
        UpdateCardConfig(type);
    m_GatchaCardsUI->UpdateData(m_CurrentUIDataDictionary);
}

void GatchaManagerPanel::TestUpdate2() {
    m_CurrentPayload.CardCountDictionary.Set(CardType::CardType1, {1, 3});
    m_CurrentPayload.CardCountDictionary.Set(CardType::CardType2, {1, 0});
    m_CurrentPayload.CardCountDictionary.Set(CardType::CardType3, {1, 2});
    m_CurrentPayload.CardCountDictionary.Set(CardType::CardType4, {1, 0});
    TestUpdate();
}

// Each call adds these amounts to the counts again. Four types at the default 3 per row also fill
// a second row, if there is one.
void GatchaManagerPanel::TestOpen() {
    CardTypeToAmountDict amounts;
    amounts.Set(CardType::CardType1, 2);
    amounts.Set(CardType::CardType2, 3);
    amounts.Set(CardType::CardType3, 3);
    amounts.Set(CardType::CardType4, 3);
    UnlockCards(amounts);
}

void CardsUnlockerSO::Describe(Fields& fields) {
    fields("UnlockedCardsRotation", UnlockedCardsRotation);
}

} // namespace Tovak
