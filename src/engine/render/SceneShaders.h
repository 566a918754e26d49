/*
 * Holds the GLSL bodies of the scene's two shader stages, which SceneRenderer compiles once for
 * each variant with a define in front. WATER adds the ground position and the waves, NO_SHADOW
 * leaves out the shadow lookup, and SOLID takes neither branch. The outputs of the vertex stage
 * must match the inputs of the fragment stage in each variant.
 */
#pragma once

#include <string_view>

// Software GL pays dearly for every instruction on a pixel, so all light is worked out at the vertices, once for sun
// and once for shadow, and a pixel only chooses between the two.
namespace Engine::SceneShaders {

// Position times a_Rows takes a dot product with each row, so a_Position.w must be 1 for the
// translation to count. Normals use the cofactors of the matrix, which stay right under uneven
// scale and need no inverse; a mirroring matrix has a negative determinant and would turn them
// inward, hence the sign. Haze is mixed into the shaded colour and takes the same share from the
// sun, so their sum is hazed correctly: for a range of 100 to 500, a distance of 300 gives half of
// u_Haze.a.
inline constexpr std::string_view k_Vertex = R"(
layout(location = 0) in vec4 a_Position;
layout(location = 1) in vec4 a_Normal;   // w: glow
layout(location = 2) in vec4 a_Color;
layout(location = 3) in mat3x4 a_Rows;
layout(location = 6) in vec4 a_Tint;
layout(location = 7) in vec4 a_Emission; // w: unlit
layout(location = 8) in vec3 a_Rim;

uniform mat4 u_ViewProjection;
uniform mat4 u_WorldToShadow;
uniform float u_ShadowLift;
uniform vec3 u_Eye;
uniform vec3 u_TowardSun;
uniform vec3 u_Direct;
uniform vec3 u_Shade;
uniform vec3 u_Bounce;
uniform vec4 u_Haze;
uniform vec2 u_HazeRange;

out vec4 v_Shaded;
out vec3 v_Sun;
out vec3 v_ShadowPoint;
#ifdef WATER
out vec2 v_Ground;
#endif

void main() {
    vec3 world = a_Position * a_Rows;
    vec3 x = a_Rows[0].xyz, y = a_Rows[1].xyz, z = a_Rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = normalize(a_Normal.xyz * cofactors) * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vec3 toEye = u_Eye - world;
    float range = length(toEye);

    vec4 paint = a_Color * a_Tint;
    float glow = max(a_Normal.w, a_Emission.w);
    float facing = dot(normal, u_TowardSun);
    // Sides turned toward the sun catch more of the bright ground, which keeps shapes readable in shadow.
    vec3 ambient = mix(u_Bounce * (1.0 + 0.12 * facing), u_Shade, 0.5 + 0.5 * normal.y);
    float rim = 1.0 - 0.8 * abs(dot(normal, toEye)) / range;
    vec3 shaded = paint.rgb * mix(ambient, vec3(1.0), glow) + a_Emission.rgb + a_Rim * rim;
    vec3 sun = paint.rgb * u_Direct * max(facing, 0.0) * (1.0 - glow);

    float haze = u_Haze.a * clamp((range - u_HazeRange.x) / (u_HazeRange.y - u_HazeRange.x), 0.0, 1.0);
    v_Shaded = vec4(mix(shaded, u_Haze.rgb, haze), paint.a);
    v_Sun = sun * (1.0 - haze);
    v_ShadowPoint = (u_WorldToShadow * vec4(world + normal * u_ShadowLift, 1.0)).xyz;
#ifdef WATER
    v_Ground = world.xz;
#endif
    gl_Position = u_ViewProjection * vec4(world, 1.0);
})";

// Sunlight averages two comparisons on opposite sides of the point, which softens the edge at the
// cost of two lookups. Wave scales the angle by 1 / (2 pi) and bends a parabola through each turn;
// a quarter turn gives -1, so it is a sine half a turn out of step. On water full shadow still
// leaves a sunlight of 0.6, and the glints are dimmed by it as well.
inline constexpr std::string_view k_Fragment = R"(
in vec4 v_Shaded;
in vec3 v_Sun;
in vec3 v_ShadowPoint;
out vec4 o_Color;

uniform sampler2DShadow u_ShadowMap;
uniform float u_ShadowBlur;

float Sunlight() {
    vec3 a = vec3(0.9, 0.4, 0.0) * u_ShadowBlur;
    return 0.5 * (texture(u_ShadowMap, v_ShadowPoint + a) + texture(u_ShadowMap, v_ShadowPoint - a));
}

#ifdef WATER
in vec2 v_Ground;
uniform float u_Time; // wraps at a multiple of 20 pi, which every rate below must suit

// A cheap sine.
vec2 Wave(vec2 angle) {
    vec2 t = fract(angle * 0.15915494) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

vec3 Ripples(float sunlight) {
    vec2 p = v_Ground;
    vec2 bend = Wave(vec2(p.y * 0.11 + p.x * 0.03, p.x * 0.083 - p.y * 0.02) + u_Time * vec2(0.5, -0.3));
    vec2 crest = Wave(vec2(p.x * 0.2, p.y * 0.6) + bend * vec2(2.2, 1.9) + u_Time * vec2(0.4, 0.9));
    float calm = 0.5 + 0.5 * bend.x * bend.y;
    float glint = smoothstep(0.93, 0.97, crest.x * crest.y * (0.88 + 0.2 * calm));
    return vec3(0.02, 0.028, 0.018) * (crest.y * calm + bend.x * 0.7) + vec3(0.5, 0.3, 0.15) * glint * sunlight;
}

// Broad, slowly drifting patches of deeper and paler water, a few hundred units across, so that a lake or the sea is
// never one flat colour.
vec3 Swell() {
    vec2 p = v_Ground;
    vec2 swell = Wave(vec2(p.x * 0.019 + p.y * 0.007, p.y * 0.023 - p.x * 0.008) + u_Time * vec2(0.1, -0.1));
    return vec3(0.035, 0.05, 0.05) * (swell.x + swell.y);
}
#endif

void main() {
#ifdef NO_SHADOW
    float sunlight = 1.0;
#else
    float sunlight = Sunlight();
#endif
#ifdef WATER
    // Open water mirrors the bright sky, so what stands over it casts only a faint shadow, never a dark hole.
    sunlight = mix(1.0, sunlight, 0.4);
#endif
    o_Color = vec4(v_Shaded.rgb + v_Sun * sunlight, v_Shaded.a);
#ifdef WATER
    o_Color.rgb += Swell() + Ripples(sunlight);
#endif
})";

} // namespace Engine::SceneShaders
