#pragma once

#include "game/sdk/config/ObjectListModuleConfig.h"

namespace Tovak {

// Authoring: where the runner template's pieces are kept in a project.
class RunnerModuleConfig : public ObjectListModuleConfig {
public:
    static constexpr std::string_view OBJECT_ASSET_PATH = "Modules/Runner-Module/Objects";
    static constexpr std::string_view SETUP_ASSET_PATH = "Modules/Runner-Module/Setup";
};

} // namespace Tovak
