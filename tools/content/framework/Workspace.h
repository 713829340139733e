/// The folders of one build, and the fingerprints by which it tells what has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// The first letter of an input's name. The rest is a path.
enum class InputKind : char {
    /// A source file, or every file below a source folder.
    Source = 's',
    /// Only the names of the files below a source folder.
    SourceNames = 'n',
    /// A built file, or every file below a built folder.
    Built = 'b',
    /// A file or folder of the project's code.
    Code = 'c',
};

std::string InputName(InputKind kind, std::string_view path);
std::string ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, and leaves it untouched when it holds these bytes already.
void WriteFileIfChanged(const std::filesystem::path& file, std::string_view bytes);
/// The sorted paths, relative to `root`, of the files below `root / folder`.
std::vector<std::string> ListFiles(const std::filesystem::path& root, const std::string& folder);
/// Changes with the size or time of a file, or of any file below a folder; 0 when there is neither.
uint64_t FingerprintOf(const std::filesystem::path& path);

class Workspace {
public:
    Workspace(std::filesystem::path source, std::filesystem::path output, std::filesystem::path project);

    const std::filesystem::path& SourceFolder() const { return m_source; }
    const std::filesystem::path& OutputFolder() const { return m_output; }
    /// How errors name a source: relative to the project, so that editors can follow it.
    std::string DisplayName(const std::string& path) const;

    /// The input's fingerprint, taken once per stage.
    uint64_t Fingerprint(const std::string& input);
    void ForgetBuiltFingerprints();

private:
    uint64_t TakeFingerprint(const std::string& input) const;

    std::filesystem::path m_source;
    std::filesystem::path m_output;
    std::filesystem::path m_project;
    std::mutex m_mutex;
    std::map<std::string, uint64_t> m_fingerprints;
};

}  // namespace Content
