#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "features/room/ClientRoom.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/hud/ClientHUD.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Testing::Exhibit;

void ShowMainScreen(Testing::Player&) {
    AppCoroutine::Coroutine().StartRoutine(Clients().CHUD().LoadAsset());
    UIManager::ShowUISync(UIFlag::ui_main);
}

void ShowPlayerList(Testing::Player& player) {
    ShowMainScreen(player);
    player.Tap("PlayerList/btnShrink");
}

void ShowPlayerMenu(Testing::Player&) {
    Clients().CHUD().set_CurrentInteractiveRoleID(Clients().CRoom().CurrRoomData().AllPlayer().at(0)->m_nRoleID);
    UIManager::ShowUISync(UIFlag::ui_interactive);
}

const Exhibit kMainScreen(UIFlag::ui_main, ShowMainScreen);
const Exhibit kPlayerList(UIFlag::ui_main, ShowPlayerList, "players");
const Exhibit kPlayerMenu(UIFlag::ui_interactive, ShowPlayerMenu);

}  // namespace
