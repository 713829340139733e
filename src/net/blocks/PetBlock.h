/// The pet block: pets, eggs and workshops.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct PetMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_SPRITE> {
    Slot<struct GameMsg_S2C_System_DataReset> systemDataReset;
    Slot<struct GameMsg_S2C_Sprite_SyncInfo> syncPetInfo;
    Slot<struct GameMsg_S2C_Sprite_SyncBag> syncPetBag;
    Slot<struct GameMsg_S2C_Sprite_InfoUpdate> updatePetInfo;
    Slot<struct GameMsg_S2C_Sprite_ItemUpdate> updatePetItem;
    Slot<struct GameMsg_S2C_Sprite_UseTicketRes> petUseTicketRes;
    Slot<struct GameMsg_S2C_Sprite_CatchRes> petCatchRes;
    Slot<struct GameMsg_S2C_Sprite_OpenEggRes> petOpenEggRes;
    Slot<struct GameMsg_S2C_Sprite_LevelUpRes> petLevelUpRes;
    Slot<struct GameMsg_S2C_Sprite_RenameRes> petRenameRes;
    Slot<struct GameMsg_S2C_Sprite_BreakthroughRes> petBreakthroughRes;
    Slot<struct GameMsg_S2C_Sprite_PlayRes> petPlayRes;
    Slot<struct GameMsg_S2C_Sprite_CarryRes> petCarryRes;
    Slot<struct GameMsg_S2C_Sprite_UseClothSkillRes> petUseClothSkillRes;
    Slot<struct GameMsg_S2C_Sprite_PickToolChestRes> petPickToolChestRes;
    Slot<struct GameMsg_S2C_Sprite_UnlockFormulaRes> petUnlockFormulaRes;
    Slot<struct GameMsg_S2C_Sprite_FormulaSynthetizeRes> petFormulaSynthetizeRes;
    Slot<struct GameMsg_S2C_Sprite_SyncWorkShop> petSyncWorkShop;
    Slot<struct GameMsg_S2C_Sprite_UpdateAssistWorkShop> petUpdateAssistWorkShop;
    Slot<struct GameMsg_S2C_Sprite_UnlockWorkShopRes> petUnlockWorkShopRes;
    Slot<struct GameMsg_S2C_Sprite_WorkShopBeginWorkRes> petWorkShopBeginWorkRes;
    Slot<struct GameMsg_S2C_Sprite_GetWorkShopRewardRes> petGetWorkShopRewardRes;
    Slot<struct GameMsg_S2C_Sprite_LookFriendWorkShopRes> petLookFriendWorkShopRes;
    Slot<struct GameMsg_S2C_Sprite_AssistFriendRes> petAssistFriendRes;
};

class PetOperations {
    using Slots = PetMsgProcesser;

public:
    Request<struct GameMsg_C2S_Sprite_UseTicket, &Slots::petUseTicketRes> SendMsgPetUseTicket;
    Request<struct GameMsg_C2S_Sprite_Catch, &Slots::petCatchRes> SendMsgPetCatch;
    Request<struct GameMsg_C2S_Sprite_OpenEgg, &Slots::petOpenEggRes> SendMsgPetOpenEgg;
    Request<struct GameMsg_C2S_Sprite_LevelUp, &Slots::petLevelUpRes> SendMsgPetLevelUp;
    Request<struct GameMsg_C2S_Sprite_Rename, &Slots::petRenameRes> SendMsgPetRename;
    Request<struct GameMsg_C2S_Sprite_Breakthrough, &Slots::petBreakthroughRes> SendMsgPetBreakthrough;
    Request<struct GameMsg_C2S_Sprite_Play, &Slots::petPlayRes> SendMsgPetPlay;
    Request<struct GameMsg_C2S_Sprite_Carry, &Slots::petCarryRes> SendMsgPetCarry;
    Request<struct GameMsg_C2S_Sprite_UseClothSkill, &Slots::petUseClothSkillRes> SendMsgPetUseClothSkill;
    Request<struct GameMsg_C2S_Sprite_PickToolChest, &Slots::petPickToolChestRes> SendMsgPetPickToolChest;
    Request<struct GameMsg_C2S_Sprite_UnlockFormula, &Slots::petUnlockFormulaRes> SendMsgPetUnlockFormula;
    Request<struct GameMsg_C2S_Sprite_FormulaSynthetize, &Slots::petFormulaSynthetizeRes> SendMsgPetFormulaSynthetize;
    Request<struct GameMsg_C2S_Sprite_UnlockWorkShop, &Slots::petUnlockWorkShopRes> SendMsgPetUnlockWorkShop;
    Request<struct GameMsg_C2S_Sprite_WorkShopBeginWork, &Slots::petWorkShopBeginWorkRes> SendMsgPetWorkShopBeginWork;
    Request<struct GameMsg_C2S_Sprite_GetWorkShopReward, &Slots::petGetWorkShopRewardRes> SendMsgPetGetWorkShopReward;
    Request<struct GameMsg_C2S_Sprite_LookFriendWorkShop, &Slots::petLookFriendWorkShopRes>
        SendMsgPetLookFriendWorkShop;
    Request<struct GameMsg_C2S_Sprite_AssistFriend, &Slots::petAssistFriendRes> SendMsgPetAssistFriend;

    Push<&Slots::systemDataReset> RegPushMsgSystemDataReset;
    Push<&Slots::syncPetInfo> RegPushMsgPetSyncInfo;
    Push<&Slots::syncPetBag> RegPushMsgPetSyncBag;
    Push<&Slots::updatePetInfo> RegPushMsgPetInfoUpdate;
    Push<&Slots::updatePetItem> RegPushMsgPetItemUpdate;
    Push<&Slots::petSyncWorkShop> RegPushMsgPetSyncWorkShop;
    Push<&Slots::petUpdateAssistWorkShop> RegPushMsgPetUpdateAssistWorkShop;
};

}  // namespace Modules::Network
