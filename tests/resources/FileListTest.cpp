/*
 * Checks version numbers, the text lists that give each asset path a hash and a version, and the
 * journal of what is on disk. ListOf parses such a list and Entries flattens it for comparison.
 * The journal tests write a file, read it with LoadFromCache, add records with SetItem or
 * SetItems, then look at the file again. LoadFromCache has to come first, because the records
 * themselves name no file.
 */
#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "resources/update/Downloader.h"
#include "resources/update/VersionManager.h"
#include "resources/update/VersionUtil.h"
#include "tests/support/Folders.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace VersionUtil;
using testing::ElementsAre;

std::unique_ptr<VersionFileHelper> ListOf(std::string_view text) {
    auto list = std::make_unique<VersionFileHelper>();
    list->LoadFromStr(text);
    return list;
}

std::vector<std::string> Entries(const VersionFileHelper& list) {
    std::vector<std::string> entries;
    for (const auto& [path, item] : list.GetItems())
        entries.push_back(fmt::format("{} {} {}", path, item->m_strHash, item->Version()));
    return entries;
}

class FileList : public Testing::WorldTest {
protected:
    // Parses the file afresh, so it shows what the next load would find and not what a journal
    // holds in memory.
    std::vector<std::string> EntriesOnDisk() const { return Entries(*ListOf(*Platform::ReadText(file))); }

    Testing::TemporaryFolder folder;
    // Declared after folder, because members are initialised in the order of their declaration.
    const Platform::Path file = folder / "filelocal.v";
};

TEST(VersionText, ConvertsBothWays) {
    EXPECT_EQ(TransVersion_Str2Num("1_2_3"), 10203);
    EXPECT_EQ(TransVersion_Str2Num("1_0_2_filelist.v"), 10002);
    EXPECT_EQ(TransVersion_Num2Str(10203), "1_2_3");
    // Two parts, letters, an empty part and empty text all give -1, and so does 999999_0_0, whose
    // 9,999,990,000 exceeds a 32-bit int.
    for (const char* text : {"1_2", "a_b_c", "1__3", "", "999999_0_0"})
        EXPECT_EQ(TransVersion_Str2Num(text), -1) << text;

    EXPECT_EQ(CombineUrl({"", "ui", "a\\b.u"}), "ui/a/b.u");
    EXPECT_EQ(CombineUrl({"ui", ""}), "ui/");
    EXPECT_EQ(CombineUrl({"a\\b"}), "a\\b");
}

TEST(DisplaySize, ShowsWholeKilobytesAndFractionsOfMegabytes) {
    for (const auto& [bytes, text] : {std::pair{1023, "1023.00B"}, {1536, "1.00KB"}, {1572864, "1.50MB"}}) {
        EXPECT_EQ(Downloader::GetDisplaySize(bytes), text);
    }
    // The speed keeps the fraction that the size drops: 1536 bytes are 1.5 KB, shown above as
    // 1.00KB.
    EXPECT_EQ(Downloader::GetDisplaySpeed(1536), "1.50KB/s");
}

TEST_F(FileList, TheVersionListSkipsWhatItCannotRead) {
    VersionListHelper versions;
    versions.LoadFromStr("1_0_2,two,40\r\n\n1_0_0,zero\r<html>\n1_0_2,again\n");
    EXPECT_THAT(versions.ListVersions(), ElementsAre("1_0_2", "1_0_0"));
    EXPECT_EQ(versions.GetPathByNum(10002), "two");
    EXPECT_EQ(versions.GetSizeByStr("1_0_2"), 40);
    EXPECT_EQ(GameConfig::MaxAssetVersion(), "1_0_2");
    EXPECT_TRUE(log.TakeError("line skipped"));
}

TEST_F(FileList, DamagedLinesAreSkippedAndTheRestIsRead) {
    std::string tooDeep;
    for (int i = 0; i < 100'000; ++i) tooDeep += "d>x\n";
    // The second <> finds no folder left to close, yet b.u is still read, at the root. Each v>
    // line starts at the root again, which is why c.u carries none of the x folders before it.
    const auto list = ListOf(
        "early.u,h,1\nd>early\nv>1_0_0\r\nd>ui\r\na.u,h1,1,\r\n<>\n<>\nx\n\n->ad.u,h,1\nb.u,h2,2,dyn\nb.u,h3,3\n" +
        tooDeep + "deep.u,h,1\nv>1_0_1\nc.u,h4,?");
    EXPECT_THAT(Entries(*list), ElementsAre("ui/a.u h1 10000", "b.u h2 10000", "c.u h4 10001"));
    EXPECT_EQ(list->GetItem("b.u")->FullStringForWrite(), "b.u,h2,2,dyn\n");
    for (const char* line :
         {"without [v] : early.u", "Line Length Error : x, Count : 1", "Already Key : b.u", "out of stack"}) {
        EXPECT_TRUE(log.TakeError(line)) << line;
    }
}

TEST_F(FileList, TheNewestVersionOfEachFileDecidesWhatIsFetched) {
    VersionManager::FileLists lists;
    // The version decides, not the hash: moved has the same hash but is 10001 here against 10000
    // in the journal, so it is fetched. A [del] entry is not fetched, nor is ahead, which the
    // journal holds at 20000.
    lists[10001] = ListOf("v>1_0_1\nchanged,new,1\nmoved,same,1\ngone,[del],0\nd>ui\nadded,h,1\n");
    lists[10000] = ListOf("v>1_0_0\nchanged,old,1\nmoved,same,1\ngone,h,1\nkept,h,1\nahead,h,1\n");
    const auto server = VersionManager::Merge(std::move(lists));
    const auto journal = ListOf("v>1_0_0\nchanged,old,1\nmoved,same,1\nkept,h,1\nv>2_0_0\nahead,h,1\n");
    EXPECT_THAT(VersionManager::FilterVersionDifference(*server, *journal),
                ElementsAre("changed", "moved", "ui/added"));
}

/// The records are written one by one, or in one batch as the files of a frame are: the bytes are the same.
class JournalRecords : public FileList, public testing::WithParamInterface<bool> {};

TEST_P(JournalRecords, TheJournalGrowsByRecordsAndIsRewrittenToTheSameEntries) {
    const bool inOneBatch = GetParam();
    // A byte-order mark and carriage returns move every offset, and the last line was never ended.
    Platform::WriteAtomically(file, "\xEF\xBB\xBFv>1_0_0\r\nd>界面\r\naa.u,h1,1,\r\nv>1_0_1\nbb.u,h2,2,");
    const auto server = ListOf("v>1_0_2\nd>界面\naa.u,h3,3,\nv>1_0_1\nbb.u,h4,4,\n");
    VersionFileHelper journal;
    ASSERT_TRUE(journal.LoadFromCache(file));
    // The second is all that its group holds, and the third supersedes the first.
    const std::vector<VersionFileHelper::Entry> records = {
        {10002, server->GetItem("界面/aa.u")}, {10001, server->GetItem("bb.u")}, {10003, server->GetItem("界面/aa.u")}};
    if (inOneBatch) {
        journal.SetItems(records);
    } else {
        for (const auto& [version, item] : records) journal.SetItem(version, *item);
    }
    // A superseded line has its first two bytes overwritten with "->", so aa.u becomes ->.u and no
    // later offset shifts. The unended last line gets its newline before anything is appended. The
    // version written is the record's own: 1_0_3, though the server's item says 1_0_2.
    EXPECT_EQ(Platform::ReadText(file),
              "\xEF\xBB\xBFv>1_0_0\r\nd>界面\r\n->.u,h1,1,\r\nv>1_0_1\n->.u,h2,2,\n"
              "v>1_0_2\nd>界面\n->.u,h3,3,\nv>1_0_1\nbb.u,h4,4,\nv>1_0_3\nd>界面\naa.u,h3,3,\n");

    ASSERT_TRUE(journal.SaveConfig());
    EXPECT_EQ(Platform::ReadText(file), "v>1_0_1\nbb.u,h4,4,\nv>1_0_3\nd>界面\naa.u,h3,3,\n<>\n");
}

INSTANTIATE_TEST_SUITE_P(FileList, JournalRecords, testing::Bool(),
                         [](const auto& info) { return info.param ? "InOneBatch" : "OneByOne"; });

TEST_F(FileList, AJournalCutAnywhereTakesTheNextRecordCleanly) {
    const std::string whole = "v>1_0_0\nkept.u,h,1,\nv>1_0_1\nd>ui\ncut.u,hash,12,\n";
    const auto server = ListOf("v>1_0_2\nnext.u,h,1,\n");
    // Starting at the second v> keeps the kept.u line whole in every cut. Without a line break
    // first, a new record would run into the fragment, as in "cut.u,hav>1_0_2".
    for (size_t length = whole.find("v>1_0_1"); length < whole.size(); ++length) {
        Platform::WriteAtomically(file, whole.substr(0, length));
        VersionFileHelper journal;
        journal.LoadFromCache(file);
        journal.SetItem(10002, *server->GetItem("next.u"));
        EXPECT_THAT(EntriesOnDisk(), testing::IsSupersetOf({"kept.u h 10000", "next.u h 10002"})) << length;
    }
    log.TakeError("Line Length Error");
}

TEST_F(FileList, ARecordKillsTheLinesOfItsPathThatADamagedJournalRepeats) {
    Platform::WriteAtomically(file, "v>1_0_0\na.u,h1,1,\na.u,h2,2,\nv>1_0_1\na.u,h3,3,\n");
    VersionFileHelper journal;
    journal.LoadFromCache(file);
    EXPECT_EQ(log.TakeError("Already Key : a.u"), true);
    EXPECT_THAT(Entries(journal), ElementsAre("a.u h1 10000"));

    // All three old lines must be killed, not just the loaded one: the first live line of a path
    // wins, so a remaining h2 would hide the appended h4.
    journal.SetItem(10002, *ListOf("v>1_0_2\na.u,h4,4,\n")->GetItem("a.u"));
    EXPECT_THAT(EntriesOnDisk(), ElementsAre("a.u h4 10002"));
}

}  // namespace
