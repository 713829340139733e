/*
 * Lists a party room's audience, the players whose position lies beyond the seats, and lets them
 * be kicked or moved to a seat. Init settles once whether this is a party and whether the local
 * player hosts it; Refill then matches rows to the room's player list, reusing old rows and adding
 * new ones when short. Rows pass clicks to the panel through IHandler, and the panel turns them
 * into room requests. The rows change when a scene player event or a new Show causes a refill, not
 * when a request is sent.
 */
#include "features/party/ui/UI_AudiencePanel.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_PlayerExtendWnd.h"
#include "resources/loaders/UILoaders.h"
#include "scene/RoomSyncEvents.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

bool IsAudience(const RoomPlayerInfo& player) {
    return player.m_nRoomPos >= Utility::PartyRoomMaxAvatarCount;
}

}  // namespace

// ---- A row

REFLECT(UI_Cell_Audience);

void UI_Cell_Audience::OnCreate() {
    PATCHABLE(UI_Cell_Audience::OnCreate);
    // Bound once per row: RoleID and the handler are read at the click, so a reused row acts on
    // the player it shows now.
    WhenClicked(btnKick, Bind(this, [this] {
                    if (viewHandler) viewHandler->OnKickPlayer(RoleID);
                }));
    WhenClicked(btnUpMic, Bind(this, [this] {
                    if (viewHandler) viewHandler->OnUpMic(RoleID);
                }));
}

void UI_Cell_Audience::Show(const std::shared_ptr<RoomPlayerInfo>& player, bool isHost, uint32_t selfRoleID,
                            IHandler* handler) {
    PATCHABLE(UI_Cell_Audience::Show, player, isHost, selfRoleID, handler);
    playerInfo = player;
    viewHandler = handler;
    RoleID = player->m_nRoleID;
    GetNode().SetActive(true);
    lblName->SetText(Literal(player->m_strRoleName));
    spSex->SetSpriteName(player->m_nSex != SexType::Boy ? "s_sex1" : "s_sex0");
    avatarIcon->ShowIcon(player->m_nRoleID, player->m_nHeadPhoto, player->m_nHeadFrame,
                         Bind(this, [this](uint32_t) { OnClickAvatar(); }));
    vipRoot->SetActive(player->m_nVIPLevel != 0);
    // The tag is created for the first VIP player in this row and then kept. Showing levels 3, 0
    // and 5 in turn creates it, hides its root, then updates the same tag.
    if (player->m_nVIPLevel != 0) {
        if (vipTag) {
            vipTag->ShowVipLevel(player->m_nRoleID, player->m_nVIPLevel);
        } else {
            vipTag = UI_VipLevel::Create(player->m_nRoleID, player->m_nVIPLevel, *vipRoot);
        }
    }
    btnKick->SetActive(isHost);
    // The host can move anyone up; other players see the button only on their own row.
    btnUpMic->SetActive(isHost || player->m_nRoleID == selfRoleID);
}

void UI_Cell_Audience::Hide() {
    PATCHABLE(UI_Cell_Audience::Hide);
    GetNode().SetActive(false);
    // Zero marks the row as free, which is what ShownCount goes by.
    RoleID = 0;
    playerInfo.reset();
}

void UI_Cell_Audience::OnClickAvatar() {
    PATCHABLE(UI_Cell_Audience::OnClickAvatar);
    // A hidden row has no player, and the local player's own icon opens no menu.
    if (!playerInfo || LocalRole::IsSelf(playerInfo->m_nRoleID)) return;
    UI_PlayerExtendWnd::CreateWnd(avatarIcon->GetNode().ToWorld(kMenuOffset), playerInfo);
}

// ---- The panel

REFLECT(UI_AudiencePanel);

UI_AudiencePanel::~UI_AudiencePanel() = default;

void UI_AudiencePanel::Init() {
    PATCHABLE(UI_AudiencePanel::Init);
    // Set even when the room is not a party, so later calls return here and the first answers
    // stand.
    if (std::exchange(isInit, true)) return;
    isParty = Room().RoomType() == ERoomType::ERoomType_Party;
    if (!isParty) return;
    cellAsset = MakeOwned<UITemplateAssetBundleItem>("ui_cell_audience");
    cellAsset->Load();
    selfRoleID = LocalRole::RoleID();
    const auto party = Clients().CParty().PartyRoomInfo();
    // Without party info the local player counts as a guest.
    isHost = party && party->hostPlayerInfo.m_nRoleID == selfRoleID;
}

void UI_AudiencePanel::Show() {
    PATCHABLE(UI_AudiencePanel::Show);
    Init();
    Refill();
}

// The rows follow the room's list, in its order: a newcomer or a player leaving a seat never takes another's row.
void UI_AudiencePanel::Refill() {
    PATCHABLE(UI_AudiencePanel::Refill);
    if (!isParty) return;
    // All rows are hidden first, so leftovers need no further care: with five rows and three
    // audience members, the last two simply stay hidden.
    for (const auto& row : showList) row->Hide();
    size_t next = 0;
    for (const auto& player : Room().AllPlayer()) {
        if (!IsAudience(*player)) continue;
        AddCell(next + 1);
        // AddCell can fail and leave the list short, so the row is checked before use; players
        // without a row are left out.
        if (next < showList.size()) showList[next++]->Show(player, isHost, selfRoleID, this);
    }
    gridCell->Reposition();
}

// Grows the list to the given count and never shrinks it. Without a loaded template it does
// nothing.
void UI_AudiencePanel::AddCell(size_t count) {
    PATCHABLE(UI_AudiencePanel::AddCell, count);
    if (!cellAsset || !cellAsset->Template) return;
    while (showList.size() < count) {
        Node& row = cellAsset->Template->Instantiate(gridCell->GetNode());
        const auto cell = row.GetComponent<UI_Cell_Audience>();
        if (!cell) return Log::Error("UI_AudiencePanel AddCell, ui_cell_audience has no UI_Cell_Audience");
        // Hidden before it joins the list, so the row counts as free until Refill gives it a
        // player.
        cell->Hide();
        showList.push_back(cell);
    }
}

size_t UI_AudiencePanel::ShownCount() const {
    PATCHABLE(UI_AudiencePanel::ShownCount);
    return std::ranges::count_if(showList, [](const auto& row) { return row->RoleID != 0; });
}

void UI_AudiencePanel::OnKickPlayer(uint32_t roleID) {
    PATCHABLE(UI_AudiencePanel::OnKickPlayer, roleID);
    // Only asks the server; the row stays until an event brings a refill.
    Clients().CRoom().SendMsgKickPlayer(roleID);
}

void UI_AudiencePanel::OnUpMic(uint32_t roleID) {
    PATCHABLE(UI_AudiencePanel::OnUpMic, roleID);
    int16_t pos = 0;
    // With no free seat the player gets a tip and no request is sent. Otherwise the call has put
    // the free position in pos.
    if (!Room().GetOneShowAvatarPos(pos)) return UIMessageMgr::ShowMessageTips(Localize("当前没有空余位置"));
    Clients().CRoom().SendMsgChangeRoomPlayerPos(roleID, pos);
}

void UI_AudiencePanel::OnEnable() {
    PATCHABLE(UI_AudiencePanel::OnEnable);
    Events().Subscribe(Bind(this, &UI_AudiencePanel::OnScenePlayerChange));
    // The audience tab shows: what changed while it was hidden is shown too.
    Show();
}

void UI_AudiencePanel::OnDisable() {
    PATCHABLE(UI_AudiencePanel::OnDisable);
    // Passes the same object and method as OnEnable, which is how the subscription is matched.
    Events().Unsubscribe(Bind(this, &UI_AudiencePanel::OnScenePlayerChange));
}

void UI_AudiencePanel::OnDestroy() {
    PATCHABLE(UI_AudiencePanel::OnDestroy);
    cellAsset.reset();
}

void UI_AudiencePanel::OnScenePlayerChange(const ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_AudiencePanel::OnScenePlayerChange, event);
    // The event's content is not used: the whole list is rebuilt from the room. Before Init there
    // is no template or host flag to build it with.
    if (isInit) Refill();
}

}  // namespace Modules::UI
