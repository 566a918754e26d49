/*
 * Turns the scene list of config/project.yaml into era numbers, and throws if the file cannot be
 * read or no era comes out.
 */
#include "support/Eras.h"

#include "engine/content/Yaml.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Files.h"
#include "platform/Installation.h"

#include <algorithm>
#include <stdexcept>

namespace Testing {

std::vector<int> ListedEras() {
    const std::filesystem::path file = Platform::FindContentFolder() / "config/project.yaml";
    const std::optional<std::string> text = Platform::ReadFile(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    const Platform::Value project = Engine::ParseYaml(*text, "config/project.yaml");
    const Platform::Value* scenes = project.Find("scenes");
    const int listed = scenes && scenes->IsList() ? static_cast<int>(scenes->Items().size()) : 0;
    std::vector<int> eras;
    // Index 0 is skipped, so four scenes give 1, 2 and 3, unless k_LastEra ends the count sooner.
    for (int era = 1; era < std::min(listed, Tovak::GameLevelManagerV2::k_LastEra + 1); ++era)
        eras.push_back(era);
    if (eras.empty())
        throw std::runtime_error(file.string() + " lists no era");
    return eras;
}

} // namespace Testing
