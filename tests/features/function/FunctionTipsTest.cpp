/*
 * Checks how questionnaires are offered to a role, from building the page address to storing the
 * open offers, and how level tips are sorted. The address and sorting tests call static functions
 * with plain values. The others give a questionnaire table, log a role of a chosen age in and
 * watch the offers change through stored preferences, reached milestones and server messages. The
 * role's id is part of the preference key, so login has to come before the offers are read.
 */
#include "features/function/ClientFunctionTips.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "features/activity/sevendays/SevenDaysMessages.h"
#include "features/function/QuestionnaireMessages.h"
#include "features/function/ui/UI_FunctionTipsWnd.h"
#include "net/NetworkManager.h"
#include "platform/Preferences.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kRole = 100;
constexpr uint32_t kHour = 3600;

TEST(FunctionTipsWire, TheFinishedQuestionnaire) {
    Testing::ExpectBody(GameMSG_S2C_NotifyActivityQuestionnaireFinish::Of(0x0102u, 0x0a0b0c0du), "02010000 0d0c0b0a");
}

// The added value is the server and the role, 3 and 100, joined by an underscore. It follows a
// question mark, or an ampersand if the address already has a query. An address that does not
// start with http or https gives an empty string, so there is nothing to open.
TEST(FunctionTips, AQuestionnaireOpensOnlyAWebPageWithTheServerAndRoleJoinedToItsQuery) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://survey.test/s/1", "https://survey.test/s/1?sojumpparm=3_100"},
        {"http://survey.test/s?id=7", "http://survey.test/s?id=7&sojumpparm=3_100"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"survey.test/s", ""},
    };
    for (const auto& [address, page] : cases) {
        EXPECT_EQ(ClientFunctionTips::QuestionnaireUrl(address, 3, kRole), page) << address;
    }
}

// A path is joined to the service with exactly one slash, whether or not the service ends in one,
// and gives nothing without a service. A full address passes unchanged, and so does one with two
// leading slashes, since in a URL those introduce a host and not a path.
TEST(FunctionTips, AQuestionnairesPathIsFoundOnTheSurveyService) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/survey?id=1", "http://127.0.0.1:9/", "http://127.0.0.1:9/survey?id=1"},
        {"/survey?id=1", "http://127.0.0.1:9", "http://127.0.0.1:9/survey?id=1"},
        {"/survey?id=1", "", ""},
        {"https://survey.test/s", "http://127.0.0.1:9", "https://survey.test/s"},
        {"//elsewhere.test/s", "http://127.0.0.1:9", "//elsewhere.test/s"},
    };
    for (const auto& [address, server, page] : cases)
        EXPECT_EQ(ClientFunctionTips::QuestionnaireAddress(address, server), page) << address << " on " << server;
}

TEST(FunctionTips, OnePushListsPlainTipsByLevelAndOrderAndTheImportantOnesAfter) {
    using Row = Common::Item_t_level_lock;
    // The rows come unsorted, and the important row with the lowest level, 3, is last. It must
    // still follow the plain rows of levels 4 and 5, because f_Effect outranks the level; within
    // each group the level comes first and then the task id.
    std::vector<Row> rows = {{.f_TaskId = 2, .f_limit = 5, .f_Effect = true},
                             {.f_TaskId = 3, .f_limit = 4},
                             {.f_TaskId = 1, .f_limit = 5},
                             {.f_TaskId = 1, .f_limit = 4},
                             {.f_TaskId = 1, .f_limit = 3, .f_Effect = true}};
    UI::UI_FunctionTipsWnd::SortTips(rows);
    std::vector<std::pair<int, int>> order;
    for (const Row& row : rows) order.emplace_back(row.f_limit, row.f_TaskId);
    EXPECT_THAT(order,
                ElementsAre(std::pair(4, 1), std::pair(4, 3), std::pair(5, 1), std::pair(3, 1), std::pair(5, 2)));
}

class Questionnaires : public Testing::ClientSystemsTest {
protected:
    // The times count minutes from the role's creation, so 1440 is one day. Only row 12 starts on
    // the second day; the other three share the first.
    Questionnaires() {
        // Offered from the role's creation for a day, and from its second day for a day.
        Testing::GivenTable<Common::Config_t_activity_questionnaire>(
            {"f_ID;f_Url;f_StartTime;f_EndTime", "11;https://q.test/a;0;1440", "12;https://q.test/b;1440;2880",
             "13;https://q.test/c;0;1440", "14;https://q.test/d;0;1440"});
    }

    // Sets the role's age by moving its creation back from a fixed server time. At 10 hours it is
    // 600 minutes old and at 30 hours 1800. The arithmetic is unsigned, so an age above 277 hours
    // would wrap round.
    static void LogIn(uint32_t hoursOld) {
        const uint32_t now = 1'000'000;
        Clients().CPlayer().SetRoleInfo({.RoleID = kRole, .CretaeRoleTime = now - hoursOld * kHour});
        Clients().CPlayer().Clock().set_SavedServerTime(static_cast<int32_t>(now));
    }

    static std::vector<uint32_t> Offered() {
        std::vector<uint32_t> ids;
        for (const auto& [id, row] : Clients().CFuncTip().Show()) ids.push_back(id);
        return ids;
    }

    // The 100 at the end of the key is kRole, so the two have to change together.
    static std::string Stored() { return Engine::Service<Platform::Preferences>().GetString("Survey_Show100"); }
};

TEST_F(Questionnaires, TheStoredOffersAreTheRolesOwnAndComeBackWithoutAPrompt) {
    // The stored text is a list of ids joined by underscores. Of its four parts, x is no number
    // and 999 has no row, so both are skipped; 13 and 11 keep their stored order.
    Engine::Service<Platform::Preferences>().SetString("Survey_Show100", "13_x_11_999");
    EXPECT_THAT(Offered(), IsEmpty()) << "before login the role is unknown, so nothing is read";
    LogIn(10);
    EXPECT_THAT(Offered(), ElementsAre(13, 11));
    // Offers read back from storage are not news, so the player is not prompted for them again.
    EXPECT_FALSE(Clients().CFuncTip().AnyNewQuest());
    EXPECT_EQ(Clients().CFuncTip().SaveDataKey, "Survey_Show100");
}

TEST_F(Questionnaires, AMilestoneOffersItsQuestionnaireWithinItsPeriodAndEachChangeIsStored) {
    LogIn(30);
    // Marks two milestones as reached without playing them through; CheckShow() then turns them
    // into offers. At 1800 minutes rows 11, 13 and 14 have run out at 1440, and only 12 is open
    // until 2880.
    Clients().CFuncTip().Checked = {ClientFunctionTips::QuestType::DR2, ClientFunctionTips::QuestType::Payment};
    Clients().CFuncTip().CheckShow();
    EXPECT_THAT(Offered(), ElementsAre(12)) << "the first is over after a day; the second has begun";
    EXPECT_EQ(Stored(), "12");

    NetworkManager::Instance()
        .FindProcesser(GameMSG_S2C_NotifyActivityQuestionnaireFinish::kId)
        ->DispatchMsg(GameMSG_S2C_NotifyActivityQuestionnaireFinish::Of(12u, 0u));
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_EQ(Stored(), "") << "stored at once, so that quitting loses nothing";
    // A finished questionnaire must not be offered again, although its period still runs.
    EXPECT_FALSE(Clients().CFuncTip().QuestCanPush(12));
}

// The activities tell the tips of the milestones that they reach; a refusal, or another login day, reaches none.
TEST_F(Questionnaires, TheLoginGiftAndTheSeventhLoginDayTakenAreMilestones) {
    using enum ClientFunctionTips::QuestType;
    LogIn(10);
    ClientActivity& activity = Clients().CActivity();
    // Takes the message by value and passes it to the processor for its id, so one helper serves
    // both kinds of reply.
    const auto reply = [](auto msg) { NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(std::move(msg)); };
    activity.SendGetLoginGiftReward();
    // A code other than 0 is a refusal. The seven-day reply below does succeed, but for day 6, so
    // neither may mark a milestone.
    reply(GameMsg_S2C_GetLoginGiftRewardRes::Of(1u, 77u));
    activity.SendGetActivitySevenDaysLoginReward(6);
    reply(GameMsg_S2C_GetActivitySevenDaysLoginRewardRes::Of(0u, uint8_t(6)));
    EXPECT_THAT(Clients().CFuncTip().Checked, IsEmpty());

    activity.SendGetLoginGiftReward();
    reply(GameMsg_S2C_GetLoginGiftRewardRes::Of(0u, 77u));
    activity.SendGetActivitySevenDaysLoginReward(7);
    reply(GameMsg_S2C_GetActivitySevenDaysLoginRewardRes::Of(0u, uint8_t(7)));
    // With code 0 and day 7 both count, and Checked lists them in the order in which they were
    // reached.
    EXPECT_THAT(Clients().CFuncTip().Checked, ElementsAre(DR2, DR7));
}

}  // namespace
}  // namespace Modules::Client
