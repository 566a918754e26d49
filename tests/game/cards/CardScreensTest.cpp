/*
 * Opens the popup of one card after another and expects the UI audit to find nothing to report.
 * Each language is a test of its own that makes two passes in the same town, before and after the
 * cards are acquired.
 */
#include "engine/ui/UiAudit.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "support/PlayedGame.h"

namespace {

using namespace Tovak;

// Every card's popup, before and after it is found, is tidy in each language: the walk of the screens opens only one.
class CardScreensIn : public Testing::PlayedGame, public testing::WithParamInterface<const char*> {
protected:
    CardScreensIn() {
        // The language has to be chosen before the town is entered, so that the game starts with
        // it.
        Options.Language = GetParam();
        EnterTown();
    }

    void ExpectEveryPopupTidy() {
        GachaCardPopupUI& popup = *TovakSDK::Gacha->UI()->CardPopupUI();
        int shown = 0;
        for (const GachaCard card : Engine::EnumValues<GachaCard>()) {
            if (card == GachaCard::NONE)
                continue;
            TovakSDK::Gacha->UI()->ShowCardPopupUI(card);
            Game().Wait(0.5);
            // Not every card has a popup: Currency_Gems, for one, opens none.
            if (!popup.IsOpen())
                continue;
            ++shown;
            EXPECT_THAT(Engine::UiAudit::Take().Describe(), testing::IsEmpty()) << Engine::EnumName(card);
            popup.Hide();
            Game().Wait(0.5);
        }
        // Without this floor, popups that failed to open would count as tidy.
        EXPECT_GT(shown, 10);
    }
};

TEST_P(CardScreensIn, FitEveryCardBeforeAndAfterItIsFound) {
    ExpectEveryPopupTidy();
    for (const GachaCard card : Engine::EnumValues<GachaCard>())
        if (card != GachaCard::NONE)
            TovakSDK::Gacha->AcquireCard(card);
    ExpectEveryPopupTidy();
}

INSTANTIATE_TEST_SUITE_P(Languages, CardScreensIn, testing::Values("en", "fr", "de", "ja", "ko", "ru"));

} // namespace
