#pragma once

#include "game/sdk/config/ObjectListModuleConfig.h"

namespace Tovak {

// Authoring: where the stacking template's pieces are kept in a project.
class ForwardStackConfig : public ObjectListModuleConfig {
public:
    static constexpr std::string_view OBJECT_ASSET_PATH = "Modules/ForwardStack-Module/Objects";
    static constexpr std::string_view SETUP_ASSET_PATH = "Modules/ForwardStack-Module/Setup";
};

} // namespace Tovak
