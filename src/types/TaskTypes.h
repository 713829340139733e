/// The kinds of tasks, and the conditions that complete them.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

/// Where a task stands; 8 bits on the wire.
NAMED_ENUM(ETaskState, uint8_t, ETaskState_None, ETaskState_Accepted, ETaskState_Completed, ETaskState_HasReward,
           ETaskState_Destroy);

NAMED_ENUM(ETaskType, int32_t, Min, Main, Active, Random, Activity, DanceClub, Max);

NAMED_ENUM(ETask_Complete_Type, int32_t, ETask_Complete_Min, ETask_Complete_LevelUp, ETask_Complete_Dance,
           ETask_Complete_AddFriend, ETask_Complete_MakingFriend, ETask_Complete_SingleAction,
           ETask_Complete_InteractiveAction, ETask_Complete_Online, ETask_Complete_LuckyTurn,
           ETask_Complete_MallShoping, ETask_Complete_UseItem, ETask_Complete_GetItem, ETask_Complete_UseItemType,
           ETask_Complete_GetItemType, ETask_Complete_ChangeHeadImage, ETask_Complete_Traincamp,
           ETask_Complete_DanceWithFriend, ETask_Complete_Equip, ETask_Complete_Share, ETask_Complete_EditFace,
           ETask_Complete_JoinDanceClub, ETask_Complete_TravelDanceClub, ETask_Complete_SpreadDanceClub,
           ETask_Complete_SigninDanceClub, ETask_Complete_DrawEggDanceClub, ETask_Complete_ToolChestDanceClub,
           ETask_Complete_YachtBuild, ETask_Complete_SameDayFirstLogin, ETask_Complete_GetActiveReward,
           ETask_Complete_SendGold, ETask_Complete_UploadImage, ETask_Complete_PartySpeak, ETask_Complete_IntoParty,
           ETask_Complete_PartySendGift, ETask_Complete_AttainmentStatistics, ETask_Complete_ShowStageDance,
           ETask_Complete_PhotoGraph, ETask_Complete_ToolChestSprite, ETask_Complete_ManualFishing,
           ETask_Complete_AutoFishing, ETask_Complete_KinfolkMemberCount, ETask_Complete_SendKinfolkGift,
           ETask_Complete_KinfolkLevel, ETask_Complete_KinfolkClothChip, ETask_Complete_TroupeClothChip,
           ETask_Complete_Max);

/// What the client tells the server it did, for the tasks that count such deeds.
NAMED_ENUM(ETaskAction, uint8_t, ETaskAction_None, ETaskAction_ChangeHeadImage, ETaskAction_Share,
           ETaskAction_MakingFriend, ETaskAction_UploadImage, ETaskAction_VoiceSpeech, ETaskAction_TakeAPicture,
           ETaskAction_Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetTaskText(ETaskType type);

}  // namespace Common::Utility::LocalizationText
