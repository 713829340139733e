// Tasks counted by what the player really does: a finished dance moves the main and daily tasks, their rewards go into
// the bag, the activeness that they pay opens a chest, and the level gained shows when the player is back.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/text/Localization.h"
#include "engine/ui/Widget.h"
#include "features/function/ui/UI_LevelUp.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskMessages.h"
#include "sandbox/player/Profile.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "types/RedPointType.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Common::ETaskState;

constexpr uint16_t kFirstDance = 101;
constexpr uint16_t kDailyLogin = 201;
constexpr uint32_t kFirstChest = 20;

ETaskState StateOf(uint16_t taskId) {
    const auto task = Clients().CTask().GetTaskInfoById(taskId);
    return task ? task->ETaskState() : ETaskState::ETaskState_None;
}

const Exhibit kChestPreview(UI::UIFlag::ui_task_preview,
                            [](Player&) { UI::UIManager::ShowUISync(UI::UIFlag::ui_task_preview, std::string("50")); });
const Exhibit kLevelUp(UI::UIFlag::ui_level_up, [](Player&) { UI::UI_LevelUp::Create(4, 5); });

uint32_t TaskDots() {
    return Clients().CRedPoint().RootNum(Common::SystemType::TaskSystem);
}

TEST_F(Journey, Tasks) {
    LogIn();
    WaitUntil([] { return StateOf(kDailyLogin) == ETaskState::ETaskState_Completed; });
    EXPECT_EQ(StateOf(kFirstDance), ETaskState::ETaskState_Accepted);

    // A real round finishes the first main task.
    DanceFloor floor(*this);
    floor.Enter(DanceFloor::Mode::Track, DanceFloor::kNeonHeart, DanceFloor::Difficulty::Easy);
    floor.WaitForResult();
    TapText("Continue");
    floor.WaitForRoom();
    WaitUntil([] { return StateOf(kFirstDance) == ETaskState::ETaskState_Completed; });
    const uint32_t dotsBefore = TaskDots();
    EXPECT_GE(dotsBefore, 2u);

    // The waiting room's menu leads to the tasks. Where Continue stood, over More, takes no tap for a moment after the
    // room shows, and a player taps again.
    WaitUntil([this] {
        if (!IsShown("ui_room_wait/extendRoot")) Tap("ui_room_wait/btnExtend");
        return IsShown("ui_room_wait/extendRoot");
    });
    Tap("ui_room_wait/btnTask");
    WaitFor("ui_task");
    StepSeconds(0.5);
    Shot("daily");

    // The daily login task pays activeness, which fills the bar and lets the first chest open.
    Tap("ui_task/activeCtrl/" + std::to_string(kDailyLogin) + "/btnReceive");
    WaitFor("ui_item_reward");
    EXPECT_EQ(StateOf(kDailyLogin), ETaskState::ETaskState_HasReward);
    Tap("ui_item_reward/btnOk");
    WaitUntil([] { return Clients().CTask().CurrTaskDayInfo().m_nActivenessScore >= kFirstChest; });
    StepSeconds(0.5);
    Shot("activeness");
    Tap("ui_task/box0/boxClose");
    WaitFor("ui_item_reward");
    EXPECT_TRUE(Clients().CTask().CheckHadGotActiveBoxRewardByVal(kFirstChest));
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    Shot("chestOpened");
    // A chest still out of reach shows what it holds.
    Tap("ui_task/box1/boxClose");
    WaitFor("ui_task_preview");
    StepSeconds(0.5);
    Shot("chestPreview");
    Tap("ui_task_preview/btnClose");
    WaitForGone("ui_task_preview");

    // The day's free draw hands out random tasks after its effect.
    TapText("Random Tasks", "ui_task/tagManager");
    WaitFor("ui_task/btnRandomTask");
    Shot("randomDraw");
    Tap("ui_task/btnRandomTask");
    WaitUntil([] { return !Clients().CTask().RandomTaskList().empty(); });
    EXPECT_EQ(Clients().CTask().CurrTaskDayInfo().m_nFreeNum, 0);
    WaitFor("ui_task/taskRoot");
    StepSeconds(0.5);
    Shot("randomTasks");

    // The main task's reward goes into the bag; its experience raises the level.
    const int32_t goldBefore = Clients().CPlayer().RoleInfo()->GoldCount;
    TapText("Main Tasks", "ui_task/tagManager");
    WaitFor("ui_task/mainCtrl");
    StepSeconds(0.5);
    Shot("main");
    Tap("ui_task/mainCtrl/" + std::to_string(kFirstDance) + "/btnReceive");
    WaitFor("ui_item_reward");
    EXPECT_EQ(StateOf(kFirstDance), ETaskState::ETaskState_HasReward);
    WaitUntil([&] { return Clients().CPlayer().RoleInfo()->GoldCount > goldBefore; });
    EXPECT_LT(TaskDots(), dotsBefore);

    // Its experience raised the level, which is celebrated, and the window closes by itself.
    WaitFor("ui_level_up");
    EXPECT_EQ(Text("ui_level_up/labNew"), "2");
    StepSeconds(0.5);
    Shot("levelUp");
    StepSeconds(3);
    WaitForGone("ui_level_up");
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    Shot("mainTaken");
}

TEST_F(Journey, EachTasksGoButtonLeadsWhereItIsDone) {
    constexpr uint32_t kExpOfLevel3 = 300;
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::AddExp(game, role, kExpOfLevel3); });
    WaitForText("Dance");
    const std::string tasksIcon =
        fmt::format("{:02}_hud_enum_task", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_enum_task));
    struct Go {
        const char* tab;
        std::string task;
        std::string window;
        std::string close;
        /// The level whose main tasks it is among.
        const char* level = "1";
    };
    const Go goes[] = {
        {"Main Tasks", "mainCtrl/102", "ui_mall", "btnBack"},
        {"Main Tasks", "mainCtrl/103", "ui_social/searchView", "btnClose"},
        {"Main Tasks", "mainCtrl/104", "ui_traincamp", "btnClose", "3"},
        {"Main Tasks", "mainCtrl/105", "ui_dance_club_list", "btnClose", "3"},
        {"Daily Tasks", "activeCtrl/202", "ui_choose_room", "btnBack"},
        {"Daily Tasks", "activeCtrl/204", "ui_lucky_turning", "btnBack"},
        {"Daily Tasks", "activeCtrl/205", "ui_bag", "btnBack"},
    };
    for (const Go& go : goes) {
        SCOPED_TRACE(go.task);
        // Some lead back to the tasks, others to the capital.
        if (!IsShown("ui_task")) Tap(tasksIcon);
        const std::string button = "ui_task/" + go.task + "/btnGoTo";
        StepSeconds(0.5);
        if (!IsShown(button)) {
            if (!IsShown("ui_task/" + go.task.substr(0, go.task.find('/')))) TapText(go.tab, "ui_task/tagManager");
            if (go.task.starts_with("mainCtrl")) TapText(go.level, "ui_task/levelWrapContent");
            // The last tasks of a list lie below its end.
            if (!IsShown(button)) Drag("ui_task/activeCtrl/view", {0, 200});
        }
        Tap(button);
        WaitFor(go.window);
        const std::string window = go.window.substr(0, go.window.find('/'));
        Tap(window + "/" + go.close);
        WaitForGone(window);
        StepSeconds(0.5);
    }
}

// The level-up card stands over a dimmed scene, as a message box does, and a tap anywhere closes it: its mask is a
// plain dark colour over the whole screen, not a picture drawn in greys.
TEST_F(Journey, LevelUpDimsTheSceneBehindIt) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        UI::UI_LevelUp::Create(4, 5);
        WaitFor("ui_level_up/btnMask");
        StepSeconds(0.3);
        EXPECT_EQ(Text("ui_level_up/labOld"), "4");
        EXPECT_EQ(Text("ui_level_up/labNew"), "5");
        EXPECT_TRUE(Shows(Engine::Localize("点击任意处关闭"), "ui_level_up"));
        const Engine::Node& mask = Find("ui_level_up/btnMask");
        const Handle<Engine::Swatch> shade = mask.GetComponent<Engine::Swatch>();
        ASSERT_TRUE(shade) << "the mask is no plain colour";
        const Engine::Color colour = shade->GetColor();
        EXPECT_LE(std::max({colour.r, colour.g, colour.b}), 0.2f) << "a mask too light to dim";
        EXPECT_GE(colour.a, 0.6f) << "a mask too clear to dim";
        const Engine::Rect covered = ScreenRect(*shade);
        EXPECT_LE(covered.x, 0);
        EXPECT_LE(covered.y, 0);
        EXPECT_GE(covered.Max().x, ScreenSize().width);
        EXPECT_GE(covered.Max().y, ScreenSize().height);
        Shot(language == Language::English ? "en" : "zh");
        TapAt({40, 40});
        WaitForGone("ui_level_up");
    }
}

}  // namespace
}  // namespace Modules
