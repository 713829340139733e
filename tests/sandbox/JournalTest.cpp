/*
 * Checks how the journal keeps records across openings of its file, and which files it refuses to
 * read. Appended records wait in memory until Sync writes them, one numbered line each. A reader
 * passes TakeRecords the number of the last record that its state already holds and gets those
 * that follow. Clear empties the file but does not restart the numbers, which is how a gap between
 * state and file can be noticed.
 */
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
    // Opens the file anew on each call, so it sees only what reached the disk.
    const auto records = [&] { return Journal(file).TakeRecords(); };
    {
        Journal journal(file);
        EXPECT_THAT(journal.TakeRecords(), IsEmpty());
        journal.Append("first");
        journal.Append("second");
        EXPECT_FALSE(std::filesystem::exists(file)) << "written before its sync";
        journal.Sync();
        journal.Append("not synced");
        // Records are separated by line ends, so one that contains a line end would be read back
        // as two.
        EXPECT_THROW(journal.Append("two\nlines"), Engine::Error);
    }
    // The third record was appended after the sync and went with its journal: closing does not
    // write.
    EXPECT_THAT(records(), ElementsAre("first", "second"));
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // The mask drops the file type bits that stat puts in the same field.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "what a store keeps is its owner's";

    // The last line has no line end, which is what marks it as cut short.
    Platform::WriteAtomically(file, "first\nsecond\nthird, cut");
    {
        Journal journal(file);
        EXPECT_TRUE(journal.WasTorn());
        EXPECT_THAT(journal.TakeRecords(), ElementsAre("first", "second"));
        journal.Append("third");
        journal.Sync();
    }
    // The torn line is gone, and numbering starts at 1 because the two older lines carry no
    // numbers.
    EXPECT_EQ(Platform::ReadText(file), "first\nsecond\n1 third\n") << "a file of records without numbers goes on";

    {
        Journal journal(file);
        journal.Append("after the state was written");
        // Clear empties the file yet keeps the record that still waits for its sync, so the sync
        // below writes it.
        journal.Clear();
        EXPECT_EQ(Platform::FileSize(file), 0);
        journal.Sync();
    }
    EXPECT_THAT(Journal(file).TakeRecords(1), ElementsAre("after the state was written")) << "the state held the first";
}

TEST(SandboxJournal, NumbersItsRecordsOnFromOneEmptyingToTheNextAndRefusesAFileThatMissesOne) {
    Testing::TemporaryFolder folder;
    const Platform::Path file = folder / "store.journal";
    {
        Journal journal(file);
        EXPECT_THAT(journal.TakeRecords(), IsEmpty());
        for (const char* record : {"one", "two", "three"}) journal.Append(record);
        journal.Sync();
        EXPECT_EQ(journal.LastNumber(), 3u);
        journal.Clear();
        journal.Append("four");
        journal.Sync();
    }
    // The numbers go on after an emptying: three records were written before it, so the next is 4.
    EXPECT_EQ(Platform::ReadText(file), "4 four\n");
    {
        Journal journal(file);
        EXPECT_THAT(journal.TakeRecords(3), ElementsAre("four"));
        journal.Append("five");
        journal.Sync();
    }
    EXPECT_EQ(Platform::ReadText(file), "4 four\n5 five\n");

    struct Case {
        const char* what;
        std::string text;
        // The number of the last record that the state holds. Records up to it are passed over, so
        // with 4 held, a file of 3, 4 and 5 yields only the fifth.
        uint64_t held;
        std::vector<std::string> records;
    };
    const std::vector<Case> kept = {
        {"each after the last", "4 four\n5 five\n", 3, {"four", "five"}},
        {"what the state holds came back", "3 three\n4 four\n5 five\n", 4, {"five"}},
        {"all of it held", "3 three\n4 four\n", 4, {}},
        {"written before records were numbered", "{\"a\": 1}\n{\"b\": 2}\n", 0, {"{\"a\": 1}", "{\"b\": 2}"}},
        {"numbered after older ones", "old\n1 new\n", 0, {"old", "new"}},
    };
    for (const Case& test : kept) {
        Platform::WriteAtomically(file, test.text);
        EXPECT_EQ(Journal(file).TakeRecords(test.held), test.records) << test.what;
    }
    // Each of these must throw, so their expected records stay empty. With 3 held the file has to
    // go on at 4, and with nothing held at 1.
    const std::vector<Case> missing = {
        {"one from the middle", "4 four\n6 six\n", 3, {}},
        {"the first after the state's", "5 five\n6 six\n", 3, {}},
        {"the first of a new store", "2 two\n", 0, {}},
        {"twice the same", "4 four\n4 four\n", 3, {}},
        {"one without its number among them", "4 four\nfive\n", 3, {}},
    };
    for (const Case& test : missing) {
        Platform::WriteAtomically(file, test.text);
        EXPECT_THROW(Journal(file).TakeRecords(test.held), Engine::Error) << test.what;
        // A refused file is left as it was, so its records are not lost by the attempt to read
        // them.
        EXPECT_EQ(Platform::ReadText(file), test.text) << test.what;
    }
}

}  // namespace
}  // namespace Sandbox
