#include <gmock/gmock.h>

#include "commons/hud/HUDFunctions.h"
#include "core/module/ClientSystemManager.h"
#include "features/hud/ClientHUD.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::Client {
namespace {

uint32_t g_actedOn = 0;

void Remember(uint32_t roleID) {
    g_actedOn = roleID;
}

class MenuTarget : public Testing::ClientSystemsTest {};

// The entries of the player menu live in many features; each acts on the player that the HUD opened the menu on.
TEST_F(MenuTarget, AnEntryActsOnThePlayerThatTheMenuIsOpenOn) {
    Clients().CHUD().set_CurrentInteractiveRoleID(4711);
    ForMenuTarget<Remember>();
    EXPECT_EQ(g_actedOn, 4711u);
}

}  // namespace
}  // namespace Modules::Client
