/*
 * Keeps the local player's party state in step with the server and answers questions about it.
 * Init builds the show-card slots from the constants table, and RegisterMessage binds the pushes
 * and two events to handlers that store what arrives; many of them then fire an event at once, so
 * listeners read the new state. The entered room lives in m_partyRoomInfo, which is null until its
 * push has come, so code that touches it tests for that first, directly or through IsHost. The
 * room system reaches in through readers registered during static initialization.
 */
#include "features/party/ClientParty.h"

#include "commons/player/PartyGiftsView.h"
#include "commons/player/PartyRoomView.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "dance/DanceEvents.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/party/PartyEvents.h"
#include "features/party/ui/UI_GiftNotify.h"
#include "features/room/ClientRoom.h"
#include "net/NetworkModule.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientParty, CParty, 24);

namespace {

// The comma expression registers the reader for its side effect and yields true, so the constant
// exists to run this during static initialization. The lambda looks the system up when it is
// called, not when it is registered.
const bool kPartyGiftsViewRead = (PartyGiftsView::ReadFrom([] { return Clients().CParty().TotalGiftValue; }), true);

const bool kPartyRoomViewRead =
    (PartyRoomView::ReadFrom({
         .ownRoomID = [] { return Clients().CParty().SelfPartyRoomID; },
         .playerCame = [](uint32_t roleID) { Clients().CParty().CheckPartyRoomDestroyTime(roleID, false); },
         .playerLeft =
             [](uint32_t roleID) {
                 ClientParty& party = Clients().CParty();
                 // Both checks run for whoever leaves: the first ends a show dance, the second
                 // does nothing unless the leaver is the host.
                 party.CheckDancingByQuitPlayer(roleID);
                 party.CheckPartyRoomDestroyTime(roleID, true);
             },
     }),
     true);

}  // namespace

void ClientParty::Init() {
    PATCHABLE(ClientParty::Init);
    // The loops below append, so without this a repeated Init would double the slots.
    danceCardsStateList.clear();
    giftNotifyQueue.clear();
    const auto& constants = Config_t_popular_config::Instance()->Array();
    // Without a row the slot list stays empty: GetDanceCardPosState then gives null for every slot
    // and the next unlock price is 0.
    if (constants.empty()) return Log::Error("ClientParty Init, the general constants have no row");
    const Item_t_popular_config& row = constants.front();
    // Free slots come first, already unlocked, and the paid ones follow in table order. With 2
    // free slots and prices 50 and 80, slots 0 and 1 are open, slot 2 costs 50 and slot 3 costs
    // 80.
    for (uint32_t i = 0; i < row.f_showfreecardcount; ++i) danceCardsStateList.push_back({0, true, true});
    // Only the count of each entry is the slot's price; the item names the currency, which is always the same.
    for (const ItemInfo& price : Utility::ConvertExcel::ParseRewards(row.f_unlockcarditem))
        danceCardsStateList.push_back({price.m_nCount, false, false});
}

void ClientParty::RegisterMessage() {
    PATCHABLE(ClientParty::RegisterMessage);
    Net().RegPushMsg_Party_SyncPartyInfo(Bind(this, &ClientParty::OnSyncPartyInfo));
    Net().RegPushMsg_Party_SyncEnterPartyRoomInfo(Bind(this, &ClientParty::OnSyncEnterPartyRoomInfo));
    Net().RegPushMsg_SyncSendRewardGift(Bind(this, &ClientParty::OnSyncSendRewardGift));
    Net().RegPushMsg_UpdateGiftValue(Bind(this, &ClientParty::OnUpdateGiftValue));
    Net().RegPushMsg_Party_SyncShowDancing(Bind(this, &ClientParty::SyncOnShowDancing));
    Net().RegPushMsg_Party_SyncChangePartyInfo(Bind(this, &ClientParty::OnSyncChangePartyInfo));
    Net().RegPushMsg_Party_SyncChangePosVoiceState(Bind(this, &ClientParty::SyncChangeVoiceState));
    Net().RegPushMsg_Party_SyncMyPartyRoomID(Bind(this, &ClientParty::SyncSelfPartyRoomID));
    Net().RegPushMsg_Party_SyncSendGiftAnnoun(Bind(this, &ClientParty::SyncSendGiftAnnoun));
    Events().Subscribe(Bind(this, &ClientParty::OnRolePartyGifts));
    // The gift notices of the room before a round are not shown after it.
    Events().Subscribe<DancePreparingEventArgs>(Bind(this, &ClientParty::ClearGiftNotifyData));
}

void ClientParty::RemoveMessage() {
    PATCHABLE(ClientParty::RemoveMessage);
    // These mirror the two Events subscriptions of RegisterMessage; one added there needs its
    // removal here.
    Events().Unsubscribe(Bind(this, &ClientParty::OnRolePartyGifts));
    Events().Unsubscribe<DancePreparingEventArgs>(Bind(this, &ClientParty::ClearGiftNotifyData));
}

// ---- Questions

const std::vector<ClientParty::DanceCardState>& ClientParty::DanceCardStates() const {
    SCRIPT_CALLABLE(ClientParty::DanceCardStates);
    return danceCardsStateList;
}

const OrderedMap<uint8_t, ShowDanceEdit>& ClientParty::ShowDanceEdits() const {
    SCRIPT_CALLABLE(ClientParty::ShowDanceEdits);
    return showDanceEditDic;
}

const std::shared_ptr<ClientPartyRoomInfo>& ClientParty::PartyRoomInfo() const {
    SCRIPT_CALLABLE(ClientParty::PartyRoomInfo);
    return m_partyRoomInfo;
}

size_t ClientParty::GiftNotifyCount() const {
    PATCHABLE(ClientParty::GiftNotifyCount);
    return giftNotifyQueue.size();
}

bool ClientParty::RolePosIsMute(uint32_t roleID) const {
    PATCHABLE(ClientParty::RolePosIsMute, roleID);
    const auto player = Clients().CRoom().CurrRoomData().GetPlayerByID(roleID);
    // Voice belongs to the seat, not the role, so the role is first turned into its room position.
    // A missing player, a missing party room and a position outside the voice list all count as
    // mute.
    return !player || !m_partyRoomInfo || !m_partyRoomInfo->PosVoiceIsOpen(player->m_nRoomPos);
}

bool ClientParty::IsInSelfPartyRoom() const {
    PATCHABLE(ClientParty::IsInSelfPartyRoom);
    // Decided by the host of the entered room, not by SelfPartyRoomID.
    return m_partyRoomInfo && LocalRole::IsSelf(m_partyRoomInfo->hostPlayerInfo.m_nRoleID);
}

bool ClientParty::IsHost(uint32_t roleID) const {
    PATCHABLE(ClientParty::IsHost, roleID);
    return m_partyRoomInfo && m_partyRoomInfo->hostPlayerInfo.m_nRoleID == roleID;
}

bool ClientParty::IsOwnerRoom(uint32_t roomSkinID) const {
    PATCHABLE(ClientParty::IsOwnerRoom, roomSkinID);
    return std::ranges::find(ownerRoomList, roomSkinID) != ownerRoomList.end();
}

bool ClientParty::IsOwnShowCard(uint16_t showCardID) const {
    PATCHABLE(ClientParty::IsOwnShowCard, showCardID);
    return std::ranges::find(buyShowCardList, showCardID) != buyShowCardList.end();
}

const ShowDanceEdit* ClientParty::GetShowDanceEdit(uint8_t editID) const {
    PATCHABLE(ClientParty::GetShowDanceEdit, editID);
    const auto found = showDanceEditDic.find(editID);
    // The pointer leads into showDanceEditDic, which OnSyncPartyInfo replaces as a whole, so use
    // it at once and do not keep it.
    return found == showDanceEditDic.end() ? nullptr : &found->second;
}

const ClientParty::DanceCardState* ClientParty::GetDanceCardPosState(uint8_t slot) const {
    PATCHABLE(ClientParty::GetDanceCardPosState, slot);
    return slot < danceCardsStateList.size() ? &danceCardsStateList[slot] : nullptr;
}

uint32_t ClientParty::GetCardPosNextUnlockPrice() const {
    PATCHABLE(ClientParty::GetCardPosNextUnlockPrice);
    // Slots are unlocked from the front, so the first locked one is the next to buy. With slots 0
    // to 2 open and slot 3 priced 80, the answer is 80.
    const auto locked = std::ranges::find(danceCardsStateList, false, &DanceCardState::isUnlock);
    return locked == danceCardsStateList.end() ? 0 : locked->price;
}

// ---- The room system's calls

void ClientParty::CheckPartyRoomDestroyTime(uint32_t roleID, bool quit) {
    PATCHABLE(ClientParty::CheckPartyRoomDestroyTime, roleID, quit);
    // IsHost is also false while there is no party room, which is what makes the dereference below
    // valid.
    if (!IsHost(roleID)) return;
    // A stored 0 means that the host is here. The clamp keeps a negative server time from turning
    // into a huge unsigned one.
    m_partyRoomInfo->hostLeaveTime = quit ? static_cast<uint32_t>(std::max(LocalRole::ServerTime(), 0)) : 0;
    Events().FireNow(this, ChangePartyRoomDestroyTimeEventArgs::Create());
}

void ClientParty::CheckDancingByQuitPlayer(uint32_t roleID) {
    PATCHABLE(ClientParty::CheckDancingByQuitPlayer, roleID);
    if (!m_partyRoomInfo) return;
    const auto dancer = m_partyRoomInfo->roleIDShowPos.find(roleID);
    // Notes are keyed by dance position, so the role's position is looked up first; a role without
    // one changes nothing.
    if (dancer != m_partyRoomInfo->roleIDShowPos.end()) m_partyRoomInfo->showPosShowNote.erase(dancer->second);
}

// ---- Gift announcements

void ClientParty::ClearGiftNotifyData() {
    PATCHABLE(ClientParty::ClearGiftNotifyData);
    giftNotifyQueue.clear();
}

std::optional<GameMsg_S2C_PartySendGiftAnnoun> ClientParty::GetOneGiftNotifyData() {
    PATCHABLE(ClientParty::GetOneGiftNotifyData);
    if (giftNotifyQueue.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    GameMsg_S2C_PartySendGiftAnnoun oldest = std::move(giftNotifyQueue.front());
    giftNotifyQueue.pop_front();
    return oldest;
}

void ClientParty::SyncSendGiftAnnoun(const GameMsg_S2C_PartySendGiftAnnoun& msg) {
    PATCHABLE(ClientParty::SyncSendGiftAnnoun, msg);
    // Announcements that arrive during a dance are dropped, not kept for later.
    if (IsInDance()) return;
    // Queued before the banner is created, so a new banner has an entry to take. While one is
    // showing, the entry just waits its turn.
    giftNotifyQueue.push_back(msg);
    // The banner takes the queue one by one while it shows.
    if (!UI::UIManager::ContainsShowing(UI::UIFlag::ui_gift_notify)) UI::UI_GiftNotify::Create();
}

// ---- Pushes

void ClientParty::UnlockSlotsUpTo(uint8_t lastSlot) {
    PATCHABLE(ClientParty::UnlockSlotsUpTo, lastSlot);
    // The last slot is included: 2 opens slots 0, 1 and 2. An index past the end opens the whole
    // list, and no slot is ever locked again here. The size_t counter cannot wrap at 255 as a
    // uint8_t would.
    for (size_t slot = 0; slot < danceCardsStateList.size() && slot <= lastSlot; ++slot)
        danceCardsStateList[slot].isUnlock = true;
}

void ClientParty::OnSyncPartyInfo(const GameMsg_S2C_SyncPartyInfo& msg) {
    PATCHABLE(ClientParty::OnSyncPartyInfo, msg);
    // Skins and saved dances are replaced by what the server sends.
    ownerRoomList.assign(msg.m_setRoomSkin.begin(), msg.m_setRoomSkin.end());
    showDanceEditDic = msg.m_mapShowDanceEdit;
    buyShowCardList.insert(buyShowCardList.end(), msg.m_setShowUnlockCard.begin(), msg.m_setShowUnlockCard.end());
    // Works on the slots that Init built, so Init has to run before this push for the unlocks to
    // take hold.
    UnlockSlotsUpTo(msg.m_nMaxShowCardSlotIndex);
}

void ClientParty::OnSyncEnterPartyRoomInfo(const GameMsg_S2C_SyncEnterPartyRoomInfo& msg) {
    PATCHABLE(ClientParty::OnSyncEnterPartyRoomInfo, msg);
    // A new object for each entry: whoever still holds the old pointer keeps the old room's data
    // and sees none of the later changes.
    m_partyRoomInfo = std::make_shared<ClientPartyRoomInfo>(msg);
}

void ClientParty::OnSyncSendRewardGift(const GameMsg_S2C_SyncSendRewardGift& msg) {
    PATCHABLE(ClientParty::OnSyncSendRewardGift, msg);
    // Fired before any value changes, so a listener can still read the old ones; the matching
    // event after the update is SyncSendRewardGiftEventArgs.
    Events().FireNow(this, PartyRoomSyncSendGiftEventArgs::Create(msg));
    const uint32_t receiver = msg.m_Receiver.m_nRoleID;
    // A receiver who is not found in the room skips only the value update; the gift events and the
    // chat line still go out.
    if (const auto player = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(receiver)) {
        player->m_nExtendValue += msg.m_nAddGiftValue;
        if (IsHost(receiver)) {
            // The room value is copied from the player's new sum, while the total grows by the
            // gift alone. If the host stands at 120 and gets 30, the room value becomes 150 and
            // the total rises by 30. IsHost has already proved that the room exists.
            m_partyRoomInfo->roomGiftValue = player->m_nExtendValue;
            m_partyRoomInfo->totalGiftValue += msg.m_nAddGiftValue;
        }
        Events().FireNow(this, SyncPlayerRewardValueEventArgs::Create(receiver));
    }
    Events().FireNow(this, SyncSendRewardGiftEventArgs::Create(msg));
    Events().FireNow(this, ChatGiftLineEventArgs::Create(msg.m_Sender, msg.m_Receiver, msg.m_nGiftID, msg.m_nCount));
}

void ClientParty::OnRolePartyGifts(const Event::RolePartyGiftsEventArgs& event) {
    PATCHABLE(ClientParty::OnRolePartyGifts, event);
    // The event carries complete values, so they overwrite and are not added up.
    TotalGiftValue = event.TotalGiftValue;
    CurrentGiftValue = event.CurrentGiftValue;
    GoldMasterValue = event.GoldMasterValue;
}

void ClientParty::OnUpdateGiftValue(const GameMsg_S2C_UpdateGiftValue& msg) {
    PATCHABLE(ClientParty::OnUpdateGiftValue, msg);
    // GoldMasterValue is not part of this push; it changes through OnRolePartyGifts and the reply
    // to a sent gift.
    TotalGiftValue = msg.m_nTotalGiftValue;
    CurrentGiftValue = msg.m_nCurrGiftValue;
}

void ClientParty::SyncOnShowDancing(const GameMsg_S2C_SyncShowDancing& msg) {
    PATCHABLE(ClientParty::SyncOnShowDancing, msg);
    if (!m_partyRoomInfo) return Log::Warning("ClientParty SyncOnShowDancing, the player is in no party room");
    if (msg.m_bUpDancing) {
        // The two maps form a chain, role to position and position to note, and GetDancingData
        // needs both links. If role 7 goes up at position 2, the entries are 7 to 2 and 2 to the
        // note; coming down removes both.
        m_partyRoomInfo->roleIDShowPos[msg.m_nRoleIDReceive] = msg.m_nPos;
        m_partyRoomInfo->showPosShowNote[msg.m_nPos] = msg.m_ShowDanceNote;
    } else {
        m_partyRoomInfo->roleIDShowPos.erase(msg.m_nRoleIDReceive);
        m_partyRoomInfo->showPosShowNote.erase(msg.m_nPos);
    }
    // Fired after both maps are updated, so a listener can look the dancer up at once.
    Events().FireNow(this,
                     PartyRoomChangeDancingStateEventArgs::Create(msg.m_nRoleIDReceive, msg.m_nPos, msg.m_bUpDancing));
}

// The host's own client keeps what its reply told it, password included.
void ClientParty::OnSyncChangePartyInfo(const GameMsg_S2C_SyncChangePartyInfo& msg) {
    PATCHABLE(ClientParty::OnSyncChangePartyInfo, msg);
    // For the host OnChangePartyInfoRes makes this change instead. Going on here would overwrite
    // the password it stored, since this push tells only whether there is one.
    if (!m_partyRoomInfo || IsInSelfPartyRoom()) return;
    m_partyRoomInfo->strDeclaration = msg.m_strDec;
    m_partyRoomInfo->language = msg.m_nLanguage;
    Clients().CRoom().CurrRoomData().ChangeRoomInfo(msg.m_strName, "", msg.m_bHasPassword);
    Events().FireNow(this, OnChangePartyRoomInfoEventArgs::Create());
}

void ClientParty::SyncChangeVoiceState(const GameMsg_S2C_SyncChangePosVoiceState& msg) {
    PATCHABLE(ClientParty::SyncChangeVoiceState, msg);
    if (!m_partyRoomInfo) return Log::Warning("ClientParty SyncChangeVoiceState, the player is in no party room");
    // The state is stored before the events go out, so RolePosIsMute already gives the new answer
    // to their listeners.
    m_partyRoomInfo->ChangeVoiceState(msg.m_nPos, msg.m_bOpen);
    Events().FireNow(this, SyncVoiceStateEventArgs::Create(msg.m_nPos, msg.m_bOpen));
    // The push names a seat, so whoever sits there decides whether it concerns the local player;
    // an empty seat gives only the general event.
    const auto seated = Clients().CRoom().CurrRoomData().GetPlayerByPos(msg.m_nPos);
    if (seated && LocalRole::IsSelf(seated->m_nRoleID))
        Events().FireNow(this, ChangeSelfVoiceStateEventArgs::Create(msg.m_bOpen));
}

// The lobby's buttons follow the id, so they hear of every change.
void ClientParty::SyncSelfPartyRoomID(const GameMsg_S2C_SyncMyPartyRoomID& msg) {
    PATCHABLE(ClientParty::SyncSelfPartyRoomID, msg);
    // Stored before the event, as its arguments carry no id and listeners have to read it from
    // here.
    SelfPartyRoomID = msg.m_nRoomID;
    Events().FireNow(this, RefreshSelfPartyRoomIDEventArgs::Create());
}

}  // namespace Modules::Client
