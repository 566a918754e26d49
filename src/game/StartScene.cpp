/*
 * Turns a scene name into one that exists and loads it at once, or throws with a list of the names
 * to choose from.
 */
#include "game/StartScene.h"

#include "engine/content/Content.h"
#include "engine/core/Scenes.h"
#include "engine/data/Strings.h"
#include "game/Game.h"

namespace Tovak {

namespace {

bool IsScene(std::string_view name) {
    const Value* data = Content::Get().Find(name);
    return data && data->Find("objects");
}

// An empty name takes the first listed scene. Otherwise "shop" is tried as "shop" and then as
// "dev/shop", so an exact name wins.
std::string FindScene(std::string_view name) {
    std::vector<std::string> scenes = Scenes::Get().ListedScenes();
    if (name.empty() && !scenes.empty())
        return scenes.front();
    if (!name.empty())
        for (const std::string& candidate : {std::string(name), fmt::format("dev/{}", name)})
            if (IsScene(candidate))
                return candidate;

    // The developer scenes join the list only for the error message.
    std::ranges::copy_if(Content::Get().List("dev"), std::back_inserter(scenes), IsScene);
    const std::string fault = name.empty() ? "there is no first scene" : fmt::format("there is no scene \"{}\"", name);
    throw std::runtime_error(fmt::format("{}; --scene takes one of: {}", fault, Strings::Join(scenes, ", ")));
}

} // namespace

void LoadStartScene(std::string_view name) {
    Scenes::Get().LoadNow(FindScene(name));
}

} // namespace Tovak
