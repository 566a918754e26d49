/*
 * Ties the module's screen list, search folders and prefab entries to their content fields, and
 * makes Setup throw.
 */
#include "game/templates/screens/UIModuleConfig.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(UIModuleConfig);

void UIModuleConfig::UIPrefabs::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Prefab", Prefab);
}

void UIModuleConfig::Describe(Fields& fields) {
    fields("GameCanvasScreenTypes", GameCanvasScreenTypes);
    fields("m_PrefabLookInFolders", m_PrefabLookInFolders);
    fields("m_AvailableUIPrefabs", m_AvailableUIPrefabs);
}

void UIModuleConfig::Setup() {
    // A caller that runs Setup over several modules must expect std::logic_error from this one.
    throw std::logic_error("not implemented");
}

} // namespace Tovak
