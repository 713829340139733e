#include "core/module/ClientSystemManager.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_PlayerExtendWnd.h"
#include "features/room/ui/UI_RoomInviteWnd.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using namespace Testing;
using Modules::Clients;
using enum ERoomType;

RoomInviterInfo InvitationTo(uint32_t roomId, const std::string& password = {}) {
    return {
        .m_nRoomType = ERoomType_Common, .m_nRoomID = roomId, .m_strPassword = password, .m_strRoleName = "[b]Milo"};
}

const Exhibit kRoomWait(UIFlag::ui_room_wait, [](Player& player) {
    UIManager::ShowUISync(UIFlag::ui_room_wait);
    player.Tap("btnExtend");
});
const Exhibit kStage(UIFlag::ui_select_room, [](Player&) { UIManager::ShowUISync(UIFlag::ui_select_room); });
const Exhibit kSongs(
    UIFlag::ui_select_room,
    [](Player& player) {
        UIManager::ShowUISync(UIFlag::ui_select_room);
        player.Tap("modelRight");
        player.Tap("diff3");
        player.Tap("tagManagerOne/tab1");
        player.Tap("20003");
    },
    "songs");
const Exhibit kParties(
    UIFlag::ui_choose_room, [](Player&) { UIManager::ShowUISync(UIFlag::ui_choose_room, 2); }, "party");
const Exhibit kLobby(UIFlag::ui_choose_room, [](Player&) { UIManager::ShowUISync(UIFlag::ui_choose_room, 1); });
const Exhibit kInvite(UIFlag::ui_room_invite, [](Player& player) {
    UI_RoomInviteWnd::CreateWnd();
    player.WaitFor("ui_room_invite");
    std::vector<InviteeInfo> players;
    for (const auto& name : {"Mika", "Jules", "Coco", "A very long name indeed", "小月"}) {
        const auto number = static_cast<uint8_t>(players.size() + 1);
        players.push_back({.m_nRoleID = number, .m_nLevel = 12, .m_nHeadPhoto = number, .m_strRoleName = name});
    }
    Modules::Events().FireNow({}, Modules::Event::GetInvitePlayerListEventArgs::Create(players));
});
const Exhibit kReply(UIFlag::ui_reply_invite,
                     [](Player&) { UIManager::ShowUISync(UIFlag::ui_reply_invite, InvitationTo(7)); });
const Exhibit kPlayerMenu(UIFlag::ui_player_extend, [](Player& player) {
    UI_PlayerExtendWnd::CreateWnd(player.Find("UIRoot").Position(),
                                  Clients().CRoom().CurrRoomData().AllPlayer().front());
});

}  // namespace
