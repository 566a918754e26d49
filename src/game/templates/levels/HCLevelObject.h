#pragma once

#include "game/templates/levels/HCLevelConfig.h"

namespace Tovak {

class IStationZone;

// A piece of a generated level, which places its own decorations once it stands in the level.
class ILevelObject : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Tovak::GameConfig> GameConfig() const { return m_GameConfig; }
    void LoadConfiguration() {}

    virtual void Build(const Tovak::GameConfig& gameConfig, const HCLevelConfig::Configuration& configuration);

protected:
    Ref<Tovak::GameConfig> m_GameConfig;
};

// A piece with decorations for both layouts: free ones at offsets from the piece, and others at places along the
// piece's own spline.
class HCLevelObject : public ILevelObject {
public:
    struct ObjectConfiguration {
        std::string ObjectKey;
        Vec3 PositionOffset;
        Quat RotationOffset;

        void Describe(Fields& fields);
    };
    struct OnPathObjects {
        std::string ObjectKey;
        double PositionOnSpline = 0;
        Vec3 PositionOffset;
        Quat RotationOffset;

        void Describe(Fields& fields);
    };

    // The station zone on the same object; filled by CacheReferences.
    Ref<IStationZone> StationZone;

    void Describe(Fields& fields) override;

    Ref<Engine::Spline> Spline() const { return m_Spline; }

    // Places the decorations of the layout that the piece's own object database asks for.
    void Build(const Tovak::GameConfig& gameConfig, const HCLevelConfig::Configuration& configuration) override;

    // Authoring.
    void CacheReferences();

private:
    std::vector<ObjectConfiguration> m_ObjectsToInstantiate;
    Ref<Engine::Spline> m_Spline;
    std::vector<OnPathObjects> m_OnPathObjects;
};

} // namespace Tovak
