#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "platform/Device.h"

namespace Platform {

// Lets content name a preset.
constexpr std::string_view EnumDeclaration(HapticPreset) {
    return "Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, "
           "None";
}

} // namespace Platform

namespace Tovak {

using Platform::HapticPreset;

// Lets the device tremble, if the player allows it. A request within a fifth of a second of the last one is dropped.
class HapticManager : public Component, public ITovakManager {
public:
    void Init() override { m_IsCooledDown = true; }

    void PlayHaptic(HapticPreset type);

private:
    Routine ClearCoolDownFlag(float seconds);

    bool m_IsCooledDown = true;
};

} // namespace Tovak
