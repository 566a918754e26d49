/*
 * Fills a board with made-up rivals around the player's saved rank and animates the player's climb
 * through it. Init works out the ranks and the score, BuildLeaderBoard creates the rows and notes
 * where the score drops, and MovePlayerToNewRank uses those notes to find the row to climb to. A
 * floating copy of the player's card, made after a delay, carries the visible changes, so score
 * and rank calls do nothing until it exists. The reached rank is saved for the next session,
 * adjusted if it is near the top.
 */
#include "game/ui/dormant/LeaderBoard.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"

#include <algorithm>

namespace Tovak {

REGISTER_CLASS(LeaderBoardItemUI);
REGISTER_CLASS(LeaderBoardManager);

namespace {

constexpr float k_RankCountSeconds = 1;
constexpr float k_LiftScale = 1.2f;
constexpr float k_LiftSeconds = 0.3f;
constexpr float k_MoveDelay = 0.2f;
constexpr float k_DuplicateDelay = 1;
// Places gained per minute away, and the fewest and most that a return gains.
constexpr double k_PlacesPerMinute = 10;
constexpr double k_FewestPlaces = 100;
constexpr double k_MostPlaces = 6000;
constexpr int k_TopRanks = 100;
constexpr int k_BestRank = 1;

} // namespace

void LeaderBoardItemUI::Describe(Fields& fields) {
    fields.Required("m_RankText", m_RankText);
    fields.Required("m_ScoreText", m_ScoreText);
    fields.Required("m_NameText", m_NameText);
    fields("ScoreTransform", m_ScoreTransform);
}

void LeaderBoardItemUI::Init(int rank, int score, std::string_view name) {
    m_Rank = rank;
    ShowRank(rank);
    ApplyScore(score);
    ChangeName(name);
}

void LeaderBoardItemUI::ChangeName(std::string_view name) {
    m_NameText->SetText(name);
}

std::string LeaderBoardItemUI::Name() const {
    return m_NameText->PlainText();
}

void LeaderBoardItemUI::ApplyScore(int score) {
    m_Score = score;
    m_ScoreText->SetText(std::to_string(score));
}

void LeaderBoardItemUI::ShowRank(int rank) {
    m_RankText->SetText("#" + std::to_string(rank));
}

// Counts from the rank held at the moment of the call. Each step stores its value, so Rank gives
// an in-between number while the count runs.
void LeaderBoardItemUI::ChangeRank(int newRank, float delay) {
    Tween::Count(this, m_Rank, newRank, k_RankCountSeconds, [this](int rank) {
        m_Rank = rank;
        ShowRank(rank);
    }).Delay(delay);
}

void LeaderBoardManager::Payload::Describe(Fields& fields) {
    fields("LastEndingRank", LastEndingRank);
    fields("LastRankTime", LastRankTime);
}

void LeaderBoardManager::Describe(Fields& fields) {
    fields.Required("m_BoardPanel", m_BoardPanel);
    fields.Required("m_ItemTemplate", m_ItemTemplate);
    fields.Required("m_ContentParent", m_ContentParent);
    fields("m_ItemsToGenerate", m_ItemsToGenerate);
    fields.Check(m_ItemsToGenerate > 0, "m_ItemsToGenerate", "at least one row");
    fields("m_StartingRankRange", m_StartingRankRange);
    fields("m_AnchoredContentYForFirstItem", m_AnchoredContentYForFirstItem);
    fields("m_ItemHeight", m_ItemHeight);
    fields("m_MaxItemsInPanel", m_MaxItemsInPanel);
    fields("m_ScrollTime", m_ScrollTime);
    fields("m_CurrencyType", m_CurrencyType);
    fields("m_ScoreIncrementToPersist", m_ScoreIncrementToPersist);
    fields.Required("m_NameGenerators", m_NameGenerators);
    // NextName picks a list and then a name from it, so both levels must hold something.
    fields.Check(!m_NameGenerators.empty() && std::ranges::none_of(m_NameGenerators, &std::vector<std::string>::empty),
                 "m_NameGenerators", "lists that each hold a name");
    fields.Method("ShowBoard", [this] { ShowBoard(); });
    fields.Method("HideBoard", [this] { HideBoard(); });
    fields.Method<int>("IncrementScoreBy", [this](int value) { IncrementScoreBy(value); });
    fields.Method<int>("MovePlayerToNewRank", [this](int score) { MovePlayerToNewRank(score); });
}

void LeaderBoardManager::Init() {
    // A second call changes nothing, so the rank and score read the first time hold for this
    // board.
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    Payload fallback;
    fallback.LastEndingRank = static_cast<int>(Random::Range(m_StartingRankRange.x, m_StartingRankRange.y));
    m_CurrentPayload = TovakSDK::DB->GetPayload(DB_KEY, fallback);
    m_StartingScoreToItemNumber.clear();

    int rank = m_CurrentPayload.LastEndingRank;
    const double minutes = (Time::Now() - m_CurrentPayload.LastRankTime) / 60;
    // A minute or less away gains nothing. After that, 5 minutes would give 50 places but is
    // raised to 100, 30 minutes give 300, and from 600 minutes on the gain stays at 6000.
    if (minutes > 1)
        rank -= static_cast<int>(std::clamp(minutes * k_PlacesPerMinute, k_FewestPlaces, k_MostPlaces));
    // However long the player was away, nobody is better than first.
    m_PlayerStartingRank = std::max(rank, k_BestRank);
    // Leaves most of the top hundred rows above the player: with rank 1000 and 8 rows in the
    // panel, the board starts at 905 and the player is row 95. Near the top the start is held at
    // 1, so rank 50 becomes row 49.
    m_BoardStartingRank = std::max(m_PlayerStartingRank + m_MaxItemsInPanel / 2 - (k_TopRanks - 1), k_BestRank);
    m_CurrentScore = static_cast<int>(TovakSDK::Currency->GetCurrencyCount(m_CurrencyType));
}

void LeaderBoardManager::Start() {
    Init();
    BuildLeaderBoard();
}

std::string LeaderBoardManager::NextName() const {
    return Random::Pick(Random::Pick(m_NameGenerators));
}

void LeaderBoardManager::BuildLeaderBoard() {
    if (m_IsBuilt)
        return;
    m_IsBuilt = true;
    // Scores start 4 above the player's and fall by 1 at each gap. With a score of 50 the rows
    // begin at 54, and the drops to 53, 52, 51 and 50 are noted if there are enough rows.
    int score = m_CurrentScore + 4;
    int gap = Random::Range(15, 25);
    int counter = 0;
    for (int i = 0; i < m_ItemsToGenerate; ++i) {
        const Ref<LeaderBoardItemUI> row = Instantiate(m_ItemTemplate, m_ContentParent);
        row->Object().SetActive(true);
        std::string name = NextName();
        if (m_BoardStartingRank + i == m_PlayerStartingRank) {
            m_YouCard = row;
            name = "YOU";
        }
        // With a gap of 20, rows 0 to 19 raise the counter to 20 and row 20 takes the drop, so it
        // is the first row with its score. A next gap of 22 puts the following drop at row 43.
        // Once the player's own score is reached the counter stays at 0, and the remaining rows
        // share that score.
        if (counter == 0 || counter % gap != 0) {
            if (score != m_CurrentScore)
                ++counter;
        } else {
            gap = Random::Range(20, 24);
            --score;
            m_StartingScoreToItemNumber[score] = i;
            counter = 0;
        }
        row->Init(m_BoardStartingRank + i, score, name);
        m_Rows.push_back(row);
    }
    After(k_DuplicateDelay, [this] {
        if (!m_YouCard)
            return;
        // The copy hangs on the content's parent, so scrolling the content moves the rows and
        // leaves the copy in place.
        const Ref<GameObject> parent = m_ContentParent->Parent();
        m_YouCardDuplicate = Instantiate(m_YouCard, parent);
        m_YouCardDuplicate->Object().SetPosition(m_YouCard->Object().Position());
        // Gives the copy the rank and score from which later counts and additions start.
        m_YouCardDuplicate->Init(m_YouCard->Rank(), m_YouCard->Score(), "YOU");
    });
}

void LeaderBoardManager::ShowBoard() {
    m_BoardPanel->SetActive(true);
}

void LeaderBoardManager::HideBoard() {
    m_BoardPanel->SetActive(false);
}

Ref<GameObject> LeaderBoardManager::YourScoreTransform() const {
    return m_YouCardDuplicate ? m_YouCardDuplicate->ScoreTransform() : Ref<GameObject>();
}

// Changes the card's score alone; MovePlayerToNewRank still adds its gain to the score read in
// Init.
void LeaderBoardManager::IncrementScoreBy(int value) {
    if (m_YouCardDuplicate)
        m_YouCardDuplicate->ApplyScore(m_YouCardDuplicate->Score() + value);
}

// Pushes a rank inside the top hundred back out, so that a later session has places left to climb.
// Reaching 30 adds between 70 and about 100, which saves a rank from 100 to about 130; reaching
// 250 saves 250.
int LeaderBoardManager::RankToSave(int reached) {
    if (reached >= k_TopRanks)
        return reached;
    return reached + Random::Range(k_TopRanks - reached, k_TopRanks);
}

void LeaderBoardManager::MovePlayerToNewRank(int acquiredScore) {
    if (!m_YouCardDuplicate)
        return;
    const Ref<GameObject> floating = m_YouCardDuplicate->Object();
    Tween::Scale(floating, k_LiftScale, k_LiftSeconds);
    // The total must match a noted score exactly. With a score of 50, a gain of 2 looks up 52 and
    // leads to the first row that shows it; without a match no rank is changed or saved.
    const auto found = m_StartingScoreToItemNumber.find(m_CurrentScore + acquiredScore);
    if (found == m_StartingScoreToItemNumber.end())
        return;
    const int row = found->second;
    const int newRank = m_BoardStartingRank + row;
    m_YouCardDuplicate->ChangeRank(newRank, k_MoveDelay);
    // The floating copy now stands for the player, so the row left behind becomes another rival.
    if (m_YouCard)
        m_YouCard->ChangeName(NextName());
    ScrollTo(row);

    // The save does not wait for the animation, so closing the board midway keeps the new rank.
    m_CurrentPayload.LastEndingRank = RankToSave(newRank);
    m_CurrentPayload.LastRankTime = static_cast<float>(Time::Now());
    TovakSDK::DB->SetPayload(DB_KEY, m_CurrentPayload);
    TovakSDK::DB->CommitDB();
}

void LeaderBoardManager::ScrollTo(int rowIndex) {
    const Ref<RectTransform> content = m_ContentParent->GetComponent<RectTransform>();
    const Ref<GameObject> floating = m_YouCardDuplicate->Object();
    // Whole rows, so that the row lands in the middle slot.
    const int rowsAbove = m_MaxItemsInPanel / 2;
    // With 8 rows in the panel, a row height of 100 and a first position of 0, row 43 scrolls to
    // 100 * (43 - 4) = 3900.
    const float to = m_AnchoredContentYForFirstItem + m_ItemHeight * static_cast<float>(rowIndex - rowsAbove);
    const float from = content ? content->AnchoredPosition().y : 0;
    // Starts after the same delay as the rank count, and the card shrinks back to its normal size
    // once the scroll has ended.
    Tween::Between(this, from, to, m_ScrollTime,
                   [content](float y) {
                       if (content)
                           content->SetAnchoredPosition({content->AnchoredPosition().x, y});
                   })
        .Delay(k_MoveDelay)
        .OnComplete(this, [floating] { Tween::Scale(floating, 1, k_LiftSeconds); });
}

} // namespace Tovak
