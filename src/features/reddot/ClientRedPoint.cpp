/*
 * Keeps one red-dot tree per feature in a dictionary keyed by system type, and passes counts,
 * subscriptions and root queries on to the right tree. `Init` first fills the dictionary and then
 * starts the trees through `SetAllList`. The other calls look their tree up with `FindSystem`,
 * whose null handle becomes no action or a count of 0. The dictionary owns the trees, so a handle
 * must not be used past `Clear` or another `Init`.
 */
#include "features/reddot/ClientRedPoint.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/reddot/FeatureRPSystems.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientRedPoint, CRedPoint, 1);

// A new feature needs its own line here, or the counts set for its type are dropped without a
// message. Two lines with the same key would leave only the later tree.
void ClientRedPoint::Init() {
    PATCHABLE(ClientRedPoint::Init);
    RedPointSystemDic.clear();
    RedPointSystemDic[SystemType::ActivitySevenDay] = MakeOwned<ActivitySevenDayRPSystem>();
    RedPointSystemDic[SystemType::TaskSystem] = MakeOwned<TaskRPSystem>();
    RedPointSystemDic[SystemType::DanceClubSystem] = MakeOwned<DanceClubRPSystem>();
    RedPointSystemDic[SystemType::AttainmentSystem] = MakeOwned<AttainmentRPSystem>();
    RedPointSystemDic[SystemType::RechargeCumulative] = MakeOwned<RechargeCumulativeRPSystem>();
    RedPointSystemDic[SystemType::ActivityGroupBuy] = MakeOwned<ActivityGroupBuyRPSystem>();
    RedPointSystemDic[SystemType::VIP] = MakeOwned<VipRPSystem>();
    RedPointSystemDic[SystemType::RoomExtendSystem] = MakeOwned<RoomBtnExtendRPSystem>();
    RedPointSystemDic[SystemType::TrainCampSystem] = MakeOwned<TrainCampRPSystem>();
    RedPointSystemDic[SystemType::SocialSystem] = MakeOwned<SocialRPSystem>();
    RedPointSystemDic[SystemType::PlayerInfoSystem] = MakeOwned<PlayerInfoRPSystem>();
    RedPointSystemDic[SystemType::HUD] = MakeOwned<HUDHintSystem>();
    RedPointSystemDic[SystemType::ActivityHub] = MakeOwned<ActivityHubRPSystem>();
    RedPointSystemDic[SystemType::Bp] = MakeOwned<ActivityBpRPSystem>();
    RedPointSystemDic[SystemType::Bag] = MakeOwned<BagRPSystem>();
    RedPointSystemDic[SystemType::Bingo] = MakeOwned<BingoRPSystem>();
    RedPointSystemDic[SystemType::Celebration] = MakeOwned<CelebrationRPSystem>();
    RedPointSystemDic[SystemType::DesignerStore] = MakeOwned<DesignerRPSystem>();
    RedPointSystemDic[SystemType::DancerParty] = MakeOwned<ActivityDancerPartyRPSystem>();
    RedPointSystemDic[SystemType::KeepCharge] = MakeOwned<ActivityKeepChargeRPSystem>();
    RedPointSystemDic[SystemType::DailyCheckIn] = MakeOwned<ActivityDailyCheckInRPSystem>();
    RedPointSystemDic[SystemType::LevelRoad] = MakeOwned<LevelRoadRPSystem>();
    RedPointSystemDic[SystemType::FriendToghter] = MakeOwned<ActivityFriendToghterRPSystem>();
    RedPointSystemDic[SystemType::KeepSign] = MakeOwned<ActivityKeepSignInRPSystem>();
    RedPointSystemDic[SystemType::Magazine] = MakeOwned<MagazineRPSystem>();
    RedPointSystemDic[SystemType::FightSprite] = MakeOwned<ActivityFightSpriteRPSystem>();
    RedPointSystemDic[SystemType::ActivityDisCount] = MakeOwned<ActivityDisCountRPSystem>();
    RedPointSystemDic[SystemType::PetSystem] = MakeOwned<PetRpSystem>();
    RedPointSystemDic[SystemType::FamilySystem] = MakeOwned<FamilyRPSystem>();
    RedPointSystemDic[SystemType::ClothShopSystem] = MakeOwned<ClothShopRPSystem>();
    // Stays last: by now all the trees are in the dictionary, so one that looks up another during
    // its own `Init` finds it, though perhaps not yet started.
    SetAllList();
}

void ClientRedPoint::SetAllList() {
    PATCHABLE(ClientRedPoint::SetAllList);
    // A tree's `Init` must not add or remove dictionary entries, since this loop is still walking
    // them.
    for (const auto& entry : RedPointSystemDic) Guarded(EnumName(entry.first), [&] { entry.second->Init(); });
}

void ClientRedPoint::Clear() {
    PATCHABLE(ClientRedPoint::Clear);
    RedPointSystemDic.clear();
}

Handle<RedPointSystemBase> ClientRedPoint::FindSystem(SystemType type) const {
    PATCHABLE(ClientRedPoint::FindSystem, type);
    const auto entry = RedPointSystemDic.find(type);
    return entry == RedPointSystemDic.end() ? nullptr : entry->second.get();
}

// Without a tree the count is not kept for later, so a feature that sets 3 before `Init` has to
// set it again afterwards.
void ClientRedPoint::SetTargetNum(SystemType type, const std::string& key, uint32_t rpNum) {
    PATCHABLE(ClientRedPoint::SetTargetNum, type, key, rpNum);
    if (const Handle<RedPointSystemBase> system = FindSystem(type)) system->SetTargetNum(key, rpNum);
}

void ClientRedPoint::RedPointCallBack(SystemType type, const std::string& key, OnPointNumChange callBack) {
    PATCHABLE(ClientRedPoint::RedPointCallBack, type, key, callBack);
    if (const Handle<RedPointSystemBase> system = FindSystem(type)) system->RedPointCallBack(key, std::move(callBack));
}

uint32_t ClientRedPoint::RootNum(SystemType type) const {
    PATCHABLE(ClientRedPoint::RootNum, type);
    const Handle<RedPointSystemBase> system = FindSystem(type);
    // A missing tree and a tree without a root item both give 0. Otherwise the root's cached count
    // is returned as it stands, so 5 gives 5; nothing is summed here.
    return system && system->RootItem ? system->RootItem->CachePointNum : 0;
}

}  // namespace Modules::Client
