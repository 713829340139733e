/*
 * Drives the trees of red point counts through the live client systems: a leaf is set by a key
 * whose parts are joined with underscores, its parents hold the sums, and subscribers are told of
 * the counts. The fixture keeps what its subscribers hear in one list, so the order of
 * announcements is checked along with the numbers. Later tests fill small tables from which the
 * trees take leaves, and read the sum that the more button gathers from other trees.
 */
#include <gmock/gmock.h>

#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_magazine.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_task.h"
#include "tests/data/GivenTable.h"
#include "tests/support/Allocations.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/reddot/ClientRedPoint.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class RedPointTreeTest : public ClientSystemsTest, public Object {
protected:
    static ClientRedPoint& Trees() { return Clients().CRedPoint(); }
    static RedPointSystemBase& Social() { return *Trees().FindSystem(SystemType::SocialSystem); }

    void Hear(const RedPointInfo& node) {
        heard.push_back(fmt::format("{}={}", node.mCurRedPointKey, node.CachePointNum));
    }
    // Each call makes a new callback from the same object and method, and RemoveCallBack in a
    // later test finds the earlier subscriptions by such a new one.
    OnPointNumChange Ear() { return Bind(this, &RedPointTreeTest::Hear); }

    /// What the subscribers hear of it.
    std::vector<std::string> Set(const std::string& key, uint32_t count) {
        // Dropped first, because RedPointCallBack calls a new subscriber at once with the current
        // count, and that would mix with the announcements of this change.
        heard.clear();
        Social().SetTargetNum(key, count);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(RedPointTreeTest, AnnouncesTheLeafAndThenEachSumThatChanged) {
    for (const char* key : {"SocialSystem", "SocialSystem_Mail", "SocialSystem_Mail_System"})
        Social().RedPointCallBack(key, Ear());
    EXPECT_THAT(heard, ElementsAre("SocialSystem=0", "Mail=0", "System=0"));

    EXPECT_THAT(Set("SocialSystem_Mail_System", 1), ElementsAre("System=1", "Mail=1", "SocialSystem=1"));
    // Mail's other leaf still holds 1, so Mail becomes 1 + 2 = 3 and the root follows. The Friend
    // leaf has no subscriber and adds no line of its own.
    EXPECT_THAT(Set("SocialSystem_Mail_Friend", 2), ElementsAre("Mail=3", "SocialSystem=3"));
    // A leaf set to the count it already has is announced again, but the sums above it did not
    // change and stay silent.
    EXPECT_THAT(Set("SocialSystem_Mail_System", 1), ElementsAre("System=1"));
    EXPECT_THAT(Set(RedPointType::SocialSystem_Apply, 4), ElementsAre("SocialSystem=7"));
}

TEST_F(RedPointTreeTest, IsLenientWithKeys) {
    const struct {
        const char* key;
        bool setsALeaf;
        const char* logged;
    } cases[] = {
        {"SocialSystem", false, ""},
        {"SocialSystem_Mail", false, ""},
        {"", false, "root错误"},
        {"Foo", false, "root错误Foo"},
        {"SocialSystem_Invite_Last", false, "不包含:Last"},
        {"SocialSystem_Middle_Invite", true, "不包含:Middle"},
        {"Other_Invite", true, ""},
    };
    for (const auto& [key, setsALeaf, logged] : cases) {
        // Each case starts from an empty leaf, so a root sum of 1 means that this key reached it.
        Set("SocialSystem_Invite", 0);
        Set(key, 1);
        EXPECT_EQ(Trees().RootNum(SystemType::SocialSystem), setsALeaf ? 1u : 0u) << key;
        EXPECT_TRUE(!*logged || log.Contains(logged)) << key;
    }

    // A subscription is stricter than a setting: the same unknown middle part that was skipped
    // above now refuses the subscriber, which is not even told the current count.
    Social().RedPointCallBack("SocialSystem_Middle_Invite", Ear());
    Social().RedPointCallBack("Foo", Ear());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(log.Contains("没这个东西--->Middle") && log.Contains("节点不对Foo"));
}

// Counts change in dance rounds, whose quiet frames must not allocate: a key longer than a short string, formatted anew
// into the same string, is walked where it lies.
TEST_F(RedPointTreeTest, SettingACountAllocatesNothingOnceItsKeyIsBuilt) {
    if (!CountsAllocations()) GTEST_SKIP() << "the sanitizer keeps operator new to itself";
    std::string key;
    Common::Utility::Text::FormatInto(key, "SocialSystem_{0}", "Invite");
    Set(key, 1);
    const uint64_t before = AllocationCount();
    Common::Utility::Text::FormatInto(key, "SocialSystem_{0}", "Invite");
    Social().SetTargetNum(key, 2);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(Trees().RootNum(SystemType::SocialSystem), 2u);
}

TEST_F(RedPointTreeTest, SubscriptionsAddUpAndCanBeRemovedEvenDuringAnAnnouncement) {
    const std::string key = "SocialSystem_Invite";
    Social().RedPointCallBack(key, Bind(this, [this, key](const RedPointInfo& node) {
                                  // This subscriber was added first and runs before the two
                                  // others. At 2 it removes them while the announcement is under
                                  // way, so neither hears 2, and one removal takes both.
                                  if (node.CachePointNum == 2) Social().RemoveCallBack(key, Ear());
                              }));
    Social().RedPointCallBack(key, Ear());
    Social().RedPointCallBack(key, Ear());
    EXPECT_THAT(Set(key, 1), ElementsAre("Invite=1", "Invite=1"));
    EXPECT_THAT(Set(key, 2), IsEmpty());
}

TEST_F(RedPointTreeTest, ASubscriberMayReplaceAllTrees) {
    Social().RedPointCallBack("SocialSystem_Mail", Bind(this, [](const RedPointInfo& node) {
                                  if (node.CachePointNum == 0) return;
                                  Clients().ClearAllData();
                                  // A count set between the clearing and the new start is dropped,
                                  // as Bag's sum of 0 below shows, and no key error is logged for
                                  // it.
                                  Trees().SetTargetNum(SystemType::Bag, RedPointType::BagSystem_Gift, 1);
                                  Clients().Init();
                              }));
    Set("SocialSystem_Mail_Friend", 1);
    for (const SystemType type : EnumValues<SystemType>()) {
        ASSERT_TRUE(Trees().FindSystem(type));
        EXPECT_EQ(Trees().RootNum(type), 0u);
    }
    EXPECT_FALSE(log.Contains("Key错了"));
}

TEST_F(RedPointTreeTest, TablesGiveLeaves) {
    GivenTable<Config_t_task>({"f_TaskId;f_Story;f_TaskLevel", "1;1;1", "2;1;5", "3;2;7"});
    GivenTable<Config_t_activity>({"f_ID;f_Type", "1;6", "2;6", "3;14"});
    GivenTable<Config_t_magazine>({"f_Index;f_MagazineType", "1;1", "2;2", "3;3"});
    GivenTable<Config_t_primp>({"f_Index;f_Type", "1;0", "2;1"});
    // The trees take their leaves when they are built, so the tables must be in place first.
    Trees().Init();

    const std::tuple<SystemType, const char*, bool> cases[] = {
        {SystemType::TaskSystem, "TaskSystem_Main_Key_5", true},
        {SystemType::TaskSystem, "TaskSystem_Main_Key_7", false},
        {SystemType::Celebration, "Celebration_Btn14", true},
        {SystemType::Magazine, "Magazine_TagCloths_Target2", true},
        {SystemType::Magazine, "Magazine_TagJewelry_Target3", false},
        {SystemType::PlayerInfoSystem, "PlayerInfoSystem_Primp_2", true},
        {SystemType::PlayerInfoSystem, "PlayerInfoSystem_Primp_1", false},
        {SystemType::AttainmentSystem, "AttainmentSystem_Tag_Title_1", true},
    };
    for (const auto& [type, key, isLeaf] : cases) {
        const uint32_t before = Trees().RootNum(type);
        Trees().SetTargetNum(type, key, 1);
        EXPECT_EQ(Trees().RootNum(type) > before, isLeaf) << key;
    }
    // Activities 1 and 2 share type 6 and give one button between them.
    EXPECT_THAT(Trees().FindSystem(SystemType::Celebration)->CurList,
                ElementsAre("Celebration_Btn6", "Celebration_Btn14"));
}

TEST_F(RedPointTreeTest, AMoreButtonSumsItsOwnScreenAlone) {
    // One, ten and a hundred, so that the digits of the sum tell which trees were added: 101 is
    // Bag and ClothShopSystem without DanceClubSystem. A refresh replaces the former sum, as the
    // fall from 11 to 1 shows.
    Trees().SetTargetNum(SystemType::Bag, RedPointType::BagSystem_Gift, 1);
    Trees().SetTargetNum(SystemType::DanceClubSystem, RedPointType::DanceClubSystem_Apply, 10);
    Trees().SetTargetNum(SystemType::ClothShopSystem, RedPointType::ClothShopSystem_AssistDiary, 100);
    const auto sum = [] { return Trees().RootNum(SystemType::RoomExtendSystem); };

    MoreButtonRedPoint::RefreshForWaitingRoom();
    EXPECT_EQ(sum(), 11u);
    MoreButtonRedPoint::RefreshForDanceClub(false);
    EXPECT_EQ(sum(), 1u);
    MoreButtonRedPoint::RefreshForDanceClub(true);
    EXPECT_EQ(sum(), 101u);
    MoreButtonRedPoint::RefreshForMainScreen();
    EXPECT_EQ(sum(), 100u);
}

}  // namespace
