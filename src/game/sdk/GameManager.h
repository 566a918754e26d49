#pragma once

#include "game/sdk/core/BaseGameManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/progress/GameData.h"
#include "game/tutorials/Tutorial.h"

namespace Tovak {

// The root of every era's scene. It pays the first coins, opens the menu items that the player has earned, and starts
// the tutorials and offers that belong to no one feature (GameManagerLessons.cpp, GameManagerOffers.cpp).
//
//     GameManager::Instance()->GetManager<TownManager>();
class GameManager : public BaseGameManager<GameManager>, public IEventsListener, public IGameStateUpdateListener {
public:
    void Describe(Fields& fields) override;

    // Items of the menu bar. One that is open already is only shown again.
    void UnlockSecondaryAndBottomPanel(Action onUnlock, bool withEffect);
    void UnlockGacha(Action onUnlock, bool withEffect);

    // In game time, and only while this scene lasts.
    void ExecuteAfter(float seconds, Action action) { After(seconds, std::move(action)); }

    void OnEvent(TovakEvent event, const IEventData& data) override;
    void OnGameStateUpdate(GameStates state) override;
    void OnOnboardingStepComplete(int stepIndex);

protected:
    void OnAwake() override;
    void OnAllAwakeDone() override;
    void Start() override;
    void OnDisable() override;

private:
    void GrantFirstCoins() const;
    void HandleUIFeatureUnlocks();
    void HandleFirstTimeInvestment() const;

    void OnCardReadyForUpgrade() const;
    static void OnTutorialComplete(const IEventData& data);
    static std::optional<Tutorial> NextLesson(Tutorial completed);
    static void ResumeLessons();
    static void SwitchTopPanel(bool hasCardsOrShopOpened);

    // Three offers in a row. Each passes on to the next when it closes or does not show.
    static void ShowStartupOfferChain();
    static void ShowRoyalOffer();
    static void ShowFastLaneOffer();

    double m_FirstTimeCurrency = 5;

    // As it was when the scene woke.
    int m_CurrentLevelOfZone1Card = 1;
};

} // namespace Tovak
