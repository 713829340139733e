#include "sandbox/server/Journal.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Error.h"
#include "tests/support/Folders.h"

namespace Sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SandboxJournal, KeepsWhatWasSyncedAndDropsALastLineCutShort) {
    Testing::TemporaryFolder folder;
    const Platform::Path file = folder / "store.journal";
    const auto records = [&] { return Journal(file).TakeRecords(); };
    {
        Journal journal(file);
        EXPECT_THAT(journal.TakeRecords(), IsEmpty());
        journal.Append("first");
        journal.Append("second");
        EXPECT_FALSE(std::filesystem::exists(file)) << "written before its sync";
        journal.Sync();
        journal.Append("not synced");
        EXPECT_THROW(journal.Append("two\nlines"), Engine::Error);
    }
    EXPECT_THAT(records(), ElementsAre("first", "second"));
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "what a store keeps is its owner's";

    Platform::WriteAtomically(file, "first\nsecond\nthird, cut");
    {
        Journal journal(file);
        EXPECT_TRUE(journal.WasTorn());
        EXPECT_THAT(journal.TakeRecords(), ElementsAre("first", "second"));
        journal.Append("third");
        journal.Sync();
    }
    EXPECT_EQ(Platform::ReadText(file), "first\nsecond\nthird\n");

    {
        Journal journal(file);
        journal.Append("after the state was written");
        journal.Clear();
        EXPECT_EQ(Platform::FileSize(file), 0);
        journal.Sync();
    }
    EXPECT_THAT(records(), ElementsAre("after the state was written"));
}

}  // namespace
}  // namespace Sandbox
