/*
 * Ties each feature's SystemType to a class that names the keys of its red-dot tree. A class's
 * Init fills CurList and then calls InitWithRoot with the root's key. That call comes last because
 * the list has to be complete by then. Many lists are fixed, but some add keys from config tables,
 * so those tables must be loaded before the trees are made. No count is set here: other code
 * reaches a node by its SystemType and the same key, so a key formatted there must use the same
 * pattern and values as here.
 */
#include "commons/reddot/FeatureRPSystems.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_attainment.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_magazine.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_title.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "types/RedPointType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

namespace Keys = RedPointType;
using Utility::Text::Format;

// Only rows of the primp table with this f_Type get a key of their own.
constexpr uint32_t kPrimpWithRedPoint = 1;

// The trees, in the order in which they are made.
const RedPointTree kActivitySevenDay = RedPointTree::Of<ActivitySevenDayRPSystem>(SystemType::ActivitySevenDay);
const RedPointTree kTaskSystem = RedPointTree::Of<TaskRPSystem>(SystemType::TaskSystem);
const RedPointTree kDanceClubSystem = RedPointTree::Of<DanceClubRPSystem>(SystemType::DanceClubSystem);
const RedPointTree kAttainmentSystem = RedPointTree::Of<AttainmentRPSystem>(SystemType::AttainmentSystem);
const RedPointTree kRechargeCumulative = RedPointTree::Of<RechargeCumulativeRPSystem>(SystemType::RechargeCumulative);
const RedPointTree kActivityGroupBuy = RedPointTree::Of<ActivityGroupBuyRPSystem>(SystemType::ActivityGroupBuy);
const RedPointTree kVIP = RedPointTree::Of<VipRPSystem>(SystemType::VIP);
// The SystemType and the root key differ in name here: counts are set under RoomExtendSystem,
// while the keys start from RoomBtnExtendSystem.
const RedPointTree kRoomExtendSystem = RedPointTree::Of<RoomBtnExtendRPSystem>(SystemType::RoomExtendSystem);
const RedPointTree kTrainCampSystem = RedPointTree::Of<TrainCampRPSystem>(SystemType::TrainCampSystem);
const RedPointTree kSocialSystem = RedPointTree::Of<SocialRPSystem>(SystemType::SocialSystem);
const RedPointTree kPlayerInfoSystem = RedPointTree::Of<PlayerInfoRPSystem>(SystemType::PlayerInfoSystem);
// Registered as HUD, though its keys belong to HUDSystemEX; callers need the first to find the
// tree and the second to find a node.
const RedPointTree kHUD = RedPointTree::Of<HUDHintSystem>(SystemType::HUD);
const RedPointTree kActivityHub = RedPointTree::Of<ActivityHubRPSystem>(SystemType::ActivityHub);
const RedPointTree kBp = RedPointTree::Of<ActivityBpRPSystem>(SystemType::Bp);
const RedPointTree kBag = RedPointTree::Of<BagRPSystem>(SystemType::Bag);
const RedPointTree kBingo = RedPointTree::Of<BingoRPSystem>(SystemType::Bingo);
const RedPointTree kCelebration = RedPointTree::Of<CelebrationRPSystem>(SystemType::Celebration);
const RedPointTree kDesignerStore = RedPointTree::Of<DesignerRPSystem>(SystemType::DesignerStore);
const RedPointTree kDancerParty = RedPointTree::Of<ActivityDancerPartyRPSystem>(SystemType::DancerParty);
const RedPointTree kKeepCharge = RedPointTree::Of<ActivityKeepChargeRPSystem>(SystemType::KeepCharge);
const RedPointTree kDailyCheckIn = RedPointTree::Of<ActivityDailyCheckInRPSystem>(SystemType::DailyCheckIn);
const RedPointTree kLevelRoad = RedPointTree::Of<LevelRoadRPSystem>(SystemType::LevelRoad);
const RedPointTree kFriendToghter = RedPointTree::Of<ActivityFriendToghterRPSystem>(SystemType::FriendToghter);
const RedPointTree kKeepSign = RedPointTree::Of<ActivityKeepSignInRPSystem>(SystemType::KeepSign);
const RedPointTree kMagazine = RedPointTree::Of<MagazineRPSystem>(SystemType::Magazine);
const RedPointTree kFightSprite = RedPointTree::Of<ActivityFightSpriteRPSystem>(SystemType::FightSprite);
const RedPointTree kActivityDisCount = RedPointTree::Of<ActivityDisCountRPSystem>(SystemType::ActivityDisCount);
const RedPointTree kPetSystem = RedPointTree::Of<PetRpSystem>(SystemType::PetSystem);
const RedPointTree kFamilySystem = RedPointTree::Of<FamilyRPSystem>(SystemType::FamilySystem);
const RedPointTree kClothShopSystem = RedPointTree::Of<ClothShopRPSystem>(SystemType::ClothShopSystem);

}  // namespace

// Two branches, SignIn and NewPlayerTarget, each listed before its own children, with CanExchage
// beside them. The days are written out one by one, so a sixth day would need a new key here as
// well as new data.
void ActivitySevenDayRPSystem::Init() {
    PATCHABLE(ActivitySevenDayRPSystem::Init);
    // Assigning replaces whatever the list held, so running Init again does not double the keys.
    // The other trees with fixed keys rely on the same thing.
    CurList = {Keys::ActivitySevenDay_SignIn,
               Keys::ActivitySevenDay_SignIn_LoginDay,
               Keys::ActivitySevenDay_SignIn_OnLineTime,
               Keys::ActivitySevenDay_NewPlayerTarget,
               Keys::ActivitySevenDay_NewPlayerTarget_Day1,
               Keys::ActivitySevenDay_NewPlayerTarget_Day2,
               Keys::ActivitySevenDay_NewPlayerTarget_Day3,
               Keys::ActivitySevenDay_NewPlayerTarget_Day4,
               Keys::ActivitySevenDay_NewPlayerTarget_Day5,
               Keys::ActivitySevenDay_NewPlayerTarget_Total,
               Keys::ActivitySevenDay_CanExchage};
    InitWithRoot(Keys::ActivitySevenDay);
}

// Three fixed keys, then one for each level found in the task table. Levels 1, 2 and 5 would give
// six keys in all.
void TaskRPSystem::Init() {
    PATCHABLE(TaskRPSystem::Init);
    CurList = {Keys::TaskSystem_Main, Keys::TaskSystem_Active, Keys::TaskSystem_Random};
    for (const auto& [level, tasks] : Config_t_task::Instance()->LevelDic()) {
        // Only the level goes into the key, so a level has one node however many tasks it holds.
        CurList.push_back(Format(Keys::TaskSystem_Main_Key_, level));
    }
    InitWithRoot(Keys::TaskSystem);
}

// The count at this root is one of those summed for the waiting room's "more" button; the main
// screen and the dance club leave it out.
void DanceClubRPSystem::Init() {
    PATCHABLE(DanceClubRPSystem::Init);
    CurList = {Keys::DanceClubSystem_Apply, Keys::DanceClubSystem_Sigin, Keys::DanceClubSystem_Task};
    InitWithRoot(Keys::DanceClubSystem);
}

// Apart from the fixed keys, the tree has three groups drawn from tables: one key for each
// attainment type, one for each attainment event and one for each title. A new row in those tables
// gets its node without a change here.
void AttainmentRPSystem::Init() {
    PATCHABLE(AttainmentRPSystem::Init);
    CurList = {Keys::AttainmentSystem, Keys::AttainmentSystem_Tag_Total, Keys::AttainmentSystem_Tag_Title};
    for (const EAttainmentType type : Config_t_attainment::Instance()->AllAttainmentType()) {
        // The enum goes in as its number, so a type with value 3 is formatted as 3. Code that sets
        // the count has to cast in the same way, and renumbering the enum changes the keys.
        CurList.push_back(Format(Keys::AttainmentSystem_Tag_Key_, static_cast<int>(type)));
    }
    for (const EAttainmentEvent event : Config_t_attainment::Instance()->AllAttainmentEvent()) {
        // Events use a pattern of their own, because a type and an event may have the same number.
        CurList.push_back(Format(Keys::AttainmentSystem_Tag_EventKey, static_cast<int>(event)));
    }
    for (const auto& title : Config_t_title::Instance()->Array()) {
        // Every title in the table gets a node, whether or not the player owns it, as ownership is
        // not known from the config.
        CurList.push_back(Format(Keys::AttainmentSystem_Tag_Title_Cell, title.f_TitleID));
    }
    InitWithRoot(Keys::AttainmentSystem);
}

void RechargeCumulativeRPSystem::Init() {
    PATCHABLE(RechargeCumulativeRPSystem::Init);
    CurList = {Keys::RechargeCumulative_All};
    InitWithRoot(Keys::RechargeCumulative);
}

void ActivityGroupBuyRPSystem::Init() {
    PATCHABLE(ActivityGroupBuyRPSystem::Init);
    CurList = {Keys::ActivityGroupBuy_Rewards};
    InitWithRoot(Keys::ActivityGroupBuy);
}

// VIP_LevelReward is one key for all levels; no node is made for a single level.
void VipRPSystem::Init() {
    PATCHABLE(VipRPSystem::Init);
    CurList = {Keys::VIP_DailyReward, Keys::VIP_LevelReward, Keys::VIP_CumulativeRecharge};
    InitWithRoot(Keys::VIP);
}

// These leaves are not set by one feature. MoreButtonRedPoint writes sums of other trees into
// them, and it sets all three on each refresh, so all three must stay in this list.
void RoomBtnExtendRPSystem::Init() {
    PATCHABLE(RoomBtnExtendRPSystem::Init);
    CurList = {Keys::RoomBtnExtendSystem_Group, Keys::RoomBtnExtendSystem_Party, Keys::RoomBtnExtendSystem_WaitRoom};
    InitWithRoot(Keys::RoomBtnExtendSystem);
}

// One shared reward key, then one for each theme, formatted with f_ThemeID. With an empty theme
// table only the shared key remains.
void TrainCampRPSystem::Init() {
    PATCHABLE(TrainCampRPSystem::Init);
    CurList = {Keys::TrainCampSystem_Reward};
    for (const auto& theme : Config_t_traincamp_theme::Instance()->Array()) {
        CurList.push_back(Format(Keys::TrainCampSystem_Reward_, theme.f_ThemeID));
    }
    InitWithRoot(Keys::TrainCampSystem);
}

// Mail is split into system and friend mail, so the two can be counted apart, while Apply stands
// beside them.
void SocialRPSystem::Init() {
    PATCHABLE(SocialRPSystem::Init);
    CurList = {Keys::SocialSystem_Apply, Keys::SocialSystem_Mail, Keys::SocialSystem_Mail_System,
               Keys::SocialSystem_Mail_Friend};
    InitWithRoot(Keys::SocialSystem);
}

// Frames and primps get a key for each item besides the key of their group; Cp and Kinfolk have
// only the group key.
void PlayerInfoRPSystem::Init() {
    PATCHABLE(PlayerInfoRPSystem::Init);
    CurList = {Keys::PlayerInfoSystem_Frame, Keys::PlayerInfoSystem_Cp, Keys::PlayerInfoSystem_Primp,
               Keys::PlayerInfoSystem_Kinfolk};
    for (const auto& frame : Config_t_head_frame::Instance()->Array()) {
        // Formatted with the frame's own id and not its place in the table, so reordering rows
        // leaves the keys as they are.
        CurList.push_back(Format(Keys::PlayerInfoSystem_Frame_, frame.f_HeadframeID));
    }
    for (const auto& primp : Config_t_primp::Instance()->Array()) {
        // Rows of another type are passed over. Of three rows with f_Type 1, 2 and 1, the first
        // and third get keys, each formatted with its f_Index.
        if (primp.f_Type == kPrimpWithRedPoint) CurList.push_back(Format(Keys::PlayerInfoSystem_Primp_, primp.f_Index));
    }
    InitWithRoot(Keys::PlayerInfoSystem);
}

// Both leaves hang from HUDSystemEX, not from the trees that TrainCamp and Attainment have of
// their own.
void HUDHintSystem::Init() {
    PATCHABLE(HUDHintSystem::Init);
    CurList = {Keys::HUDSystemEX_Train, Keys::HUDSystemEX_Achivement};
    InitWithRoot(Keys::HUDSystemEX);
}

// The deepest of the fixed trees: ActivityCenter divides into Limit and Normal, and the activities
// lie below those. Bingo, DancerParty, KeepCharge, FriendToghter and SevenDay also have trees of
// their own, under other SystemTypes. Nothing here links the two, so a count set in an activity's
// own tree has to be set in the hub too if the hub is to show it.
void ActivityHubRPSystem::Init() {
    PATCHABLE(ActivityHubRPSystem::Init);
    CurList = {Keys::ActivityHub_ActivityCenter,
               Keys::ActivityHub_ActivityCenter_Limit,
               Keys::ActivityHub_ActivityCenter_Limit_Bingo,
               Keys::ActivityHub_ActivityCenter_Limit_DancerParty,
               Keys::ActivityHub_ActivityCenter_Limit_KeepCharge,
               Keys::ActivityHub_ActivityCenter_Limit_FriendToghter,
               Keys::ActivityHub_ActivityCenter_Normal,
               Keys::ActivityHub_ActivityCenter_Normal_SevenDay};
    InitWithRoot(Keys::ActivityHub);
}

// Rewards has a child for AllReceive, while Task stands alone. Levels get no keys of their own.
void ActivityBpRPSystem::Init() {
    PATCHABLE(ActivityBpRPSystem::Init);
    CurList = {Keys::ActivityBp_Rewards, Keys::ActivityBp_Rewards_AllReceive, Keys::ActivityBp_Task};
    InitWithRoot(Keys::ActivityBp);
}

// Only gifts raise a dot in the bag. This root is summed by the waiting room and the dance club.
void BagRPSystem::Init() {
    PATCHABLE(BagRPSystem::Init);
    CurList = {Keys::BagSystem_Gift};
    InitWithRoot(Keys::BagSystem);
}

void BingoRPSystem::Init() {
    PATCHABLE(BingoRPSystem::Init);
    CurList = {Keys::Bingo_Push, Keys::Bingo_Task};
    InitWithRoot(Keys::Bingo);
}

// The one tree with no fixed keys: each comes from a type found in the activity table, so an empty
// table gives a root with nothing listed under it.
void CelebrationRPSystem::Init() {
    PATCHABLE(CelebrationRPSystem::Init);
    // There is no list to assign here, so the old keys are cleared by hand; otherwise a second
    // Init would append them again.
    CurList.clear();
    for (const EActivityType type :
         Config_t_activity::Instance()->AllActivityConfigDic().Distinct(&Item_t_activity::f_Type)) {
        // Distinct leaves one entry for each type, so activities that share a type share a button
        // key. Types 4, 4 and 7 give two keys, not three.
        CurList.push_back(Format(Keys::Celebration_Btn, static_cast<int>(type)));
    }
    InitWithRoot(Keys::Celebration);
}

void DesignerRPSystem::Init() {
    PATCHABLE(DesignerRPSystem::Init);
    CurList = {Keys::DesignerStore_Draw};
    InitWithRoot(Keys::DesignerStore);
}

// Wish has two children, Go and Reward, so a wish that can be made and a reward that waits are
// counted apart; Draw has none.
void ActivityDancerPartyRPSystem::Init() {
    PATCHABLE(ActivityDancerPartyRPSystem::Init);
    CurList = {Keys::DancerParty_Draw, Keys::DancerParty_Wish, Keys::DancerParty_Wish_Go,
               Keys::DancerParty_Wish_Reward};
    InitWithRoot(Keys::DancerParty);
}

void ActivityKeepChargeRPSystem::Init() {
    PATCHABLE(ActivityKeepChargeRPSystem::Init);
    CurList = {Keys::KeepCharge_Top, Keys::KeepCharge_Task, Keys::KeepCharge_Right};
    InitWithRoot(Keys::KeepCharge);
}

// The SystemType is DailyCheckIn, but the keys begin from ActivityDailyCheckIn.
void ActivityDailyCheckInRPSystem::Init() {
    PATCHABLE(ActivityDailyCheckInRPSystem::Init);
    CurList = {Keys::ActivityDailyCheckIn_CheckIn};
    InitWithRoot(Keys::ActivityDailyCheckIn);
}

void LevelRoadRPSystem::Init() {
    PATCHABLE(LevelRoadRPSystem::Init);
    CurList = {Keys::LevelRoad_Num};
    InitWithRoot(Keys::LevelRoad);
}

void ActivityFriendToghterRPSystem::Init() {
    PATCHABLE(ActivityFriendToghterRPSystem::Init);
    CurList = {Keys::FriendToghter_HaveReward};
    InitWithRoot(Keys::FriendToghter);
}

// The plain sign-in and the one that costs something have separate nodes, so either can be cleared
// without the other.
void ActivityKeepSignInRPSystem::Init() {
    PATCHABLE(ActivityKeepSignInRPSystem::Init);
    CurList = {Keys::KeepSign_SignIn, Keys::KeepSign_CostSignIn};
    InitWithRoot(Keys::KeepSign);
}

// Jewelry has fixed keys, while New and Cloths get a tag key and one key for each of their
// magazines. A further magazine type gets no nodes until it is added to the loop.
void MagazineRPSystem::Init() {
    PATCHABLE(MagazineRPSystem::Init);
    CurList = {Keys::Magazine_TagJewelry, Keys::Magazine_TagJewelry_GetReward};
    for (const EMagazineType type : {EMagazineType::New, EMagazineType::Cloths}) {
        // The type goes in by name, unlike the attainment keys, which use numbers. Renaming the
        // enum member therefore changes the key.
        CurList.push_back(Format(Keys::Magazine_Tag, EnumName(type)));
        for (const auto* magazine : Config_t_magazine::Instance()->GetConfigByType(type)) {
            // Both the type's name and f_Index go into the key, so magazines of different types
            // stay apart even if their indexes were equal.
            CurList.push_back(Format(Keys::Magazine_Tag_Target, EnumName(type), magazine->f_Index));
        }
    }
    InitWithRoot(Keys::Magazine);
}

void ActivityFightSpriteRPSystem::Init() {
    PATCHABLE(ActivityFightSpriteRPSystem::Init);
    CurList = {Keys::FightSprite_HaveReward, Keys::FightSprite_CanFight};
    InitWithRoot(Keys::FightSprite);
}

// TipsCharge and TipsBuy are separate leaves, so the tip to recharge and the tip to buy can come
// and go independently.
void ActivityDisCountRPSystem::Init() {
    PATCHABLE(ActivityDisCountRPSystem::Init);
    CurList = {Keys::ActivityDiscount_TipsCharge, Keys::ActivityDiscount_TipsBuy};
    InitWithRoot(Keys::ActivityDiscount);
}

// Formula is three levels deep, down to PeiFang and its Activity, whereas Mall and Work are single
// leaves.
void PetRpSystem::Init() {
    PATCHABLE(PetRpSystem::Init);
    CurList = {Keys::PetSystem_Mall, Keys::PetSystem_Work, Keys::PetSystem_Formula, Keys::PetSystem_Formula_PeiFang,
               Keys::PetSystem_Formula_PeiFang_Activity};
    InitWithRoot(Keys::PetSystem);
}

void FamilyRPSystem::Init() {
    PATCHABLE(FamilyRPSystem::Init);
    CurList = {Keys::FamilySystem_KinfolkInvite};
    InitWithRoot(Keys::FamilySystem);
}

// This root is summed for the main screen, and for the dance club only when that screen has a
// cloth shop button.
void ClothShopRPSystem::Init() {
    PATCHABLE(ClothShopRPSystem::Init);
    CurList = {Keys::ClothShopSystem_AssistDiary};
    InitWithRoot(Keys::ClothShopSystem);
}

}  // namespace Modules::Client
