// Replays the inputs that a fuzzer once found a fault with, so that the fault stays mended. Each target has a folder of
// them under tests/fuzz/found/. The targets' seeds are good inputs, and go through them cleanly.

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "commons/items/ItemMessages.h"
#include "dance/DanceMessages.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity.h"
#include "engine/scene/World.h"
#include "net/MessageTypes.h"
#include "net/MsgMap.h"
#include "net/NetworkManager.h"
#include "platform/Files.h"
#include "sandbox/server/Handlers.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/Folders.h"

namespace {

Fuzz::Input AsInput(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

/// What the targets keep between inputs ends with each test, as their world would with any other test's.
class FuzzSeeds : public testing::Test {
protected:
    void TearDown() override { Fuzz::EndKeptState(); }
};
using FuzzFinds = FuzzSeeds;

TEST_F(FuzzFinds, StayMended) {
    // The inputs are damaged on purpose, so what they log is not watched.
    const std::filesystem::path found = Testing::SourceFolder() / "tests/fuzz/found";
    int replayed = 0;
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        const std::filesystem::path folder = found / target.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string bytes = Platform::ReadText(file.path()).value_or("");
            SCOPED_TRACE(file.path().string());
            EXPECT_NO_THROW(target.run(AsInput(bytes)));
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

TEST_F(FuzzSeeds, GoThroughTheirTargets) {
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        SCOPED_TRACE(target.name);
        // From nothing, a fuzzer seldom gets past the first checks of a format.
        ASSERT_TRUE(target.seeds);
        std::vector<std::string> seeds;
        ASSERT_NO_THROW(seeds = target.seeds());
        EXPECT_THAT(seeds, testing::Not(testing::IsEmpty()));
        for (const std::string& seed : seeds) EXPECT_NO_THROW(target.run(AsInput(seed)));
    }
}

TEST_F(FuzzSeeds, LeaveNoWorldOrTablesBehindThemAndMakeThemAgain) {
    Fuzz::ClientSystems();
    Fuzz::UseTables();
    Fuzz::EndKeptState();
    EXPECT_FALSE(Engine::World::Exists());
    EXPECT_TRUE(Common::TableSet::IsClientsCurrent());
    Fuzz::FindTarget("chat")->seeds();
    EXPECT_TRUE(Engine::World::Exists());
}

// A fuzzer ends its process from anywhere, with the client systems' data folder still kept: that folder's end puts the
// environment back, which must then still be there. Under the sanitizers, a record already ended fails the exit.
TEST(FuzzSeedsDeathTest, EndTheProcessCleanlyWhileTheClientSystemsAreKept) {
    EXPECT_EXIT(
        {
            Fuzz::ClientSystems();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(FuzzSeeds, HoldPicturesOfEachFormat) {
    std::set<std::string> formats;
    for (const std::string& seed : Fuzz::FindTarget("picture")->seeds()) {
        for (const char* signature : {"\x89PNG", "\xFF\xD8", "qoif"}) {
            if (seed.starts_with(signature)) formats.insert(signature);
        }
    }
    EXPECT_EQ(formats.size(), 3u);
}

TEST_F(FuzzSeeds, ListEveryActivityOfTheSampleTables) {
    // The sample tables date their activities from the day they are loaded, so the sandbox must play on that day for
    // the list to hold a record of each kind.
    Fuzz::UseTables();
    const std::string seed = Fuzz::FindTarget("activities")->seeds().at(0);
    const size_t listed = static_cast<uint8_t>(seed.at(0)) | static_cast<uint8_t>(seed.at(1)) << 8;
    EXPECT_EQ(listed, Common::Config_t_activity::Instance()->Array().size());
}

/// The first byte cuts the stream; then comes the frame, whose id follows its size.
uint16_t IdOf(const std::string& seed) {
    return static_cast<uint16_t>(static_cast<uint8_t>(seed.at(3)) | static_cast<uint8_t>(seed.at(4)) << 8);
}

TEST_F(FuzzSeeds, HoldAFrameOfWhatTheClientAndTheSandboxEachDecode) {
    std::set<uint16_t> ids;
    for (const std::string& seed : Fuzz::FindTarget("frames")->seeds()) ids.insert(IdOf(seed));
    using namespace Modules::Network;
    for (const uint16_t id : {GameMsg_S2C_EndDancing::kId, GameMsg_C2S_SyncRoundScore::kId, GameMsg_S2C_Item_Sync::kId,
                              GameMsg_C2S_Item_Use::kId})
        EXPECT_TRUE(ids.contains(id)) << id;
}

TEST_F(FuzzSeeds, HoldAFrameOfEveryMessageThatTheClientRoutesOrTheSandboxReads) {
    using namespace Modules::Network;
    // What the running client decodes is what its processors register; the sandbox's, what its handlers do.
    Fuzz::ClientSystems();
    MsgMap decoded;
    for (uint32_t block = 0; block <= UINT16_MAX; block += 256) {
        if (const IMsgProcesser* processer = NetworkManager::Instance().FindProcesser(static_cast<uint16_t>(block)))
            processer->RegMsgConstruct(decoded);
    }
    Sandbox::Handlers::OfAllFeatures().RegMsgConstruct(decoded);

    std::set<uint16_t> seeded;
    for (const std::string& seed : Fuzz::FindTarget("frames")->seeds()) seeded.insert(IdOf(seed));
    size_t messages = 0;
    for (uint32_t id = 0; id <= UINT16_MAX; ++id) {
        if (!decoded.MakeMessage(static_cast<uint16_t>(id))) continue;
        ++messages;
        EXPECT_TRUE(seeded.contains(static_cast<uint16_t>(id))) << MessageTypes::Find(static_cast<uint16_t>(id))->name;
    }
    // Far fewer would mean that the registrations were not found.
    EXPECT_GT(messages, 500u);
}

}  // namespace
