#include "engine/assets/Bundle.h"

#include <strings.h>
#include <zip.h>

#include <fstream>
#include <map>

#include "engine/reflect/Class.h"

namespace Engine {
namespace {

// A corrupt size field must not make us ask for all memory.
constexpr uint64_t kLargestEntry = 512 << 20;

struct Format {
    const std::type_info* type;
    AssetFormat::Decoder decode;
};

std::map<std::string, Format, std::less<>>& Formats() {
    static std::map<std::string, Format, std::less<>> formats;
    return formats;
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view Extension(std::string_view path) {
    const std::string_view file = FileName(path);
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

bool Holds(std::string_view path, const std::type_info& type) {
    return type == typeid(Asset) || type == *FormatOf(path).type;
}

bool IsCalled(std::string_view path, std::string_view name) {
    for (const std::string_view form :
         {path, WithoutExtension(path), FileName(path), WithoutExtension(FileName(path))}) {
        if (form.size() == name.size() && strncasecmp(form.data(), name.data(), name.size()) == 0) return true;
    }
    return false;
}

}  // namespace

REFLECT(Asset);

AssetFormat::AssetFormat(std::string_view extension, const std::type_info& type, Decoder decoder) {
    if (!Formats().emplace(extension, Format{&type, std::move(decoder)}).second)
        Fail("two formats claim {}", extension);
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, Finder findOther) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) Fail("{}: {}", file.string(), error.message());

    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        Fail("{}: unreadable", file.string());
    auto bundle = FromBytes(file.string(), std::move(bytes), std::move(findOther));
    bundle->m_file = file;
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes, Finder findOther) {
    return std::shared_ptr<Bundle>(new Bundle(std::move(name), std::move(bytes), std::move(findOther)));
}

Bundle::Bundle(std::string name, std::string bytes, Finder findOther)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_findOther(std::move(findOther)) {
    if (m_bytes.empty()) Fail("{}: not a bundle (the file is empty)", m_name);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, &error);
    m_archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!m_archive) {
        zip_source_free(source);
        Fail("{}: not a bundle ({})", m_name, reason);
    }

    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index) {
        const char* path = zip_get_name(m_archive, index, 0);
        if (path && !FileName(path).empty()) m_entries.push_back({path, static_cast<uint64_t>(index)});
    }
}

Bundle::~Bundle() {
    zip_discard(m_archive);
}

std::vector<std::string> Bundle::Entries() const {
    std::vector<std::string> paths;
    for (const Entry& entry : m_entries) paths.push_back(entry.path);
    return paths;
}

std::string Bundle::Read(std::string_view path) const {
    const auto entry = std::ranges::find(m_entries, path, &Entry::path);
    if (entry == m_entries.end()) Fail("{} holds no {}", m_name, path);
    return Read(*entry);
}

std::string Bundle::Read(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive, entry.index, 0),
                                                                  &zip_fclose);
    zip_stat_t stat;
    if (file && zip_stat_index(m_archive, entry.index, 0, &stat) == 0 && stat.size <= kLargestEntry) {
        std::string bytes(stat.size, '\0');
        char surplus;
        // Reading past the end is what makes the library compare the checksum.
        if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            zip_fread(file.get(), &surplus, 1) == 0) {
            return bytes;
        }
    }
    Fail("{}: {}: the stored file is corrupt", m_name, entry.path);
}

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

// An entry that is being decoded is invisible to lookups, so assets that name each other fail instead of recursing.
const std::shared_ptr<Asset>& Bundle::Decode(Entry& entry) {
    if (entry.asset) return entry.asset;

    AssetSource source{*this, entry.path, Read(entry)};
    entry.decoding = true;
    try {
        entry.asset = FormatOf(entry.path).decode(source);
        entry.decoding = false;
    } catch (const std::exception& error) {
        entry.decoding = false;
        Fail("{}: {}: {}", m_name, entry.path, error.what());
    }
    entry.asset->SetName(std::string(WithoutExtension(FileName(entry.path))));
    return entry.asset;
}

}  // namespace Engine
