/// The local player in party rooms: the room they own, their gift values, the party room they are in, their room
/// skins, show cards, show-card slots and saved show dances, and the server's gift announcements waiting to be shown.
/// Every party request goes out from here, and every party reply and push comes back here.
///
/// ClientParty.cpp has the state and the pushes, ClientPartyRequests.cpp the requests and their replies.
#pragma once

#include <deque>
#include <memory>

#include "core/module/IClientSystem.h"
#include "features/party/ClientPartyRoomInfo.h"
#include "features/party/PartyMessages.h"

namespace Modules::Event {
struct RolePartyGiftsEventArgs;
}

namespace Modules::Client {

using namespace Network;

class ClientParty final : public IClientSystem {
    REFLECTED(ClientParty, IClientSystem)

public:
    /// One show-card slot.
    struct DanceCardState {
        /// What unlocking it costs; 0 for a free slot.
        uint32_t price = 0;
        bool isFree = false;
        bool isUnlock = false;
        FIELDS(price, isFree, isUnlock)
    };

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;

    // ---- Questions

    /// True also for a role that is not in the room.
    bool RolePosIsMute(uint32_t roleID) const;
    /// The player is in the party room that they own.
    bool IsInSelfPartyRoom() const;
    bool IsOwnerRoom(uint32_t roomSkinID) const;
    bool IsOwnShowCard(uint16_t showCardID) const;
    /// Null for none.
    const ShowDanceEdit* GetShowDanceEdit(uint8_t editID) const;
    /// Null past the last slot.
    const DanceCardState* GetDanceCardPosState(uint8_t slot) const;
    /// What the first locked slot costs; 0 when none is locked.
    uint32_t GetCardPosNextUnlockPrice() const;
    const std::vector<DanceCardState>& DanceCardStates() const;
    const OrderedMap<uint8_t, ShowDanceEdit>& ShowDanceEdits() const;
    /// The party room entered last; null before the first.
    const std::shared_ptr<ClientPartyRoomInfo>& PartyRoomInfo() const;

    // ---- The room system's calls, in a party room

    /// As a player enters (`quit` false) or leaves. Only the host's coming and going counts.
    void CheckPartyRoomDestroyTime(uint32_t roleID, bool quit);
    /// As a player leaves, before the above: their show dance ends with them.
    void CheckDancingByQuitPlayer(uint32_t roleID);

    // ---- The gift announcements

    /// As a dance is being prepared.
    void ClearGiftNotifyData();
    /// Takes the oldest; empty when none waits.
    std::optional<GameMsg_S2C_PartySendGiftAnnoun> GetOneGiftNotifyData();
    size_t GiftNotifyCount() const;

    // ---- Requests. None checks anything first: the windows do.

    void SendMsgCreatePartyRoom(const CreatePartyInfo& info);
    void SendMsgBuyRoom(int32_t roomSkinID);
    void SendMsgSendGift(uint32_t targetRoleID, uint32_t giftID, uint16_t count);
    void SendMsgGiftValueExchangeGem(int32_t gemCount);
    void SendMsgOnShowDancing(uint8_t pos, bool on, uint8_t editID);
    void SendMsgOnShowDancingEdit(uint8_t editID, const std::string& name, uint16_t speed,
                                  const std::vector<uint16_t>& cards);
    void SendMsgOnChangePartyInfo(const std::string& name, const std::string& password, const std::string& declaration,
                                  uint8_t language);
    void SendMsgBuyShowCardSlot();
    void SendBuyShowCards(const std::vector<uint16_t>& cards);
    void SendMsgChangeVoiceState(uint8_t pos, bool open);
    void SendMsgDestroyPartyRoom();

    /// The party room that the player owns; 0 for none.
    uint32_t SelfPartyRoomID = 0;
    /// All the gift value that the player ever received in party rooms.
    uint32_t TotalGiftValue = 0;
    /// What of it is left to exchange for gems.
    uint32_t CurrentGiftValue = 0;
    /// The value of the gifts that the player gave.
    uint32_t GoldMasterValue = 0;

private:
    void OnCreatePartyRoomRes(const GameMsg_S2C_CreatePartyRes& msg);
    void OnBuyRoomSkinRes(const GameMsg_S2C_BuyRoomSkinRes& msg);
    void OnSendGiftRes(const GameMsg_S2C_SendRewardGiftRes& msg);
    void OnGiftValueExchangeGemRes(const GameMsg_S2C_OnGiftValueExchangeGemRes& msg);
    void OnShowDancingRes(const GameMsg_S2C_OnShowDancingRes& msg);
    void OnShowDancingEditRes(const GameMsg_S2C_OnShowDanceEditRes& msg);
    void OnChangePartyInfoRes(const GameMsg_S2C_OnChangeParytInfoRes& msg);
    void OnBuyShowCardSlotRes(const GameMsg_S2C_OnBuyShowCardSlotRes& msg);
    void OnBuyShowCardsRes(const GameMsg_S2C_OnBuyShowCardRes& msg);
    void OnChangeVoiceStateRes(const GameMsg_S2C_OnChangePosVoiceStateRes& msg);
    void OnDestroyPartyRoomRes(const GameMsg_S2C_OnActiveDestoryPartyRoomRes& msg);

    void OnSyncPartyInfo(const GameMsg_S2C_SyncPartyInfo& msg);
    void OnSyncEnterPartyRoomInfo(const GameMsg_S2C_SyncEnterPartyRoomInfo& msg);
    void OnSyncSendRewardGift(const GameMsg_S2C_SyncSendRewardGift& msg);
    void OnUpdateGiftValue(const GameMsg_S2C_UpdateGiftValue& msg);
    void OnRolePartyGifts(const Event::RolePartyGiftsEventArgs& event);
    void SyncOnShowDancing(const GameMsg_S2C_SyncShowDancing& msg);
    void OnSyncChangePartyInfo(const GameMsg_S2C_SyncChangePartyInfo& msg);
    void SyncChangeVoiceState(const GameMsg_S2C_SyncChangePosVoiceState& msg);
    void SyncSelfPartyRoomID(const GameMsg_S2C_SyncMyPartyRoomID& msg);
    void SyncSendGiftAnnoun(const GameMsg_S2C_PartySendGiftAnnoun& msg);

    void UnlockSlotsUpTo(uint8_t lastSlot);
    bool IsHost(uint32_t roleID) const;

    /// In slot order.
    std::vector<DanceCardState> danceCardsStateList;
    std::vector<uint32_t> ownerRoomList;
    OrderedMap<uint8_t, ShowDanceEdit> showDanceEditDic;
    std::vector<uint16_t> buyShowCardList;
    /// Shared with the windows that show the room, and replaced, never changed in place, by the next entry.
    std::shared_ptr<ClientPartyRoomInfo> m_partyRoomInfo;
    std::deque<GameMsg_S2C_PartySendGiftAnnoun> giftNotifyQueue;

public:
    FIELDS(SelfPartyRoomID, TotalGiftValue, CurrentGiftValue, GoldMasterValue, danceCardsStateList, ownerRoomList,
           buyShowCardList)
};

}  // namespace Modules::Client
