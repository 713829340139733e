/// The keys of all red-dot nodes. A key with "{0}" is a format that gives one key for each row of a table.
#pragma once

namespace Common::RedPointType {

// The text, not the constant's name, identifies a node. Compare keys as strings: `==` on two
// `const char*` compares addresses, and a key built from a format never shares the address of a
// constant.
inline constexpr const char* ActivitySevenDay = "ActivitySevenDay";
inline constexpr const char* ActivitySevenDay_SignIn = "ActivitySevenDay_SignIn";
inline constexpr const char* ActivitySevenDay_SignIn_LoginDay = "ActivitySevenDay_SignIn_LoginDay";
inline constexpr const char* ActivitySevenDay_SignIn_OnLineTime = "ActivitySevenDay_SignIn_OnLineTime";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget = "ActivitySevenDay_NewPlayerTarget";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day1 = "ActivitySevenDay_NewPlayerTarget_Day1";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day2 = "ActivitySevenDay_NewPlayerTarget_Day2";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day3 = "ActivitySevenDay_NewPlayerTarget_Day3";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day4 = "ActivitySevenDay_NewPlayerTarget_Day4";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day5 = "ActivitySevenDay_NewPlayerTarget_Day5";
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Total = "ActivitySevenDay_NewPlayerTarget_Total";
// Filled with 1 it gives "ActivitySevenDay_NewPlayerTarget_Day1", the same text as the fixed
// constant for that day, so both reach one node. Changing the pattern means changing the five day
// constants with it.
inline constexpr const char* ActivitySevenDay_NewPlayerTarget_Day_ = "ActivitySevenDay_NewPlayerTarget_Day{0}";
inline constexpr const char* ActivitySevenDay_CanExchage = "ActivitySevenDay_CanExchage";

// The hub has keys of its own for activities that also have a separate family below, such as
// `Bingo` and `KeepCharge`. The texts differ, so they are different nodes.
inline constexpr const char* ActivityHub = "ActivityHub";
inline constexpr const char* ActivityHub_ActivityCenter = "ActivityHub_ActivityCenter";
inline constexpr const char* ActivityHub_ActivityCenter_Limit = "ActivityHub_ActivityCenter_Limit";
inline constexpr const char* ActivityHub_ActivityCenter_Normal = "ActivityHub_ActivityCenter_Normal";
inline constexpr const char* ActivityHub_ActivityCenter_Limit_Bingo = "ActivityHub_ActivityCenter_Limit_Bingo";
inline constexpr const char* ActivityHub_ActivityCenter_Limit_DancerParty =
    "ActivityHub_ActivityCenter_Limit_DancerParty";
// Under the `Normal` branch, unlike the other activities listed here, which are under `Limit`. It
// is also a different key from `ActivitySevenDay`.
inline constexpr const char* ActivityHub_ActivityCenter_Normal_SevenDay = "ActivityHub_ActivityCenter_Normal_SevenDay";
inline constexpr const char* ActivityHub_ActivityCenter_Limit_KeepCharge =
    "ActivityHub_ActivityCenter_Limit_KeepCharge";
// The spelling "FriendToghter" is part of the key and recurs in the `FriendToghter` family; text
// written by hand elsewhere must match it letter for letter.
inline constexpr const char* ActivityHub_ActivityCenter_Limit_FriendToghter =
    "ActivityHub_ActivityCenter_Limit_FriendToghter";

inline constexpr const char* Celebration = "Celebration";
// A format although its name lacks the trailing underscore that several other formats have. The
// number follows "Btn" directly: 3 gives "Celebration_Btn3".
inline constexpr const char* Celebration_Btn = "Celebration_Btn{0}";

inline constexpr const char* DesignerStore = "DesignerStore";
inline constexpr const char* DesignerStore_Draw = "DesignerStore_Draw";

inline constexpr const char* Bingo = "Bingo";
inline constexpr const char* Bingo_Task = "Bingo_Task";
inline constexpr const char* Bingo_Push = "Bingo_Push";

inline constexpr const char* TaskSystem = "TaskSystem";
inline constexpr const char* TaskSystem_Main = "TaskSystem_Main";
inline constexpr const char* TaskSystem_Active = "TaskSystem_Active";
inline constexpr const char* TaskSystem_Random = "TaskSystem_Random";
// Fill it before use: 12 gives "TaskSystem_Main_Key_12". Unfilled, the text still holds the braces
// and matches no row's key.
inline constexpr const char* TaskSystem_Main_Key_ = "TaskSystem_Main_Key_{0}";

inline constexpr const char* DanceClubSystem = "DanceClubSystem";
inline constexpr const char* DanceClubSystem_Apply = "DanceClubSystem_Apply";
inline constexpr const char* DanceClubSystem_Sigin = "DanceClubSystem_Sigin";
inline constexpr const char* DanceClubSystem_Task = "DanceClubSystem_Task";

inline constexpr const char* AttainmentSystem = "AttainmentSystem";
// The constant's name contains "Key" but the text does not: 2 gives "AttainmentSystem_Tag_2". Fill
// it with numbers, since the word "Total" or "Title" would produce one of the fixed keys below.
inline constexpr const char* AttainmentSystem_Tag_Key_ = "AttainmentSystem_Tag_{0}";
// Filled with 7 it gives "AttainmentSystem_Tag_EventKey7". The word "EventKey" keeps it apart from
// "AttainmentSystem_Tag_7", so a tag and an event may have the same number.
inline constexpr const char* AttainmentSystem_Tag_EventKey = "AttainmentSystem_Tag_EventKey{0}";
inline constexpr const char* AttainmentSystem_Tag_Total = "AttainmentSystem_Tag_Total";
inline constexpr const char* AttainmentSystem_Tag_Title = "AttainmentSystem_Tag_Title";
// "Cell" is in the constant's name alone; 5 gives "AttainmentSystem_Tag_Title_5", which extends
// the text of `AttainmentSystem_Tag_Title`.
inline constexpr const char* AttainmentSystem_Tag_Title_Cell = "AttainmentSystem_Tag_Title_{0}";

inline constexpr const char* RechargeCumulative = "RechargeCumulative";
inline constexpr const char* RechargeCumulative_All = "RechargeCumulative_All";

inline constexpr const char* ActivityGroupBuy = "ActivityGroupBuy";
inline constexpr const char* ActivityGroupBuy_Rewards = "ActivityGroupBuy_Rewards";

inline constexpr const char* VIP = "VIP";
inline constexpr const char* VIP_LevelReward = "VIP_LevelReward";
inline constexpr const char* VIP_DailyReward = "VIP_DailyReward";
inline constexpr const char* VIP_CumulativeRecharge = "VIP_CumulativeRecharge";

inline constexpr const char* TrainCampSystem = "TrainCampSystem";
inline constexpr const char* TrainCampSystem_Reward = "TrainCampSystem_Reward";
// Differs from `TrainCampSystem_Reward` by a final underscore in the name, which is easy to miss.
// This one is the format, where 4 gives "TrainCampSystem_Reward_4"; the other is a complete key.
inline constexpr const char* TrainCampSystem_Reward_ = "TrainCampSystem_Reward_{0}";

inline constexpr const char* RoomBtnExtendSystem = "RoomBtnExtendSystem";
inline constexpr const char* RoomBtnExtendSystem_WaitRoom = "RoomBtnExtendSystem_WaitRoom";
inline constexpr const char* RoomBtnExtendSystem_Party = "RoomBtnExtendSystem_Party";
inline constexpr const char* RoomBtnExtendSystem_Group = "RoomBtnExtendSystem_Group";

inline constexpr const char* SocialSystem = "SocialSystem";
// The text ends in "Invite", not "Apply". Code that uses the constant is unaffected, but a search
// for the string, or a key typed by hand, has to use "SocialSystem_Invite".
inline constexpr const char* SocialSystem_Apply = "SocialSystem_Invite";
inline constexpr const char* SocialSystem_Mail = "SocialSystem_Mail";
inline constexpr const char* SocialSystem_Mail_System = "SocialSystem_Mail_System";
inline constexpr const char* SocialSystem_Mail_Friend = "SocialSystem_Mail_Friend";

inline constexpr const char* PlayerInfoSystem = "PlayerInfoSystem";
inline constexpr const char* PlayerInfoSystem_Frame = "PlayerInfoSystem_Frame";
inline constexpr const char* PlayerInfoSystem_Cp = "PlayerInfoSystem_Cp";
inline constexpr const char* PlayerInfoSystem_Kinfolk = "PlayerInfoSystem_Kinfolk";
// The format for single rows, where 10 gives "PlayerInfoSystem_Frame_10";
// `PlayerInfoSystem_Frame`, without the underscore, is a key in itself. The two `Primp` constants
// are paired in the same way.
inline constexpr const char* PlayerInfoSystem_Frame_ = "PlayerInfoSystem_Frame_{0}";
inline constexpr const char* PlayerInfoSystem_Primp = "PlayerInfoSystem_Primp";
inline constexpr const char* PlayerInfoSystem_Primp_ = "PlayerInfoSystem_Primp_{0}";

inline constexpr const char* ActivityBp = "ActivityBp";
// The text has the singular "Reward" while the constant has the plural.
// `ActivityBp_Rewards_AllReceive` below keeps the singular too, so its text still begins with this
// one; change both together or that prefix is lost.
inline constexpr const char* ActivityBp_Rewards = "ActivityBp_Reward";
inline constexpr const char* ActivityBp_Task = "ActivityBp_Task";
inline constexpr const char* ActivityBp_Rewards_AllReceive = "ActivityBp_Reward_AllReceive";

/// In no tree: the dancer party's keys begin with "DancerParty".
inline constexpr const char* ActivityDancerParty = "ActivityDancerParty";

inline constexpr const char* HUDSystemEX = "HUDSystemEX";
inline constexpr const char* HUDSystemEX_Train = "HUDSystemEX_Train";
inline constexpr const char* HUDSystemEX_Achivement = "HUDSystemEX_Achivement";

inline constexpr const char* BagSystem = "BagSystem";
inline constexpr const char* BagSystem_Gift = "BagSystem_Gift";

inline constexpr const char* FightSprite = "FightSprite";
inline constexpr const char* FightSprite_HaveReward = "FightSprite_HaveReward";
inline constexpr const char* FightSprite_CanFight = "FightSprite_CanFight";

// This family's texts begin with "DancerParty", whereas the hub's entry for the party is
// "ActivityHub_ActivityCenter_Limit_DancerParty". Choose by the family that is meant, as the two
// are separate keys.
inline constexpr const char* DancerParty = "DancerParty";
inline constexpr const char* DancerParty_Draw = "DancerParty_Draw";
inline constexpr const char* DancerParty_Wish = "DancerParty_Wish";
inline constexpr const char* DancerParty_Wish_Go = "DancerParty_Wish_Go";
inline constexpr const char* DancerParty_Wish_Reward = "DancerParty_Wish_Reward";

inline constexpr const char* FriendToghter = "FriendToghter";
inline constexpr const char* FriendToghter_HaveReward = "FriendToghter_HaveReward";

inline constexpr const char* KeepCharge = "KeepCharge";
inline constexpr const char* KeepCharge_Top = "KeepCharge_Top";
inline constexpr const char* KeepCharge_Task = "KeepCharge_Task";
inline constexpr const char* KeepCharge_Right = "KeepCharge_Right";

inline constexpr const char* ActivityDailyCheckIn = "ActivityDailyCheckIn";
inline constexpr const char* ActivityDailyCheckIn_CheckIn = "ActivityDailyCheckIn_CheckIn";

inline constexpr const char* LevelRoad = "LevelRoad";
inline constexpr const char* LevelRoad_Num = "LevelRoad_Num";

inline constexpr const char* KeepSign = "KeepSign";
inline constexpr const char* KeepSign_SignIn = "KeepSign_SignIn";
inline constexpr const char* KeepSign_CostSignIn = "KeepSign_CostSignIn";

inline constexpr const char* Magazine = "Magazine";
// A fixed key with a word after "Tag", so it cannot equal a numbered key made from `Magazine_Tag`.
inline constexpr const char* Magazine_TagJewelry = "Magazine_TagJewelry";
inline constexpr const char* Magazine_TagJewelry_GetReward = "Magazine_TagJewelry_GetReward";
inline constexpr const char* Magazine_Tag = "Magazine_Tag{0}";
// Takes two values, first the tag and then the target: 2 and 5 give "Magazine_Tag2_Target5". That
// text begins with "Magazine_Tag2", the key that `Magazine_Tag` gives for 2, so use the same tag
// number in both. Swapping the values yields a well-formed key for another target.
inline constexpr const char* Magazine_Tag_Target = "Magazine_Tag{0}_Target{1}";

inline constexpr const char* ActivityDiscount = "ActivityDiscount";
inline constexpr const char* ActivityDiscount_TipsCharge = "ActivityDiscount_TipsCharge";
inline constexpr const char* ActivityDiscount_TipsBuy = "ActivityDiscount_TipsBuy";

inline constexpr const char* PetSystem = "PetSystem";
inline constexpr const char* PetSystem_Mall = "PetSystem_Mall";
inline constexpr const char* PetSystem_Work = "PetSystem_Work";
inline constexpr const char* PetSystem_Formula = "PetSystem_Formula";
inline constexpr const char* PetSystem_Formula_PeiFang = "PetSystem_Formula_PeiFang";
// The deepest key of this family: its text extends that of `PetSystem_Formula_PeiFang`, which
// extends `PetSystem_Formula`. Renaming a shorter one means renaming the longer ones as well to
// keep the prefixes matched.
inline constexpr const char* PetSystem_Formula_PeiFang_Activity = "PetSystem_Formula_PeiFang_Activity";

inline constexpr const char* FamilySystem = "FamilySystem";
inline constexpr const char* FamilySystem_KinfolkInvite = "FamilySystem_KinfolkInvite";

inline constexpr const char* ClothShopSystem = "ClothShopSystem";
inline constexpr const char* ClothShopSystem_AssistDiary = "ClothShopSystem_AssistDiary";

}  // namespace Common::RedPointType
