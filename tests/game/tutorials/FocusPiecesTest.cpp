/*
 * Checks the pieces that draw the player's eye to one widget: a registry of objects under keys, an
 * overlay with a hole over its target, and a marker that bobs above one. Each test gets a fresh
 * page from the fixture and drives it with queued pointer events and stepped time.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/HighlightUI.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/UIRectHole.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;

class FocusPieces : public Testing::SdkTest {
protected:
    // The button spans 0 to 200 both ways.
    Ref<GameObject> Page = Spawn(R"(
        template: ui/kit/screen
        children:
          - {name: Button, rect: {anchor: bottom-left, size: 200}, button: {}}
          - {name: Overlay, rect: {}}
          - {name: Marker, active: false, rect: 50, components: {HighlightUI: {m_RectTransform: .}}}
    )");
    Ref<Button> Focused = Page->Find("Button")->GetComponent<Button>();

    void Tap(Vec2 point) {
        // Each half of the tap gets a step of its own, so the press is handled before the release
        // arrives.
        for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            Input::Get().Queue({kind, 0, point});
            Step();
        }
    }
};

TEST_F(FocusPieces, TheRegistryKeepsOnlyWhatIsAlive) {
    SceneRegistry& registry = *TovakSDK::SceneRegistry;
    registry.Set("key", Focused);
    // Setting null must not wipe the key: the button is still found below, while asking for it as
    // another type gives null.
    registry.Set("key", nullptr);
    EXPECT_EQ(registry.Get<Button>("key"), Focused);
    EXPECT_FALSE(registry.Get<GameObject>("key"));
    // The fixture still holds its Ref to the button, so the key must go because the object was
    // destroyed, not because the last reference was dropped.
    Page->DestroyNow();
    EXPECT_FALSE(registry.Has("key"));
}

TEST_F(FocusPieces, AFilterLetsTheTapThroughAndACatcherReportsIt) {
    int clicks = 0, catches = 0;
    Focused->OnClick.Connect(Page, [&] { ++clicks; });
    const Ref<UIRectHole> filter = Page->Find("Overlay")->AddComponent<UIRectHoleRaycastFilter>();
    // Without a target there is no hole, and the overlay swallows the tap.
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    filter->Target = Focused->GetRect();
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // The hole is not exactly the button's rectangle: 10 units beyond its lower left corner still
    // counts as inside, 10 beyond its right edge does not.
    EXPECT_TRUE(filter->IsInsideHole({-10, -10}));
    EXPECT_FALSE(filter->IsInsideHole({210, 100}));

    // The filter is switched off so that the catcher alone decides what happens to the next taps.
    filter->SetEnabled(false);
    const Ref<UIRectHole> catcher = Page->Find("Overlay")->AddComponent<UIRectHoleRaycastCatcher>();
    catcher->Target = Focused->GetRect();
    catcher->OnClickedInsideHole.Connect(Page, [&] { ++catches; });
    Tap({100, 100});
    Tap({500, 500});
    // Only the first tap hit the hole, and the catcher kept it from the button, whose count stays
    // at 1.
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FocusPieces, AMarkerThatNeverWokeBobsOverItsLatestTarget) {
    const Ref<GameObject> marker = Page->Find("Marker");
    marker->GetComponent<HighlightUI>()->StartHighlight(RectTransform::Of(*Page));
    marker->GetComponent<HighlightUI>()->StartHighlight(Focused->GetRect());
    Run(0.6);
    EXPECT_TRUE(marker->IsActive());
    EXPECT_NEAR(marker->Position().x, 100, 0.1);
    // The button's top edge is at 200, so after 0.6 seconds the marker hangs about 70 above it,
    // centred on x = 100.
    EXPECT_NEAR(marker->Position().y, 270, 0.5);
    marker->GetComponent<HighlightUI>()->StopHighlight();
    EXPECT_FALSE(Tween::IsTweening(marker));
}

} // namespace
