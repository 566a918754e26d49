/*
 * Loads models from short YAML texts and checks their solids, colours, error messages and icon.
 * Load writes the text to a model file and fetches it through Content, so the tests take the same
 * road as real models. Shapes are judged by volume and centre, colours by the first and last
 * vertex of a mesh, and the icon by a few of its pixels.
 */
#include "engine/render/Model.h"

#include "engine/content/Content.h"
#include "engine/render/ModelIcon.h"
#include "engine/render/ModelRenderer.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Negative for a solid that is inside out.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[i + k]]; };
        const Vec3 area = AreaVector(std::array{corner(0).Position, corner(1).Position, corner(2).Position});
        EXPECT_GT(glm::dot(area, corner(0).Normal), 0);
        // Adds up the pyramids from the origin to each triangle, a third of base times height. A
        // cube of side 2 about the origin gives 6 * 4 * 1 / 3 = 8. For a closed mesh the sum does
        // not depend on where it stands.
        volume += glm::dot(area, corner(0).Position) / 3;
    }
    return volume;
}

class ModelTest : public Testing::TestWorld {
protected:
    const Model& Load(std::string yaml) {
        // A new name for each call, so that one test can load many models without meeting an
        // earlier one.
        const std::string name = fmt::format("test{}", ++m_Count);
        AddFile("models/" + name + ".yaml", std::move(yaml));
        return *Content::Get().Load<Model>(name);
    }

private:
    int m_Count = 0;
};

TEST_F(ModelTest, SolidsFaceOutwardAndLieWhereTheyAreTold) {
    struct Case {
        const char* Part;
        float Volume;
        Vec3 Center;
    };
    // Volumes come from plain geometry: the mirrored box repeated three times makes 6 * 8 = 48,
    // and the beam is 5 long and 2 by 2 thick, so 20. Uncentred boxes stand on the ground, which
    // puts the centre at half their height.
    const Case cases[] = {
        {"box: [2, 4, 6]", 48, {0, 2, 0}},
        {"box: [10, 10, 10], bevel: 0.5, centered: true", 986, {}},
        {"box: 2, at: [5, 0, 0], mirror: x, repeat: {count: 3, step: [0, 0, 4]}", 48, {0, 1, 4}},
        {"cylinder: [1, 10], segments: 64, axis: x, at: [0, 3, 0]", 31.4f, {0, 3, 0}},
        {"cone: [3, 2], segments: 64", 18.8f, {0, 1, 0}},
        {"sphere: [1, 2, 3], segments: 64", 25.1f, {}},
        {"torus: [4, 1], segments: 64", 65.2f, {}},
        {"gable: [4, 3, 2]", 12, {0, 1.5f, 0}},
        {"hip: [3, 4, 3]", 12, {0, 2, 0}},
        {"roof: [5, 4, 6], thickness: 1", 30, {0, 2, 0}},
        {"wedge: [2, 2, 2]", 4, {0, 1, 0}},
        {"extrude: [[0, 0], [4, 0], [4, 1], [1, 1], [1, 4], [0, 4]], height: 2", 14, {2, 1, 2}},
        {"profile: [[0, 0], [0, 2], [6, 0]], width: 3", 18, {0, 1, 3}},
        {"beam: [[0, 0, 0], [0, 3, 4]], thickness: 2", 20, {0, 1.5f, 2}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.Part);
        const SharedMesh mesh = Load(fmt::format("parts: [{{{}}}]", shape.Part)).GetMesh();
        // One percent covers the flat sides of round shapes: a circle of 64 segments loses about
        // 0.16 percent of its area.
        EXPECT_NEAR(VolumeOf(*mesh), shape.Volume, shape.Volume * 0.01f);
        // This is the middle of the extent, not of the mass, as the L-shaped extrusion shows with
        // (2, 1, 2).
        EXPECT_LT(glm::distance(mesh->Measure().Center(), shape.Center), 0.01f);
    }
}

TEST_F(ModelTest, NamedColoursComeFromRendererThenUserThenPalette) {
    AddFile("palettes/test.yaml", "colors: {roof: '#0000ff', wall: '#00ff00'}");
    // The name lid leads to roof and on to the palette's blue, and the factor halves it to (0, 0,
    // 0.5). The second use in the outer model points lid at wall and gets half green.
    AddFile("models/inner.yaml", "{colors: {lid: roof}, parts: [{box: 1, color: lid*0.5}]}");
    AddFile("models/outer.yaml", "{groundShade: 0, parts: [{model: inner}, {model: inner, colors: {lid: wall}}]}");
    Spawn("components: {Environment: {palette: test}}");
    const auto plain = Spawn("model: outer")->GetComponent<ModelRenderer>();
    const auto other = Spawn("model: outer")->GetComponent<ModelRenderer>();

    EXPECT_EQ(plain->GetMesh()->Vertices.front().Color, (Color{0, 0, 0.5f}));
    EXPECT_EQ(plain->GetMesh()->Vertices.back().Color, (Color{0, 0.5f, 0}));
    other->SetTint({1, 0, 0});
    // A tint leaves the mesh shared, while recolouring below gives this renderer different vertex
    // colours, which its copy takes along and the plain renderer must not see.
    EXPECT_EQ(other->GetMesh(), plain->GetMesh());
    other->Recolor("lid", {1, 0, 0});
    EXPECT_EQ(Instantiate(other)->GetMesh()->Vertices.front().Color, (Color{0.5f, 0, 0}));
    EXPECT_EQ(plain->GetMesh()->Vertices.front().Color, (Color{0, 0, 0.5f}));
}

TEST_F(ModelTest, MistakesAreFoundAtLoadWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {{"box: 1, color: rouge", "rouge"},
                                                         {"box: 1, color: red*dark", "a number"},
                                                         {"box: 1, sphere: 1", "one shape"},
                                                         {"cone: 1, segments: 2", "3 to 64"},
                                                         {"extrude: [[0, 0]]", "more points"}};
    // The faulty part stands on the second line of the file, and the message has to name that
    // line.
    for (const auto& [part, message] : cases)
        EXPECT_THAT([&] { Load(fmt::format("parts:\n  - {{{}}}", part)); },
                    ::testing::ThrowsMessage<DataError>(AllOf(HasSubstr(".yaml:2"), HasSubstr(message))));
    // A model that contains itself must end in an error, not in endless loading.
    AddFile("models/loop.yaml", "parts: [{model: loop}]");
    EXPECT_THROW(Content::Get().Load<Model>("loop"), DataError);
}

TEST_F(ModelTest, IconShowsTheFrontUprightOnNothing) {
    // The green panel stands just before the box's front at z = 2, so seeing green rather than
    // blue proves the view comes from +z. The red sphere on top tells up from down.
    const Picture icon = DrawModelIcon(Load(R"(parts:
        - {box: 4, color: "#0000ff"}
        - {panel: 4, at: [0, 0, 2.1], color: "#00ff00"}
        - {sphere: 2, at: [0, 6, 0], color: "#ff0000"})"),
                                       32);
    // Four channels per pixel, rows from the top, alpha last: pixel (16, 6) begins at (6 * 32 +
    // 16) * 4 = 832.
    const auto channel = [&](std::size_t x, std::size_t y, std::size_t i) {
        return icon.Pixels.at((y * 32 + x) * 4 + i);
    };
    EXPECT_EQ(channel(0, 0, 3), 0);
    EXPECT_GT(channel(16, 6, 0), 150);
    EXPECT_GT(channel(19, 24, 1), 150);
}

} // namespace
} // namespace Engine
