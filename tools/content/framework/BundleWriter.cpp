#include "tools/content/framework/BundleWriter.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>
#include <zip.h>

namespace Content {
namespace {

constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;  // 1 January 1980
constexpr zip_uint32_t kDeflateLevel = 3;

bool IsCompressedAlready(const std::string& file) {
    return file.ends_with(".png") || file.ends_with(".qoi") || file.ends_with(".jpg") || file.ends_with(".ogg");
}

void Check(bool succeeded, zip_t* archive) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot pack a bundle: {}", zip_strerror(archive)));
}

void AddEntry(zip_t* archive, const std::string& file, const std::string& bytes) {
    zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, file.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (added < 0) zip_source_free(content);
    Check(added >= 0, archive);

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = IsCompressedAlready(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    Check(zip_set_file_compression(archive, index, method, kDeflateLevel) == 0, archive);
    Check(zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0) == 0, archive);
}

zip_t* OpenForWriting(zip_source_t* source, zip_error_t* error) {
    return zip_open_from_source(source, ZIP_TRUNCATE, error);
}

/// libzip works out, on its first opening in a process, which operations a writable source must support, and keeps
/// them in statics that it sets without a lock: an opening on another thread meanwhile can see half of them, take
/// its buffer for read-only and refuse it ("Read-only archive"). The content build packs on several threads, so
/// the first opening is made once, under the lock of a static's initialisation, before any other can start.
void OpenOnceBeforeAnyOther() {
    static const bool opened = [] {
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
        zip_error_t error;
        zip_error_init(&error);
        if (zip_t* archive = OpenForWriting(buffer, &error))
            zip_discard(archive);  // It owns the buffer now.
        else
            zip_source_free(buffer);
        zip_error_fini(&error);
        return true;
    }();
    std::ignore = opened;
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) {
        throw std::runtime_error("cannot read a packed bundle back");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::string BundlePath(std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path;
}

BundleWriter& BundleWriter::Add(std::string file, std::string bytes) {
    if (m_files.contains(file)) throw std::runtime_error(fmt::format("'{}' is added to one bundle twice", file));
    m_files.emplace(std::move(file), std::move(bytes));
    return *this;
}

BundleWriter& BundleWriter::DependOn(std::string bundle) {
    bundle = BundlePath(std::move(bundle));
    if (std::ranges::find(m_dependencies, bundle) == m_dependencies.end()) m_dependencies.push_back(std::move(bundle));
    return *this;
}

std::string BundleWriter::Pack() const {
    // libzip writes nothing for an archive without entries; a bare end-of-directory record is its valid form.
    constexpr size_t kEndRecordSize = 22;
    if (m_files.empty()) return std::string("PK\x05\x06").append(kEndRecordSize - 4, '\0');

    OpenOnceBeforeAnyOther();
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_error_t opening;
    zip_error_init(&opening);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenForWriting(buffer.get(), &opening), zip_discard);
    const std::string why = zip_error_strerror(&opening);
    zip_error_fini(&opening);
    if (!archive) throw std::runtime_error("cannot start a bundle: " + why);
    zip_source_keep(buffer.get());

    for (const auto& [file, bytes] : m_files) AddEntry(archive.get(), file, bytes);
    Check(zip_close(archive.get()) == 0, archive.get());
    std::ignore = archive.release();  // Closing has freed it.
    return ReadAll(buffer.get());
}

}  // namespace Content
