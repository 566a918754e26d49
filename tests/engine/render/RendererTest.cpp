#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Ground.h"
#include "engine/render/MeshRenderer.h"
#include "support/DrawnWorld.h"

#include <fmt/format.h>

#include <set>

namespace Engine {
namespace {

using ::testing::HasSubstr;

// White ground seen from straight above, with the sun at 45 degrees from -X.
class RendererTest : public Testing::DrawnWorld {
protected:
    RendererTest() {
        AddFile("models/cube.yaml", "{contact: 0, parts: [{box: 20, color: '#ff0000'}]}");
        Spawn(R"({at: [0, 500, 0], rotation: [90, 0, 0],
                  components: {Camera: {}, Environment: {sunHeight: 45, sunTurn: 270, sunlight: "#fff", shade: "#888"}}})");
        Spawn("components: {Ground: {size: 400, color: white, light: white, dark: white}}");
    }

    static DrawStats Draw() {
        Renderer::Get().DrawFrame();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return Renderer::Get().Stats();
    }

    // What a frame drawn now shows at a point of the world.
    static std::string SeenAt(const Vec3& point) {
        Draw();
        const Picture picture = Renderer::Get().ReadPixels();
        const glm::ivec2 pixel = Screen::Get().ToPixel(Camera::Main()->WorldToScreen(point));
        const std::uint8_t* rgb = &picture.Pixels.at(static_cast<std::size_t>(pixel.y * picture.Width + pixel.x) * 4);
        if (rgb[0] > 240)
            return rgb[1] > 240 ? "ground" : rgb[1] < 20 ? "cube" : "pink";
        return rgb[0] == rgb[2] ? "shadow" : "other";
    }

    // How bright a frame drawn now is round a point of the world: the mean of a few pixels' channels, from 0 to 1.
    static float BrightnessAt(const Vec3& point) {
        Draw();
        return BrightnessIn(Renderer::Get().ReadPixels(), point);
    }

    static float BrightnessIn(const Picture& picture, const Vec3& point) {
        const glm::ivec2 middle = Screen::Get().ToPixel(Camera::Main()->WorldToScreen(point));
        float sum = 0;
        for (int y = middle.y - 2; y <= middle.y + 2; ++y)
            for (int x = middle.x - 2; x <= middle.x + 2; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    sum += picture.Pixels.at((static_cast<std::size_t>(y) * picture.Width + x) * 4 + channel);
        return sum / (25 * 3 * 255);
    }
};

TEST_F(RendererTest, StaticThingAndItsShadowFollowEveryChange) {
    const auto cube = Spawn("{at: [0, 0, 50], model: {model: cube, static: true}}");
    const auto seen = [](float z) { return SeenAt({0, 20, z}) + " " + SeenAt({20, 0, z}); };
    EXPECT_EQ(seen(50), "cube shadow");
    EXPECT_EQ(SeenAt({-20, 0, 50}), "ground");

    cube->SetPosition({0, 0, -50});
    EXPECT_EQ(seen(50), "ground ground");
    EXPECT_EQ(seen(-50), "cube shadow");
    EXPECT_GT(Draw().ShadowTriangles, 0);
    Run(1);
    EXPECT_EQ(seen(-50), "cube shadow");
    EXPECT_EQ(Draw().ShadowTriangles, 0) << "at rest again, its shadow is kept";

    cube->SetActive(false);
    EXPECT_EQ(seen(-50), "ground ground");
    cube->SetActive(true);
    EXPECT_EQ(seen(-50), "cube shadow");
    cube->GetComponent<MeshRenderer>()->SetAlpha(0.5f);
    EXPECT_EQ(seen(-50), "pink ground");
    cube->DestroyNow();
    EXPECT_EQ(seen(-50), "ground ground");
}

// The sun sees a moving thing only if its shadow could fall into the view. Here the shadows fall toward +X.
TEST_F(RendererTest, MovingThingCastsOnlyWhereItsShadowCanBeSeen) {
    const auto groundAtEdge = [](float across) {
        const Ray ray = Camera::Main()->ScreenToRay(Screen::Get().Size() * Vec2(across, 0.5f));
        return ray.PointAt(ray.Origin.y / -ray.Direction.y).x;
    };
    // The list form of minmax returns values; the two-argument form would return references to the temporaries.
    const auto [west, east] = std::minmax({groundAtEdge(0), groundAtEdge(1)});
    const int bare = Draw().ShadowTriangles;

    // Just off the west edge, its shadow reaches 10 into the view.
    const auto cube = Spawn(fmt::format("{{at: [{}, 0, 0], model: cube}}", west - 20));
    EXPECT_EQ(SeenAt({west + 5, 0, 0}), "shadow");
    EXPECT_EQ(Draw().ShadowTriangles, bare + 12);

    // Just off the east edge, its shadow falls further out.
    cube->SetPosition({east + 15, 0, 0});
    EXPECT_EQ(Draw().ShadowTriangles, bare);
    cube->SetPosition({east - 5, 0, 0});
    EXPECT_EQ(Draw().ShadowTriangles, bare + 12) << "partly in view";
}

TEST_F(RendererTest, RepeatsShareACallAndWhatIsOutOfViewCostsNothing) {
    const DrawStats bare = Draw();
    for (int i = 0; i < 20; ++i) {
        Spawn(fmt::format("{{at: [0, 0, {}], model: {{model: cube, shadow: false}}}}", i));
        Spawn(fmt::format("{{at: [150, 0, {}], model: {{model: cube, shadow: false, static: {}}}}}", i, i % 2 == 0));
    }
    EXPECT_EQ(Draw().DrawCalls, bare.DrawCalls + 1);
    EXPECT_EQ(Draw().Triangles, bare.Triangles + 20 * 12);
}

// A long painted mesh costs only the stretches of it that are in view, and those still cover each other in order.
TEST_F(RendererTest, OnlyWhatIsInViewOfALargeMeshIsDrawnAndInItsOrder) {
    const DrawStats bare = Draw();
    std::string patches;
    for (int x = -4000; x <= 4000; x += 40)
        patches += fmt::format("{{circle: 30, at: [{}, 0], color: '#0000ff'}}, ", x);
    // The red one is made last, over a blue one in the middle of the view.
    const auto ground =
        Spawn("components: {Ground: {patches: [" + patches + "{circle: 10, at: [0, 0], color: '#ff0000'}]}}");
    EXPECT_EQ(SeenAt({0, 0, 0}), "cube");
    EXPECT_EQ(SeenAt({20, 0, 0}), "other");

    const int patchTriangles = ground->GetComponent<Ground>()->Items().back().Mesh->TriangleCount();
    const int drawn = Draw().Triangles - bare.Triangles;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, patchTriangles / 4);
}

TEST_F(RendererTest, ScatterKeepsClearOfAreasWaterAndHiddenBuildings) {
    const auto town = Spawn(R"(
        components: {Water: {shapes: [{path: [[-200, 60], [200, 60]], width: 30}]}}
        children:
          - {at: [50, 0, -50], active: false, model: cube}
          - name: Wood
            components:
              Scatter: {models: [cube], area: {rect: 200}, keepOut: [{circle: 30}], avoid: [..], spacing: 8})");
    const auto items = Instantiate(town)->Find("Wood")->GetComponent<Drawable>()->Items();
    EXPECT_GT(items.size(), 250u);
    for (const DrawItem& item : items) {
        const Vec3 place = item.Instance.Matrix[3];
        EXPECT_LE(std::max(std::abs(place.x), std::abs(place.z)), 100);
        EXPECT_GT(glm::length(place), 35);
        EXPECT_GT(std::abs(place.z - 60), 20);
        EXPECT_GT(glm::distance(place, Vec3(50, 0, -50)), 13);
    }
}

TEST_F(RendererTest, ScatterInRowsPlantsAGridAlongItsObjectAndStillKeepsClear) {
    const auto orchard = Spawn(R"(
        at: [300, 0, 0]
        rotation: 90
        components:
          Scatter: {models: [cube], area: {rect: [200, 100]}, keepOut: [{circle: 20}], spacing: 10, rows: 25, cover: 1})");
    std::set<std::pair<int, int>> places;
    for (const DrawItem& item : Instantiate(orchard)->GetComponent<Drawable>()->Items()) {
        if (item.Style.Pass != DrawPass::Opaque)
            continue;
        // Turned a quarter, the orchard's rows run along the world's Z, and are 25 apart along X.
        const Vec3 place = Vec3(item.Instance.Matrix[3]) - Vec3(300, 0, 0);
        const Vec2 cell(place.z / 10 - 0.5f, place.x / -25 - 0.5f);
        EXPECT_NEAR(cell.x, std::round(cell.x), 1e-3) << place.z;
        EXPECT_NEAR(cell.y, std::round(cell.y), 1e-3) << place.x;
        EXPECT_GT(glm::length(place), 20);
        places.emplace(RoundToInt(cell.x), RoundToInt(cell.y));
    }
    // Four rows of twenty, less the clearing in the middle.
    EXPECT_LT(places.size(), 80u);
    EXPECT_GT(places.size(), 70u);
}

TEST_F(RendererTest, ScatterTurnsItsModelsOnlyByTheTurnsItIsGiven) {
    const auto turnsOf = [&](const std::string& turns) {
        const auto wood = Spawn("components: {Scatter: {models: [cube], area: {rect: 200}, spacing: 10" + turns + "}}");
        std::set<int> seen;
        for (const DrawItem& item : wood->GetComponent<Drawable>()->Items()) {
            const Vec3 across = item.Instance.Matrix[0];
            seen.insert(RoundToInt(glm::degrees(std::atan2(-across.z, across.x)) + 360) % 360);
        }
        return seen;
    };
    EXPECT_EQ(turnsOf(", turns: [0, 90, 270]"), (std::set<int>{0, 90, 270}));
    EXPECT_GT(turnsOf("").size(), 50u);
}

// Water mirrors the sky: a cube standing in it casts a shadow that is much fainter than its shadow on land.
TEST_F(RendererTest, ShadowOnWaterIsFainterThanOnLand) {
    Spawn("components: {Water: {shapes: [{circle: 50, at: [0, -60]}], shallowWidth: 4, color: '#3070e0'}}");
    const Vec3 onLand(20, 0, 50), onWater(20, 0, -60);
    const float land = BrightnessAt(onLand), water = BrightnessAt(onWater);
    for (const Vec3& shadow : {onLand, onWater})
        Spawn(fmt::format("{{at: [0, 0, {}], model: {{model: cube, static: true}}}}", shadow.z));
    EXPECT_LT(BrightnessAt(onLand) / land, 0.6f);
    EXPECT_GT(BrightnessAt(onWater) / water, 0.75f);
}

// A wide stretch of water is not one flat colour: it is paler and deeper by turns, in patches far larger than a ripple.
TEST_F(RendererTest, OpenWaterVariesInBroadPatches) {
    Spawn("components: {Water: {shapes: [{circle: 200}], color: '#3070e0'}}");
    Draw();
    const Picture picture = Renderer::Get().ReadPixels();
    // Each square of 60 units is measured all over, so that ripples and glints even out.
    const auto meanOfSquare = [&](float middleX, float middleZ) {
        float sum = 0;
        for (int x = -30; x <= 30; x += 5)
            for (int z = -30; z <= 30; z += 5)
                sum += BrightnessIn(picture, {middleX + x, 0, middleZ + z});
        return sum / (13 * 13);
    };
    std::vector<float> squares;
    for (const float x : {-100, 0, 100})
        for (const float z : {-100, 0, 100})
            squares.push_back(meanOfSquare(x, z));
    const auto [darkest, palest] = std::ranges::minmax(squares);
    EXPECT_GT(palest - darkest, 0.04f);
}

TEST_F(RendererTest, ScreenRaysAndPointsAgree) {
    const Camera& camera = *Camera::Main();
    camera.Object().SetRotation(Euler({50, 30, 0}));
    const Vec2 point(200, 1500);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(camera.ScreenToRay(point).PointAt(600))), point), 0.1f);
    EXPECT_LT(camera.WorldToScreen({0, 900, 0}).z, 0);
}

TEST_F(RendererTest, RefusedShaderIsOneLine) {
    EXPECT_THAT([] { Gl::Program("odd", "not a shader\nat all", ""); },
                ::testing::ThrowsMessage<Gl::Error>(AllOf(HasSubstr("odd shader"), Not(HasSubstr("\n")))));
}

using RendererWithoutDriverTest = Testing::TestWorld;

TEST_F(RendererWithoutDriverTest, SaysSo) {
    EXPECT_THAT([] { Renderer::Get().DrawFrame(); }, ::testing::ThrowsMessage<Gl::Error>(HasSubstr("no OpenGL ES")));
}

} // namespace
} // namespace Engine
