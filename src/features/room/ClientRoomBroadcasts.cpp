/*
 * Takes in the server's broadcasts about the room and keeps the client's data in step with them.
 * RegisterBroadcasts binds the pushes to their handlers. A handler for another player's data looks
 * the record up with PushedPlayer, drops the push when there is none, stores the values and then
 * fires its events. The rest keep the show-love markers and three maps by point number: the
 * yacht's tool chests, pet eggs and pet collect points. SelfCatchEggRes, RemovePetCollectPoint and
 * OnPickYachtToolRes take single entries out of these maps without firing an event.
 */
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "features/room/ClientRoom.h"
#include "net/NetworkModule.h"
#include "scene/ISceneModule.h"
#include "scene/units/SceneUnitManager.h"

namespace Modules::Client {
namespace {

/// Whether that changed the field.
template <class T>
bool Store(T& field, const T& value) {
    // std::exchange writes the new value and returns the old one, which is then compared. With a
    // field of 3, Store(field, 4) leaves 4 and returns true; a second call with 4 returns false.
    return std::exchange(field, value) != value;
}

bool IsVehicle(uint32_t itemID) {
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    return item && item->Part() == ItemCoustum_2rdType::Vehicle;
}

/// Whether the action is a shared ride on another vehicle than the one among its actor's items.
bool HasLostVehicle(const ExecuteActionInfo& action, const std::vector<uint32_t>& wornItems) {
    const auto card = Config_t_animation_card::Instance()->GetConfig(action.m_nActionID);
    if (!card || card->f_type != ActionCardType::Vehicle || card->f_player_count < ActionCardNumber::Double)
        return false;
    // The comparison takes a ride's action ID as the item ID of its vehicle, and only the first
    // vehicle in the list counts. For action 500, worn items {12, 500} with 500 as the vehicle
    // give false, while {12} alone or a first vehicle of 501 gives true.
    const auto vehicle = std::ranges::find_if(wornItems, IsVehicle);
    return vehicle == wornItems.end() || *vehicle != action.m_nActionID;
}

}  // namespace

void ClientRoom::RegisterBroadcasts() {
    PATCHABLE(ClientRoom::RegisterBroadcasts);
    Net().RegPushMsgSyncRoomRoleName(Bind(this, &ClientRoom::OnSyncRoomRoleName));
    Net().RegPushMsgSyncRoomRoleLevel(Bind(this, &ClientRoom::OnSyncRoomRoleLevel));
    Net().RegPushMsgSyncRoomEquipedItems(Bind(this, &ClientRoom::OnSyncRoomEquipedItems));
    Net().RegPushMsgSyncRoomVIPInfo(Bind(this, &ClientRoom::OnSyncRoomVIPInfo));
    Net().RegPushMsgSyncFaceRepaintInfo(Bind(this, &ClientRoom::OnSyncFaceRemapintInfo));
    Net().RegPushMsgUpdateDanceTroupeName(Bind(this, &ClientRoom::OnUpdateDanceTroupeName));
    Net().RegPushMsgNotifyChangeEquipedTitle(Bind(this, &ClientRoom::OnChangeEquipedTitle));
    Net().RegPushMsgNotifyChangeCPInfo(Bind(this, &ClientRoom::OnChangeCPInfo));
    Net().RegPushMsgUpdateKinfolkDisplay(Bind(this, &ClientRoom::OnUpdateKinfolkDisplay));
    Net().RegPushMsgUpdateCarriedSprite(Bind(this, &ClientRoom::OnUpdateCarriedPet));
    Net().RegPushMsgUpdateSpriteState(Bind(this, &ClientRoom::OnUpdateRoomPetState));
    Net().RegPushMsgUpdateFishingStatus(Bind(this, &ClientRoom::OnUpdateFishingStatus));
    Net().RegPushMsgUpdateShowLoveInfo(Bind(this, &ClientRoom::OnUpdateShowLoveInfo));
    Net().RegPushMsgSyncToolChestRefreshPoint(Bind(this, &ClientRoom::OnSyncToolChestRefreshPoint));
    Net().RegPushMsgNotifyRemoveToolChestPoint(Bind(this, &ClientRoom::OnNotifyRemoveToolChestPoint));
    Net().RegPushMsgSyncSpriteEggRefreshPoint(Bind(this, &ClientRoom::OnRefreshPetEggPoint));
    Net().RegPushMsgNotifyRemoveSpriteEggPoint(Bind(this, &ClientRoom::OnRemovePetEggPoint));
    Net().RegPushMsgSyncSpriteToolChestRefreshPoint(Bind(this, &ClientRoom::RefreshPetCollectPoint));
    Net().RegPushMsgNotifyRemoveSpriteToolChestPoint(Bind(this, &ClientRoom::OnRemovePetCollectPoint));
}

// ---- Changes to a player

void ClientRoom::OnSyncRoomRoleName(const GameMsg_S2C_UpdateRoomRoleName& msg) {
    PATCHABLE(ClientRoom::OnSyncRoomRoleName, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    // The event carries only the role ID, so the record must be written before it fires; otherwise
    // a listener that looks the player up would read the old name. The other handlers for a player
    // keep the same order.
    player->m_strRoleName = msg.m_strName;
    Events().FireNow(this, SyncRoomRoleInfoEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnSyncRoomRoleLevel(const GameMsg_S2C_UpdateRoomRoleLevel& msg) {
    PATCHABLE(ClientRoom::OnSyncRoomRoleLevel, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_nLevel = msg.m_nLevel;
    Events().FireNow(this, SyncRoomRoleInfoEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnSyncRoomVIPInfo(const GameMsg_S2C_UpdateRoomVIPInfo& msg) {
    PATCHABLE(ClientRoom::OnSyncRoomVIPInfo, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_nVIPLevel = msg.m_nVIPLevel;
    player->m_nNameColor = msg.m_nNameColor;
    Events().FireNow(this, SyncRoomRoleInfoEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnUpdateDanceTroupeName(const GameMsg_S2C_UpdateDanceTroupeName& msg) {
    PATCHABLE(ClientRoom::OnUpdateDanceTroupeName, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_strDanceClubName = msg.m_strName;
    Events().FireNow(this, SyncRoomRoleInfoEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnSyncRoomEquipedItems(const GameMsg_S2C_UpdateRoomEquipedItems& msg) {
    PATCHABLE(ClientRoom::OnSyncRoomEquipedItems, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    // The request ends its sender's own action, so only the driver may send it.
    const std::optional<ExecuteActionInfo> action = currRoomData->GetAskerAction(msg.m_nRoleID);
    // GetAskerAction finds only the one who started the ride, so a passenger's change of items
    // ends nothing. SendMsgEndAction leaves the record in the room data; NotifyEndAction takes it
    // out when the server's push comes.
    if (action && Clients().CPlayer().IsSelf(msg.m_nRoleID) && HasLostVehicle(*action, msg.m_listItems)) {
        SendMsgEndAction();
    }
    player->m_listClothes = msg.m_listItems;
    Events().FireNow(this, SyncRoomRoleEquipedEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnSyncFaceRemapintInfo(const GameMsg_S2C_UpdatFaceRemapintInfo& msg) {
    PATCHABLE(ClientRoom::OnSyncFaceRemapintInfo, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    // An empty list leaves the old data in place, so a push with model items but no face data
    // replaces just the model items. The event passes both lists on as pushed, and a listener gets
    // the empty one too.
    if (!msg.m_listFaceData.empty()) player->m_listFaceData = msg.m_listFaceData;
    if (!msg.m_listModelItem.empty()) player->m_listModelItems = msg.m_listModelItem;
    Events().FireNow(this, SyncRoomFaceInfoEventArgs::Create(msg.m_nRoleID, msg.m_listModelItem, msg.m_listFaceData));
}

void ClientRoom::OnChangeEquipedTitle(const GameMsg_S2C_ChangeEquipedTitle& msg) {
    PATCHABLE(ClientRoom::OnChangeEquipedTitle, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_nTitleID = msg.m_nTitleID;
    Events().FireNow(this, SyncChangeEquipedTitleEventArgs::Create(msg.m_nRoleID, msg.m_nTitleID));
}

// B is left as it is: the server pushes each side of a couple by itself.
void ClientRoom::OnChangeCPInfo(const GameMsg_S2C_ChangeCPInfo& msg) {
    PATCHABLE(ClientRoom::OnChangeCPInfo, msg);
    const auto player = PushedPlayer(msg.m_nRoleIDA);
    if (!player) return;
    player->m_nCPRoleID = msg.m_nRoleIDB;
    Events().FireNow(this, SyncChangeCPInfoEventArgs::Create(msg.m_nRoleIDA, msg.m_nRoleIDB));
}

void ClientRoom::OnUpdateKinfolkDisplay(const GameMsg_S2C_UpdateKinfolkDisplay& msg) {
    PATCHABLE(ClientRoom::OnUpdateKinfolkDisplay, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_kinfolkDisplayInfo = msg.m_kinfolkDisplayInfo;
    Events().FireNow(this, UpdateRoomKinfolkDisplayEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnUpdateCarriedPet(const GameMsg_S2C_UpdateCarriedSprite& msg) {
    PATCHABLE(ClientRoom::OnUpdateCarriedPet, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    // All three fields are stored before any event fires, so a listener never sees a new pet with
    // the old name or star level.
    const bool isOtherPet = Store(player->m_nSpriteID, msg.m_nSpriteID);
    const bool hasNewName = Store(player->m_strSpriteName, msg.m_strSpriteName);
    const bool hasNewStar = Store(player->m_nSpriteStarLv, msg.m_nSpriteStar);
    if (isOtherPet) {
        // The skill belongs to the pet carried before. Kept on, an Avater skill would go on
        // blocking the local player in ObstacleToJoining.
        player->m_nSpriteClothSkill = PetClothSkillType::None;
        // This one event stands for the whole change. Going from pet 7 at star 2 to pet 8 at star
        // 3 fires only this one; pet 7 rising to star 3 fires only the star event, and a repeated
        // push fires none.
        Events().FireNow(this, UpdateRoomPetCarriedEventArgs::Create(msg.m_nRoleID));
        return;
    }
    if (hasNewName) Events().FireNow(this, UpdateRoomPetNameEventArgs::Create(msg.m_nRoleID));
    if (hasNewStar) Events().FireNow(this, UpdateRoomPetStarEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnUpdateRoomPetState(const GameMsg_S2C_UpdateSpriteState& msg) {
    PATCHABLE(ClientRoom::OnUpdateRoomPetState, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    const bool hasNewSkill = Store(player->m_nSpriteClothSkill, msg.m_nClothSkill);
    const bool hasNewStar = Store(player->m_nSpriteStarLv, msg.m_nStarLvevl);
    if (hasNewSkill) Events().FireNow(this, UpdateRoomPetSkillEventArgs::Create(msg.m_nRoleID));
    if (hasNewStar) Events().FireNow(this, UpdateRoomPetStarEventArgs::Create(msg.m_nRoleID));
}

void ClientRoom::OnUpdateFishingStatus(const GameMsg_S2C_UpdateFishingStatus& msg) {
    PATCHABLE(ClientRoom::OnUpdateFishingStatus, msg);
    // The local player's own fishing follows the replies; only its end by the server comes this way.
    if (Clients().CPlayer().IsSelf(msg.m_nRoleID)) {
        // A point of 0 means that the player is not fishing. For the local player any other point
        // is ignored, and the record is left unchanged here.
        if (msg.m_nPoint == 0) Events().FireNow(this, OwnFishingEndedEventArgs::Create());
        return;
    }
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    player->m_nExtendValue = msg.m_nPoint;
    Events().FireNow(this, UpdatePlayerFishingStatusEventArgs::Create(msg.m_nRoleID, msg.m_nPoint));
}

// ---- Show-love markers

void ClientRoom::OnUpdateShowLoveInfo(const GameMsg_S2C_UpdateShowLoveInfo& msg) {
    PATCHABLE(ClientRoom::OnUpdateShowLoveInfo, msg);
    const ShowLoveInfo& added = msg.m_showLoveInfo;
    if (!PlayerPosition{added.m_fPosX, added.m_fPosY, added.m_fPosZ}.IsFinite()) {
        return Log::Warning("A show-love marker's position is not finite");
    }
    // The reference is to the live list, so the oldest marker has to be copied before it is
    // removed; the event at the end still needs it.
    const std::vector<ShowLoveInfo>& markers = currRoomData->AllShowLoveInfo();
    std::optional<ShowLoveInfo> removed;
    // The check runs before the new marker is added, so one goes for one that comes. With a limit
    // of 3 and A, B and C in the list, D pushes A out and leaves B, C and D. The test for an empty
    // list protects front() should the limit be 0.
    if (!markers.empty() && markers.size() >= ShowLoveMaxCount) {
        removed = markers.front();
        currRoomData->RemoveShowLoveInfo(*removed);
    }
    currRoomData->AddShowLoveInfo(added);
    Events().FireNow(this, UpdateShowLoveInfoEventArgs::Create(added));
    if (removed) Events().FireNow(this, RemoveShowLoveInfoEventArgs::Create(*removed));
}

// ---- The yacht's tool chests

const OrderedMap<uint16_t, ClientRoom::ToolChestPtr>& ClientRoom::YachtRefreshPoint() const {
    SCRIPT_CALLABLE(ClientRoom::YachtRefreshPoint);
    return dicYachtRefreshPoint;
}

ClientRoom::ToolChestPtr ClientRoom::GetToolChestDataByPoint(uint16_t point) const {
    PATCHABLE(ClientRoom::GetToolChestDataByPoint, point);
    return dicYachtRefreshPoint.contains(point) ? dicYachtRefreshPoint.at(point) : nullptr;
}

ClientRoom::ToolChestPtr ClientRoom::GetToolChestDataByPos(Vec3 position) const {
    PATCHABLE(ClientRoom::GetToolChestDataByPos, position);
    const SceneUnitManager& units = AppInterface::SceneModule->UnitManager();
    // A chest is located through the scene's flag named after its point number, so point 12 is
    // looked up as "12". A point without a flag is skipped. The first chest in map order at a
    // distance of 1 or less wins, even if another is nearer.
    for (const auto& [point, chest] : dicYachtRefreshPoint) {
        const Handle<SceneFlagBase> flag = units.GetSceneFlagBase(FlagType::Point, std::to_string(point));
        if (flag && glm::distance(flag->GetNode().Position(), position) <= 1) return chest;
    }
    return nullptr;
}

void ClientRoom::ClearToolChestModelTop() {
    PATCHABLE(ClientRoom::ClearToolChestModelTop);
    // This needs the entries still in the map, so it has to run before RemoveAllToolChest, which
    // drops them without calling RecycleModelTop.
    for (const auto& [point, chest] : dicYachtRefreshPoint) chest->RecycleModelTop();
}

void ClientRoom::RemoveAllToolChest() {
    PATCHABLE(ClientRoom::RemoveAllToolChest);
    dicYachtRefreshPoint.clear();
}

void ClientRoom::OnSyncToolChestRefreshPoint(const GameMsg_S2C_SyncToolChestRefreshPoint& msg) {
    PATCHABLE(ClientRoom::OnSyncToolChestRefreshPoint, msg);
    std::vector<uint16_t> newPoints;
    for (const auto& [point, chestID] : msg.m_mapToolChestPoint) {
        // A known point keeps its chest object and any state in it, and is not announced again.
        // With point 3 known, a push of 3 and 5 creates and announces only 5.
        if (dicYachtRefreshPoint.contains(point)) continue;
        dicYachtRefreshPoint[point] = YachtToolChestData::CreateData(chestID, point);
        newPoints.push_back(point);
    }
    if (!newPoints.empty()) Events().FireNow(this, SyncToolChestRefreshPointEventArgs::Create(newPoints));
}

void ClientRoom::OnNotifyRemoveToolChestPoint(const GameMsg_S2C_NotifyRemoveToolChestPoint& msg) {
    PATCHABLE(ClientRoom::OnNotifyRemoveToolChestPoint, msg);
    // The chest is fetched before the erase so that the event can hand it on. It is null when the
    // point is unknown, for example after OnPickYachtToolRes took it out, and the event fires all
    // the same.
    const ToolChestPtr chest = GetToolChestDataByPoint(msg.m_nPoint);
    dicYachtRefreshPoint.erase(msg.m_nPoint);
    Events().FireNow(this, NotifyRemoveToolChestPointEventArgs::Create(chest));
}

void ClientRoom::OnPickYachtToolRes(const PickYachtToolChestResEventArgs& event) {
    PATCHABLE(ClientRoom::OnPickYachtToolRes, event);
    if (event.YachtToolData) dicYachtRefreshPoint.erase(event.YachtToolData->point);
}

// ---- Pet eggs and collect points

const PickUpPoints& ClientRoom::AllEggPoint() const {
    SCRIPT_CALLABLE(ClientRoom::AllEggPoint);
    return catchEggDic;
}

void ClientRoom::SelfCatchEggRes(uint16_t point) {
    PATCHABLE(ClientRoom::SelfCatchEggRes, point);
    catchEggDic.erase(point);
}

void ClientRoom::OnRefreshPetEggPoint(const GameMsg_S2C_SyncSpriteEggRefreshPoint& msg) {
    PATCHABLE(ClientRoom::OnRefreshPetEggPoint, msg);
    // Pushed rows are merged in: with points 1 and 2 known, a push of 2 and 3 replaces row 2, adds
    // 3 and keeps 1. Unlike a known tool chest, a known egg point does get its new row. The event
    // carries just the pushed rows.
    for (const auto& [point, row] : msg.m_mapCatchEggPoint) catchEggDic[point] = row;
    Events().FireNow(this, SyncSceneEggEventArgs::Create(msg.m_mapCatchEggPoint));
}

void ClientRoom::OnRemovePetEggPoint(const GameMsg_S2C_NotifyRemoveSpriteEggPoint& msg) {
    PATCHABLE(ClientRoom::OnRemovePetEggPoint, msg);
    if (catchEggDic.erase(msg.m_nPoint) > 0) Events().FireNow(this, RemoveEggPointEventArgs::Create(msg.m_nPoint));
}

const PickUpPoints& ClientRoom::AllPetCollectPoint() const {
    SCRIPT_CALLABLE(ClientRoom::AllPetCollectPoint);
    return petCollectPointDic;
}

void ClientRoom::RemovePetCollectPoint(uint16_t point) {
    PATCHABLE(ClientRoom::RemovePetCollectPoint, point);
    petCollectPointDic.erase(point);
}

void ClientRoom::RefreshPetCollectPoint(const GameMsg_S2C_SyncSpriteToolChestRefreshPoint& msg) {
    PATCHABLE(ClientRoom::RefreshPetCollectPoint, msg);
    for (const auto& [point, row] : msg.m_mapToolChestPoint) petCollectPointDic[point] = row;
    Events().FireNow(this, SyncPetCollectPointEventArgs::Create(msg.m_mapToolChestPoint));
}

void ClientRoom::OnRemovePetCollectPoint(const GameMsg_S2C_NotifyRemoveSpriteToolChestPoint& msg) {
    PATCHABLE(ClientRoom::OnRemovePetCollectPoint, msg);
    // erase returns how many entries went, so a point that is unknown or already taken out by
    // RemovePetCollectPoint fires no event.
    if (petCollectPointDic.erase(msg.m_nPoint) == 0) return;
    Events().FireNow(this, RemovePetCollectPointEventArgs::Create(msg.m_nPoint));
}

void ClientRoom::ClearEggData() {
    PATCHABLE(ClientRoom::ClearEggData);
    // Both kinds of pet points go, not only the eggs, and no event tells listeners. The tool
    // chests are kept apart and need RemoveAllToolChest.
    catchEggDic.clear();
    petCollectPointDic.clear();
}

}  // namespace Modules::Client
