// The club's yacht as a member lives it: a tool chest picked in the base while the chests are out, materials built
// into the yacht by a tap and by a hold, a refuel, the current stage opened from the travel tab, a quick travel at a
// place already travelled with its rewards in the bag, and the stage danced alone, after which the base opens the
// yacht's travel tab again.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/effects/FollowPosition.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "dance/MusicData.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtMessages.h"
#include "features/yacht/ui/UI_YachtTravelWnd.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/yacht/Yacht.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Contrast.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/support/WireBytes.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/ClearPlace.h"
#include "ui/billboard/UIBillboardManager.h"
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
const Exhibit kStage(UI::UIFlag::ui_yacht_travel, [](Testing::Player&) {
    Client::ClientYacht& yacht = Clients().CYacht();
    yacht.CurrYachtTravelInfo =
        std::make_shared<const Common::YachtTravelInfo>(Common::YachtTravelInfo{1, 12, 20001, 30000});
    yacht.CurrOilCount = 2;
    yacht.IsTravelled = true;
    UI::UI_YachtTravelWnd::CreateWnd();
});

/// The grade bar of a stage's dance, with the marks that the stage's target sets, for a member of a club.
const Exhibit kStageDance(UI::UIFlag::ui_dance_yacht, [](Testing::Player& player) {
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

/// Pixels apart within which a chest's plate counts as beside the player's own.
constexpr float kBeside = 12;

/// The plate that names the chest.
UI::Billboard_Model* ChestPlate(const Node& chest) {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    for (UI::Billboard_Model* plate : plates->GetComponentsInTree<UI::Billboard_Model>(Node::Inactive::Skip)) {
        if (plate->FollowPos().targetTrans.Get() == &chest) return plate;
    }
    return nullptr;
}

/// How far the plate is drawn from where it hangs, in pixels.
float AsideOf(const UI::Billboard& plate) {
    const Camera& eye = *plate.FacedCamera();
    const Node& drawn = *plate.GetNode().FindDescendant("drawn");
    return glm::length(Vec2(eye.WorldToScreen(drawn.Position()) - eye.WorldToScreen(plate.GetNode().Position())));
}

/// Each chest's plate seen beside the player's own that her plate pushed off its chest, or that comes nearer it than
/// the gap between plates, as "'游艇工具箱' (chest 2) 16 px off its chest, 5 px from her plate"; `beside` counts those
/// seen beside it at all.
std::vector<std::string> ChestPlatesAgainstTheOwn(int& beside) {
    const Handle<UI::Billboard_Player> own =
        AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(Clients().CPlayer().RoleInfo()->RoleID);
    const std::optional<Rect> mine = own ? SeenPlateRect(own->GetNode()) : std::nullopt;
    if (!mine) return {"her own plate is not in full sight"};
    std::vector<std::string> found;
    for (const auto& [point, model] : Base()->ChestModels()) {
        const UI::Billboard_Model* plate = ChestPlate(*model);
        const std::optional<Rect> theirs = plate ? SeenPlateRect(plate->GetNode()) : std::nullopt;
        if (!theirs) continue;
        const Vec2 gaps = glm::max(theirs->Min() - mine->Max(), mine->Min() - theirs->Max());
        if (std::max(gaps.x, gaps.y) >= kBeside) continue;
        ++beside;
        const float aside = AsideOf(*plate);
        if (aside > 1 || std::max(gaps.x, gaps.y) < UI::kPlateGap)
            found.push_back(
                fmt::format("'{}' (chest {}) {:.0f} px off its chest, {:.0f} px from her plate",
                            plate->GetNode().FindDescendant("labModelName")->GetComponent<Label>()->PlainText(), point,
                            aside, std::max(gaps.x, gaps.y)));
    }
    return found;
}

// A chest stands a few steps behind the player, as her camera looks, where its plate hangs by her own plate's club
// line: her plate, the nearer, stands clear of the chest's plate rather than push it off its chest, where it stood at
// the end of her club's line, a few pixels from it, and read as part of it.
void AFartherChestKeepsItsPlate(Journey& journey, Language language) {
    journey.ChooseLanguage(language);
    journey.LogIn(ReadyForTheYacht);
    journey.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_DanceTroupe);
    journey.WaitForScene(Common::SceneType::DanceClub);
    journey.WaitFor("ui_message_box");
    journey.TapText(Localize("取消"), "ui_message_box");
    journey.WaitFor("ui_help_image_text");
    journey.Tap("ui_help_image_text/btnClose");
    journey.WaitForGone("ui_help_image_text");
    // A chest at every point the base has, wherever the server laid its own.
    PickUpPoints everywhere;
    for (uint16_t point = 1; point <= 6; ++point) everywhere[point] = 1;
    journey.sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_SyncToolChestRefreshPoint::Of(everywhere)));
    journey.WaitUntil([] { return Base() && Base()->ChestModels().size() == 6; });

    SceneBase& scene = *Base();
    int beside = 0;
    bool shot = false;
    for (const uint16_t point : {2, 3, 5}) {
        const Vec3 chest = Base()->ChestModels().at(point)->Position();
        const Node& camera = scene.SceneCamera()->GetNode();
        const Vec3 right = Normalized(Vec3(camera.Right().x, 0, camera.Right().z));
        const Vec3 back = -Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
        for (const Vec2 steps : {Vec2(-1, 1.5f), Vec2(-1, 2), Vec2(-0.5f, 2), Vec2(1, 2.5f), Vec2(1, 2)}) {
            const Vec3 there = chest + steps.x * right + steps.y * back;
            scene.ClickMoveTo(there);
            journey.WaitUntil([&] { return glm::distance(scene.SelfPlayer()->Model().Position(), there) < 0.15f; }, 20);
            journey.StepSeconds(1.5);
            EXPECT_THAT(ChestPlatesAgainstTheOwn(beside), testing::IsEmpty())
                << "by chest " << point << ", " << steps.x << " m right and " << steps.y << " m nearer";
            if (beside > 0 && !std::exchange(shot, true))
                journey.Shot(language == Language::English ? "beside.en" : "beside.zh");
        }
    }
    EXPECT_GT(beside, 0) << "no chest's plate came beside her own";
}

TEST_F(Journey, YachtChestFartherOffKeepsItsPlateOverItByTheOwnPlate) {
    AFartherChestKeepsItsPlate(*this, Language::English);
}

TEST_F(Journey, YachtChestFartherOffKeepsItsPlateOverItByTheOwnPlateInChinese) {
    AFartherChestKeepsItsPlate(*this, Language::Chinese);
}

}  // namespace
}  // namespace Modules
