/// The pet block: pets, eggs and workshops.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Maps members named after pets onto messages and a block number named after sprites, so a search
// for one word misses the other half. Requests cover the pets themselves, their eggs, formulas and
// workshops, and pushes keep the client's copy of them current. The processer adds no behaviour to
// its base.
struct PetMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_SPRITE> {};

class PetOperations {
public:
    Request<struct GameMsg_C2S_Sprite_UseTicket, struct GameMsg_S2C_Sprite_UseTicketRes> SendMsgPetUseTicket;
    Request<struct GameMsg_C2S_Sprite_Catch, struct GameMsg_S2C_Sprite_CatchRes> SendMsgPetCatch;
    Request<struct GameMsg_C2S_Sprite_OpenEgg, struct GameMsg_S2C_Sprite_OpenEggRes> SendMsgPetOpenEgg;
    Request<struct GameMsg_C2S_Sprite_LevelUp, struct GameMsg_S2C_Sprite_LevelUpRes> SendMsgPetLevelUp;
    Request<struct GameMsg_C2S_Sprite_Rename, struct GameMsg_S2C_Sprite_RenameRes> SendMsgPetRename;
    Request<struct GameMsg_C2S_Sprite_Breakthrough, struct GameMsg_S2C_Sprite_BreakthroughRes> SendMsgPetBreakthrough;
    Request<struct GameMsg_C2S_Sprite_Play, struct GameMsg_S2C_Sprite_PlayRes> SendMsgPetPlay;
    Request<struct GameMsg_C2S_Sprite_Carry, struct GameMsg_S2C_Sprite_CarryRes> SendMsgPetCarry;
    Request<struct GameMsg_C2S_Sprite_UseClothSkill, struct GameMsg_S2C_Sprite_UseClothSkillRes>
        SendMsgPetUseClothSkill;
    // The yacht in DanceClubBlock.h has a PickToolChest request too, with different message types,
    // so the two are not interchangeable.
    Request<struct GameMsg_C2S_Sprite_PickToolChest, struct GameMsg_S2C_Sprite_PickToolChestRes>
        SendMsgPetPickToolChest;
    Request<struct GameMsg_C2S_Sprite_UnlockFormula, struct GameMsg_S2C_Sprite_UnlockFormulaRes>
        SendMsgPetUnlockFormula;
    Request<struct GameMsg_C2S_Sprite_FormulaSynthetize, struct GameMsg_S2C_Sprite_FormulaSynthetizeRes>
        SendMsgPetFormulaSynthetize;
    Request<struct GameMsg_C2S_Sprite_UnlockWorkShop, struct GameMsg_S2C_Sprite_UnlockWorkShopRes>
        SendMsgPetUnlockWorkShop;
    Request<struct GameMsg_C2S_Sprite_WorkShopBeginWork, struct GameMsg_S2C_Sprite_WorkShopBeginWorkRes>
        SendMsgPetWorkShopBeginWork;
    Request<struct GameMsg_C2S_Sprite_GetWorkShopReward, struct GameMsg_S2C_Sprite_GetWorkShopRewardRes>
        SendMsgPetGetWorkShopReward;
    // Looking at a friend's workshop and helping in it are separate requests; the second is
    // SendMsgPetAssistFriend, with its own reply type.
    Request<struct GameMsg_C2S_Sprite_LookFriendWorkShop, struct GameMsg_S2C_Sprite_LookFriendWorkShopRes>
        SendMsgPetLookFriendWorkShop;
    Request<struct GameMsg_C2S_Sprite_AssistFriend, struct GameMsg_S2C_Sprite_AssistFriendRes> SendMsgPetAssistFriend;

    // The type has System in its name, yet its registration is offered here. ConnectBlock.h, which
    // holds the system block, declares no Push members.
    Push<struct GameMsg_S2C_System_DataReset> RegPushMsgSystemDataReset;
    Push<struct GameMsg_S2C_Sprite_SyncInfo> RegPushMsgPetSyncInfo;
    Push<struct GameMsg_S2C_Sprite_SyncBag> RegPushMsgPetSyncBag;
    Push<struct GameMsg_S2C_Sprite_InfoUpdate> RegPushMsgPetInfoUpdate;
    // Pet items have their own update message, distinct from GameMsg_S2C_Item_Update in
    // ItemBlock.h, so a handler for the ordinary bag does not receive this type.
    Push<struct GameMsg_S2C_Sprite_ItemUpdate> RegPushMsgPetItemUpdate;
    Push<struct GameMsg_S2C_Sprite_SyncWorkShop> RegPushMsgPetSyncWorkShop;
    // Workshop help is pushed apart from the workshop sync above, so code that shows both
    // registers twice.
    Push<struct GameMsg_S2C_Sprite_UpdateAssistWorkShop> RegPushMsgPetUpdateAssistWorkShop;
};

}  // namespace Modules::Network
