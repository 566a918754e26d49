#pragma once

#include "game/sdk/config/CodeGenerator.h"

namespace Tovak {

// Authoring: what a module of the SDK needs in a project, above all the names that it adds to the bindings.
class IModuleConfig : public Asset {
public:
    virtual void Setup() {}
    virtual std::vector<CodeGenerator::Binding> Bindings() const { return {}; }

protected:
    IModuleConfig() = default;
};

class TovakSDKModuleConfig : public IModuleConfig {
public:
    struct ManagerPrefab {
        std::string Type;
        Ref<GameObject> Prefab;

        void Describe(Fields& fields);
    };

    std::vector<std::string> Particles{"DummyParticle"};
    std::vector<std::string> Sounds{"DummySound"};
    std::vector<std::string> Events{"OnGameStart", "OnGameEnd"};
    std::vector<std::string> TimeConfigs{"DefaultSlowMo"};
    std::vector<ManagerPrefab> ManagerPrefabs;

    void Describe(Fields& fields) override;
    std::vector<CodeGenerator::Binding> Bindings() const override;

    // Puts an SDK object without managers into a scene that has none.
    static void CreateSceneObject();
};

class CameraModuleConfig : public IModuleConfig {
public:
    std::vector<std::string> Cameras;

    void Describe(Fields& fields) override;
    void Setup() override;
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Cameras", Cameras}}; }

    // Puts a camera switcher into a scene that has none, and moves every virtual camera below it.
    static void CreateSceneObject();
};

class CurrencyModuleConfig : public IModuleConfig {
public:
    std::vector<std::string> Currency{"Coin"};

    void Describe(Fields& fields) override;
    void Setup() override;
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Currency", Currency}}; }
};

} // namespace Tovak
