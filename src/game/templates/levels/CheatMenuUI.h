#pragma once

#include "game/Game.h"

namespace Tovak {

class ILevelConfig;

// A developer's menu for the level templates: it lists the levels that come with the game, notes one of them as the
// level to play in place of the saved one, and clears the templates' preferences.
class CheatMenuUI : public Component {
public:
    // Where the levels are found, and the preference that names the chosen one.
    static constexpr std::string_view k_LevelsFolder = "Tovak/Levels";

    void Describe(Fields& fields) override;

    // Bound to the menu's buttons and its list.
    void OverrideLevel();
    void ResetOverrideLevel();
    void ClearPreferences();
    void OnDropDownValueChange(int) {}

    const std::vector<Ref<ILevelConfig>>& LevelConfigs() const { return m_LevelConfigs; }

protected:
    void Start() override;

private:
    Ref<Label> m_EventLogger;
    Ref<Dropdown> m_LevelDropdown;
    std::vector<Ref<ILevelConfig>> m_LevelConfigs;
};

} // namespace Tovak
