#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/TimerManager.h"
#include "game/sdk/time/UsageManager.h"

namespace Tovak {

class RVButton;

// The shop's daily gift of gems, twice as large for owners of the royal product.
class FreeGemsHandler : public Component, public ITimerUser, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    void CheckFeatureAvailability();
    void UpdateButtonState();
    void ClaimFreeGems();

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& /*key*/) override { UpdateButtonState(); }
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine UpdateButtonStateNextFrame();
    void OnGiftLanded();

    double m_GemsToGive = 10;
    Ref<Label> m_GemsTM;
    Ref<Button> m_Button;
    Ref<Label> m_TimerTM;
    Ref<GameObject> m_ExclamationMark;
    Ref<GameObject> m_FromTransform;
    double m_GemsToGiveReal = 10;

    // From the claim until its gems have landed and the use is counted.
    bool m_IsClaimInProgress = false;
};

// Gems for a video, a few times a day.
class FreeRVGemsHandler : public Component, public ITimerUser {
public:
    static constexpr UsageManager::Feature FEATURE = UsageManager::Feature::FreeRVGems;
    // The most claims that the counter shows, whatever the window allows.
    static constexpr int MAX_CLAIMS = 3;

    void Describe(Fields& fields) override;

    void UpdateState();
    void OnRVClosed(bool isRewarded);
    void OnRVButtonReadyStateChanged(bool /*isReady*/) { UpdateState(); }
    void GiveGems();

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine UpdateStateNextFrame();
    void OnGemsLanded();

    double m_GemsToGive = 10;
    Ref<RVButton> m_RVButton;
    Ref<GameObject> m_FromTransform;
    Ref<Label> m_CounterTM;
    Ref<Button> m_ThisButton;
    bool m_IsClaimInProgress = false;
};

} // namespace Tovak
