// Families between two real clients: a love letter that makes a couple, its declaration, a break-up and its
// cool-down; then an invitation into a family relation, and a gift that raises its intimacy to a new level.
#include <gmock/gmock.h>

#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/input/Key.h"
#include "features/family/ClientFamily.h"
#include "features/family/CoupleMessages.h"
#include "features/family/KinfolkMessages.h"
#include "features/family/ui/UI_CpConfessionWnd.h"
#include "features/family/ui/UI_InviteKinfolkListWnd.h"
#include "features/family/ui/UI_InviteKinfolkWnd.h"
#include "features/family/ui/UI_RelationLevelUpWnd.h"
#include "features/hud/ClientHUD.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/family/Couples.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/UIModule.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Sandbox::Game;
using Sandbox::Role;
using UI::UIFlag;

constexpr uint32_t kCake = 4102;

/// Two friends old enough for a couple, the first with cakes to give. They are friends before either logs in.
void Friends(Game& game, Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    role.Section<Sandbox::Profile>().level = 5;
    if (role.name != Duet::kFirstName) return;
    Sandbox::Grant(game, role, {{kCake, 12}});
    Role& second = ReadyMadeRole(game, Duet::kSecondName);
    second.Section<Sandbox::Profile>().level = 5;
    Sandbox::Befriend(game, role, second);
}

void OpenOwnPage(Player& player) {
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    player.WaitFor("ui_player_info/viewHome");
}

const Exhibit kLetter(
    UIFlag::ui_cp_confession, [](Player&) { UI::UI_CpConfessionWnd::CreateWnd(10002, Duet::kSecondName); }, "toOrion");

const Exhibit kLevelUp(
    UIFlag::ui_relation_level_up,
    [](Player& player) {
        // Both sides show only while the other is still a friend.
        const uint32_t orion = BefriendForTheGallery(player, Duet::kSecondName, SexType::Boy);
        UI::UI_RelationLevelUpWnd::CreateWnd(
            std::make_shared<Client::KinfolkInfo>(Client::KinfolkInfo{orion, 6, false, 3, 900}));
        player.StepSeconds(0.3);
    },
    "bestFriends");

/// Friends of the gallery's player, as the friend list hands them to the family's windows.
PlayerBaseInfo AFriend(uint32_t roleId, std::string name, SexType sex, uint16_t level, uint8_t head) {
    PlayerBaseInfo info;
    info.m_nRoleID = roleId;
    info.m_nSex = sex;
    info.m_nLevel = level;
    info.m_nHeadPhoto = head;
    info.m_strRoleName = std::move(name);
    return info;
}

const Exhibit kInviteKin(UIFlag::ui_invite_kinfolk, [](Player&) {
    UI::UI_InviteKinfolkWnd::CreateWnd(AFriend(10002, "Orion", SexType::Boy, 12, 2));
});
const Exhibit kKinCandidates(UIFlag::ui_invite_kinfolk_list, [](Player&) {
    UI::UI_InviteKinfolkListWnd::CreateWnd({AFriend(10002, "Orion", SexType::Boy, 12, 2),
                                            AFriend(10003, "Mira", SexType::Girl, 8, 3),
                                            AFriend(10004, "Leo", SexType::Boy, 21, 5)});
});

TEST_F(Journey, Family) {
    Duet duet(*this, Friends);

    // A love letter, which the other accepts.
    duet.First([&] {
        UI::UI_CpConfessionWnd::CreateWnd(duet.PartnerId(), Duet::kSecondName);
        WaitForText("You are writing a love letter to Orion");
        Tap("ui_cp_confession/btnSend");
        WaitForText("You have not typed anything yet.");
        Type("ui_cp_confession/inputContent", "[ff0000]Dance[-] with me forever?");
        Shot("letter");
        Tap("ui_cp_confession/btnSend");
        WaitForText("Your love letter is on its way. Wait for the answer.");
        WaitForGone("ui_cp_confession");
        // Pressed without leaving the input first, the letter still loses its markup.
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_SendLoveMessage>().back().m_strLoveMessage, "Dance with me forever?");
    });
    duet.Second([&] {
        WaitUntil([] {
            return Clients().CFamily().CurrLoveMessageList && !Clients().CFamily().CurrLoveMessageList->empty();
        });
        OpenOwnPage(*this);
        Tap("ui_player_info/btnLoveLetter");
        WaitForText("Dance with me forever?");
        EXPECT_TRUE(Shows("1/20", "ui_cp_apply_list/labApplyCount"));
        Shot("loveWall");
        // Its close button closes it as the mask does, and the letter still waits.
        Tap("ui_cp_apply_list/btnClose");
        WaitForGone("ui_cp_apply_list");
        Tap("ui_player_info/btnLoveLetter");
        WaitForText("Dance with me forever?");
        Tap("ui_cp_apply_list/btnConsent");
        WaitForGone("ui_cp_apply_list");
        WaitUntil([] { return Clients().CFamily().IsHasCp(); });
    });

    // The couple's declaration, which both see.
    duet.First([&] {
        WaitUntil([] { return Clients().CFamily().IsHasCp(); });
        EXPECT_EQ(Clients().CFamily().SelfCpRoleId(), duet.PartnerId());
        EXPECT_TRUE(Clients().CFamily().IsKinfolk(duet.PartnerId())) << "a couple is a relation of its own";
        OpenOwnPage(*this);
        TapText("Couple", "ui_player_info/mainTagManager");
        Type("ui_player_info/inputContent", "Always together");
        Press(Engine::Key::Enter);
        WaitForText("Your declaration is saved.");
        Tap("ui_player_info/btnClose");
    });
    duet.Second([&] {
        WaitUntil([] { return Clients().CFamily().CPData->m_strLoveDeclaration == "Always together"; });
        // The break-up, asked about first; both are then in the cool-down.
        OpenOwnPage(*this);
        TapText("Couple", "ui_player_info/mainTagManager");
        Tap("ui_player_info/btnBreakUp");
        WaitForText("Do you really want to break up with Stella?");
        TapText("OK");
        WaitFor("ui_player_info/btnLoveLetter");
        EXPECT_TRUE(Clients().CFamily().CoupleIsInCD());
        Tap("ui_player_info/btnClose");
    });
    duet.First([&] {
        WaitUntil([] { return !Clients().CFamily().IsHasCp(); });
        EXPECT_FALSE(Clients().CFamily().IsKinfolk(duet.PartnerId()));
        UI::UI_CpConfessionWnd::CreateWnd(duet.PartnerId(), Duet::kSecondName);
        Type("ui_cp_confession/inputContent", "Again?");
        Tap("ui_cp_confession/btnSend");
        WaitForText("You are still getting over a break-up");
        Shot("coolDown");
        TapText("OK");
        Tap("ui_cp_confession/btnCancel");

        // The player menu asks before it opens a letter, and says how long the break-up still lasts.
        Clients().CHUD().set_CurrentInteractiveRoleID(duet.PartnerId());
        UI::UIManager::ShowUISync(UIFlag::ui_interactive);
        Tap(fmt::format("{:02}_interactive_cp",
                        Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::interactive_cp)));
        WaitForText("You are still getting over a break-up and cannot accept love letters. Time left:");
        StepSeconds(0.3);
        Shot("coolDownFromTheMenu");
        EXPECT_FALSE(IsShown("ui_cp_confession"));
    });

    // An invitation into a family relation.
    duet.First([&] {
        OpenOwnPage(*this);
        Tap("ui_player_info/btnFamily");
        WaitFor("ui_kinfolk");
        // The empty couple's place invites a partner, the others kin.
        EXPECT_TRUE(Shows("Invite a Partner", "ui_kinfolk/cpInfo"));
        EXPECT_FALSE(Shows("Invite Kin", "ui_kinfolk/cpInfo"));
        EXPECT_TRUE(Shows("Invite Kin", "ui_kinfolk/kin0"));
        Tap("ui_kinfolk/kin0/btnAddKinfolk");
        WaitForText(Duet::kSecondName);
        Tap("ui_invite_kinfolk_list/btnInvite");
        WaitFor("ui_invite_kinfolk");
        Tap("ui_invite_kinfolk/btnInviteRelation");
        WaitForText("Choose a relation first!");
        TapText("Best Friends", "ui_invite_kinfolk");
        WaitUntil([] { return Shows("Best Friend", "ui_invite_kinfolk/labTips"); });
        Shot("invite");
        Tap("ui_invite_kinfolk/btnInviteRelation");
        WaitForText("Invitation sent. Wait for the answer!");
        WaitForGone("ui_invite_kinfolk");
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_Kinfolk_Invite>().size(), 1u);
        Tap("ui_invite_kinfolk_list/btnClose");
    });
    duet.Second([&] {
        WaitUntil([] { return Clients().CFamily().IsHasKinfolkInvite(); });
        OpenOwnPage(*this);
        Tap("ui_player_info/btnFamily");
        Tap("ui_kinfolk/btnInviteList");
        WaitForText("Stella wants you as their Best Friend");
        Shot("request");
        Tap("ui_kinfolk_request_list/btnAllow");
        WaitFor("ui_kinfolk_request_list/noRequestRoot");
        Tap("ui_kinfolk_request_list/btnClose");
        WaitUntil([] { return Shows("Stella", "ui_kinfolk/kin0"); });
        EXPECT_TRUE(Clients().CFamily().IsKinfolk(duet.PartnerId()));
    });

    // A gift of ten cakes raises the relation to its second level, which both are told.
    duet.First([&] {
        WaitUntil([] { return Shows("Orion", "ui_kinfolk/kin0"); });
        Shot("kinfolk");
        Tap("ui_kinfolk/kin0/avatarIcon");
        WaitFor("ui_kinfolk/kinfolkInfoCtrl");
        Tap("ui_kinfolk/kinfolkInfoCtrl/4102/btnUse");
        WaitFor("ui_kinfolk/giftCtrl");
        Tap("ui_kinfolk/btnSendGift10");
        WaitForText("Gift given. Intimacy +500");
        WaitFor("ui_relation_level_up");
        WaitUntil([] { return Shows("level", "ui_relation_level_up/labTips"); });
        StepSeconds(0.3);
        Shot("levelUp");
    });
    duet.Second([&] {
        WaitFor("ui_relation_level_up");
        EXPECT_EQ(Clients().CFamily().GetKinfolkInfo(duet.PartnerId())->m_nLevel, 2);
        // The notice goes by itself.
        StepSeconds(3);
        EXPECT_FALSE(UI::UIManager::ContainsShowing(UI::UIFlag::ui_relation_level_up));
    });
}

}  // namespace
}  // namespace Modules
