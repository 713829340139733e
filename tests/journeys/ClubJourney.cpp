// Dance clubs against the sandbox: the club's base scene with its screen, and the ways into and round the club.
#include "core/module/ClientSystemManager.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/room/ClientRoom.h"
#include "sandbox/club/Clubs.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"

namespace Modules {
namespace {

using namespace Testing;

TEST_F(Journey, ClubScene) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::FoundClub(game, role, "Afterglow", ""); });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    WaitForScene(SceneType::DanceClub);
    WaitFor("ui_dance_club/btnWork");
    // The first visit opens the club's help once.
    WaitFor("ui_help_image_text");
    Shot("help");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");
    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->FishingPoints().size(), 4u);
    Shot("base");
}

}  // namespace
}  // namespace Modules
