/*
 * Loads the client's tables from a temporary copy of the sample package and checks what is
 * reported when files are missing, damaged or changed. A test spoils files in the folder, calls
 * Run with one of the two load functions, and reads the result from outcomes: "loaded", or the
 * names of the tables at fault. Restore puts the sample files back for a retry.
 */
#include "data/ConfigManager.h"

#include <gmock/gmock.h>

#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_language.h"
#include "data/tables/Config_t_vip.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "platform/Files.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorldTest.h"
#include "tools/content/framework/BundleWriter.h"

namespace Common {
namespace {

namespace fs = std::filesystem;

/// A package that holds a copy of the sample tables.
struct TablePackage {
    TablePackage() { Restore(); }

    void Restore() const {
        fs::copy(Testing::ContentFolder() / "package/data", folder / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The folder must be declared before the environment, which is built from its path. Members
    // are destroyed in reverse, so the environment also goes before the folder does.
    Testing::TemporaryFolder folder;
    Testing::TestEnvironment environment{folder.Path()};
};

// TablePackage is the first base, so the files and the environment are in place before WorldTest
// is constructed.
class ConfigManagerTest : protected TablePackage, public Testing::WorldTest {
protected:
    // The tests read outcomes as soon as this returns, and the owner of both callbacks ends with
    // it, so the load has to report before it returns.
    void Run(decltype(&ConfigManager::LoadAllConfig) load) {
        Engine::Object owner;
        load(Engine::Bind(&owner, [this] { outcomes.push_back("loaded"); }),
             Engine::Bind(&owner, [this](const std::string& tables) { outcomes.push_back(tables); }));
    }

    std::vector<std::string> outcomes;
};

TEST_F(ConfigManagerTest, LoadsTheLanguagesApartFromTheOtherTables) {
    Run(ConfigManager::LoadAllConfig);
    EXPECT_TRUE(log.Contains("All config loaded complete, count: 142"));
    EXPECT_TRUE(Config_t_item::Instance()->GetConfig(1));
    EXPECT_FALSE(Config_t_language::Instance());

    Run(ConfigManager::LoadLanguageConfig);
    EXPECT_EQ(Config_t_language::Instance()->GetLocTextByIndex(2), "Chinese");
    EXPECT_THAT(outcomes, testing::ElementsAre("loaded", "loaded"));
}

TEST_F(ConfigManagerTest, NamesEveryTableAtFaultAndRetriesOnlyThose) {
    fs::remove(folder / "data/t_language.u");
    fs::remove(folder / "data/t_chat.u");
    fs::resize_file(folder / "data/t_item.u", 20);
    fs::copy_file(folder / "data/t_title.u", folder / "data/t_mall.u", fs::copy_options::overwrite_existing);
    // A well-formed bundle with the right entry name, whose column does not belong to this table.
    Platform::WriteAtomically(folder / "data/t_vip.u",
                              Content::BundleWriter().Add("t_vip.tsv", "f_moodID\n1\n").Pack());

    Run(ConfigManager::LoadLanguageConfig);
    Run(ConfigManager::LoadAllConfig);
    EXPECT_THAT(outcomes,
                testing::ElementsAre("data/t_language.u", "data/t_chat.u, data/t_item.u, data/t_mall.u, data/t_vip.u"));
    EXPECT_FALSE(log.Contains("All config loaded complete"));
    for (const char* table : {"t_language", "t_chat", "t_item", "t_mall", "t_vip"})
        EXPECT_TRUE(log.TakeError(table)) << table;

    const auto lastTable = Config_t_yacht_travel::Instance();
    Restore();
    Run(ConfigManager::LoadAllConfig);
    EXPECT_EQ(outcomes.back(), "loaded");
    // The same instance as after the failed load: the retry left a table alone that had already
    // loaded.
    EXPECT_EQ(Config_t_yacht_travel::Instance(), lastTable);
}

// Once the read has ended, the disk lets no bundle open: a table that the load reads again fails.
TEST_F(ConfigManagerTest, TakesTheTablesReadAheadFromFilesThatHaveNotChangedSince) {
    ConfigManager::ReadAllConfigAhead();
    // The files may change only after the read has ended, or it could pick up the changed versions
    // itself.
    ASSERT_TRUE(Testing::Eventually(ConfigManager::HasReadAheadEnded));
    fs::resize_file(folder / "data/t_item.u", 20);
    Platform::WriteAtomically(folder / "data/t_vip.u",
                              Content::BundleWriter().Add("t_vip.tsv", "f_VIP\tf_GrowthValue\n7\t70\n").Pack());
    {
        Testing::SlowDisk disk;
        Run(ConfigManager::LoadAllConfig);
    }
    // The new t_vip file is valid, yet it fails here because it has to be read again; the
    // unchanged tables need no disk.
    EXPECT_THAT(outcomes, testing::ElementsAre("data/t_item.u, data/t_vip.u"));
    for (const char* table : {"t_item", "t_vip"}) EXPECT_TRUE(log.TakeError(table)) << table;
    // The load has used up what was read ahead.
    EXPECT_FALSE(ConfigManager::HasReadAheadEnded());

    Run(ConfigManager::LoadAllConfig);
    EXPECT_EQ(outcomes.back(), "data/t_item.u");
    EXPECT_TRUE(log.TakeError("t_item"));
    EXPECT_EQ(Config_t_vip::Instance()->GetConfig(7)->f_GrowthValue, 70u);
}

}  // namespace
}  // namespace Common
