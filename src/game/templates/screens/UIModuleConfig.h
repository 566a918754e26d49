/*
 * Names the screens of a level scene as plain strings and passes that list on to code generation
 * through Bindings. The list of folders starts out with UI_ASSET_PATH, and both lists can be
 * filled from content through Describe.
 */
#pragma once

#include "game/sdk/config/IModuleConfig.h"

namespace Tovak {

// Authoring: the screens that the level templates' scenes are made of.
class UIModuleConfig : public IModuleConfig {
public:
    static constexpr std::string_view UI_ASSET_PATH = "Modules/UI-Module/Screens";

    struct UIPrefabs {
        std::string Type;
        Ref<GameObject> Prefab;

        void Describe(Fields& fields);
    };

    std::vector<std::string> GameCanvasScreenTypes{"StartScreen", "GameScreen", "GameOverSuccessScreen",
                                                   "GameOverFailScreen"};

    void Describe(Fields& fields) override;
    std::vector<CodeGenerator::Binding> Bindings() const override {
        // The list is read at the time of the call, so names that Describe has loaded before are
        // included.
        return {{"GameCanvasScreenTypes", GameCanvasScreenTypes}};
    }

    void LoadAvailableUIPrefabs() { m_AvailableUIPrefabs.clear(); }
    std::vector<std::string> GetAllPrefabNames() const { return {}; }
    Ref<GameObject> LoadAndGetUIPrefabForType(std::string_view) const { return nullptr; }

    // This module has nothing to set up: it throws.
    void Setup() override;

private:
    // The conversion is spelled out because a string_view does not turn into a string implicitly.
    std::vector<std::string> m_PrefabLookInFolders{std::string(UI_ASSET_PATH)};
    std::vector<UIPrefabs> m_AvailableUIPrefabs;
};

} // namespace Tovak
