#pragma once

#include "engine/content/Codec.h"

#include <filesystem>

namespace Engine {

// The content folder: scenes, templates, assets and plain data, read when first named and then kept.
// The name "a/b" means the file a/b.yaml or, when there is none, the entry `b` of the file a.yaml.
class Content {
public:
    explicit Content(std::filesystem::path folder);
    ~Content();

    static Content& Get();
    const std::filesystem::path& Folder() const { return m_Folder; }

    // Throws a DataError when the asset is missing or faulty.
    template <std::derived_from<Asset> T>
    Ref<T> Load(std::string_view name) {
        return Decode<Ref<T>>(name);
    }

    // Parsed data as it stands in the file. `usedAt` is blamed when there is none.
    const Value* Find(std::string_view name);
    const Value& Require(std::string_view name, Platform::SourceLocation usedAt = {});

    // A name is relative to its kind's folder unless it starts with a slash.
    static std::string FullName(std::string_view folder, std::string_view name);

    // The names of the files below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // Any other file, whole; nothing when it is missing. What is not a regular file of a sane size throws, as
    // Platform::ReadFile says.
    std::optional<std::string> ReadFile(std::string_view relativePath) const;

    // Stands in for a file, so that tests can bring their own content. The path has its extension.
    void AddFile(std::string relativePath, std::string text);

private:
    friend Tracked* Decoding::AssetReference(const Value&, const CodecContext&, const AssetKind&, Decoding::TypeTest);

    const Value* FindFile(std::string_view name);
    Asset& LoadAsset(const Value& reference, const AssetKind& kind);
    Asset& LoadInlineAsset(const Value& definition, const AssetKind& kind);
    Asset& BuildAsset(Value definition, const std::string& path, const AssetKind& kind);

    std::filesystem::path m_Folder;
    std::map<std::string, std::string, std::less<>> m_AddedFiles;
    std::map<std::string, std::optional<Value>, std::less<>> m_Files;
    std::map<std::string, Asset*, std::less<>> m_AssetsByName;
    std::multimap<int, std::pair<Value, Asset*>> m_InlineAssetsByLine;
    std::vector<std::unique_ptr<Asset>> m_Assets;
};

} // namespace Engine
