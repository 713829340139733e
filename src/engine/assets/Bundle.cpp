/*
 * Opens a zip archive, from a mapped file or from bytes in memory, and turns its entries into
 * shared assets on demand. The extension of an entry picks its decoder from a registry that
 * `AssetFormat` objects fill. `Load`, `LoadAll` and `Resolve` lead to `Decode`, which keeps the
 * asset in its entry, so that later loads share it. `StartDecoding` runs decoders on other threads
 * beforehand; `Decode` then takes up their results and finishes them on the thread that loads.
 */
#include "engine/assets/Bundle.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// A corrupt size field must not make us ask for all memory.
constexpr uint64_t kLargestEntry = 512 << 20;

// What an extension stands for. Only a format that is `alone` is decoded on another thread. One
// with `names` draws from a file's bytes the names of other entries, and those are decoded ahead
// in its place.
struct Format {
    const std::type_info* type;
    AssetFormat::Decoder decode;
    AssetFormat::Finisher finish;
    bool alone = false;
    AssetFormat::Namer names;
};

// Built on first use, so that a format registered during static initialisation finds the map
// whatever the order of the source files.
std::map<std::string, Format, std::less<>>& Formats() {
    static std::map<std::string, Format, std::less<>> formats;
    return formats;
}

std::string_view FileName(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0: the whole path is the
    // name. A path that ends in a slash gives an empty one.
    return path.substr(path.rfind('/') + 1);
}

std::string_view Extension(std::string_view path) {
    const std::string_view file = FileName(path);
    // Keeps the dot: "a/b.tar.gz" gives ".gz". Without a dot, `npos` is cut down to the size and
    // the result is empty.
    return file.substr(std::min(file.rfind('.'), file.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

const Format& FormatOf(std::string_view path) {
    static const Format text{&typeid(TextAsset),
                             [](AssetSource& source) { return std::make_shared<TextAsset>(std::move(source.bytes)); }};
    const auto format = Formats().find(Extension(path));
    return format == Formats().end() ? text : format->second;
}

struct Gate {
    std::mutex mutex;
    Bundle::DecodeGate pass;
};

Gate& DecodeGateNow() {
    static Gate gate;
    return gate;
}

// Judged by the extension alone, so nothing is decoded to find out. Asking for `Asset` matches
// every entry; another type must be exactly the one that the format declares, not a base of it.
bool Holds(std::string_view path, const std::type_info& type) {
    return type == typeid(Asset) || type == *FormatOf(path).type;
}

// "ui/Button.png" answers to "ui/Button.png", "ui/Button", "Button.png" and "Button", in upper or
// lower case. The sizes are compared first, since `strncasecmp` would otherwise accept a mere
// beginning.
bool IsCalled(std::string_view path, std::string_view name) {
    for (const std::string_view form :
         {path, WithoutExtension(path), FileName(path), WithoutExtension(FileName(path))}) {
        if (form.size() == name.size() && strncasecmp(form.data(), name.data(), name.size()) == 0) return true;
    }
    return false;
}

}  // namespace

REFLECT(Asset);

AssetFormat::AssetFormat(std::string_view extension, const std::type_info& type, Decoder decoder, Finisher finish,
                         bool alone, Namer names) {
    if (!Formats()
             .emplace(extension, Format{&type, std::move(decoder), std::move(finish), alone, std::move(names)})
             .second)
        Fail("two formats claim {}", extension);
}

/// A file's bytes, mapped rather than read, so that an open bundle holds no memory of its own: the pages that a read
/// touches are let go again after it. The mapping outlives the file being replaced or removed.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status{};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            const std::error_code error(errno, std::generic_category());
            if (descriptor >= 0) close(descriptor);
            Fail("{}: {}", file.string(), error.message());
        }
        m_size = static_cast<size_t>(status.st_size);
        void* bytes = m_size == 0 ? MAP_FAILED : mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        // Taken before `close`, which may change `errno`. The descriptor can go at once, since a
        // mapping does not need it.
        const std::error_code error(errno, std::generic_category());
        close(descriptor);
        if (m_size == 0) Fail("{}: not a bundle (the file is empty)", file.string());
        if (bytes == MAP_FAILED) Fail("{}: unreadable ({})", file.string(), error.message());
        m_bytes = bytes;
    }
    ~MappedFile() { munmap(m_bytes, m_size); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Bytes() const { return m_bytes; }
    size_t Size() const { return m_size; }
    /// The pages come back from the file when they are read again.
    void LetPagesGo() const { madvise(m_bytes, m_size, MADV_DONTNEED); }

private:
    void* m_bytes = nullptr;
    size_t m_size = 0;
};

namespace {

// The archive reads straight from `bytes` without owning them, so they must outlive it. Once
// opened it owns the source; after a failure the source is still ours to free.
zip* OpenArchive(const std::string& name, const void* bytes, size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes, size, 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied before `zip_error_fini`, which frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        Fail("{}: not a bundle ({})", name, reason);
    }
    return archive;
}

constexpr std::string_view kCorrupt = "the stored file is corrupt";

/// Empty when the stored file is corrupt.
std::optional<std::string> TryReadEntry(zip* archive, uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    zip_stat_t stat;
    if (file && zip_stat_index(archive, index, 0, &stat) == 0 && stat.size <= kLargestEntry) {
        std::string bytes(stat.size, '\0');
        char surplus;
        // Reading past the end is what makes the library compare the checksum.
        if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            zip_fread(file.get(), &surplus, 1) == 0) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::string ReadEntry(zip* archive, uint64_t index, const std::string& name, const std::string& path) {
    std::optional<std::string> bytes = TryReadEntry(archive, index);
    if (!bytes) Fail("{}: {}: {}", name, path, kCorrupt);
    return std::move(*bytes);
}

using DecodedAsset = std::shared_future<std::shared_ptr<Asset>>;

// A wait of zero asks without blocking. The future must be valid.
bool IsReady(const DecodedAsset& asset) {
    return asset.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Decodes whose results nobody wants any more, such as those of a scene left while it loaded. The last holder of a
/// decode's result waits for its thread, which takes as long as the decode: these are held instead, and let go of at
/// the start of a frame once they have ended. The world's end waits for those still running.
class UnwantedDecodes final : public Object {
public:
    void Keep(DecodedAsset asset) {
        // Hooked to the frame once, by the first call that finds a world. Before that, ended
        // decodes are let go of only when another one is handed in.
        if (!m_isPolled && World::Exists()) {
            m_isPolled = true;
            World::Current().On(Phase::Poll).Add(Bind(this, &UnwantedDecodes::LetGoOfEnded));
        }
        LetGoOfEnded();
        const std::scoped_lock lock(m_mutex);
        m_running.push_back(std::move(asset));
    }

private:
    void LetGoOfEnded() {
        std::vector<DecodedAsset> ended;
        {
            const std::scoped_lock lock(m_mutex);
            // Those still running move to the front, and the range returned is the ended rest,
            // which is moved out before it is erased.
            const auto done = std::ranges::partition(m_running, std::not_fn(&IsReady));
            ended.assign(std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
            m_running.erase(done.begin(), done.end());
        }
        // Their threads are joined and their assets freed here, outside the lock.
    }

    bool m_isPolled = false;
    std::mutex m_mutex;
    std::vector<DecodedAsset> m_running;
};

}  // namespace

// One decode under way, shared by its entry and by each `DecodeAhead` that asked for it. Whichever
// lets go last runs the destructor, which hands an unfinished decode on instead of waiting for it.
// Without copies, that happens once for each decode.
struct DecodeAhead::Result {
    explicit Result(DecodedAsset decoding) : asset(std::move(decoding)) {}
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result() {
        if (asset.valid() && !IsReady(asset)) Service<UnwantedDecodes>().Keep(std::move(asset));
    }

    DecodedAsset asset;
};

bool DecodeAhead::IsDone() const {
    // True for an empty list too, so where nothing was started there is nothing to wait for.
    return std::ranges::all_of(m_results,
                               [](const std::shared_ptr<const Result>& result) { return IsReady(result->asset); });
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, Finder findOther) {
    auto mapped = std::make_shared<const MappedFile>(file);
    zip* archive = OpenArchive(file.string(), mapped->Bytes(), mapped->Size());
    mapped->LetPagesGo();
    // Taken before `mapped` is moved into the bundle. The plain pointer stays good because
    // `m_bytes` owns the mapping.
    const MappedFile* pages = mapped.get();
    const std::span<const char> view(static_cast<const char*>(mapped->Bytes()), mapped->Size());
    auto bundle =
        std::shared_ptr<Bundle>(new Bundle(file.string(), archive, std::move(mapped), view, std::move(findOther)));
    bundle->m_mapped = pages;
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes, Finder findOther) {
    if (bytes.empty()) Fail("{}: not a bundle (the file is empty)", name);
    // The bytes settle in their final place before the archive and the view point into them;
    // moving the shared pointer afterwards does not move the string.
    auto held = std::make_shared<const std::string>(std::move(bytes));
    zip* archive = OpenArchive(name, held->data(), held->size());
    const std::span<const char> view(*held);
    return std::shared_ptr<Bundle>(new Bundle(std::move(name), archive, std::move(held), view, std::move(findOther)));
}

Bundle::Bundle(std::string name, zip* archive, std::shared_ptr<const void> bytes, std::span<const char> view,
               Finder findOther)
    : m_name(std::move(name)),
      m_bytes(std::move(bytes)),
      m_view(view),
      m_findOther(std::move(findOther)),
      m_archive(archive) {
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index) {
        const char* path = zip_get_name(m_archive, index, 0);
        // Folders, whose paths end in a slash, are left out. Positions in `m_entries` can
        // therefore differ from the archive's, and each entry keeps its own index.
        if (path && !FileName(path).empty()) m_entries.push_back({path, static_cast<uint64_t>(index)});
    }
}

Bundle::~Bundle() {
    // Runs before the members are destroyed, so the bytes beneath the archive are still there.
    zip_discard(m_archive);
}

std::vector<std::string> Bundle::Entries() const {
    std::vector<std::string> paths;
    for (const Entry& entry : m_entries) paths.push_back(entry.path);
    return paths;
}

// Wants the exact path, unlike `Load`, which also takes shorter forms and ignores case.
std::string Bundle::Read(std::string_view path) const {
    const auto entry = std::ranges::find(m_entries, path, &Entry::path);
    if (entry == m_entries.end()) Fail("{} holds no {}", m_name, path);
    return Read(*entry);
}

std::string Bundle::Read(const Entry& entry) const {
    // Lets the pages go even when the read throws. For a bundle made from bytes the pointer is
    // null, and the deleter does not run.
    const std::unique_ptr<const MappedFile, void (*)(const MappedFile*)> pagesGo(
        m_mapped, [](const MappedFile* mapped) { mapped->LetPagesGo(); });
    return ReadEntry(m_archive, entry.index, m_name, entry.path);
}

std::function<std::string()> Bundle::Rereader(std::string_view path) const {
    const auto entry = std::ranges::find(m_entries, path, &Entry::path);
    if (!m_mapped || entry == m_entries.end()) return {};
    // This pointer shares ownership with `m_bytes` but points at the mapping, so the function
    // still works after the bundle is gone. It opens an archive of its own at each call and does
    // not touch the bundle's.
    return [mapped = std::shared_ptr<const MappedFile>(m_bytes, m_mapped), name = m_name, path = entry->path,
            index = entry->index] {
        const std::unique_ptr<zip, decltype(&zip_discard)> archive(OpenArchive(name, mapped->Bytes(), mapped->Size()),
                                                                   &zip_discard);
        std::string bytes = ReadEntry(archive.get(), index, name, path);
        mapped->LetPagesGo();
        return bytes;
    };
}

size_t Bundle::LetGoOfUnused() {
    size_t letGo = 0;
    // An asset that holds others, as a template holds its pictures, goes first, and they go in a later round.
    for (size_t before = SIZE_MAX; letGo != before;) {
        // If two pictures stand before the template that alone holds them, the first round frees
        // the template (1), the second the pictures (3), and the third changes nothing and ends
        // the loop.
        before = letGo;
        for (Entry& entry : m_entries) {
            // A count of 1 is the entry's own pointer. A `DecodeAhead` that is still held counts
            // as a user too, since its future keeps the asset.
            if (!entry.asset || entry.asset.use_count() > 1) continue;
            entry.asset = nullptr;
            ++letGo;
        }
    }
    return letGo;
}

// The first match in the archive's order wins, and null means that there is none. The type tells
// apart files that share a name but not an extension.
std::shared_ptr<Asset> Bundle::Load(std::string_view name, const std::type_info& type) {
    for (Entry& entry : m_entries) {
        if (IsCalled(entry.path, name) && Holds(entry.path, type) && !entry.decoding) return Decode(entry);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll(const std::type_info& type) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (Entry& entry : m_entries) {
        if (Holds(entry.path, type) && !entry.decoding) assets.push_back(Decode(entry));
    }
    return assets;
}

// "common:Button" asks the bundle that the finder returns for "common" to load "Button"; without a
// colon this bundle is searched. An unknown bundle and an unknown asset fail alike, where `Load`
// would return null.
std::shared_ptr<Asset> Bundle::Resolve(std::string_view reference, const std::type_info& type) {
    std::shared_ptr<Asset> asset;
    if (const size_t colon = reference.find(':'); colon == std::string_view::npos) {
        asset = Load(reference, type);
    } else if (const auto other = m_findOther ? m_findOther(reference.substr(0, colon)) : nullptr) {
        asset = other->Load(reference.substr(colon + 1), type);
    }
    if (!asset) Fail("there is no {} '{}'", ShortName(type), reference);
    return asset;
}

DecodeAhead Bundle::StartDecoding(std::string_view name, const std::type_info& type) {
    const auto entry = std::ranges::find_if(
        m_entries, [&](const Entry& entry) { return IsCalled(entry.path, name) && Holds(entry.path, type); });
    // An entry already decoded, or being decoded, needs no head start, and the empty result counts
    // as done.
    if (entry == m_entries.end() || entry->asset || entry->decoding) return {};
    if (FormatOf(entry->path).names) return DecodeAhead(StartDecodingNamed(*entry));
    std::vector<std::shared_ptr<const DecodeAhead::Result>> results;
    if (auto result = StartDecodingAlone(*entry)) results.push_back(std::move(result));
    return DecodeAhead(std::move(results));
}

std::vector<std::shared_ptr<const DecodeAhead::Result>> Bundle::StartDecodingNamed(Entry& entry) {
    std::vector<std::string> names;
    // A file that cannot be read or named starts nothing, and its load tells what is wrong with it.
    try {
        // The bytes stay in the entry, so that `Decode` takes them over rather than reading the
        // file twice.
        if (!entry.read) entry.read = Read(entry);
        names = FormatOf(entry.path).names(*entry.read);
    } catch (const std::exception&) {
        return {};
    }
    std::vector<std::shared_ptr<const DecodeAhead::Result>> results;
    for (const std::string& name : names) {
        const auto named =
            std::ranges::find_if(m_entries, [&](const Entry& other) { return IsCalled(other.path, name); });
        // Names that this bundle does not hold are passed over.
        if (named == m_entries.end()) continue;
        if (auto result = StartDecodingAlone(*named)) results.push_back(std::move(result));
    }
    return results;
}

std::shared_ptr<const DecodeAhead::Result> Bundle::StartDecodingAlone(Entry& entry) {
    if (entry.asset || entry.decoding) return nullptr;
    // A second request joins the decode already under way instead of starting another thread.
    if (entry.ahead) return entry.ahead;
    const Format& format = FormatOf(entry.path);
    if (!format.alone) return nullptr;

    // The thread reads through an archive of its own, since one archive belongs to one thread, and holds the bytes,
    // since a result that nobody has taken may outlast the bundle.
    Bundle::DecodeGate gate;
    {
        const std::scoped_lock lock(DecodeGateNow().mutex);
        // Copied under the lock but called outside it, so a gate that blocks holds up only its own
        // decode.
        gate = DecodeGateNow().pass;
    }
    // Everything is captured by value, neither the bundle nor the entry by reference.
    // `std::launch::async` matters as well: a deferred task would never look ready to `IsReady`.
    auto decoded =
        std::async(std::launch::async, [bytes = m_bytes, view = m_view, mapped = m_mapped, bundleName = m_name,
                                        index = entry.index, path = entry.path, decode = format.decode, gate] {
            if (gate) gate(path);
            const std::unique_ptr<zip, decltype(&zip_discard)> archive(
                OpenArchive(bundleName, view.data(), view.size()), &zip_discard);
            std::optional<std::string> read = TryReadEntry(archive.get(), index);
            if (mapped) mapped->LetPagesGo();
            // The exception waits in the future until `Decode` asks for the result and puts the
            // bundle and path before it, so only the reason is given here.
            if (!read) Fail("{}", kCorrupt);
            // There is no bundle here, so a decoder that runs alone cannot look up other assets;
            // the finisher gets the bundle later.
            AssetSource source{nullptr, path, std::move(*read)};
            return decode(source);
        });
    entry.ahead = std::make_shared<const DecodeAhead::Result>(decoded.share());
    return entry.ahead;
}

// Applies to decodes started from now on; those under way keep the gate they copied.
void Bundle::SetDecodeGate(DecodeGate gate) {
    const std::scoped_lock lock(DecodeGateNow().mutex);
    DecodeGateNow().pass = std::move(gate);
}

bool Bundle::IsDecoded(std::string_view entry) const {
    return std::ranges::any_of(m_entries, [&](const Entry& held) { return held.path == entry && held.asset; });
}

// An entry that is being decoded is invisible to lookups, so assets that name each other fail instead of recursing.
const std::shared_ptr<Asset>& Bundle::Decode(Entry& entry) {
    if (entry.asset) return entry.asset;

    // Taken out of the entry, so that neither the result nor the bytes read early stay there once
    // the asset is made.
    const std::shared_ptr<const DecodeAhead::Result> ahead = std::exchange(entry.ahead, nullptr);
    const Format& format = FormatOf(entry.path);
    std::optional<std::string> read = std::exchange(entry.read, std::nullopt);
    // After a decode ahead the source has no bytes, since the thread has used them up. Otherwise
    // bytes read early come first, and only without them is the archive read.
    AssetSource source{this, entry.path, ahead ? std::string() : read ? std::move(*read) : Read(entry)};
    entry.decoding = true;
    try {
        // Waits if the thread is still at work, and rethrows what it threw.
        entry.asset = ahead ? ahead->asset.get() : format.decode(source);
        if (format.finish) format.finish(source, *entry.asset);
        entry.decoding = false;
    } catch (const std::exception& error) {
        entry.decoding = false;
        Fail("{}: {}: {}", m_name, entry.path, error.what());
    }
    // "ui/Button.png" is named "Button".
    entry.asset->SetName(std::string(WithoutExtension(FileName(entry.path))));
    return entry.asset;
}

}  // namespace Engine
