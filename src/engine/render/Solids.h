#pragma once

#include "engine/render/Mesh.h"

// The white shapes that models are composed of. Each stands on the origin, unless it is said to be centred.
// `taper` is the size of the top against the base, along X and Z.
namespace Engine::Solids {

Mesh Box(const Vec3& size, float bevel = 0, Vec2 taper = Vec2(1));
Mesh Cylinder(float radius, float height, float bevel, float taper, int segments, Shading shading);

// An outline of [radius, height] points, from the bottom up, turned about Y.
Mesh Lathe(std::span<const Vec2> outline, int segments, Shading shading);

// Centred. A blob is a sphere whose points stray in and out by up to the fraction `roughness`.
Mesh Sphere(const Vec3& radii, int segments, Shading shading);
Mesh Blob(const Vec3& radii, int segments, float roughness, int seed, Shading shading);
Mesh Torus(float radius, float tubeRadius, int segments, Shading shading);

// Outlines may run either way round: a plan of [x, z] raised along Y, and a side view of [z, y] widened along X.
Mesh Extrusion(std::span<const Vec2> plan, float height, Vec2 taper, Shading shading);
Mesh Profile(std::span<const Vec2> side, float width, Shading shading);

// Ridges run along X.
Mesh Hip(const Vec3& size, float ridge);
Mesh Roof(const Vec3& size, float thickness);
Mesh Wedge(const Vec3& size);

// One face that looks along +Z.
Mesh Panel(Vec2 size);

Mesh Beam(const Vec3& from, const Vec3& to, float thickness, float taper, int segments, Shading shading);

} // namespace Engine::Solids
