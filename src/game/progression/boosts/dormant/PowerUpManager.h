#pragma once

#include "game/progression/boosts/IPowerUpDataSO.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/time/CountDownManager.h"

#include <map>
#include <set>

namespace Tovak {

class PowerUpSelectionManager;
class PowerUpUIManager;

// Power-ups that are only a title, a running time, an icon and a video.
class OverallProfitBoostPowerUpSO : public IPowerUpDataSO {};
class AutoTissueStockingPowerUpSO : public IPowerUpDataSO {};
class InstantServicePowerUpSO : public IPowerUpDataSO {};

// The time left of one running power-up.
class PowerUpDisplayUI : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayFor(float seconds);
    void Hide();

private:
    void ShowRemaining();

    Ref<Label> m_Timer;
    float m_EndTime = 0;
    RoutineHandle m_Refresh;
};

using PowerUpConfigDict = SerializedDictionary<PowerUp, Ref<IPowerUpDataSO>>;
using PowerUpDisplayUIDict = SerializedDictionary<PowerUp, Ref<PowerUpDisplayUI>>;

// Timed power-ups of a scene of their own: every little while the player may pick one of three offers, which then runs
// for its time; power-up buttons start one directly. Nothing else reads them.
class PowerUpManager : public Component, public IManager, public ICountDownUser {
public:
    struct Payload {
        int IterationCount = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnAllAwakeDone() override {}
    void OnCountDownTimeUpdate(const std::string& key, TimeSpan remaining) override;
    void OnCountDownEnd(const std::string& key) override;

    void ShowSelectionPage();
    void ActivatePowerUp(PowerUp powerUp, Action onComplete = {});
    void UsePowerUp(PowerUp powerUp, Action onComplete = {});
    void DeactivatePowerUp(PowerUp powerUp);
    bool IsPowerUpActive(PowerUp powerUp) const { return m_ActivePowerUps.contains(powerUp); }
    void HighlightSelectionUI();

    std::string GetTitleFor(PowerUp powerUp) const;
    Ref<Sprite> GetIconFor(PowerUp powerUp) const;
    PlacementId GetPlacementIdFor(PowerUp powerUp) const;

    int IterationCount() const { return m_Payload.IterationCount; }
    // The seconds left of a power-up that a button started, or none.
    std::optional<float> RemainingRunTime(PowerUp powerUp) const;

    // The power-up, and 1 when it starts or 0 when it ends.
    Signal<PowerUp, int> OnPowerUpStateChange;

private:
    void ResetTimer();
    Ref<IPowerUpDataSO> DataOf(PowerUp powerUp) const;
    void HideDisplayOf(PowerUp powerUp) const;
    Routine RunDown(PowerUp powerUp, Action onComplete);

    std::string KEY_POWERUP = "KEY_POWERUP";
    PowerUpConfigDict m_PowerUpConfigDict;
    PowerUpDisplayUIDict m_PowerUpDisplayUIDict;
    Ref<PowerUpUIManager> m_PowerUpUIManager;
    Ref<PowerUpSelectionManager> m_SelectionManager;
    float m_SelectionTime = 10;

    Payload m_Payload;
    Ref<CountDownManager> m_CountDownManager;
    std::set<PowerUp> m_ActivePowerUps;
    std::map<PowerUp, float> m_RunTimeConfig;
};

} // namespace Tovak
