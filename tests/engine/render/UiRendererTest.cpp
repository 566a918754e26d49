/*
 * Renders UI and looks at single pixels. A test spawns objects from YAML, Draw steps the world and
 * keeps the rendered picture in m_Frame, and At looks colours up there. At therefore shows the
 * last Draw, so a changed scene needs another one first.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/DrawnWorld.h"

namespace Engine {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb k_Red{255, 0, 0};
constexpr Rgb k_Green{0, 255, 0};
constexpr Rgb k_Blue{0, 0, 255};

class UiRendererTest : public Testing::DrawnWorld {
protected:
    void Draw() {
        Step();
        Renderer::Get().DrawFrame();
        m_Frame = Renderer::Get().ReadPixels();
    }

    // In screen units from the centre.
    Rgb At(int x, int y) const {
        // A pixel covers two units each way and rows run downward from the top, so At(0, 0) reads
        // column 270 of row 480.
        const std::size_t first = (static_cast<std::size_t>((960 - y) / 2) * m_Frame.Width + (540 + x) / 2) * 4;
        return {m_Frame.Pixels[first], m_Frame.Pixels[first + 1], m_Frame.Pixels[first + 2]};
    }

private:
    Picture m_Frame;
};

TEST_F(UiRendererTest, DrawsBoxesTextAndModelsAndCutsAHoleInAnOverlay) {
    AddFile("models/cube.yaml", "parts: [{box: 10, color: '#ff0000'}]");
    const auto canvas = Spawn(R"(
        name: Canvas
        canvas: {}
        children:
          - {name: Back, image: {fill: "#0000ff"}}
          - {name: Box, rect: 200, image: {fill: "#ff0000", radius: 80, outline: 20, outlineColor: "#00ff00"}}
          - {name: Text, rect: {size: 400, pos: [0, 400]}, text: {text: I, size: 300, color: "#00ff00"}}
          - {name: Icon, rect: {size: 200, pos: [0, -400]}, image: "model:cube"}
          - {name: Overlay, active: false, image: {fill: "#000000"}})");
    Draw();
    EXPECT_EQ(At(0, 0), k_Red);
    EXPECT_EQ(At(90, 0), k_Green);
    // The corner arc is centred on (20, 20) with radius 80, and this point is about 105 away from
    // there.
    EXPECT_EQ(At(94, 94), k_Blue);
    EXPECT_EQ(At(0, 400), k_Green);
    EXPECT_EQ(At(60, 400), k_Blue);
    EXPECT_GT(At(0, -400)[0], 100);

    const Ref<Image> overlay = canvas->Find("Overlay")->GetComponent<Image>();
    overlay->Object().SetActive(true);
    // Measured from the bottom left of 1080 by 1920 units, so the hole's middle is (200, 200) from
    // the centre; it reaches 60 sideways and 30 up.
    overlay->SetVector("_HoleCenter", {740, 1160, 0, 0});
    overlay->SetVector("_HoleSize", {120, 60, 0, 0});
    Draw();
    EXPECT_EQ(At(255, 225), k_Blue);
    EXPECT_EQ(At(265, 200), Rgb());
    EXPECT_EQ(At(200, 235), Rgb());
    EXPECT_EQ(At(-530, -950), Rgb());
}

TEST_F(UiRendererTest, WorldCanvasesAreInPerspectiveNearOverFarAndUnderTheScreen) {
    LoadScene(R"(
        objects:
          - {name: Camera, components: {Camera: {}}}
          - {name: Screen, canvas: {}, children: [{name: Dot, rect: 20, image: {fill: "#0000ff"}}]}
          - {name: Near, at: [0, 0, 200], canvas: {space: World}, rect: 10, image: {fill: "#00ff00"}}
          - {name: Far, at: [0, 0, 400], canvas: {space: World}, rect: 80, image: {fill: "#ff0000"}}
          - {name: Behind, at: [0, 0, -50], canvas: {space: World}, rect: 80, image: {}})");
    // Far is 80 wide at 400 and Near 10 wide at 200, so Far looks four times as wide.
    Draw();
    EXPECT_EQ(At(0, 0), k_Blue);
    EXPECT_EQ(At(30, 0), k_Green);
    EXPECT_EQ(At(140, 0), k_Red);
}

} // namespace
} // namespace Engine
