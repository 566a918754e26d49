/*
 * Fills a dropdown with the names of the levels in one content folder and keeps the picked name in
 * the preferences, where BaseGameController looks it up when it chooses a level. Start has to run
 * before OverrideLevel, as it builds the list that turns a dropdown index back into a level.
 * Option 0 stands for no choice.
 */
#include "game/templates/levels/CheatMenuUI.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/templates/levels/HCLevelConfig.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(CheatMenuUI);

void CheatMenuUI::Describe(Fields& fields) {
    fields.Required("m_EventLogger", m_EventLogger);
    fields.Required("m_LevelDropdown", m_LevelDropdown);
    fields.Method("OverrideLevel", [this] { OverrideLevel(); });
    fields.Method("ResetOverrideLevel", [this] { ResetOverrideLevel(); });
    fields.Method("ClearPreferences", [this] { ClearPreferences(); });
    fields.Method<int>("OnDropDownValueChange", [this](int index) { OnDropDownValueChange(index); });
}

void CheatMenuUI::Start() {
    m_LevelConfigs.clear();
    for (const std::string& name : Content::Get().List(k_LevelsFolder)) {
        try {
            m_LevelConfigs.push_back(Content::Get().Load<ILevelConfig>(name));
        } catch (const DataError&) { // NOLINT(bugprone-empty-catch): not a level, and the folder may hold other things
        }
    }

    const std::string stored = Helper::Preferences().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING);
    // Options already in the dropdown stay in front, and the + 1 below relies on there being
    // exactly one: the level at i = 2 is then option 3. A stored name that matches no level leaves
    // option 0 selected.
    std::vector<std::string> options = m_LevelDropdown->Options();
    int selected = 0;
    for (std::size_t i = 0; i < m_LevelConfigs.size(); ++i) {
        options.push_back(m_LevelConfigs[i]->Name());
        if (m_LevelConfigs[i]->Name() == stored)
            selected = static_cast<int>(i) + 1;
    }
    m_LevelDropdown->SetOptions(std::move(options));
    m_LevelDropdown->SetValueWithoutNotify(selected);
}

void CheatMenuUI::OverrideLevel() {
    const int option = m_LevelDropdown->GetValue();
    if (option == 0) {
        m_EventLogger->SetText("Select a level to override");
        return;
    }
    // Undoes the shift made in Start, so option 3 reads entry 2. The name is stored rather than
    // the index, so it still finds its level in a controller's list of another order.
    const std::string name = m_LevelConfigs.at(static_cast<std::size_t>(option - 1))->Name();
    Helper::Preferences().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, name);
    Helper::Preferences().Save();
    m_EventLogger->SetText("Set an override for level - " + name);
}

void CheatMenuUI::ResetOverrideLevel() {
    Helper::Preferences().DeleteKey(Constants::KEY_OVERRIDE_LEVEL_STRING);
    Helper::Preferences().Save();
}

void CheatMenuUI::ClearPreferences() {
    // Preferences outside this list are kept, so a new key must be added here to be cleared. The
    // level override goes too.
    for (const std::string_view key :
         {Constants::KEY_CAN_PLAY_HAPTIC, Constants::KEY_CAN_PLAY_SOUND, Constants::KEY_COIN_COUNT,
          Constants::KEY_CURRENT_LEVEL_NULBER, Constants::KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER,
          Constants::KEY_PALETTE_INDEX, Constants::KEY_OVERRIDE_LEVEL_STRING})
        Helper::Preferences().DeleteKey(key);
    Helper::Preferences().Save();
    m_EventLogger->SetText("Preferences cleared");
}

} // namespace Tovak
