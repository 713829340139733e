// The club's yacht as a member lives it: a tool chest picked in the base while the chests are out, materials built
// into the yacht by a tap and by a hold, a refuel, the current stage opened from the travel tab, a quick travel at a
// place already travelled with its rewards in the bag, and the stage danced alone, after which the base opens the
// yacht's travel tab again.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "dance/MusicData.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/room/ClientRoom.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtMessages.h"
#include "features/yacht/ui/UI_YachtTravelWnd.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/yacht/Yacht.h"
#include "tests/journeys/harness/Contrast.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint32_t kWrench = 1101, kSteel = 1103;
constexpr uint32_t kDaySeconds = 86400;
/// Half past noon on the server's clock, which keeps UTC, lies in the first period of chests.
constexpr uint32_t kChestTime = 12 * 3600 + 1800;

/// A member of a club for two days, at a time when the chests are out, with materials and a place already travelled.
void ReadyForTheYacht(Sandbox::Game& game, Sandbox::Role& role) {
    const uint32_t timeOfDay = game.NowSeconds() % kDaySeconds;
    uint32_t wait = (kChestTime + kDaySeconds - timeOfDay) % kDaySeconds;
    // Past the hour after which a new role is asked to fill in a survey, too.
    if (wait < 3600) wait += kDaySeconds;
    game.Advance(wait);
    Sandbox::FoundClub(game, role, "Seafarers", "");
    Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
    club.members.front().second = game.NowSeconds() - 2 * kDaySeconds;
    Sandbox::Grant(game, role, {{kWrench, 6, -1}, {kSteel, 260, -1}});
    role.Section<Sandbox::YachtSection>().travelledPlaces = {1};
}

/// The stage window shows the current stage of the travel, halfway through its target.
const Exhibit kStage(UI::UIFlag::ui_yacht_travel, [](Player&) {
    Client::ClientYacht& yacht = Clients().CYacht();
    yacht.CurrYachtTravelInfo =
        std::make_shared<const Common::YachtTravelInfo>(Common::YachtTravelInfo{1, 12, 20001, 30000});
    yacht.CurrOilCount = 2;
    yacht.IsTravelled = true;
    UI::UI_YachtTravelWnd::CreateWnd();
});

/// The grade bar of a stage's dance, with the marks that the stage's target sets, for a member of a club.
const Exhibit kStageDance(UI::UIFlag::ui_dance_yacht, [](Player& player) {
    if (!Clients().CDanceClub().IsJoinDanceClub()) {
        const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
        player.sandbox.Run([self](Sandbox::Game& game) {
            Sandbox::FoundClub(game, *game.GetStore().FindRole(self), "Seafarers", "");
        });
        player.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    }
    Clients().CYacht().CurrYachtTravelInfo =
        std::make_shared<const Common::YachtTravelInfo>(Common::YachtTravelInfo{1, 12, 20001, 30000});
    auto song = std::make_shared<MusicData>();
    for (std::vector<int32_t>* totals : {&song->TotalScoreVos, &song->TotalScoreBubble, &song->TotalScoreAudition,
                                         &song->TotalScoreTrack, &song->TotalScoreDynamic}) {
        *totals = {100000, 200000, 300000};
    }
    UI::UIManager::ShowUISync(UI::UIFlag::ui_dance_yacht, song);
});

Handle<SceneDanceClub> Base() {
    return SceneDanceClub::Current();
}

TEST_F(Journey, Yacht) {
    LogIn(ReadyForTheYacht);
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_DanceTroupe);
    WaitForScene(Common::SceneType::DanceClub);
    // The clock moved on to the chests' time, past the hour after which a new role is asked to fill in a survey.
    WaitFor("ui_message_box");
    TapText(Localize("取消"), "ui_message_box");
    WaitFor("ui_help_image_text");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");

    // ---- A tool chest: its model stands at its point with its name, and picking it opens it and gives its tools.
    WaitUntil([] { return Base() && !Base()->ChestModels().empty(); });
    EXPECT_THAT(Text("ui_dance_club/labPickToolChestCount"), testing::HasSubstr("0/5"));
    Shot("chests in the base");
    const uint16_t point = Base()->ChestModels().begin()->first;
    const Handle<Node> near =
        Base()->StageUtilityRoot()->Find("UnitAction/ToolChest/" + std::to_string(point) + "/Near");
    ASSERT_TRUE(near);
    Base()->ClickMoveTo(near->Position());
    WaitFor("ui_dance_club/btnPickTool");
    Tap("ui_dance_club/btnPickTool");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Clients().CDanceClub().PickToolChestCurrCount(), 1);
    EXPECT_THAT(Text("ui_dance_club/labPickToolChestCount"), testing::HasSubstr("1/5"));
    EXPECT_FALSE(Base()->ChestModels().contains(point));
    Shot("a chest picked");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    // The chest's tools are drawn at random, and may be wrenches.
    const uint32_t wrenches = Clients().CItem().GetItemAllCount(kWrench);

    // ---- Building: a tap puts one wrench in, a hold several at once.
    Tap("ui_dance_club/btnYacht");
    WaitFor("ui_yacht/buildCtrl");
    Shot("the yacht's build tab");
    const std::string wrench = "ui_yacht/buildCtrl/buildRoot/cellWrench/btnBuild";
    Tap(wrench);
    WaitUntil([] { return Clients().CDanceClub().DanceClubInfo->m_nYachtExp == 10; });
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kWrench), wrenches - 1);
    Hold(wrench, 1.6);
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kWrench) < wrenches - 1; });
    const auto builds = sandbox.Received<GameMsg_C2S_Yacht_Build>();
    ASSERT_EQ(builds.size(), 2u) << "a tap and a hold, one build each";
    EXPECT_EQ(builds[0].m_nItemCount, 1);
    EXPECT_GT(builds[1].m_nItemCount, 1);
    EXPECT_EQ(Clients().CDanceClub().DanceClubInfo->m_nYachtExp, 10u * (1 + builds[1].m_nItemCount));
    Shot("the yacht built up");

    // A hold long enough ends itself once it has counted past 250 items, with one build; neither the release nor the
    // click that comes with it sends another.
    const std::string steel = "ui_yacht/buildCtrl/buildRoot/cellSteel/btnBuild";
    const uint32_t steelBefore = Clients().CItem().GetItemAllCount(kSteel);
    Hold(steel, 12);
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kSteel) == steelBefore - 251; });
    StepSeconds(1);
    const auto all = sandbox.Received<GameMsg_C2S_Yacht_Build>();
    ASSERT_EQ(all.size(), 3u) << "one build for the long hold";
    EXPECT_EQ(all[2].m_nItemType, kSteel);
    EXPECT_EQ(all[2].m_nItemCount, 251);

    // ---- The travel: the first place is current, its first stage opens, and a free refuel fills the tank.
    TapText(Localize("出游"), "ui_yacht/tagManager");
    WaitFor("ui_yacht/travelCtrl/btnAddOil");
    EXPECT_TRUE(Shows(Localize("免费加油"), "ui_yacht/travelCtrl"));
    EXPECT_EQ(Text("ui_yacht/travelCtrl/labPrice"), "0");
    EXPECT_TRUE(IsShown("ui_yacht/travelCtrl/labPrice"));
    // The current place is marked chosen, and unlocked as the others that are.
    const std::vector<Node*> chosen = FindNodes("ui_yacht/travelCtrl/spriteSelect");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(IsShown(*chosen[0]->Parent()->Find("spriteUnlock")));
    Tap("ui_yacht/travelCtrl/btnAddOil");
    WaitUntil([] { return Clients().CYacht().CurrOilCount == 1; });
    // The next refuel costs gold.
    WaitUntil([] { return Shows("2000", "ui_yacht/travelCtrl/labPrice"); });
    EXPECT_GE(ContrastUnder(*this, Find("ui_yacht/travelCtrl/labPrice")), kReadableContrast) << "on its gold button";
    Shot("the travel tab");
    Tap("ui_yacht/travelCtrl/11/btnTravel");
    WaitFor("ui_yacht_travel/btnQuickTravel");
    // The rewards of each grade, named alike.
    EXPECT_THAT(ShownTexts("ui_yacht_travel"), testing::IsSupersetOf({"Grade S", "Grade A", "Grade B", "Grade C"}));
    Shot("the stage");

    // ---- A quick travel at a place already travelled: the grade C rewards, and a unit of fuel.
    const uint32_t tickets = Clients().CItem().GetItemAllCount(14);
    Tap("ui_yacht_travel/btnQuickTravel");
    WaitFor("ui_item_reward");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(14) > tickets; });
    EXPECT_EQ(Clients().CYacht().CurrOilCount, 0);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Yacht_Travel>().size(), 1u);
    Shot("a quick travel's rewards");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // ---- A dancing travel: the stage's song danced alone, its score towards the stage, and the travel tab again.
    Tap("ui_yacht_travel/btnClose");
    WaitForGone("ui_yacht_travel");
    Tap("ui_yacht/travelCtrl/btnAddOil");
    WaitUntil([] { return Clients().CYacht().CurrOilCount == 1; });
    Tap("ui_yacht/travelCtrl/11/btnTravel");
    WaitFor("ui_yacht_travel/btnTravel");
    DanceFloor floor(*this);
    floor.ListenForResult();
    Tap("ui_yacht_travel/btnTravel");
    floor.WaitForMusic();
    EXPECT_EQ(floor.Round().DanceParam().danceType, DanceType::Yacht);
    EXPECT_EQ(floor.Round().DanceParam().dancerList.size(), 1u) << "a yacht stage is danced alone";
    WaitFor("ui_dance_yacht");
    floor.PlayKeysPerfectly([&] { Shot("a yacht dance"); });
    const DancingResult line = floor.WaitForResult();
    EXPECT_GT(line.m_nScore, 0);
    EXPECT_EQ(line.m_nMiss, 0);
    EXPECT_THAT(line.m_nGrade, testing::AnyOf(uint8_t(eDanceGradeLevel::S), uint8_t(eDanceGradeLevel::A)))
        << "every note played perfectly";
    // The score passes what the stage still needs: its grade's rewards and the stage's own come over the result.
    WaitFor("ui_item_reward");
    StepSeconds(1);
    Shot("the yacht dance's rewards");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    Shot("the yacht dance's result");
    Tap("ui_dance_result/btnClose");
    WaitForScene(Common::SceneType::DanceClub);
    WaitFor("ui_yacht/travelCtrl/btnAddOil");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Yacht_Travel>().size(), 2u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Yacht_GetTravelInfo>().size(), 2u) << "the window asks again after a dance";
    EXPECT_EQ(Clients().CYacht().CurrYachtTravelInfo->m_nStageID, 12) << "the danced stage is done";
    Shot("back on the travel tab");
}

}  // namespace
}  // namespace Modules
