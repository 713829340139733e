// Replays the inputs that a fuzzer once found a fault with, so that the fault stays mended. Each target has a folder of
// them under tests/fuzz/found/.

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/Files.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/Folders.h"

namespace {

TEST(FuzzFinds, StayMended) {
    // The inputs are damaged on purpose, so what they log is not watched.
    const std::filesystem::path found = Testing::SourceFolder() / "tests/fuzz/found";
    int replayed = 0;
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        const std::filesystem::path folder = found / target.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string bytes = Platform::ReadText(file.path()).value_or("");
            SCOPED_TRACE(file.path().string());
            EXPECT_NO_THROW(target.run({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

}  // namespace
