/*
 * Keeps a list of the enabled environments, of which the last supplies the current atmosphere, and
 * derives the sun's direction and strength from its fields.
 */
#include "engine/render/Environment.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/render/ColorPalette.h"

namespace Engine {

REGISTER_CLASS(Environment);

namespace {

struct RunningEnvironments : System {
    std::vector<Ref<Environment>> All;
    Atmosphere Default;
};

} // namespace

Vec3 Atmosphere::TowardSun() const {
    return Euler({-SunHeight, SunTurn, 0}) * Axis::Forward;
}

Vec3 Atmosphere::DirectLight() const {
    // Level ground catches the sun by the sine of its height, so dividing by that gives the light
    // on a facing surface. At 30 degrees a difference of 0.4 becomes 0.8; the floor of 0.5 stops
    // lower suns from raising it further.
    return (ToRgb(Sunlight) - ToRgb(Shade)) / std::max(TowardSun().y, 0.5f);
}

const Atmosphere& Environment::Current() {
    const auto& running = GetSystem<RunningEnvironments>();
    return running.All.empty() ? running.Default : *running.All.back();
}

void Environment::Describe(Fields& fields) {
    fields("palette", Palette);
    fields("sunHeight", SunHeight);
    fields("sunTurn", SunTurn);
    fields("sunlight", Sunlight);
    fields("shade", Shade);
    fields("bounce", Bounce);
    fields("shadowSoftness", ShadowSoftness);
    fields("haze", Haze);
    fields("hazeRange", HazeRange);
    fields.Check(SunHeight >= 10 && SunHeight <= 85, "sunHeight", "an angle from 10 to 85");
    fields.Check(HazeRange.x < HazeRange.y, "hazeRange", "a nearer and a further distance");
}

void Environment::OnEnable() {
    GetSystem<RunningEnvironments>().All.emplace_back(this);
}

void Environment::OnDisable() {
    // It is removed wherever it stands, so environments may be disabled in any order.
    std::erase(GetSystem<RunningEnvironments>().All, Ref(this));
}

} // namespace Engine
