/// A bundle: a zip file of assets in standard formats, each decoded when it is first asked for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"

struct zip;

namespace Engine {

class Bundle;
class MappedFile;

/// One file of a bundle, on its way into a decoder.
struct AssetSource {
    /// Null while a format that reads its own file alone is decoded ahead of its load.
    Bundle* bundle;
    std::string_view entry;  // its path within the bundle
    std::string bytes;
};

/// Registers a file format. Define one at namespace scope beside the asset class:
///
///     const AssetFormat kFontFormat = AssetFormat::Of<Font>(".font", &DecodeFont);
///
/// A decoder throws for bad input; the bundle adds its own name and the file's to the error.
class AssetFormat {
public:
    using Decoder = std::function<std::shared_ptr<Asset>(AssetSource&)>;
    /// Runs on the thread that loads the asset, once it is decoded. The source's bytes may have gone.
    using Finisher = std::function<void(const AssetSource&, Asset&)>;
    /// The names of other files of the bundle that a file's decoder reads, found in its bytes. It throws for bad input.
    using Namer = std::function<std::vector<std::string>(std::string_view bytes)>;

    template <std::derived_from<Asset> T>
    static AssetFormat Of(std::string_view extension, Decoder decoder) {
        return AssetFormat(extension, typeid(T), std::move(decoder), {}, false);
    }

    /// A format whose decoder reads nothing but its file's bytes, and changes nothing that another thread can see but
    /// what it makes: it may run on another thread ahead of the load (`Bundle::StartDecoding`), with no bundle in its
    /// source. What must happen where the asset is loaded is `finish`'s.
    template <std::derived_from<Asset> T>
    static AssetFormat Alone(std::string_view extension, Decoder decoder, Finisher finish = {}) {
        return AssetFormat(extension, typeid(T), std::move(decoder), std::move(finish), true);
    }

    /// A format whose decoder reads other files of its bundle, which `names` finds in its bytes: those of them that
    /// may decode ahead of the load do so when this file is asked to, and the file itself decodes at its load.
    template <std::derived_from<Asset> T>
    static AssetFormat Naming(std::string_view extension, Decoder decoder, Namer names) {
        return AssetFormat(extension, typeid(T), std::move(decoder), {}, false, std::move(names));
    }

private:
    AssetFormat(std::string_view extension, const std::type_info& type, Decoder decoder, Finisher finish, bool alone,
                Namer names = {});
};

/// A decode that runs ahead of its load, on a thread of its own, or those of the files that one file names. Letting go
/// of one that is still running does not wait for it.
class DecodeAhead {
public:
    struct Result;

    DecodeAhead() = default;
    explicit DecodeAhead(std::vector<std::shared_ptr<const Result>> results) : m_results(std::move(results)) {}

    /// Also when nothing was started.
    bool IsDone() const;

private:
    std::vector<std::shared_ptr<const Result>> m_results;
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

    /// Starts reading and decoding the asset that `Load` would give on another thread, when its format reads nothing
    /// but its own file: a picture, a sound, a model or a clip that would hold up a frame. `Load` then takes the
    /// result, and waits for it when it comes first. Nothing starts for an asset that is decoded already, or is
    /// missing; for one that is being decoded ahead already, that decode is given. For a file that names others, such
    /// as a template made from a model, those that can are decoded ahead instead.
    template <std::derived_from<Asset> T>
    DecodeAhead StartDecoding(std::string_view name) {
        return StartDecoding(name, typeid(T));
    }
    DecodeAhead StartDecoding(std::string_view name, const std::type_info& type);
    /// What each decode ahead of a load passes through on its own thread, with its file's path, before it decodes: a
    /// test holds decodes there to choose the order in which they come in. The default lets every one through.
    using DecodeGate = std::function<void(std::string_view entry)>;
    /// For the decodes that start from now on.
    static void SetDecodeGate(DecodeGate gate);
    /// Whether the file at `entry` has been decoded and is held, so that a load reads nothing.
    bool IsDecoded(std::string_view entry) const;

    /// Lets go of the assets that nobody but the bundle holds, and of those that only they held; a later load decodes
    /// them again. Returns how many it let go of.
    size_t LetGoOfUnused();

private:
    struct Entry {
        std::string path;
        uint64_t index = 0;
        std::shared_ptr<Asset> asset;
        std::shared_ptr<const DecodeAhead::Result> ahead;
        /// The file as read to name what it names, kept for its load to decode.
        std::optional<std::string> read;
        bool decoding = false;
    };

    Bundle(std::string name, zip* archive, std::shared_ptr<const void> bytes, std::span<const char> view,
           Finder findOther);
    std::string Read(const Entry& entry) const;
    const std::shared_ptr<Asset>& Decode(Entry& entry);
    /// Null when its format may not decode ahead, or it is decoded or being decoded.
    std::shared_ptr<const DecodeAhead::Result> StartDecodingAlone(Entry& entry);
    /// Those of the files that the entry names that may decode ahead.
    std::vector<std::shared_ptr<const DecodeAhead::Result>> StartDecodingNamed(Entry& entry);

    std::string m_name;
    /// What the archive reads from: the file mapped, or the bytes it was made from. The threads that decode ahead
    /// share it, and read it through archives of their own.
    std::shared_ptr<const void> m_bytes;
    std::span<const char> m_view;
    /// Null when it was made from bytes.
    const MappedFile* m_mapped = nullptr;
    Finder m_findOther;
    zip* m_archive = nullptr;
    std::vector<Entry> m_entries;
};

}  // namespace Engine
