/// A world with an empty package and download folder, which a test fills with bundles of its own.
#pragma once

#include "resources/AssetFolders.h"
#include "resources/BundleLoader.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WorldTest.h"
#include "tools/content/framework/BundleWriter.h"

namespace Testing {

struct EmptyPackage {
    // Declared first, because the environment is given its path, and it must last until the
    // environment has gone.
    TemporaryFolder package;
    TestEnvironment environment{package.Path()};
};

// EmptyPackage is the first base, so the folders are set up before the world is built and are
// still there while it is taken down.
class BundleTest : protected EmptyPackage, public WorldTest {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    static void Package(std::string_view path, const Files& files) {
        Write(AssetFolders::GetBaseFilePath(path), files);
    }
    static void Download(std::string_view path, const Files& files) {
        Write(AssetFolders::GetSaveFilePath(path), files);
    }
    static bool IsOpen(std::string_view path) { return BundleLoader::Instance().FindOpenBundle(path) != nullptr; }

private:
    // Packs the files in the order given and replaces the bundle at that path, so a test can
    // change one midway.
    static void Write(const Platform::Path& file, const Files& files) {
        Content::BundleWriter bundle;
        for (const auto& [name, bytes] : files) bundle.Add(name, bytes);
        Platform::WriteAtomically(file, bundle.Pack());
    }
};

}  // namespace Testing
