#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class OfflineRewardsUIManager;

// Offers coins for the time since the player was last seen, at the start of a scene and on each return to the game.
// They are measured in the town's dearest next upgrade: one for every forty minutes, within limits.
class OfflineRewardsManager : public Component, public IManager {
public:
    static constexpr std::string_view KEY_OFFLINE_EARNINGS = "KEY_OFFLINE_EARNINGS";

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // Both show the popup, or refresh it, if there is something to pay. Only the first asks for the least absence.
    void CheckForRewards() const;
    void GrantOfflineEarnings(TimeSpan timeAway) const;

    void SaveLastPlayTime();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SaveLastPlayTime(); }

private:
    struct Payload {
        Engine::DateTime DateTime;

        void Describe(Fields& fields);
    };

    Ref<OfflineRewardsUIManager> m_UIManager;
    float m_MinMinutesForReward = 5;
    float m_MaxMinutesAllowed = 120;

    std::optional<Payload> m_Payload;
};

} // namespace Tovak
