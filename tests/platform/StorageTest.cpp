/*
 * Checks how paths, addresses, files, preferences, secrets and links are handled, against a test
 * environment with a data folder of its own. The Storage tests write through the platform's
 * functions and then read back the files, their permissions or the flushes they caused. Several
 * spoil a file or folder on purpose and look at what is left and what was logged. Preferences are
 * made anew to stand for another run of the program, as they then read from disk.
 */
#include <gmock/gmock.h>

#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "platform/Url.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SyncLog.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

namespace Platform {
namespace {

class Storage : public testing::Test {
protected:
    // Made before the environment and destroyed after it, so it is there for what both its start
    // and its end log.
    Testing::LogWatch log;
    Testing::TestEnvironment environment;
};

TEST(Files, OnlyPathsThatStayInsideTheirFolderAreSafe) {
    // "..b" is an ordinary name that merely begins with dots, so it is accepted.
    for (const char* path : {"a", "ui/main.u", "a/..b/c d", "字/.x"}) EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    // "a/../.." climbs above its folder. Empty parts, a closing slash, a dot part, backslashes and
    // control characters are refused even where the path would stay inside.
    for (const char* path : {"", "/etc", "..", "a/../..", "a//b", "a/", "./a", "a\\b", "a\nb"}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
    // The length is passed because a plain C string would end at the zero byte and be read as "a".
    EXPECT_FALSE(IsSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(Url, EscapesEverythingThatCouldChangeItsMeaning) {
    // Slashes stay, as they separate the parts of a path. The character outside ASCII becomes its
    // three UTF-8 bytes, E5 AD 97.
    EXPECT_EQ(EscapeUrlPath("ui/a b?#%字.u"), "ui/a%20b%3F%23%25%E5%AD%97.u");
    // As text within an address, the slash is data and is escaped as %2F.
    EXPECT_EQ(EscapeUrlText("1/2 3:4"), "1%2F2%203%3A4");
    EXPECT_EQ(HostOf("127.0.0.1:80/ip"), "127.0.0.1");
}

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
    WriteAtomically(DataFolder() / "taken/file", "old");
    // "taken" is a folder with a file in it, so no file can be put in its place.
    EXPECT_THROW(WriteAtomically(DataFolder() / "taken", "new"), std::filesystem::filesystem_error);
    EXPECT_EQ(ReadText(DataFolder() / "taken/file"), "old");
    // The one entry is that folder: the temporary file of the failed write is gone.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(DataFolder())), 1);
    EXPECT_FALSE(ReadText(DataFolder() / "taken"));
}

TEST_F(Storage, AWrittenFileSurvivesAPowerLoss) {
    // Made canonical because the logged paths are compared as text, and the data folder may lie
    // behind a symbolic link.
    const Path folder = std::filesystem::canonical(DataFolder()) / "store";
    WriteAtomically(folder / "file", "old");
    // Starts after the first write, so the flushes made while the folder was new are not counted.
    Testing::SyncLog syncs;
    WriteAtomically(folder / "file", "new");
    const std::vector<std::string> flushed = syncs.Take();
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_THAT(flushed[0], testing::AllOf(testing::StartsWith((folder / "file.").string()), testing::EndsWith(".tmp")))
        << "the contents, under the name they are written under";
    EXPECT_EQ(flushed[1], folder.string() + "/") << "then the folder, which holds the new name";
}

TEST_F(Storage, ACopyHasTheWholeFileAndIsTheOwnersToWrite) {
    namespace fs = std::filesystem;
    std::string contents;
    // Running numbers make the parts of the file differ, so a lost, repeated or swapped piece
    // would show.
    for (int i = 0; contents.size() < 300'000; ++i) contents += std::to_string(i) + " ";
    const Path from = DataFolder() / "package/big.u";
    WriteAtomically(from, contents);
    // The source becomes read-only, 0440; the copy must come out as 0640, with the owner's write
    // added and the group's read kept.
    fs::permissions(from, fs::perms::owner_read | fs::perms::group_read);
    const Path to = DataFolder() / "copies/more/big.u";
    CopyFile(from, to);
    EXPECT_EQ(ReadText(to), contents);
    EXPECT_EQ(fs::status(to).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Much shorter than before, so any rest of the old copy would be seen behind it.
    WriteAtomically(from, "short");
    CopyFile(from, to);
    EXPECT_EQ(ReadText(to), "short") << "what was there before is replaced, not written over";

    EXPECT_THROW(CopyFile(DataFolder() / "package/lost.u", DataFolder() / "copies/lost.u"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(DataFolder() / "copies/lost.u"));
    EXPECT_THROW(CopyFile(DataFolder() / "package", DataFolder() / "copies/folder"), fs::filesystem_error);
}

TEST_F(Storage, PreferencesKeepTheirValuesAndTypesAcrossRuns) {
    {
        // Save is not called: the values must reach the disk by the end of this object's life.
        Preferences first;
        first.SetInt("int", -3);
        // A whole number may lose its fraction when written as text and must still be read as a
        // float.
        first.SetFloat("whole", 1);
        first.SetFloat("fraction", 0.8f);
        first.SetString("text", "舞\n\"");
        first.SetInt("removed", 1);
        first.Remove("removed");
    }
    const Preferences second;
    EXPECT_EQ(second.GetInt("int"), -3);
    EXPECT_EQ(second.GetFloat("whole"), 1);
    EXPECT_EQ(second.GetFloat("fraction"), 0.8f);
    EXPECT_EQ(second.GetString("text"), "舞\n\"");
    // A value of another type counts as absent, so the given default is returned.
    EXPECT_EQ(second.GetInt("text", 7), 7);
    EXPECT_FALSE(second.Has("removed"));
}

TEST_F(Storage, PreferencesSavedInQuickSuccessionEndWithTheLastAndAFailedSaveIsMadeUpFor) {
    {
        Preferences preferences;
        for (int i = 0; i <= 40; ++i) {
            preferences.SetInt("n", i);
            preferences.Save();
        }
    }
    EXPECT_EQ(Preferences().GetInt("n"), 40);

    // A folder in the file's place fails each write until it goes.
    const Path file = DataFolder() / "preferences.json";
    Preferences preferences;
    // The file goes first, since a folder cannot be created under a name that is taken.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    preferences.SetInt("n", 41);
    preferences.Save();
    // The failure is awaited, as a save may still be under way when Save returns.
    ASSERT_TRUE(Testing::Eventually([&] { return log.TakeError("Preferences Save"); }));
    std::filesystem::remove(file);
    EXPECT_TRUE(Testing::Eventually([&] {
        // Nothing was set since the failed save, so the value 41 must still count as unsaved.
        preferences.Save();
        return Preferences().GetInt("n") == 41;
    }));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideNotOverwritten) {
    WriteAtomically(DataFolder() / "preferences.json", "{\"a\": 1,");
    // The temporary object reads the damaged file and is saved as it ends, which is when the old
    // text could be lost.
    Preferences().SetInt("b", 2);
    EXPECT_TRUE(log.TakeError("preferences.json.damaged"));
    EXPECT_EQ(ReadText(DataFolder() / "preferences.json.damaged"), "{\"a\": 1,");
}

TEST_F(Storage, SecretsAreSealedUnderTheKeyringOrElseAPrivateFile) {
    const std::string underKeyring = ProtectedStorage::Seal("hunter2");
    EXPECT_FALSE(FileExists(DataFolder() / "sealing-key"));

    environment.Machine().hasKeyring = false;
    // Without the keyring, what was sealed under it cannot be opened and gives nothing instead of
    // throwing.
    EXPECT_FALSE(ProtectedStorage::Unseal(underKeyring));
    const std::string underFile = ProtectedStorage::Seal("swordfish");
    using std::filesystem::perms;
    EXPECT_EQ(status(DataFolder() / "sealing-key").permissions(), perms::owner_read | perms::owner_write);

    environment.Machine().hasKeyring = true;
    // With the keyring back, both texts open, so Unseal must tell from the text which key it
    // needs.
    EXPECT_EQ(ProtectedStorage::Unseal(underKeyring), "hunter2");
    EXPECT_EQ(ProtectedStorage::Unseal(underFile), "swordfish");
    EXPECT_FALSE(ProtectedStorage::Unseal("hunter2"));
}

TEST_F(Storage, TheDeviceIdBelongsToTheInstallation) {
    const std::string id = DeviceId();
    EXPECT_EQ(DeviceId(), id);
    // Takes the place of the fixture's environment while it lives and so stands for a second
    // installation.
    const Testing::TestEnvironment another;
    EXPECT_NE(DeviceId(), id);
}

TEST(Browser, OpensOnlyWebAndStoreLinks) {
    Testing::TestEnvironment environment;
    // The scheme is matched without regard to case, and the accepted links arrive exactly as
    // given, with "$(id)" still plain text.
    for (const char* link :
         {"file:///etc/passwd", "--help", "", "javascript://x", "HTTPS://a.example/$(id)", "market://x"}) {
        OpenLink(link);
    }
    EXPECT_THAT(environment.Machine().openedLinks, testing::ElementsAre("HTTPS://a.example/$(id)", "market://x"));
}

}  // namespace
}  // namespace Platform
