/*
 * Sends the party requests and handles their replies. Each request binds its own reply handler,
 * which passes the reply's code to Accept; handlers that store something or fire an event stop
 * there on a refusal, so a refused request leaves the state as it was. Where the whole room has to
 * see the change, as with show dances and seat voices, the reply only reports refusals and the
 * push handled in ClientParty.cpp makes the change. The other handlers store the values from the
 * reply, not those that were sent, and then fire their event.
 */
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/room/ClientRoom.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {
namespace {

/// The party's refusals are shown in a box.
bool Accept(uint32_t code) {
    // The result tells the handler whether to go on; handlers with nothing more to do ignore it
    // and call this just for the box.
    return AcceptCode(code, RefusalAs::Box);
}

}  // namespace

void ClientParty::SendMsgCreatePartyRoom(const CreatePartyInfo& info) {
    PATCHABLE(ClientParty::SendMsgCreatePartyRoom, info);
    Net().SendMsg_Party_CreateParty(Masked, info, Bind(this, &ClientParty::OnCreatePartyRoomRes));
}

// Success is the room itself, which comes as the room's push.
void ClientParty::OnCreatePartyRoomRes(const GameMsg_S2C_CreatePartyRes& msg) {
    PATCHABLE(ClientParty::OnCreatePartyRoomRes, msg);
    Accept(msg.m_nMsgCode);
}

void ClientParty::SendMsgBuyRoom(int32_t roomSkinID) {
    PATCHABLE(ClientParty::SendMsgBuyRoom, roomSkinID);
    Net().SendMsg_Party_BuyRoomSkin(Masked, roomSkinID, Bind(this, &ClientParty::OnBuyRoomSkinRes));
}

void ClientParty::OnBuyRoomSkinRes(const GameMsg_S2C_BuyRoomSkinRes& msg) {
    PATCHABLE(ClientParty::OnBuyRoomSkinRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // The reply's room id is kept as a skin id, the same list that IsOwnerRoom searches. The cast
    // matches the list's unsigned element type.
    ownerRoomList.push_back(static_cast<uint32_t>(msg.m_nRoomID));
    Events().FireNow(this, BuyRoomSkinSucEventArgs::Create());
}

void ClientParty::SendMsgSendGift(uint32_t targetRoleID, uint32_t giftID, uint16_t count) {
    PATCHABLE(ClientParty::SendMsgSendGift, targetRoleID, giftID, count);
    Net().SendMsg_Party_SendRewardGift(Masked, targetRoleID, giftID, count, Bind(this, &ClientParty::OnSendGiftRes));
}

void ClientParty::OnSendGiftRes(const GameMsg_S2C_SendRewardGiftRes& msg) {
    PATCHABLE(ClientParty::OnSendGiftRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // The reply carries the new sum, so it is assigned and not added. The receiver's values are
    // not touched here; they change in OnSyncSendRewardGift.
    GoldMasterValue = msg.m_nTotalGoldMasterValue;
    Events().FireNow(this, PartyRoomSendGiftSucEventArgs::Create());
}

void ClientParty::SendMsgGiftValueExchangeGem(int32_t gemCount) {
    PATCHABLE(ClientParty::SendMsgGiftValueExchangeGem, gemCount);
    Net().SendMsg_Party_OnGiftValueExchangeGem(Masked, gemCount, Bind(this, &ClientParty::OnGiftValueExchangeGemRes));
}

void ClientParty::OnGiftValueExchangeGemRes(const GameMsg_S2C_OnGiftValueExchangeGemRes& msg) {
    PATCHABLE(ClientParty::OnGiftValueExchangeGemRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // An exchange uses up only what is left to exchange, so TotalGiftValue stays as it is.
    CurrentGiftValue = msg.m_nCurrGiftValue;
    Events().FireNow(this, GiftValueExchangeGemResEventArgs::Create());
}

void ClientParty::SendMsgOnShowDancing(uint8_t pos, bool on, uint8_t editID) {
    PATCHABLE(ClientParty::SendMsgOnShowDancing, pos, on, editID);
    // The message takes the switch before the position, the reverse of this method's parameters.
    // Both are small integral types, so a swap would compile without an error. The note goes out
    // empty: editID names the saved dance, and the note to show comes back with the push.
    Net().SendMsg_Party_OnShowDancing(Masked, LocalRole::RoleID(), on, pos, editID, ShowDanceNote(),
                                      Bind(this, &ClientParty::OnShowDancingRes));
}

// The dance itself changes with the push that the whole room gets.
void ClientParty::OnShowDancingRes(const GameMsg_S2C_OnShowDancingRes& msg) {
    PATCHABLE(ClientParty::OnShowDancingRes, msg);
    Accept(msg.m_nMsgCode);
}

void ClientParty::SendMsgOnShowDancingEdit(uint8_t editID, const std::string& name, uint16_t speed,
                                           const std::vector<uint16_t>& cards) {
    PATCHABLE(ClientParty::SendMsgOnShowDancingEdit, editID, name, speed, cards);
    // Filled by position: the id, the name, then the note with its cards before its speed. A
    // change in the order of those fields has to be followed here.
    const ShowDanceEdit edit{editID, name, {cards, speed, 0}};
    Net().SendMsg_Party_OnShowDanceEdit(Masked, edit, Bind(this, &ClientParty::OnShowDancingEditRes));
}

void ClientParty::OnShowDancingEditRes(const GameMsg_S2C_OnShowDanceEditRes& msg) {
    PATCHABLE(ClientParty::OnShowDancingEditRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // Keyed by the id in the reply, so a new id adds an entry and a known one is overwritten. What
    // is stored is the server's copy, which may differ from the edit that was sent.
    showDanceEditDic[msg.m_ShowDanceEdit.m_nID] = msg.m_ShowDanceEdit;
    Events().FireNow(this, ShowDancingEditResEventArgs::Create());
}

void ClientParty::SendMsgOnChangePartyInfo(const std::string& name, const std::string& password,
                                           const std::string& declaration, uint8_t language) {
    PATCHABLE(ClientParty::SendMsgOnChangePartyInfo, name, password, declaration, language);
    Net().SendMsg_Party_OnChangePartyInfo(Masked, name, password, declaration, language,
                                          Bind(this, &ClientParty::OnChangePartyInfoRes));
}

void ClientParty::OnChangePartyInfoRes(const GameMsg_S2C_OnChangeParytInfoRes& msg) {
    PATCHABLE(ClientParty::OnChangePartyInfoRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // The party details need an entered room, but the room data below is updated either way.
    if (m_partyRoomInfo) {
        m_partyRoomInfo->strDeclaration = msg.m_strDec;
        m_partyRoomInfo->language = msg.m_nLanguage;
        // Only this reply and the push on entry set this time; OnSyncChangePartyInfo leaves it
        // alone.
        m_partyRoomInfo->nextChangeRoomInfoTime = msg.m_nNextChangePartyInfoTime;
    }
    // The flag is derived from the password itself: an empty one marks the room as open, any other
    // as locked. This is the one place in the party code that stores the real password, which is
    // why OnSyncChangePartyInfo skips the host.
    Clients().CRoom().CurrRoomData().ChangeRoomInfo(msg.m_strName, msg.m_strPassword, !msg.m_strPassword.empty());
    Events().FireNow(this, OnChangePartyRoomInfoEventArgs::Create());
}

void ClientParty::SendMsgBuyShowCardSlot() {
    PATCHABLE(ClientParty::SendMsgBuyShowCardSlot);
    Net().SendMsg_Party_OnBuyShowCardSlot(Masked, Bind(this, &ClientParty::OnBuyShowCardSlotRes));
}

void ClientParty::OnBuyShowCardSlotRes(const GameMsg_S2C_OnBuyShowCardSlotRes& msg) {
    PATCHABLE(ClientParty::OnBuyShowCardSlotRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // The slot index is inclusive. If the reply names slot 3, slots 0 to 3 are open afterwards and
    // GetCardPosNextUnlockPrice moves on to slot 4, or to 0 if there is none.
    UnlockSlotsUpTo(msg.m_nSlotIndex);
    Events().FireNow(this, BuyShowCardSlotResEventArgs::Create());
}

void ClientParty::SendBuyShowCards(const std::vector<uint16_t>& cards) {
    PATCHABLE(ClientParty::SendBuyShowCards, cards);
    Net().SendMsg_Party_OnBuyShowCard(Masked, cards, Bind(this, &ClientParty::OnBuyShowCardsRes));
}

void ClientParty::OnBuyShowCardsRes(const GameMsg_S2C_OnBuyShowCardRes& msg) {
    PATCHABLE(ClientParty::OnBuyShowCardsRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // Appended without a check for duplicates, which do no harm to IsOwnShowCard, as it only looks
    // for a match.
    buyShowCardList.insert(buyShowCardList.end(), msg.m_setUnlockShowCard.begin(), msg.m_setUnlockShowCard.end());
    Events().FireNow(this, BuyShowCardSucEventArgs::Create());
}

void ClientParty::SendMsgChangeVoiceState(uint8_t pos, bool open) {
    PATCHABLE(ClientParty::SendMsgChangeVoiceState, pos, open);
    // The seat is sent as given; voiceState keeps its old value until SyncChangeVoiceState
    // receives the push.
    Net().SendMsg_Party_OnChangePosVoiceState(Masked, pos, open, Bind(this, &ClientParty::OnChangeVoiceStateRes));
}

// The seat's voice changes with the push that the whole room gets.
void ClientParty::OnChangeVoiceStateRes(const GameMsg_S2C_OnChangePosVoiceStateRes& msg) {
    PATCHABLE(ClientParty::OnChangeVoiceStateRes, msg);
    Accept(msg.m_nMsgCode);
}

void ClientParty::SendMsgDestroyPartyRoom() {
    PATCHABLE(ClientParty::SendMsgDestroyPartyRoom);
    Net().SendMsg_Party_ActiveDestoryPartyRoom(Masked, Bind(this, &ClientParty::OnDestroyPartyRoomRes));
}

void ClientParty::OnDestroyPartyRoomRes(const GameMsg_S2C_OnActiveDestoryPartyRoomRes& msg) {
    PATCHABLE(ClientParty::OnDestroyPartyRoomRes, msg);
    if (!Accept(msg.m_nMsgCode)) return;
    // Neither SelfPartyRoomID nor m_partyRoomInfo changes here. The id follows its own push, so a
    // listener to this event must not count on it being 0 already.
    Events().FireNow(this, DestroyPartyRoomResEventArgs::Create());
}

}  // namespace Modules::Client
