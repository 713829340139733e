// Fishing in the club's base: walking to a fishing point, a fish fought by hand through the fishing game to a catch,
// and automatic fishing until the bait is used up.
#include <cmath>

#include <fmt/format.h>

#include "character/Player.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_item.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/fishing/ClientFishing.h"
#include "features/fishing/FishingEvents.h"
#include "features/fishing/FishingMessages.h"
#include "features/fishing/ui/UI_Fishing.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "scene/ISceneModule.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/LatinWords.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using UI::UIFlag;
using UI::UIManager;

constexpr uint32_t kBait = 1104;

const Exhibit kFishing(UIFlag::ui_fishing, [](Testing::Player&) { UI::UI_Fishing::Create(2); });

/// Plays the fishing game as a player would: a tap on the dial turns the rod against the fish's pull and back towards
/// the middle. Ends with the fight.
void FightTheFish(Journey& player) {
    const Handle<UI::UIPanelBase> window = UIManager::GetUIWnd(UIFlag::ui_fishing);
    ASSERT_TRUE(window);
    const UI::UI_Fishing& fishing = static_cast<const UI::UI_Fishing&>(*window);
    player.WaitUntil([&] { return fishing.Fight().isMoving; });
    player.Shot("the fight begins");
    bool shotMidway = false;
    while (fishing.Fight().isMoving && window->GetNode().IsActiveInWorld()) {
        const FishingFight& fight = fishing.Fight();
        // The rod's pull that holds the fish where it is, and a little more that brings it home.
        const float wanted = std::clamp(-fight.fishDirForce - fight.fishPosition.x * 0.6f, -50.0f, 50.0f);
        const float angle = glm::radians(wanted / 50 * 60);
        const Vec2 arrow = ScreenCenter(player.Find("ui_fishing/dashBoardArrow"));
        player.TapAt(arrow + Vec2(-std::sin(angle), std::cos(angle)) * 100.0f);
        player.Step(2);
        if (!shotMidway && fight.nowFishHp < FishingFight::maxFishHp / 2) {
            shotMidway = true;
            player.Shot("half tired");
        }
    }
}

/// The window that shows a catch shows prizes too: with two rows of things, each name under an icon, two lines long
/// for the brush and the serum, is drawn whole inside its column and above the tiles of the row below.
void ExpectNamesInTheirCells(Journey& player) {
    constexpr int kPerRow = 5;
    std::vector<ItemInfo> prize;
    for (const uint32_t item : {1006u, 1005u, 1001u, 1002u, 1003u, 1006u, 1005u})
        prize.push_back({.m_nItemID = item, .m_nCount = 1});
    UI::UI_ItemRewardWnd::CreateWnd(prize);
    player.WaitFor(fmt::format("ui_item_reward/{}/ItemName", prize.size() - 1));
    player.StepSeconds(0.5);
    player.Shot("names in two rows");
    const Label& brush = *player.Find("ui_item_reward/0/ItemName").GetComponent<Label>();
    ASSERT_EQ(brush.Layout().lines.size(), 2u) << "the brush's name takes two lines";
    const Rect shown = ScreenRect(*player.Find("ui_item_reward/scrollView").GetComponent<Frame>());
    const float column =
        ScreenCenter(player.Find("ui_item_reward/1")).x - ScreenCenter(player.Find("ui_item_reward/0")).x;
    for (size_t index = 0; index < prize.size(); ++index) {
        SCOPED_TRACE(index);
        const Node& cell = player.Find(fmt::format("ui_item_reward/{}", index));
        const std::optional<Rect> name =
            TextRect(*player.Find(fmt::format("ui_item_reward/{}/ItemName", index)).GetComponent<Label>());
        ASSERT_TRUE(name);
        EXPECT_LE(std::abs(name->Center().x - ScreenCenter(cell).x) + name->width / 2, column / 2)
            << "within its column";
        EXPECT_TRUE(name->y >= shown.y && name->Max().y <= shown.Max().y) << "inside the list's view";
        EXPECT_LT(name->Max().y, ScreenRect(*cell.GetComponent<Frame>()).Center().y) << "under its icon";
        if (index + kPerRow < prize.size()) {
            const Node& below = player.Find(fmt::format("ui_item_reward/{}", index + kPerRow));
            EXPECT_GT(name->y, ScreenRect(*below.GetComponent<Frame>()).Max().y) << "above the tile of the row below";
        }
    }
    player.Tap("ui_item_reward/btnOk");
    player.WaitForGone("ui_item_reward");
}

// A member who goes to the club's base from the main screen learns from its help that there is fishing behind them,
// sees the points glow once the camera turns round, and walks onto one with a tap on the glow.
TEST_F(Journey, TheClubBaseShowsWhereToFish) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::FoundClub(game, role, "Afterglow", "");
        Sandbox::Grant(game, role, {{kBait, 1, 0}});
    });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Tap(fmt::format("{:02}_hud_menu_dance_club",
                    Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_dance_club)));
    Tap("ui_dance_base/infoCtrl/btnGoToScene");
    WaitForScene(SceneType::DanceClub);

    const std::string tip = Localize("身后的码头上有发光的钓鱼点，走过去就能钓鱼。");
    WaitFor("ui_help_image_text");
    for (int page = 0; Text("ui_help_image_text/labCaption") != tip; ++page) {
        ASSERT_LT(page, 4) << "no page tells of the fishing";
        Drag("ui_help_image_text/scrollView", {-400, 0});
        StepSeconds(0.5);
    }
    Shot("help");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");

    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    Node& glow = *scene->StageUtilityRoot()->Find("UnitAction/FishingEffectRoot/Point1");
    ASSERT_TRUE(glow.GetComponentInTree<ParticleSystem>());
    EXPECT_TRUE(glow.GetComponentInTree<ParticleSystem>()->IsPlaying());
    const auto onScreen = [&] {
        const Vec3 at = scene->SceneCamera()->WorldToScreen(glow.Position());
        const Hit hit = HitArea::At({at.x, at.y});
        return at.z > 0 && hit.node && hit.node->Name() == "cameraCtrlObj" ? std::optional(Vec2(at.x, at.y))
                                                                           : std::nullopt;
    };
    for (int turn = 0; !onScreen(); ++turn) {
        ASSERT_LT(turn, 12) << "the fishing points never come into view";
        Drag("cameraCtrlObj", {-200, 0});
        StepSeconds(0.3);
    }
    StepSeconds(1);
    Shot("the pier");
    TapAt(*onScreen());
    WaitUntil([] { return IsShown("fishingButton/btnManualFishing"); }, 30);
    EXPECT_TRUE(Shows("x1", "fishingButton"));
}

TEST_F(Journey, Fishing) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::FoundClub(game, role, "Afterglow", "");
        Sandbox::Grant(game, role, {{kBait, 3, 0}});
    });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    WaitForScene(SceneType::DanceClub);
    WaitFor("ui_help_image_text");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");
    EXPECT_FALSE(IsShown("fishingButton/btnManualFishing")) << "away from the points";

    // Walk onto the pier's first point, which lies behind the camera as the player arrives, as a tap on the ground
    // there would send them.
    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    scene->ClickMoveTo(scene->FishingPoints().front().point->Position());
    WaitUntil([] { return IsShown("fishingButton/btnManualFishing"); }, 30);
    EXPECT_TRUE(Shows("x3", "fishingButton"));
    EXPECT_FALSE(IsShown("fishingButton/btnCancelFishing"));
    Shot("at the fishing point");

    // By hand: the fishing game opens with the fish that bites, and the fight ends in a catch.
    Tap("fishingButton/btnManualFishing");
    WaitFor("ui_fishing/dashBoardArrow");
    WaitForGone("fishingButton/btnManualFishing");
    FightTheFish(*this);
    WaitFor("ui_fishing/winObj");
    Shot("caught");
    WaitFor("ui_item_reward/btnContinueFishing");
    // The catch is named under its icon.
    WaitFor("ui_item_reward/0/ItemName");
    EXPECT_FALSE(Text("ui_item_reward/0/ItemName").empty());
    EXPECT_LT(ScreenCenter(Find("ui_item_reward/0/ItemName")).y, ScreenCenter(Find("ui_item_reward/0/txIcon")).y);
    Shot("the catch");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_Fishing_GetManualReward>().size(), 1u);
    Tap("ui_item_reward/btnCancelFishing");
    WaitForGone("ui_item_reward");
    ExpectNamesInTheirCells(*this);
    WaitUntil([] { return Clients().CRoom().CurrRoomData().SelfInfo()->m_nExtendValue == 0; });
    StepSeconds(0.5);
    EXPECT_FALSE(Shows("used up")) << "the player stopped; the server did not end the fishing";

    // Automatically: two baits left, one for the start and one for the next catch; then the server ends it.
    WaitFor("fishingButton/btnAutoFishing");
    // Items that come together pop up one at a time, two seconds apart, however many cells are free.
    Events().FireNow(nullptr, Event::SyncAutoRewardEventArgs::Create(std::vector<ItemInfo>{
                                  {.m_nItemID = 1101, .m_nCount = 7}, {.m_nItemID = 1102, .m_nCount = 8}}));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("x7", "fishingButton/reward0"));
    EXPECT_FALSE(IsShown("fishingButton/reward1")) << "the second item waits for the next beat";
    StepSeconds(1.8);
    EXPECT_TRUE(Shows("x8", "fishingButton")) << "the second item pops up two seconds after the first";
    WaitForGone("fishingButton/reward0");
    EXPECT_TRUE(Shows("x2", "fishingButton"));
    Tap("fishingButton/btnAutoFishing");
    WaitFor("fishingButton/btnCancelFishing");
    WaitFor("fishingButton/autoFishingTips");
    WaitFor("fishingButton/reward0/txIcon");
    Shot("a catch pops up");
    WaitUntil([] { return IsShown("ui_item_reward/btnOk"); }, 30);
    // Both catches, totalled by item.
    const size_t kinds = Clients().CFishing().TotalAutoRewards().size();
    WaitFor(fmt::format("ui_item_reward/{}/txIcon", kinds - 1));
    Shot("the bait is used up");
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kBait), 0u);
    EXPECT_FALSE(IsShown("fishingButton/btnCancelFishing"));
    EXPECT_FALSE(Clients().CFishing().TotalAutoRewards().empty());
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Shows("x0", "fishingButton"));

    // Without bait the mall offers it, and once it is bought the start goes ahead without another tap.
    const size_t starts = sandbox.Received<GameMsg_C2S_Fishing_Start>().size();
    Tap("fishingButton/btnAutoFishing");
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Fishing_Start>().size(), starts) << "no start is asked for without bait";
    // The tip that tells of the lacking bait came before the offer, and makes way for its buttons once it is up, and
    // for what it says under its title, the player's money above all, which she reads to choose how many to buy.
    ASSERT_TRUE(Shows("You don't have enough of that item", "ui_message_tips"));
    StepSeconds(0.5);
    const Engine::Rect tip = ScreenRect(*Find("ui_message_tips/BG").GetComponent<Engine::Frame>());
    for (const char* button : {"ui_quick_buy/btnBuy", "ui_quick_buy/btnCancel"}) {
        EXPECT_FALSE(tip.Overlaps(ScreenRect(*Find(button).GetComponent<Engine::Frame>()))) << button;
    }
    for (const Label* label : ShownLabels("ui_quick_buy")) {
        const std::optional<Rect> text = TextRect(*label);
        if (text && label->GetNode().Name() != "labTitle") EXPECT_FALSE(tip.Overlaps(*text)) << label->PlainText();
    }
    EXPECT_TRUE(tip.y >= 0 && tip.Max().y <= 720) << "on the screen";
    Shot("bait offered");
    Tap("ui_quick_buy/btnBuy");
    WaitForGone("ui_quick_buy");
    WaitUntil([&] { return sandbox.Received<GameMsg_C2S_Fishing_Start>().size() == starts + 1; });
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Fishing_Start>().back().m_bAutoFish);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Fishing_Start>().back().m_nPoint, 1);
    WaitFor("fishingButton/btnCancelFishing");
    // A stop within 2 s of the start is refused; later it ends the run.
    Tap("fishingButton/btnCancelFishing");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Fishing_Cancel>().size() == 1u);
    StepSeconds(2.5);
    Tap("fishingButton/btnCancelFishing");
    WaitForGone("fishingButton/btnCancelFishing");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Fishing_Cancel>().size(), 2u);
}

/// Into the club's base, past its help, and onto one of its fishing points.
void ToThePoint(Journey& player, size_t point) {
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    player.WaitForScene(SceneType::DanceClub);
    player.WaitFor("ui_help_image_text");
    player.Tap("ui_help_image_text/btnClose");
    player.WaitForGone("ui_help_image_text");
    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    scene->ClickMoveTo(scene->FishingPoints().at(point).point->Position());
    player.WaitUntil([] { return IsShown("fishingButton/btnAutoFishing"); }, 30);
}

// A fish caught by hand is named under its icon in the client's language: the window names what the server says was
// caught, in English and in Chinese.
TEST_F(Journey, FishingNamesTheCatchInTheClientsLanguage) {
    for (const auto& [language, role] : {std::pair(Language::English, "Stella"), std::pair(Language::Chinese, "Mei")}) {
        SCOPED_TRACE(role);
        ChooseLanguage(language);
        LogIn(
            [](Sandbox::Game& game, Sandbox::Role& member) {
                Sandbox::FoundClub(game, member, member.name + "'s Crew", "");
                Sandbox::Grant(game, member, {{kBait, 1, 0}});
            },
            role);
        std::vector<ItemInfo> caught;
        Engine::Object listener;
        Events().Subscribe<Event::GetManualRewardResEventArgs>(
            Bind(&listener, [&](const Event::GetManualRewardResEventArgs& event) {
                if (event.rewardList) caught = *event.rewardList;
            }));
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
        Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
        WaitForScene(SceneType::DanceClub);
        // The base's help comes on the first visit from this device only.
        StepSeconds(1);
        if (IsShown("ui_help_image_text/btnClose")) Tap("ui_help_image_text/btnClose");
        SceneDanceClub::Current()->ClickMoveTo(SceneDanceClub::Current()->FishingPoints().front().point->Position());
        WaitUntil([] { return IsShown("fishingButton/btnManualFishing"); }, 30);
        Tap("fishingButton/btnManualFishing");
        WaitFor("ui_fishing/dashBoardArrow");
        FightTheFish(*this);
        WaitFor("ui_item_reward/btnContinueFishing");
        ASSERT_FALSE(caught.empty());
        for (size_t index = 0; index < caught.size(); ++index) {
            const std::string name = fmt::format("ui_item_reward/{}/ItemName", index);
            WaitFor(name);
            const auto row = Config_t_item::Instance()->GetConfig(caught[index].m_nItemID);
            ASSERT_TRUE(row);
            EXPECT_FALSE(row->f_Name().empty());
            EXPECT_EQ(Text(name), row->f_Name());
            const std::optional<Rect> drawn = TextRect(*Find(name).GetComponent<Label>());
            ASSERT_TRUE(drawn);
            EXPECT_GT(drawn->width, 0);
        }
        if (SpeaksChinese()) EXPECT_THAT(LatinWordsShown("ui_item_reward", {role}), testing::IsEmpty());
        Shot(SpeaksChinese() ? "the catch in Chinese" : "the catch in English");
        Tap("ui_item_reward/btnCancelFishing");
        WaitForGone("ui_item_reward");
    }
}

PlayerStateType StateOf(uint32_t roleId) {
    const Handle<ScenePlayer> avatar = SceneDanceClub::Current()->FindPlayer(roleId);
    return avatar && avatar->PlayerMode() ? avatar->PlayerMode()->CurrentStateType() : PlayerStateType::None;
}

// Two members in the base: one fishes automatically, and the other sees it at that point, which is taken.
TEST_F(Journey, FishingSeenByAnotherMember) {
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{kBait, 5, 0}}); });
    const uint32_t partner = duet.PartnerId();
    duet.First([&] {
        const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
        sandbox.Run([self, partner](Sandbox::Game& game) {
            Sandbox::Store& store = game.GetStore();
            Sandbox::FoundClub(game, *store.FindRole(self), "Afterglow", "");
            Sandbox::AddToClub(game, store.Section<Sandbox::Clubs>().list.front(), *store.FindRole(partner));
        });
    });
    duet.Both([&] {
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
        ToThePoint(*this, duet.IsFirst() ? 0 : 1);
        WaitUntil([&] { return bool(SceneDanceClub::Current()->FindPlayer(duet.PartnerId())); });
    });
    duet.First([&] { Tap("fishingButton/btnAutoFishing"); });
    duet.Second([&] {
        WaitUntil([&] { return Clients().CRoom().CurrRoomData().IsInFishing(partner); });
        WaitUntil([&] { return StateOf(partner) == PlayerStateType::AutoFishing; });
        StepSeconds(1);
        Shot("a member fishing");
    });
    duet.First([&] {
        WaitFor("fishingButton/btnCancelFishing");
        StepSeconds(2.5);
        Tap("fishingButton/btnCancelFishing");
        WaitForGone("fishingButton/btnCancelFishing");
    });
    duet.Second([&] {
        WaitUntil([&] { return !Clients().CRoom().CurrRoomData().IsInFishing(partner); });
        WaitUntil([&] { return StateOf(partner) != PlayerStateType::AutoFishing; });
    });
}

}  // namespace
}  // namespace Modules
