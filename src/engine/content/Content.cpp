/*
 * Finds parsed YAML documents and their entries by name, and builds the assets that fields refer
 * to. Texts given to AddFile come before those on disk, and a file is parsed when it is first
 * asked for. A reference to an asset gives the one already built under that name, or else its
 * definition is expanded, made into an object and filled. The assets belong to m_Assets and are
 * handed out by reference.
 */
#include "engine/content/Content.h"

#include "engine/content/Expansion.h"
#include "engine/content/Parameters.h"
#include "engine/content/Yaml.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "platform/Files.h"

#include <set>

namespace Engine {

namespace {

constexpr std::string_view k_Extension = ".yaml";

} // namespace

Content::Content(std::filesystem::path folder) : m_Folder(std::move(folder)) {}
Content::~Content() = default;

// The content belongs to the current world, so one has to exist before this is called.
Content& Content::Get() {
    return World::Current().GetContent();
}

const Value* Content::FindFile(std::string_view name) {
    auto file = m_Files.find(name);
    if (file == m_Files.end()) {
        const std::string path = fmt::format("{}{}", name, k_Extension);
        const std::optional<std::string> text = ReadFile(path);
        // A missing file is remembered as well, as an empty optional, so asking again does not go
        // back to the disk. If parsing throws, nothing is stored.
        file = m_Files.emplace(name, text ? std::optional(ParseYaml(*text, "content/" + path)) : std::nullopt).first;
    }
    const std::optional<Value>& document = file->second;
    return document ? &*document : nullptr;
}

// A whole file wins over an entry in a shared one. "models/crate" is sought as models/crate.yaml,
// and then as the entry `crate` in models.yaml.
const Value* Content::Find(std::string_view name) {
    if (const Value* file = FindFile(name))
        return file;
    const std::size_t slash = name.rfind('/');
    const Value* sharedFile = slash == std::string_view::npos ? nullptr : FindFile(name.substr(0, slash));
    return sharedFile ? sharedFile->Find(name.substr(slash + 1)) : nullptr;
}

const Value& Content::Require(std::string_view name, Platform::SourceLocation usedAt) {
    if (const Value* value = Find(name))
        return *value;
    throw DataError(usedAt,
                    fmt::format("there is no '{0}': expected content/{0}{1}, or an entry of that name in a file", name,
                                k_Extension));
}

// With the folder "models/", "crate" becomes "models/crate", while "/sounds/hit" becomes
// "sounds/hit" and ignores the folder.
std::string Content::FullName(std::string_view folder, std::string_view name) {
    return name.starts_with('/') ? std::string(name.substr(1)) : fmt::format("{}{}", folder, name);
}

std::vector<std::string> Content::List(std::string_view folder) const {
    // Joining with an empty name adds the closing slash, so "models" matches "models/a.yaml" but
    // not "models2/a.yaml".
    const std::string prefix = (std::filesystem::path(folder) / "").generic_string();
    // The set sorts the names, and lists a file once when an added text stands in for one on disk.
    std::set<std::string> names;
    const auto add = [&](const std::string& path) {
        if (path.starts_with(prefix) && path.ends_with(k_Extension))
            names.insert(path.substr(0, path.size() - k_Extension.size()));
    };
    std::error_code missingFolder;
    // The error code makes a missing folder an empty range instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder / folder, missingFolder))
        add(entry.path().lexically_relative(m_Folder).generic_string());
    for (const auto& [path, text] : m_AddedFiles)
        add(path);
    return {names.begin(), names.end()};
}

std::optional<std::string> Content::ReadFile(std::string_view relativePath) const {
    if (const auto added = m_AddedFiles.find(relativePath); added != m_AddedFiles.end())
        return added->second;
    return Platform::ReadFile(m_Folder / relativePath);
}

void Content::AddFile(std::string relativePath, std::string text) {
    // Drops the parsed document, or the note that there was none, so that the next request sees
    // the new text.
    if (relativePath.ends_with(k_Extension))
        m_Files.erase(relativePath.substr(0, relativePath.size() - k_Extension.size()));
    m_AddedFiles.insert_or_assign(std::move(relativePath), std::move(text));
}

Asset& Content::LoadAsset(const Value& reference, const AssetKind& kind) {
    if (reference.IsMap())
        return LoadInlineAsset(reference, kind);
    const std::string path = FullName(kind.Folder, reference.AsText());
    if (const auto loaded = m_AssetsByName.find(path); loaded != m_AssetsByName.end())
        return *loaded->second;
    // The shorthand is tried before any file. Its values come from code, so they take the location
    // of the reference.
    std::optional<Value> definition = kind.FromShorthand ? kind.FromShorthand(reference.AsText()) : std::nullopt;
    if (definition)
        SetMissingLocations(*definition, reference.Location);
    return BuildAsset(definition ? std::move(*definition) : FillParameters(Require(path, reference.Location)), path,
                      kind);
}

// Every use of a template brings the same definition again; they share one asset.
Asset& Content::LoadInlineAsset(const Value& definition, const AssetKind& kind) {
    // The line number only narrows the search; file, contents and class must match too. A
    // definition without a file is never shared.
    const auto [first, last] = m_InlineAssetsByLine.equal_range(definition.Location.Line);
    for (auto entry = first; entry != last; ++entry) {
        const auto& [earlier, asset] = entry->second;
        if (definition.Location.File && earlier.Location.File == definition.Location.File && earlier == definition &&
            typeid(*asset) == kind.Type)
            return *asset;
    }
    // The definition is kept as it came, before expansion, since later ones are compared in that
    // form. It is stored only once the asset has been built without an exception.
    Asset& asset = BuildAsset(definition, "", kind);
    m_InlineAssetsByLine.emplace(definition.Location.Line, std::pair(definition, &asset));
    return asset;
}

// An empty path means an inline asset, which is not entered by name.
Asset& Content::BuildAsset(Value definition, const std::string& path, const AssetKind& kind) {
    Value fields = ExpandAsset(std::move(definition), kind.Folder);
    std::unique_ptr<Configurable> made = Decoding::Create(fields, kind.Type);
    if (!dynamic_cast<Asset*>(made.get()))
        throw DataError(fields, fmt::format("expected a kind of {}", TypeName(kind.Type)));
    Asset& asset = *m_Assets.emplace_back(static_cast<Asset*>(made.release()));
    asset.m_Path = path;

    // Known by name before it is filled, so that assets can refer to each other.
    if (!path.empty())
        m_AssetsByName.emplace(path, &asset);
    try {
        Decoding::Fill(asset, fields, {});
        BlameOnContent(fields, [&] { asset.OnLoaded(); });
    } catch (...) {
        // Takes the name back, so that a later request builds the asset again instead of finding a
        // half-filled one.
        m_AssetsByName.erase(path);
        throw;
    }
    return asset;
}

} // namespace Engine
