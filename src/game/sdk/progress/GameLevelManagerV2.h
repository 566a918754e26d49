#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// The era that the player is in. It picks the game scene and every per-era table.
class GameLevelManagerV2 : public Component, public ITovakManager {
public:
    static constexpr std::string_view PayloadKey = "GameLevelManagerV2";
    static constexpr int k_FirstEra = 1;
    static constexpr int k_LastEra = 6;

    void Init() override;

    int CurrentLevelNumber() const { return m_Payload.CurrentLevelNumber; }

    // Moves on to the next era and announces it. In the last era it does nothing and gives false.
    bool CompleteLevel();

    // An amount of potions, grown by a fifth for every era after the first.
    int GetScaledPotionsForEra(int value) const;

private:
    struct Payload {
        int CurrentLevelNumber = k_FirstEra;

        void Describe(Fields& fields);
    };

    Payload m_Payload;
};

} // namespace Tovak
