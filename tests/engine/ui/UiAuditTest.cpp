#include "engine/ui/UiAudit.h"

#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace Engine {
void PrintTo(const UiFault& fault, std::ostream* out) {
    *out << fault.Where << " \"" << fault.Text << "\" " << fault.Why;
}
} // namespace Engine

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class UiAuditTest : public Testing::TestWorld {
protected:
    UiAudit Audit(std::string_view children) {
        Spawn(fmt::format("{{name: Screen, canvas: 0, children: [{}]}}", children));
        return UiAudit::Take();
    }
};

auto At(const std::string& where) {
    return Field(&UiFault::Where, "/Screen/" + where);
}

TEST_F(UiAuditTest, FindsTextsThatDoNotFitOrLackAGlyph) {
    const UiAudit audit = Audit(R"(
        {name: Fits, rect: {size: [600, 100], pos: [0, 600]}, text: {text: Platform, translate: false}},
        {name: Long, rect: {size: [200, 60], pos: [0, 300]}, text: {text: "A far too long text for this small box, which it cannot hold at any size", translate: false}},
        {name: Edge, rect: {size: [400, 80], pos: [500, 0]}, text: {text: Off the side, translate: false, shrink: false}},
        {name: Mask, mask: true, rect: {size: [300, 60], pos: [0, -300]}, children: [
            {name: Inside, rect: {size: [600, 60]}, text: {text: Wider than its mask, translate: false, shrink: false}}]},
        {name: Scarab, rect: {size: [600, 100], pos: [0, -600]}, text: {text: "Sign 𓆣", translate: false}})");
    EXPECT_THAT(audit.Clipped, ElementsAre(At("Long"), At("Edge"), At("Mask/Inside")));
    EXPECT_THAT(audit.Clipped[1].Why, HasSubstr("screen"));
    EXPECT_THAT(audit.Clipped[2].Why, HasSubstr("mask"));
    ASSERT_THAT(audit.MissingGlyphs, ElementsAre(At("Scarab")));
    EXPECT_THAT(audit.MissingGlyphs[0].Why, HasSubstr("U+131A3"));
    EXPECT_THAT(audit.Overlaps, IsEmpty());
}

// A text that a panel covers is hidden, not overlapped; one in front of the panel may not touch another there, unless
// it is the same text drawn in layers.
TEST_F(UiAuditTest, TextsOverlapUnlessSomethingOpaqueLiesBetween) {
    const UiAudit audit = Audit(R"(
        {name: Behind, rect: {size: [600, 100], pos: [0, 400]}, text: {text: Behind the panel, translate: false}},
        {name: Panel, rect: [900, 1200], image: {fill: "#ffffffff"}, children: [
            {name: Faint, rect: [900, 1200], image: {fill: "#ffffff30"}},
            {name: First, rect: {size: [600, 100], pos: [0, 0]}, text: {text: Station, translate: false}},
            {name: Second, rect: {size: [600, 100], pos: [40, 30]}, text: {text: Station, translate: false}},
            {name: Apart, rect: {size: [600, 100], pos: [0, -300]}, text: {text: Station, translate: false}},
            {name: Edge, rect: {size: [600, 100], pos: [0, -450]}, text: {text: Logo, translate: false, outline: 0.2}},
            {name: Face, rect: {size: [600, 100], pos: [0, -452]}, text: {text: Logo, translate: false}}]})");
    ASSERT_THAT(audit.Overlaps, ElementsAre(At("Panel/Second")));
    EXPECT_THAT(audit.Overlaps[0].Why, HasSubstr("Panel/First"));
}

// A badge on a button stands over the button's own label with its backdrop between them: the label is partly hidden.
// A badge clear of the label, a cover over the whole label while the button waits, or a panel over another button,
// hides nothing that is meant to be read.
TEST_F(UiAuditTest, ABadgeMayNotHideTheLabelOfItsButton) {
    const UiAudit audit = Audit(R"(
        {name: Join, rect: {size: [300, 110], pos: [0, 300]}, button: {}, children: [
            {name: Label, rect: {}, text: {text: Beitreten, translate: false, size: 40}},
            {name: Hint, rect: {anchor: top-left, size: [120, 56], pos: [80, -20]}, image: {fill: "#8040c0ff"}, children: [
                {name: Label, rect: {}, text: {text: "+20", translate: false, size: 30}}]}]},
        {name: Clear, rect: {size: [300, 110], pos: [0, 0]}, button: {}, children: [
            {name: Label, rect: {}, text: {text: Beitreten, translate: false, size: 40}},
            {name: Hint, rect: {anchor: top-left, size: [120, 40], pos: [80, 10]}, image: {fill: "#8040c0ff"}, children: [
                {name: Label, rect: {}, text: {text: "+20", translate: false, size: 24}}]}]},
        {name: Waiting, rect: {size: [300, 110], pos: [0, -150]}, button: {}, children: [
            {name: Label, rect: {}, text: {text: COLLECT, translate: false, size: 40}},
            {name: Cover, rect: {}, image: {fill: "#404040ff"}, children: [
                {name: Time, rect: {}, text: {text: "00:02", translate: false, size: 40}}]}]},
        {name: Behind, rect: {size: [300, 110], pos: [0, -300]}, button: {}, children: [
            {name: Label, rect: {}, text: {text: Beitreten, translate: false, size: 40}}]},
        {name: Panel, rect: {size: [300, 60], pos: [0, -300]}, image: {fill: "#ffffffff"}, children: [
            {name: Note, rect: {}, text: {text: Note, translate: false, size: 30}}]})");
    EXPECT_THAT(audit.Overlaps, ElementsAre(At("Join/Hint/Label")));
}

TEST_F(UiAuditTest, ButtonsMustLieOnTheScreenAndClearOfTheInsets) {
    Screen::Get().SetSafeInsets(100, 60);
    const UiAudit audit = Audit(R"(
        {name: Fine, rect: [200, 120], button: {}},
        {name: Hanging, rect: {anchor: left, size: [200, 120], pos: [-40, 0]}, button: {}},
        {name: Notched, rect: {anchor: top, size: [200, 120], pos: [0, -40]}, button: {}},
        {name: Backdrop, button: {}},
        {name: List, mask: true, rect: {anchor: bottom, size: [600, 200]}, children: [
            {name: Scrolled, rect: {size: [200, 120], pos: [0, -100]}, button: {}}]})");
    EXPECT_THAT(audit.OutOfReach, ElementsAre(At("Hanging"), At("Notched")));
    EXPECT_THAT(audit.Describe(), ElementsAre(HasSubstr("out of reach: /Screen/Hanging sticks out of the screen"),
                                              HasSubstr("/Screen/Notched lies under the notch")));
}

// A finger aimed at a button that another partly covers may meet the other; a dimmer between them keeps the one behind
// from being aimed at, and a button inside another, or a backdrop, crowds nothing.
TEST_F(UiAuditTest, ButtonsMayNotLieOverOneAnother) {
    const UiAudit audit = Audit(R"(
        {name: Rocket, rect: {size: [140, 140], pos: [300, 0]}, button: {}},
        {name: Investor, rect: {size: [160, 160], pos: [300, 60]}, button: {}},
        {name: Apart, rect: {size: [160, 160], pos: [300, 400]}, button: {}},
        {name: Touching, rect: {size: [160, 160], pos: [300, 562]}, button: {}},
        {name: Plate, rect: {size: [400, 120], pos: [-200, 0]}, button: {}, children: [
            {name: Badge, rect: {size: [60, 60], pos: [180, 40]}, button: {}}]},
        {name: Backdrop, button: {}},
        {name: Dimmer, image: {fill: "#00000080"}, blocker: true},
        {name: Close, rect: {size: [120, 120], pos: [-200, 0]}, button: {}})");
    ASSERT_THAT(audit.Overlaps, ElementsAre(At("Investor")));
    EXPECT_THAT(audit.Describe(),
                ElementsAre(HasSubstr("overlap: /Screen/Investor lies over the button /Screen/Rocket")));
}

// Signs in the scene are judged where the camera shows them: the screen's UI may cover them, but then their buttons
// are out of reach and no text of the screen may lie over theirs.
TEST_F(UiAuditTest, SignsInTheSceneAreReachedAndReadWhereTheCameraShowsThem) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - each: [{name: Covered, at: [0, 100, 0]}, {name: Shown, at: [-50, 0, 0]}, {name: Clear, at: [50, -60, 0]}, {name: Away, at: [1000, 0, 0]}]
        name: $item.name
        at: $item.at
        canvas: {space: World}
        rect: [40, 16]
        children:
          - {name: Skip, button: {}, image: {}, children: [{name: Label, text: {text: Skip, translate: false, size: 8}}]})");
    const Vec2 shown = Camera::Main()->WorldToScreen({-50, 0, 0});
    Spawn(fmt::format(R"({{name: Screen, canvas: 0, children: [
        {{name: Bar, rect: {{anchor: top-stretch, height: 500}}, image: {{fill: "#ffffffff"}}, blocker: true}},
        {{name: Free, rect: {{anchor: bottom-left, pivot: center, size: [300, 120], pos: [{}, {}]}}, text: {{text: Free, translate: false}}}}]}})",
                      shown.x, shown.y));
    const UiAudit audit = UiAudit::Take();
    ASSERT_THAT(audit.OutOfReach, ElementsAre(Field(&UiFault::Where, "/Covered/Skip")));
    EXPECT_THAT(audit.OutOfReach[0].Why, HasSubstr("/Screen/Bar"));
    ASSERT_THAT(audit.Overlaps, ElementsAre(At("Free")));
    EXPECT_THAT(audit.Overlaps[0].Why, HasSubstr("/Shown/Skip/Label"));
    EXPECT_THAT(audit.Clipped, IsEmpty());

    // A popup's dimmer keeps the whole scene out of reach on purpose.
    Spawn("{name: Popup, canvas: 200, children: [{name: Dimmer, image: {fill: \"#00000080\"}, blocker: true}]}");
    EXPECT_THAT(UiAudit::Take().OutOfReach, IsEmpty());
}

// A sign that the screen's UI covers at a corner only is cut by it, although its middle is clear.
TEST_F(UiAuditTest, ASignThatTheScreensUiCutsAtACornerIsOutOfReach) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Sign, canvas: {space: World}, rect: [40, 16], children: [{name: Unlock, button: {}, image: {}}]})");
    const Vec2 corner = Camera::Main()->WorldToScreen({20, 8, 0});
    Spawn(fmt::format(R"({{name: Screen, canvas: 0, children: [
        {{name: Corner, rect: {{anchor: bottom-left, pivot: center, size: [40, 40], pos: [{}, {}]}}, button: {{}}}}]}})",
                      corner.x, corner.y));
    const UiAudit audit = UiAudit::Take();
    ASSERT_THAT(audit.OutOfReach, ElementsAre(Field(&UiFault::Where, "/Sign/Unlock")));
    EXPECT_THAT(audit.OutOfReach[0].Why, HasSubstr("/Screen/Corner"));
}

// A scroll view cuts off what it scrolls on purpose, but a mask inside it, such as that of a card's picture, may not
// cut a text.
TEST_F(UiAuditTest, InsideAScrollViewOnlyItsOwnMaskMayCutATextOff) {
    const UiAudit audit = Audit(R"(
        {name: List, rect: [600, 400], components: {ScrollView: {content: ./Viewport/Content}}, children: [
            {name: Viewport, mask: true, children: [
                {name: Content, rect: {anchor: top-stretch, height: 800}, children: [
                    {name: Scrolled, rect: {anchor: top, size: [300, 60], pos: [0, 20]}, text: {text: Half gone, translate: false}},
                    {name: Picture, mask: true, rect: {size: [200, 100], pos: [0, 200]}, children: [
                        {name: Price, rect: {size: [300, 60], pos: [120, 0]}, text: {text: Cut price, translate: false, shrink: false}}]}]}]}]})");
    EXPECT_THAT(audit.Clipped, ElementsAre(At("List/Viewport/Content/Picture/Price")));
}

// A value that was never filled in reads as question marks, and a count past its end is a wrong value; a question in a
// sentence and a count within its end are fine.
TEST_F(UiAuditTest, FindsTextsThatStandInForAMissingValue) {
    const UiAudit audit = Audit(R"(
        {name: Unknown, rect: {size: [200, 80], pos: [0, 600]}, text: {text: "?", translate: false}},
        {name: Unknowns, rect: {size: [200, 80], pos: [0, 450]}, text: {text: "? / ?", translate: false}},
        {name: Over, rect: {size: [200, 80], pos: [0, 300]}, text: {text: "5/1", translate: false}},
        {name: Full, rect: {size: [200, 80], pos: [0, 150]}, text: {text: "3/3", translate: false}},
        {name: Question, rect: {size: [600, 80], pos: [0, 0]}, text: {text: "Ready ?", translate: false}},
        {name: Date, rect: {size: [400, 80], pos: [0, -150]}, text: {text: "12/05/2026", translate: false}},
        {name: Income, rect: {size: [400, 60], pos: [-300, -300]}, text: {text: "351.50K/500.00", translate: false}},
        {name: Grand, rect: {size: [400, 60], pos: [300, -300]}, text: {text: "1,250 / 1,000", translate: false}},
        {name: Scaled, rect: {size: [400, 60], pos: [-300, -400]}, text: {text: "1.2M/999.9K", translate: false}},
        {name: Lettered, rect: {size: [400, 60], pos: [300, -400]}, text: {text: "2.5ab/3.0aa", translate: false}},
        {name: Within, rect: {size: [400, 60], pos: [-300, -500]}, text: {text: "999K/1.0M", translate: false}},
        {name: Reached, rect: {size: [400, 60], pos: [300, -500]}, text: {text: "500.0/500.0", translate: false}})");
    EXPECT_THAT(audit.Placeholders, ElementsAre(At("Unknown"), At("Unknowns"), At("Over"), At("Income"), At("Grand"),
                                                At("Scaled"), At("Lettered")));
    EXPECT_THAT(audit.Placeholders[2].Why, HasSubstr("past its end"));
    EXPECT_THAT(audit.Describe(), Contains(HasSubstr("placeholder: /Screen/Over \"5/1\"")));
}

// What a card holds stays on it, and a mask in the card may cut only a backdrop that covers it; what lies outside any
// frame, such as a badge on a popup's corner, may hang over.
TEST_F(UiAuditTest, FindsWhatSticksOutOfItsCard) {
    const UiAudit audit = Audit(R"(
        {name: Card, frame: true, rect: [400, 300], image: {fill: "#ffffffff"}, children: [
            {name: Inside, rect: {size: [100, 60], pos: [0, 0]}, image: {fill: "#ff0000ff"}},
            {name: Badge, rect: {anchor: top-right, pivot: center, size: [120, 50], pos: [0, 0]}, image: {fill: "#ff0000ff"}},
            {name: Price, rect: {anchor: bottom, size: [600, 60], pos: [0, 20]}, text: {text: "A price far too wide for its card", translate: false, shrink: false}},
            {name: Hidden, rect: {size: [600, 60], pos: [0, 80]}, image: {fill: "#ff000000"}},
            {name: Shine, mask: true, rect: [300, 200], children: [
                {name: Rays, rect: 700, image: {fill: "#ffff0080"}},
                {name: Tag, rect: {anchor: top-right, pivot: center, size: [100, 40]}, image: {fill: "#ff0000ff"}}]}]},
        {name: Loose, rect: {size: [100, 100], pos: [0, 500]}, image: {fill: "#ffffffff"}, children: [
            {name: Corner, rect: {anchor: top-right, pivot: center, size: 60}, image: {fill: "#ff0000ff"}}]})");
    ASSERT_THAT(audit.SticksOut, UnorderedElementsAre(At("Card/Badge"), At("Card/Price"), At("Card/Shine/Tag")));
    EXPECT_THAT(audit.SticksOut[0].Why, HasSubstr("sticks out of /Screen/Card"));
    EXPECT_FALSE(audit.IsClean());
}

} // namespace
