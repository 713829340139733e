// Achievements reached by what the player really does: a won round completes two, their rewards and the point reward
// that their points reach are claimed, and the title that it gives is worn. Then the levels gained show what they
// unlock on the main screen.
#include <gmock/gmock.h>

#include "commons/function/FunctionOpen.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_level_lock.h"
#include "features/attainment/ClientAttainment.h"
#include "features/attainment/ui/UI_AttainmentInfo.h"
#include "features/attainment/ui/UI_AttainmentPreview.h"
#include "features/function/ClientFunctionTips.h"
#include "features/function/ui/UI_FunctionTipsWnd.h"
#include "features/hud/ClientHUD.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/player/Profile.h"
#include "sandbox/task/Tasks.h"
#include "scene/ISceneModule.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Reach.h"
#include "types/HUDIconEnum.h"
#include "types/RedPointType.h"
#include "types/TaskTypes.h"
#include "ui/UIModule.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using Common::SceneType;
using UI::UI_FunctionTipsWnd;
using UI::UIManager;

const Exhibit kEventAchievements(UI::UIFlag::ui_attainment_info, [](Player&) {
    UIManager::Show<UI::UI_AttainmentInfo>(static_cast<uint8_t>(Common::EAttainmentEvent::EAttainmentEvent_Dancers));
});
const Exhibit kPointRewards(UI::UIFlag::ui_attainment_preview, [](Player&) {
    UIManager::Show<UI::UI_AttainmentPreview>(static_cast<uint8_t>(Common::EAttainmentType::EAttainmentType_Dance));
});

UI_FunctionTipsWnd::Rows TipsOfLevel(uint32_t level) {
    UI_FunctionTipsWnd::Rows rows;
    for (const auto* row : Common::Config_t_level_lock::Instance()->GetFuncNew(level - 1, level)) rows.push_back(*row);
    return rows;
}

/// Whether the main screen offers the function of a tip: its icon shows and opens.
bool IsOffered(const Common::Item_t_level_lock& tip) {
    const std::string_view path = tip.f_Path;
    const std::string name(path.substr(path.find('_') + 1));
    return Clients().CHUD().IsHUBIconActive(Common::ParseStr2Enum(name)) &&
           FunctionOpen::Instance().IsFuncOpen(name, false);
}

constexpr uint16_t kFirstWin = 1;
constexpr uint16_t kFirstDance = 4;
constexpr uint8_t kDanceCategory = 1;
constexpr uint16_t kLegendTitle = 3;

uint32_t MyRoleId() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

Client::ClientAttainment& Book() {
    return Clients().CAttainment();
}

/// The count of one node of the achievement tree.
uint32_t Dots(const std::string& key) {
    uint32_t count = 0;
    Object listener;
    Clients().CRedPoint().RedPointCallBack(
        Common::SystemType::AttainmentSystem, key,
        Bind(&listener, [&count](const Client::RedPointInfo& node) { count = node.CachePointNum; }));
    return count;
}

void ClaimFromInfo(Journey& journey, const std::string& cell, uint16_t id) {
    journey.Tap("ui_attainment/cellGrid/" + cell);
    journey.WaitFor("ui_attainment_info");
    journey.StepSeconds(0.5);
    journey.Tap("ui_attainment_info/info0/btnReceive");
    journey.WaitFor("ui_item_reward");
    EXPECT_TRUE(Book().GetAttData(id)->IsGotReward);
    journey.Tap("ui_item_reward/btnOk");
    journey.WaitForGone("ui_item_reward");
}

TEST_F(Journey, Achievements) {
    LogIn();
    EXPECT_EQ(Book().GetTotalPoint(kDanceCategory), 0u);

    // A round alone is a round won: the first win and the first dance are reached, by the server's count.
    DanceFloor floor(*this);
    floor.Enter(DanceFloor::Mode::Track, DanceFloor::kNeonHeart, DanceFloor::Difficulty::Easy);
    floor.WaitForResult();
    TapText("Continue");
    floor.WaitForRoom();
    WaitUntil([] { return Book().GetAttData(kFirstWin)->AnyUnclaimed(); });
    EXPECT_TRUE(Book().GetAttData(kFirstDance)->AnyUnclaimed());
    EXPECT_EQ(Book().GetTotalPoint(kDanceCategory), 20u);
    EXPECT_EQ(Dots("AttainmentSystem_Tag_1"), 3u) << "two achievements and the point reward at 20";

    Tap("ui_room_wait/btnClose");
    TapText("OK");
    WaitForScene(SceneType::Main);
    WaitFor("ui_choose_room");
    Tap("ui_choose_room/btnBack");
    WaitForGone("ui_choose_room");

    // The main screen's menu opens the book on the dance category.
    Tap("btnExtend");
    Tap("30_hud_menu_achievement");
    WaitFor("ui_attainment");
    StepSeconds(0.5);
    EXPECT_EQ(Text("ui_attainment/lblPoint"), "20");
    Shot("book");

    ClaimFromInfo(*this, "0", kFirstWin);
    Shot("infoClaimed");
    Tap("ui_attainment_info/btnClose");
    ClaimFromInfo(*this, "1", kFirstDance);
    Tap("ui_attainment_info/btnClose");
    WaitForGone("ui_attainment_info");

    // The points reach the first point reward, which gives a title.
    Tap("ui_attainment/btnRewardPreview");
    WaitFor("ui_attainment_preview");
    StepSeconds(0.5);
    Shot("pointRewards");
    Tap("ui_attainment_preview/warpContent/0/btnReceive");
    WaitFor("ui_item_reward");
    WaitUntil([] { return Book().IsOwnedTitle(kLegendTitle); });
    StepSeconds(0.5);
    Shot("pointRewardClaimed");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Book().GetPointData(kDanceCategory)->PointList.front()->IsGotReward);
    EXPECT_EQ(Dots("AttainmentSystem_Tag_1"), 0u);
    EXPECT_EQ(Dots("AttainmentSystem_Tag_Title"), 1u) << "the new title";
    Tap("ui_attainment_preview/btnClose");
    WaitForGone("ui_attainment_preview");

    // The title window lists the new title among those owned; it is put on.
    Tap("ui_attainment/btnTitle");
    WaitFor("ui_title");
    StepSeconds(0.5);
    Tap("ui_title/warpContent/2/btnEquip");
    WaitUntil([] { return Book().EquipTitle == kLegendTitle; });
    EXPECT_EQ(Dots("AttainmentSystem_Tag_Title"), 0u) << "a title put on has been looked at";
    const uint32_t roleId = MyRoleId();
    sandbox.Run([roleId](Sandbox::Game& game) {
        EXPECT_EQ(Sandbox::WornTitle(game, *game.GetStore().FindRole(roleId)), kLegendTitle);
    });
    StepSeconds(0.5);
    Shot("titleWorn");

    // The player's own page leads to the book too.
    Tap("ui_title/btnClose");
    WaitForGone("ui_title");
    UIManager::HideUIWnd(UI::UIFlag::ui_attainment);
    WaitForGone("ui_attainment");
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    Tap("ui_player_info/btnAttainment");
    WaitFor("ui_attainment");
}

TEST_F(Journey, FunctionTips) {
    LogIn();
    const auto gain = [&](uint32_t exp) {
        const uint32_t roleId = MyRoleId();
        sandbox.Run([&](Sandbox::Game& game) { Sandbox::AddExp(game, *game.GetStore().FindRole(roleId), exp); });
    };
    // A tip announces only what its level brings: before it, the main screen does not offer it.
    const std::vector<const Common::Item_t_level_lock*> tips =
        Common::Config_t_level_lock::Instance()->GetFuncNew(1, 99);
    ASSERT_FALSE(tips.empty());
    for (const auto* tip : tips) EXPECT_FALSE(IsOffered(*tip)) << tip->f_Path << " before level " << +tip->f_limit;

    // Level 3 unlocks nothing new: only the level-up window shows.
    gain(300);
    WaitFor("ui_level_up");
    EXPECT_EQ(Text("ui_level_up/labNew"), "3");
    Tap("ui_level_up/btnMask");
    WaitForGone("ui_level_up");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_function_tips"));

    // Level 4 unlocks the survey, whose glow flies to its icon.
    gain(300);
    WaitFor("ui_level_up");
    EXPECT_EQ(Text("ui_level_up/labNew"), "4");
    Tap("ui_level_up/btnMask");
    WaitFor("ui_function_tips/CenterRoot");
    StepSeconds(1.5);
    Shot("flight");
    WaitForGone("ui_function_tips");
    EXPECT_FALSE(Clients().CFuncTip().IsWaiting4PushFuncTips);
    for (const auto* tip : Common::Config_t_level_lock::Instance()->GetFuncNew(1, 4)) {
        EXPECT_TRUE(IsOffered(*tip)) << tip->f_Path << " at level " << +tip->f_limit;
    }

    // Tips pushed during a flight end it and show at once, with the one glow, the plain ones as a list; a tip without
    // its icon is passed over.
    UI_FunctionTipsWnd::Rows rows = TipsOfLevel(4);
    UIManager::Show<UI_FunctionTipsWnd>(rows);
    WaitFor("ui_function_tips/CenterRoot");
    StepSeconds(0.5);
    rows = TipsOfLevel(4);
    rows.push_back(rows.front());
    for (auto& row : rows) row.f_Effect = false;
    rows.push_back({.f_TaskId = 9, .f_Path = "no_such_icon", .f_limit = 4, .f_Effect = true});
    Find("ui_function_tips").GetComponent<UI_FunctionTipsWnd>()->Push(rows);
    Step();
    EXPECT_TRUE(IsShown("ui_function_tips/ListRoot"));
    StepSeconds(0.5);
    Shot("list");
    EXPECT_TRUE(IsShown("ui_function_tips/unit0"));
    EXPECT_TRUE(IsShown("ui_function_tips/unit1"));
    EXPECT_EQ(Find("ui_function_tips/effectCtrl").Children().size(), 1u);
    Tap("ui_function_tips/Mask");
    WaitForGone("ui_function_tips");
}

// A level gained in a window waits with its tips until the player is back on the main screen.
TEST_F(Journey, FunctionTipsOfALevelGainedInAWindowComeOnceTheMainScreenIsFree) {
    constexpr uint16_t kFirstDance = 101;
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        // The first main task's hundred points of experience are the last that the fourth level asks.
        Sandbox::AddExp(game, role, 500);
        Sandbox::CountDeed(game, role, Common::ETask_Complete_Type::ETask_Complete_Dance);
    });
    Tap(Testing::HudIcon(Common::HUDIconEnum::hud_enum_task));
    TapText("Main Tasks", "ui_task/tagManager");
    Tap(fmt::format("ui_task/mainCtrl/{}/btnReceive", kFirstDance));
    WaitFor("ui_level_up");
    EXPECT_EQ(Text("ui_level_up/labNew"), "4");
    StepSeconds(4);
    WaitForGone("ui_level_up");
    EXPECT_FALSE(IsShown("ui_function_tips")) << "the task window and its reward stand over the main screen";

    Tap("ui_item_reward/btnOk");
    Tap("ui_task/btnClose");
    WaitFor("ui_function_tips/CenterRoot");
    EXPECT_FALSE(Clients().CFuncTip().IsWaiting4PushFuncTips);
}

}  // namespace
}  // namespace Modules
