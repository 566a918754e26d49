#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/services/store/IAPProduct.h"

namespace Tovak {

class PiggyUIHandler;

// One size of the piggy bank: it can be broken from x piggy gems on, and holds y at most.
struct PiggyLevelConfig {
    Vec2 Milestones;
    Ref<Sprite> PiggySprite;

    void Describe(Fields& fields);
};

// The piggy bank. Every claimed mission drops a few piggy gems into it; once it holds enough, the player can buy it
// open, which pays its whole content out as gems and moves it up to a larger size. Its content is the wallet's
// PiggyJewel balance.
//
//     TovakSDK::Piggy->AddToPiggyViaMiniPanel(reward, claimButton, false);
class PiggyManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "KEY_PIGGY_DB";

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // From the feature unlock: announced with the onboarding, or quietly again at a scene load.
    void Activate(bool showOnboarding);

    // The piggy's share of a mission claim, which does not depend on the mission's reward. It flies from `from` to the
    // missions screen's piggy, unless silent.
    void AddToPiggyViaMiniPanel(double amount, Ref<GameObject> from, bool silentAdd);

    // Buys the piggy open. The gems and the next level are the player's, and saved, the moment the store says so.
    void BreakPiggy();

    Ref<PiggyUIHandler> UI() const { return m_UIHandler; }
    const PiggyLevelConfig& CurrentLevelConfig() const;
    const PiggyLevelConfig& NextLevelConfig() const;
    bool IsActive() const { return m_IsFeatureActive; }
    int CurrentLevel() const { return m_Payload.CurrentLevel; }
    bool IsAtMaxLevel() const;
    IAPProduct Product() const { return m_IAPProduct; }

    // Six at the first level, eight at the second and ten from then on.
    int GetGemsPerMissionForPiggy() const;
    double GetMaxCurrencySpaceInPiggy() const;
    static double Content();
    bool CanBreak() const;

private:
    struct Payload {
        int CurrentLevel = 0;

        void Describe(Fields& fields);
    };

    void ShowIngressIfReady();
    void OnOnboardingClosed();
    void OnBreakPurchased(double content);
    void OnPayoutLanded();
    const PiggyLevelConfig& LevelConfigAt(int level) const;
    void Save() const;

    Ref<PiggyUIHandler> m_UIHandler;
    std::vector<PiggyLevelConfig> m_LevelConfigs;
    IAPProduct m_IAPProduct = IAPProduct::PIGGY_BREAK_1;

    Payload m_Payload;
    bool m_IsFeatureActive = false;
};

} // namespace Tovak
