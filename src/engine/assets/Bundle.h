/// A bundle: a zip file of assets in standard formats, each decoded when it is first asked for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"

struct zip;

namespace Engine {

class Bundle;
class MappedFile;

/// One file of a bundle, on its way into a decoder.
struct AssetSource {
    Bundle& bundle;
    std::string_view entry;  // its path within the bundle
    std::string bytes;
};

/// Registers a file format. Define one at namespace scope beside the asset class:
///
///     const AssetFormat kPngFormat = AssetFormat::Of<Texture>(".png", &DecodeTexture);
///
/// A decoder throws for bad input; the bundle adds its own name and the file's to the error.
class AssetFormat {
public:
    using Decoder = std::function<std::shared_ptr<Asset>(AssetSource&)>;

    template <std::derived_from<Asset> T>
    static AssetFormat Of(std::string_view extension, Decoder decoder) {
        return AssetFormat(extension, typeid(T), std::move(decoder));
    }

private:
    AssetFormat(std::string_view extension, const std::type_info& type, Decoder decoder);
};

/// Belongs to one thread at a time. Its assets live on after it for as long as somebody holds them.
class Bundle {
public:
    /// Gives another open bundle by its name, or null.
    using Finder = std::function<std::shared_ptr<Bundle>(std::string_view name)>;

    /// Throws an `Error` that names the file when it is missing or corrupt.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, Finder findOther = nullptr);
    static std::shared_ptr<Bundle> FromBytes(std::string name, std::string bytes, Finder findOther = nullptr);
    ~Bundle();

    const std::string& Name() const { return m_name; }
    /// The paths of its files, in stored order.
    std::vector<std::string> Entries() const;
    /// A file's bytes, undecoded.
    std::string Read(std::string_view entry) const;
    /// Reads the file again, as it was when the bundle was opened, also after the bundle has gone or its file has been
    /// replaced. Empty for a bundle made from bytes, or when there is no such file.
    std::function<std::string()> Rereader(std::string_view entry) const;

    /// The asset of that type whose path or file name, with or without extension and in any case, is `name`.
    /// Null when there is none; throws when it is corrupt.
    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, typeid(T)));
    }

    template <std::derived_from<Asset> T = Asset>
    std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& asset : LoadAll(typeid(T))) assets.push_back(std::static_pointer_cast<T>(asset));
        return assets;
    }

    /// What one asset says to mean another: "name" in this bundle, or "other/bundle.u:name". Throws when it is missing.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Resolve(std::string_view reference) {
        return std::static_pointer_cast<T>(Resolve(reference, typeid(T)));
    }

    std::shared_ptr<Asset> Load(std::string_view name, const std::type_info& type);
    std::vector<std::shared_ptr<Asset>> LoadAll(const std::type_info& type);
    std::shared_ptr<Asset> Resolve(std::string_view reference, const std::type_info& type);

private:
    struct Entry {
        std::string path;
        uint64_t index = 0;
        std::shared_ptr<Asset> asset;
        bool decoding = false;
    };

    Bundle(std::string name, zip* archive, std::shared_ptr<const void> bytes, Finder findOther);
    std::string Read(const Entry& entry) const;
    const std::shared_ptr<Asset>& Decode(Entry& entry);

    std::string m_name;
    /// What the archive reads from: the file mapped, or the bytes it was made from.
    std::shared_ptr<const void> m_bytes;
    /// Null when it was made from bytes.
    const MappedFile* m_mapped = nullptr;
    Finder m_findOther;
    zip* m_archive = nullptr;
    std::vector<Entry> m_entries;
};

}  // namespace Engine
