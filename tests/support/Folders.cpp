/*
 * Derives the tests' folders from two paths fixed at build time and manages temporary ones.
 */
#include "tests/support/Folders.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace Testing {

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return SOURCE_DIR;
}

fs::path ContentFolder() {
    return CONTENT_DIR;
}

fs::path FontsFolder() {
    return ContentFolder().parent_path() / "fonts";
}

fs::path ShotsFolder() {
    const fs::path folder = SourceFolder() / "build" / "shots";
    fs::create_directories(folder);
    return folder;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "glimmerly-test-XXXXXX";
    // `mkdtemp` replaces the six Xs in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) Engine::Fail("cannot create the folder {}", pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failures there instead of throwing from the
    // destructor.
    fs::remove_all(m_path, ignored);
}

}  // namespace Testing
