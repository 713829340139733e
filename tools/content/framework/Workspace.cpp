/*
 * Reads, lists and writes the build's files and reduces their state to fingerprints. An input's
 * name carries a kind letter and a path; the workspace splits it, looks below the folder for that
 * kind and caches the resulting number under the name. Parallel jobs share this cache, so one
 * mutex guards it.
 */
#include "tools/content/framework/Workspace.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Content {

namespace fs = std::filesystem;

namespace {

uint64_t Hash(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

std::string Describe(const fs::path& file) {
    return fmt::format("{} {}\n", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace

// Kind Source with "poems/a.yaml" gives "spoems/a.yaml", which TakeFingerprint splits again after
// the first character.
std::string InputName(InputKind kind, std::string_view path) {
    return fmt::format("{}{}", static_cast<char>(kind), path);
}

// What was opened is read to its end, as another job may put a new file in its place meanwhile.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    stream.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which is raised to 0 to keep the cast in range; the read below
    // then fails and is reported. So does the read of a file that has shrunk meanwhile.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return bytes;
}

void WriteFileIfChanged(const fs::path& file, std::string_view bytes) {
    // Contents are read only when the sizes match. Leaving the file alone keeps its time and so
    // its fingerprint, which spares the jobs that read it another run.
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;

    fs::create_directories(file.parent_path());
    // A draft of its own, since two jobs may write one file at once; that is reported once both have finished.
    static std::atomic<uint64_t> drafts = 0;
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), drafts++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only at the
    // end.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    fs::rename(draft, file);
}

std::vector<std::string> ListFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(root / folder)) return files;

    // The empty name adds a final separator: for "/src" the length is 5, which turns
    // "/src/poems/a.yaml" into "poems/a.yaml".
    const size_t rootLength = (root / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().generic_string().substr(rootLength));
    }
    // Directory order is unspecified; unsorted, the same files could give different fingerprints.
    std::ranges::sort(files);
    return files;
}

uint64_t FingerprintOf(const fs::path& path) {
    if (fs::is_regular_file(path)) return Hash(Describe(path));
    if (!fs::is_directory(path)) return 0;

    std::string description;
    for (const std::string& file : ListFiles(path, "")) description += file + Describe(path / file);
    return Hash(description);
}

// DisplayName compares paths as text, so they must be canonical. The weak form also accepts
// folders that do not exist yet.
Workspace::Workspace(fs::path source, fs::path output, fs::path project)
    : m_source(fs::weakly_canonical(fs::absolute(source))),
      m_output(fs::weakly_canonical(fs::absolute(output))),
      m_project(fs::weakly_canonical(fs::absolute(project))) {}

std::string Workspace::DisplayName(const std::string& path) const {
    return (m_source / path).lexically_relative(m_project).generic_string();
}

uint64_t Workspace::Fingerprint(const std::string& input) {
    // The lock is held during the scan, so jobs asking for one input at once share one result.
    const std::lock_guard lock(m_mutex);
    const auto known = m_fingerprints.find(input);
    if (known != m_fingerprints.end()) return known->second;
    return m_fingerprints.emplace(input, TakeFingerprint(input)).first->second;
}

// Without this, the 0 cached for a file not yet built would outlast its creation. Source and code
// entries stay.
void Workspace::ForgetBuiltFingerprints() {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_fingerprints, [](const auto& entry) { return InputKind(entry.first[0]) == InputKind::Built; });
}

uint64_t Workspace::TakeFingerprint(const std::string& input) const {
    const std::string path = input.substr(1);
    switch (InputKind(input[0])) {
        case InputKind::Source: return FingerprintOf(m_source / path);
        case InputKind::SourceNames: return Hash(fmt::to_string(fmt::join(ListFiles(m_source, path), "\n")));
        case InputKind::Built: return FingerprintOf(m_output / path);
        case InputKind::Code: return FingerprintOf(m_project / path);
    }
    return 0;
}

}  // namespace Content
