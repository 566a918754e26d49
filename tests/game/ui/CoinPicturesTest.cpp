/*
 * Walks one town per era through its zone panels, menus, chest and offline reward, and at each
 * stop scans the visible interface for coins of other eras. Look stores what WrongCoins finds
 * under the name of the screen, and nothing is asserted about it until the end, so one run can
 * list the wrong coins of many screens. Counts of the panels and screens seen keep the test from
 * passing when little was opened.
 */
#include "engine/content/Content.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/gacha/chest/GachaChestInfoPopupUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/eras/EraInfoUI.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/panels/UpgradePanelUISingular.h"
#include "playtest/autoplay/Player.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"

#include <regex>

namespace Testing {
namespace {

using namespace Tovak;
using Engine::Sprite;

// Every picture of money on the screens of a grown town, walked by taps in each era: it is made of the era's own coin,
// and the mission chest tells how many coins it holds.
// The era map's rows, the time traveller and the old coin of an era's first investment show other eras on purpose.
class CoinPictures : public PlayedGame, public testing::WithParamInterface<int> {
protected:
    // The era goes into the options at construction, before the test body calls EnterGrownTown.
    CoinPictures() { Options.Era = GetParam(); }

    // The coins of every era, and the pictures made of them.
    static std::vector<std::pair<int, Ref<Sprite>>> EveryEraCoin() {
        // Asks the currency service for the icons, so it can only be called while a game is
        // running.
        std::vector<std::pair<int, Ref<Sprite>>> coins;
        for (const int era : ListedEras())
            coins.emplace_back(era, TovakSDK::Currency->GetCoinIconForLevel(era));
        return coins;
    }

    // The two screens are searched for among the parents, so whatever lies below them is excused.
    // The old coin is matched by the object's own name alone.
    static bool ShowsAnotherEraOnPurpose(const GameObject& object) {
        return object.GetComponentInParent<EraInfoUI>() || object.GetComponentInParent<TimeTravellerScreen>() ||
               object.Name() == "OldCoin";
    }

    // Each visible picture, and each picture in a text, that shows another era's coin.
    static std::vector<std::string> WrongCoins() {
        const int era = GetParam();
        // A text names its pictures by their index in the default sheet, so the sheet is needed to
        // turn a tag back into a sprite.
        const auto sheet = Engine::Content::Get().Load<Engine::SpriteSheet>(Engine::SpriteSheet::k_DefaultName);
        // Only numbered tags match: <sprite=12> captures 12.
        static const std::regex k_InlineSprite(R"(<sprite=(\d+)>)");
        std::vector<std::string> wrong;
        // Compares by the picture shown and not by name. This relies on each era having a coin
        // picture of its own: a shared one would be reported under the other era.
        const auto judge = [&](const GameObject& object, const Sprite& sprite) {
            for (const auto& [coinEra, coin] : EveryEraCoin())
                if (coinEra != era && sprite.Shows(*coin) && !ShowsAnotherEraOnPurpose(object))
                    wrong.push_back(fmt::format("{} shows the coin of era {}", object.Path(), coinEra));
        };
        for (const Engine::UiNode& node : Engine::UiSystem::Get().VisibleNodes()) {
            // The list of visible nodes can hold fully transparent ones, which the player does not
            // see.
            if (node.State.Alpha <= 0)
                continue;
            const GameObject& object = node.Transform->Object();
            for (const Ref<Engine::Image>& image : object.GetComponents<Engine::Image>())
                if (image->IsEnabled() && image->GetSprite())
                    judge(object, *image->GetSprite());
            if (const Ref<Engine::Label> label = object.GetComponent<Engine::Label>(); label && label->IsEnabled()) {
                // The iterators below point into this string, so it has to be a local that
                // outlives the loop.
                const std::string text = label->Text();
                for (auto tag = std::sregex_iterator(text.begin(), text.end(), k_InlineSprite);
                     tag != std::sregex_iterator(); ++tag)
                    judge(object, *sheet->At(std::stoi((*tag)[1].str())));
            }
        }
        return wrong;
    }

    // Counts the screen even when it has no wrong coin, since m_Screens measures how much was
    // looked at.
    void Look(std::string_view screen) {
        ++m_Screens;
        for (const std::string& fault : WrongCoins())
            m_Faults.push_back(fmt::format("{}: {}", screen, fault));
    }

    // Opens what that button opens, if the era has it, looks, and closes it again.
    void LookBehind(std::string_view button, std::string_view screen) {
        Playtest::Player player(Game());
        // A button that the era lacks is passed over without counting a screen.
        if (!player.TapIfThere(button))
            return;
        Game().Wait(1);
        Look(screen);
        player.TapIfThere("Close");
        Game().Wait(1);
    }

    std::vector<std::string> m_Faults;
    int m_Screens = 0;
};

TEST_P(CoinPictures, EveryScreenShowsTheErasOwnCoins) {
    EnterGrownTown();
    Game().Wait(8);
    Look("town");

    Playtest::Player player(Game());
    int panels = 0;
    for (const Ref<IStationZone>& zone : Engine::Scenes::Get().FindAll<IStationZone>()) {
        const Ref<GameObject> pointer = zone->GetZonePointerTM();
        // The order matters: the tap comes last, so only a zone with a pointer and an unlocked
        // first station is tapped.
        if (!pointer || !zone->IsFirstStationUnlocked() || !player.TapInWorld(pointer->Position()))
            continue;
        Game().Wait(1);
        // Adds one at most for each zone, and only when a panel's canvas is enabled, because a
        // panel object can exist while it is closed.
        panels += std::ranges::any_of(Engine::Scenes::Get().FindAll<UpgradePanelUISingular>(), [](const auto& panel) {
            return panel->Object().template GetComponent<Engine::Canvas>()->IsEnabled();
        });
        Look(zone->Object().Name() + " panel");
        player.TapIfThere("Close");
        Game().Wait(1);
    }
    for (const auto& [button, screen] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ShopItem/Button", "shop"},
                                                                    {"UpgradesItem/Button", "upgrades"},
                                                                    {"MapItem/Button", "map"},
                                                                    {"MissionsButton", "missions"},
                                                                    {"OpenBundle", "starter bundle"},
                                                                    {"OpenPiggy", "piggy bank"}})
        LookBehind(button, screen);

    const Ref<GachaChestInfoPopupUI> chest = TovakSDK::Gacha->UI()->ChestInfoUI();
    chest->Show({});
    Game().Wait(1);
    Look("mission chest");
    // The chest tells the coins that it holds.
    ASSERT_GT(GachaRewardManager::MissionChestCoins(), 0);
    // Both sides go through the same formatter, so this checks the amount and not its notation.
    // Zero is ruled out first, so an empty chest cannot pass.
    EXPECT_EQ(chest->Object().Find("Panel/Window/Body/Contents/Coins/Amount")->GetComponent<Engine::Label>()->Text(),
              LargeNumberCalculator::FormatNumber(GachaRewardManager::MissionChestCoins()));
    chest->HandleOpenBtnClick();
    TovakSDK::Gacha->UI()->GiveReward(ChestType::Packed, {{GachaCard::Currency_Coins, 1000}});
    Game().Wait(4);
    Look("chest reveal");
    player.TapIfThere("CollectChest");
    Game().Wait(3);

    Game().Away(7200);
    Game().Wait(2);
    Look("welcome back");
    // Without this claim no coins would fly, and the last look would prove nothing.
    ASSERT_TRUE(player.TapIfThere("OfflineClaim"));
    // Kept short so that the coins are still on their way when the screen is read.
    Game().Wait(0.3);
    Look("coins in flight");

    // These two bounds guard against an empty pass. Five looks happen in every full run (town,
    // mission chest, reveal, welcome back, flight). With three zone panels that makes eight, so at
    // least two more must come from the menu buttons or from further zones.
    EXPECT_GE(panels, 3);
    EXPECT_GE(m_Screens, 10);
    EXPECT_THAT(m_Faults, testing::IsEmpty());
}

// Makes one test for each listed era and names it after the era's number.
INSTANTIATE_TEST_SUITE_P(Eras, CoinPictures, testing::ValuesIn(ListedEras()), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
