/*
 * Looks for the content relative to the running program, then in the folder fixed at build time.
 */
#include "platform/Installation.h"

namespace Platform {

namespace fs = std::filesystem;

fs::path FindContentFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // A program at /usr/bin/game looks in /usr/share/orvalia/content.
    const fs::path installed = programFolder.parent_path() / "share/orvalia/content";
    // A folder counts only if it holds the project file.
    for (const fs::path& folder : {installed, fs::path(ORVALIA_CONTENT_DIR)})
        if (fs::exists(folder / "config/project.yaml", ignored))
            return folder;
    throw std::runtime_error("the game's content is missing from " + installed.string());
}

} // namespace Platform
