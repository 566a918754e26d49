/*
 * Claims complete missions through taps on the missions panel and taps chests through their popup
 * and reveal. Both habits read the state from the SDK but act by touch alone. ClaimMissions stops
 * as soon as a chest shows, and OpenChests then takes one step a call until neither chest screen
 * is open.
 */
#include "playtest/autoplay/MissionHabits.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaChestInfoPopupUI.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/missions/IMission.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/TovakSDK.h"
#include "playtest/autoplay/Player.h"

namespace Playtest {

using namespace Tovak;

namespace {

constexpr double k_GlanceSeconds = 0.6;

bool IsChestShowing() {
    const Ref<GachaUI> screens = TovakSDK::Gacha->UI();
    return screens->ChestInfoUI()->IsOpen() || screens->RewardsUI()->IsOpen();
}

} // namespace

bool HasMissionToClaim() {
    return std::ranges::any_of(TovakSDK::Missions->ActiveMissions(),
                               [](Ref<IMission> mission) { return mission->IsComplete(); });
}

bool OpenChests(Player& player) {
    if (!IsChestShowing())
        return false;
    if (!player.TapIfThere("OpenChest"))
        player.TapIfThere("CollectChest");
    // Waits even when neither button was there, as in the middle of a reveal, because a reflex
    // that answers true must let time pass.
    player.Game().Wait(k_GlanceSeconds);
    return true;
}

// A chest is left to the reflex, and the panel behind it to the habit that clears the way.
bool ClaimMissions(Player& player) {
    if (!HasMissionToClaim() || !player.TapIfThere("MissionsButton"))
        return false;
    player.Game().Wait(k_GlanceSeconds);
    while (HasMissionToClaim() && player.TapIfThere("ClaimMission")) {
        player.NoteReward();
        player.Game().Wait(k_GlanceSeconds);
        if (IsChestShowing())
            return true;
    }
    // The check matters because "Close" is looked up by name alone and could find the button of
    // some other panel.
    if (TovakSDK::Missions->UI()->IsPanelUIOpen())
        player.TapIfThere("Close");
    return true;
}

} // namespace Playtest
