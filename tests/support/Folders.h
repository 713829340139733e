/// Where tests find the built content, leave screenshots and keep their own files.
#pragma once

#include <filesystem>

namespace Testing {

std::filesystem::path SourceFolder();
/// What the content builder wrote: "package" and "server".
std::filesystem::path ContentFolder();
std::filesystem::path FontsFolder();
/// Created on first use.
std::filesystem::path ShotsFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace Testing
