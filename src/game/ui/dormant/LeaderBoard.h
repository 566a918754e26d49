#pragma once

#include "engine/tween/Tween.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"

#include <map>

namespace Tovak {

class CurrencyManager;
class DBManager;

// One row of the leaderboard: rank, score and name.
class LeaderBoardItemUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int rank, int score, std::string_view name);
    void ChangeName(std::string_view name);
    void ApplyScore(int score);
    // Counts the rank shown from the present one to the new one over a second.
    void ChangeRank(int newRank, float delay);

    int Rank() const { return m_Rank; }
    int Score() const { return m_Score; }
    std::string Name() const;
    Ref<GameObject> ScoreTransform() const { return m_ScoreTransform; }

private:
    void ShowRank(int rank);

    Ref<Label> m_RankText;
    Ref<Label> m_ScoreText;
    Ref<Label> m_NameText;
    Ref<GameObject> m_ScoreTransform;
    int m_Rank = 0;
    int m_Score = 0;
};

// A made-up leaderboard around the player: a hundred rows of made-up names whose scores step down by one every twenty
// or so rows, with the player's row among them. The player's rank improves with the time since it was last saved.
class LeaderBoardManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view DB_KEY = "LeaderBoardSystem_DB_KEY";

    struct Payload {
        int LastEndingRank = 0;
        float LastRankTime = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init() override;
    bool IsInitialized() const override { return m_IsInitialized; }

    void BuildLeaderBoard();
    void ShowBoard();
    void HideBoard();
    void IncrementScoreBy(int value);
    void MovePlayerToNewRank(int acquiredScore);

    Ref<GameObject> YourScoreTransform() const;

    int PlayerStartingRank() const { return m_PlayerStartingRank; }
    int BoardStartingRank() const { return m_BoardStartingRank; }
    int CurrentScore() const { return m_CurrentScore; }
    const std::vector<Ref<LeaderBoardItemUI>>& Rows() const { return m_Rows; }
    Ref<LeaderBoardItemUI> YouCard() const { return m_YouCard; }
    Ref<LeaderBoardItemUI> YouCardDuplicate() const { return m_YouCardDuplicate; }

    // The rank that is saved for one reached: a place in the top hundred is saved as one below it.
    static int RankToSave(int reached);

protected:
    void Start() override;

private:
    std::string NextName() const;
    void ScrollTo(int rowIndex);

    Ref<GameObject> m_BoardPanel;
    Ref<LeaderBoardItemUI> m_ItemTemplate;
    Ref<GameObject> m_ContentParent;
    int m_ItemsToGenerate = 100;
    Vec2 m_StartingRankRange{1000, 2000};
    float m_AnchoredContentYForFirstItem = -5000;
    float m_ItemHeight = 100;
    int m_MaxItemsInPanel = 7;
    float m_ScrollTime = 1;
    Bindings::Currency m_CurrencyType = Bindings::Currency::Star;
    int m_ScoreIncrementToPersist = 3;
    // Each list is one generator's names.
    std::vector<std::vector<std::string>> m_NameGenerators;

    Ref<LeaderBoardItemUI> m_YouCard;
    Ref<LeaderBoardItemUI> m_YouCardDuplicate;
    Payload m_CurrentPayload;
    int m_BoardStartingRank = 200;
    int m_PlayerStartingRank = 200;
    int m_CurrentScore = 0;
    std::map<int, int> m_StartingScoreToItemNumber;
    std::vector<Ref<LeaderBoardItemUI>> m_Rows;
    bool m_IsInitialized = false;
    bool m_IsBuilt = false;
};

} // namespace Tovak
