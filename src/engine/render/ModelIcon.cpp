#include "engine/render/ModelIcon.h"

#include "engine/render/Model.h"

namespace Engine {

namespace {

constexpr int k_SamplesAcross = 3;
constexpr float k_Margin = 0.04f;

// A studio light from the upper left, in the picture's own space, so that every icon is lit alike.
Vec3 Lit(const Vertex& vertex) {
    const Vec3 shade(0.70f, 0.71f, 0.80f);
    const Vec3 sun(0.42f, 0.39f, 0.26f);
    const float facing = Clamp01(glm::dot(vertex.Normal, glm::normalize(Vec3(-0.45f, 0.7f, -0.6f))));
    const Vec3 light = Lerp(shade + sun * facing, Vec3(1), vertex.Glow);
    return glm::min(ToRgb(vertex.Color) * light, 1.0f);
}

// Fills triangles whose X and Y are in samples, keeping the nearest colour of each sample.
class Raster {
public:
    explicit Raster(int size) : m_Size(size), m_Samples(static_cast<std::size_t>(size * size)) {}

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        const float area = Side(a, b, c.Position);
        if (area <= 0)
            return;
        const glm::mat3 colors(Lit(a), Lit(b), Lit(c));
        const Vec3 depths(a.Position.z, b.Position.z, c.Position.z);
        const Vec3 low = glm::min(a.Position, glm::min(b.Position, c.Position));
        const Vec3 high = glm::max(a.Position, glm::max(b.Position, c.Position));
        for (int y = std::max(0, CeilToInt(low.y)); y <= std::min(m_Size - 1, FloorToInt(high.y)); ++y) {
            for (int x = std::max(0, CeilToInt(low.x)); x <= std::min(m_Size - 1, FloorToInt(high.x)); ++x) {
                const Vec2 point(x, y);
                const Vec3 weights = Vec3(Side(b, c, point), Side(c, a, point), Side(a, b, point)) / area;
                const float depth = glm::dot(weights, depths);
                Sample& sample = At(x, y);
                if (std::min({weights.x, weights.y, weights.z}) >= -1e-5f && depth < sample.Depth)
                    sample = {colors * weights, depth};
            }
        }
    }

    // The mean colour of a pixel's covered samples, with their share as its alpha.
    Vec4 Average(int column, int row) {
        Vec4 sum;
        for (int i = 0; i < k_SamplesAcross * k_SamplesAcross; ++i) {
            const Sample& sample =
                At(column * k_SamplesAcross + i % k_SamplesAcross, row * k_SamplesAcross + i / k_SamplesAcross);
            if (sample.Depth < Sample().Depth)
                sum += Vec4(sample.Rgb, 1);
        }
        return {Vec3(sum) / std::max(sum.w, 1.0f), sum.w / (k_SamplesAcross * k_SamplesAcross)};
    }

private:
    struct Sample {
        Vec3 Rgb;
        float Depth = std::numeric_limits<float>::max();
    };

    // Positive to the right of the edge, where the inside of a front face lies.
    static float Side(const Vertex& from, const Vertex& to, Vec2 point) {
        const Vec2 edge(to.Position - from.Position);
        const Vec2 offset = point - Vec2(from.Position);
        return edge.y * offset.x - edge.x * offset.y;
    }

    Sample& At(int x, int y) {
        return m_Samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Size) + static_cast<std::size_t>(x)];
    }

    int m_Size;
    std::vector<Sample> m_Samples;
};

// The model as its icon sees it, fitted into a square of that many samples.
Mesh Posed(const Model& model, float size) {
    const Quat viewer = Euler({model.IconView().y, 180 + model.IconView().x, 0});
    MeshBuilder builder;
    builder.Append(*model.GetMesh(), glm::mat4_cast(glm::conjugate(viewer)));
    Mesh mesh = builder.Take();

    const Bounds bounds = mesh.Measure();
    const float scale = size * (1 - 2 * k_Margin) / std::max({bounds.Size().x, bounds.Size().y, 1e-3f});
    for (Vertex& vertex : mesh.Vertices)
        vertex.Position = (vertex.Position - bounds.Center()) * scale + (size - 1) / 2;
    return mesh;
}

} // namespace

Picture DrawModelIcon(const Model& model, int size) {
    const Mesh mesh = Posed(model, static_cast<float>(size * k_SamplesAcross));
    Raster raster(size * k_SamplesAcross);
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        raster.Fill(mesh.Vertices[mesh.Indices[i]], mesh.Vertices[mesh.Indices[i + 1]],
                    mesh.Vertices[mesh.Indices[i + 2]]);

    Picture picture{size, size};
    for (int row = size - 1; row >= 0; --row) {
        for (int column = 0; column < size; ++column) {
            const Vec4 color = raster.Average(column, row);
            for (int channel = 0; channel < 4; ++channel)
                picture.Pixels.push_back(ToInt<std::uint8_t>(color[channel] * 255 + 0.5f));
        }
    }
    return picture;
}

} // namespace Engine
