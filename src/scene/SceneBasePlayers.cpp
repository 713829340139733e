/*
 * Keeps the avatars of the room's players, the local one included, and applies the room's events
 * to them. New avatars wait in loadingPlayers until CheckLoadingScenePlayer admits them to
 * listRemotePlayers, which owns them, and to remotePlayers, which finds them by role id; the two
 * must change together. The event handlers work on admitted avatars, so one that is still loading
 * is not touched by them.
 */
#include "character/Player.h"
#include "core/event/IEventModule.h"
#include "engine/base/Log.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneActions.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"
#include "scene/camera/SceneCameraController.h"
#include "scene/things/SceneCouples.h"
#include "scene/things/SceneEggs.h"
#include "scene/things/ShowLoveMarkers.h"

namespace Modules {

Handle<ScenePlayer> SceneBase::FindPlayer(uint32_t roleID) const {
    // Avatars still loading are not in the map, so they count as absent here.
    const auto entry = remotePlayers.find(roleID);
    return entry == remotePlayers.end() ? nullptr : entry->second;
}

bool SceneBase::SelfHaveAvatar() const {
    return HasPlayer(m_selfRoleID);
}

bool SceneBase::HasPlayer(uint32_t roleID) const {
    return remotePlayers.contains(roleID);
}

bool SceneBase::PlayerIsInAction(uint32_t roleID) const {
    const Handle<ScenePlayer> avatar = FindPlayer(roleID);
    return avatar && avatar->IsPlayingActionCard();
}

// ---- Avatars load in rounds. Each round ends by catching up with whatever the room has become meanwhile.

void SceneBase::LoadCharacter() {
    const std::vector<PlayerPtr> players = PlayersWithoutAvatar();
    // With nobody to load there may be no round that would set the flag at its end.
    if (players.empty()) isLoadCharacterFinish = true;
    InitLoadScenePlayer(players);
}

void SceneBase::InitLoadScenePlayer(const std::vector<PlayerPtr>& players) {
    for (const PlayerPtr& player : players) {
        const auto isTheirs = [&](const Owned<ScenePlayer>& avatar) { return avatar->RoleID() == player->m_nRoleID; };
        // A queued player is skipped even if the queued avatar was made from an older record.
        // RemoveStaleAvatars drops that avatar at the end of the round, and the next round loads a
        // new one.
        if (std::ranges::any_of(loadingPlayers, isTheirs)) continue;
        loadingPlayers.push_back(MakeOwned<ScenePlayer>(MakeOwned<Player>(player->GetCharacterPlayerData()), player));
        loadingPlayers.back()->Load();
    }
    // A running round also takes what is queued meanwhile, so a second one must not start and pull
    // from the same queue.
    if (!loadingPlayers.empty() && !isloadEnterPlayer) StartRoutine(CheckLoadingScenePlayer());
}

Routine SceneBase::CheckLoadingScenePlayer() {
    isloadEnterPlayer = true;
    co_await NextFrame();

    std::vector<uint32_t> arrivals;
    while (!loadingPlayers.empty()) {
        // Load was already called on every queued avatar, so waiting for the front one only fixes
        // the order of admission.
        co_await Until([this] { return !loadingPlayers.front()->IsLoading(); });
        Owned<ScenePlayer> avatar = std::move(loadingPlayers.front());
        loadingPlayers.pop_front();
        const uint32_t roleID = avatar->RoleID();
        if (AdmitAvatar(std::move(avatar))) arrivals.push_back(roleID);
    }
    // Players may have left or entered anew during the waits above, which is why the records are
    // compared again here.
    RemoveStaleAvatars();

    // Until the scene has loaded, the end of its load does this for everybody.
    if (!isLoadComplete) arrivals.clear();
    for (const uint32_t roleID : arrivals) {
        CheckCpData(roleID, true);
        if (const auto action = CurrentRoom().GetAskerAction(roleID)) m_actions->ExecuteAction(*action);
    }
    // The flag must drop before InitLoadScenePlayer, which would otherwise start no new round.
    // Rounds follow one another until no avatar is missing and the queue is empty.
    isloadEnterPlayer = false;
    isLoadCharacterFinish = true;
    InitLoadScenePlayer(PlayersWithoutAvatar());
}

bool SceneBase::AdmitAvatar(Owned<ScenePlayer> avatar) {
    const uint32_t roleID = avatar->RoleID();
    if (!avatar->IsLoadComplete()) {
        Log::Error("SceneBase CheckLoadingScenePlayer, the avatar of role {} could not be loaded", roleID);
        // Without this mark PlayersWithoutAvatar would return the role after each round and
        // loading would repeat without end. OnPlayerEnterScene clears it.
        m_failedRoles.insert(roleID);
        avatar->Destroy();
        return false;
    }
    // The list takes ownership and the map gets its entry before OnLoadComplete, so code called
    // from there can already find the avatar.
    ScenePlayer& admitted = *listRemotePlayers.emplace_back(std::move(avatar));
    remotePlayers[roleID] = admitted;
    admitted.OnLoadComplete(*m_sceneRoot, agentTypeName);
    if (roleID != m_selfRoleID) return true;

    if (m_cameraCtrl && !m_cameraCtrl->TargetTrans) m_cameraCtrl->TargetTrans = admitted.PlayerMode()->TopTrans();
    OnLoadSelfModelComplete();
    return true;
}

/// An avatar is stale when its player has left, has entered anew, or no longer gets one.
void SceneBase::RemoveStaleAvatars() {
    std::vector<uint32_t> stale;
    for (const Owned<ScenePlayer>& avatar : listRemotePlayers) {
        const PlayerPtr player = CurrentRoom().GetPlayerByID(avatar->RoleID());
        // A player who has left gives null, which differs from the avatar's record and ends the
        // test before the player is dereferenced.
        if (player != avatar->PlayerData() || !HaveAvatar(*player)) stale.push_back(avatar->RoleID());
    }
    // Removal erases from listRemotePlayers, so it has to wait until the loop over that list is
    // done.
    for (const uint32_t roleID : stale) OnPlayerQuitScene(roleID);
}

std::vector<SceneBase::PlayerPtr> SceneBase::PlayersWithoutAvatar() const {
    std::vector<PlayerPtr> players = CurrentRoom().AllPlayer();
    // Players whose avatar is still loading stay in the result; InitLoadScenePlayer filters them
    // out.
    std::erase_if(players, [this](const PlayerPtr& player) {
        return !HaveAvatar(*player) || HasPlayer(player->m_nRoleID) || m_failedRoles.contains(player->m_nRoleID);
    });
    return players;
}

void SceneBase::OnPlayerEnterScene(const PlayerPtr& player) {
    RemoveAvatar(player->m_nRoleID);
    m_failedRoles.erase(player->m_nRoleID);
    InitLoadScenePlayer({player});
}

void SceneBase::OnPlayerQuitScene(uint32_t roleID) {
    RemoveAvatar(roleID);
}

void SceneBase::RemoveAvatar(uint32_t roleID) {
    const auto entry = std::ranges::find(listRemotePlayers, roleID, &ScenePlayer::RoleID);
    if (entry == listRemotePlayers.end()) return;
    // The couple is dissolved while the avatar can still be found. After that both containers let
    // go of it before Destroy, so no lookup returns an avatar that is being torn down.
    CheckCpData(roleID, false);
    const Owned<ScenePlayer> avatar = std::move(*entry);
    listRemotePlayers.erase(entry);
    remotePlayers.erase(roleID);
    avatar->Destroy();
}

void SceneBase::DestroyAvatars() {
    remotePlayers.clear();
    // Each list is emptied before its avatars are destroyed, so code called from Destroy cannot
    // reach them through it.
    for (const Owned<ScenePlayer>& avatar : std::exchange(listRemotePlayers, {})) avatar->Destroy();
    for (const Owned<ScenePlayer>& avatar : std::exchange(loadingPlayers, {})) avatar->Destroy();
}

void SceneBase::CheckCpData(uint32_t roleId, bool isEnter) {
    if (!isEnter) return m_couples->Dissolve(roleId);
    m_couples->Pair(roleId);
    if (roleId != m_selfRoleID) return;
    // When the local player's avatar arrives, pairing is tried again for all admitted avatars, not
    // just for that one.
    for (const Owned<ScenePlayer>& avatar : listRemotePlayers) m_couples->Pair(avatar->RoleID());
}

// ---- The room's events. One about a player without an avatar is dropped: a later load reads the room's record.

void SceneBase::Refresh(uint32_t roleID, void (ScenePlayer::*refresh)()) {
    if (const Handle<ScenePlayer> avatar = FindPlayer(roleID)) (*avatar.*refresh)();
}

template <class Args>
void SceneBase::Follow(void (SceneBase::*handler)(const Args&)) {
    // The subscription is bound to m_subscriber, not to the scene, so RemoveMessage can end these
    // subscriptions by resetting that one object. It must exist before the first Follow.
    Events().Subscribe<Args>(Bind(m_subscriber.get(), [this, handler](const Args& event) { (this->*handler)(event); }));
}

void SceneBase::RegisterMessage() {
    m_subscriber = MakeOwned<Object>();
    Follow(&SceneBase::ScenePlayerChange);
    Follow(&SceneBase::SyncPlayerPosition);
    Follow(&SceneBase::SyncRoomRoleInfo);
    Follow(&SceneBase::SyncRoomRoleEquiped);
    m_actions->RegisterMessage();
    Follow(&SceneBase::SyncRoomRoleFaceInfo);
    Follow(&SceneBase::SyncChangeEquipedTitle);
    Follow(&SceneBase::OnChangeCPInfo);
    Follow(&SceneBase::OnUpdatePetCarried);
    Follow(&SceneBase::OnUpdatePetName);
    Follow(&SceneBase::OnUpdatePetSkill);
    Follow(&SceneBase::OnUpdatePetStar);
    m_eggs->RegisterMessage();
    Follow(&SceneBase::OnUpdateKinfolkDisplay);
    m_showLove->RegisterMessage();
    SceneFollowHook::Fire(*this, *m_subscriber);
}

void SceneBase::RemoveMessage() {
    m_subscriber.reset();
}

void SceneBase::ScenePlayerChange(const ScenePlayerChangeEventArgs& event) {
    if (!event.IsEnter) return OnPlayerQuitScene(event.RoleID);
    const PlayerPtr player = CurrentRoom().GetPlayerByID(event.RoleID);
    if (player && HaveAvatar(*player)) OnPlayerEnterScene(player);
}

void SceneBase::SyncPlayerPosition(const SyncPlayerMoveEventArgs& event) {
    for (const auto& [roleID, position] : event.PlayersPos) {
        const Handle<ScenePlayer> avatar = FindPlayer(roleID);
        // The target is read from the player's record. The local avatar is left out because its
        // own input has already moved it, and an echoed position could pull it back.
        if (avatar && roleID != m_selfRoleID) avatar->MoveTo(avatar->PlayerData()->PlayerPosition());
    }
}

void SceneBase::SyncRoomRoleInfo(const SyncRoomRoleInfoEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::RefreshPlayerInfo);
}

void SceneBase::OnUpdateKinfolkDisplay(const UpdateRoomKinfolkDisplayEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::RefreshPlayerInfo);
}

void SceneBase::SyncRoomRoleEquiped(const SyncRoomRoleEquipedEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::RefreshEquipedCloth);
}

void SceneBase::SyncRoomRoleFaceInfo(const SyncRoomFaceInfoEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::RefreshFaceData);
}

void SceneBase::OnUpdatePetCarried(const UpdateRoomPetCarriedEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::ChangePetCarryState);
}

void SceneBase::OnUpdatePetName(const UpdateRoomPetNameEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::PetShowName);
}

void SceneBase::OnUpdatePetStar(const UpdateRoomPetStarEventArgs& event) {
    Refresh(event.RoleID, &ScenePlayer::ChangePetCarryState);
}

void SceneBase::SyncChangeEquipedTitle(const SyncChangeEquipedTitleEventArgs& event) {
    const Handle<ScenePlayer> avatar = FindPlayer(event.RoleID);
    if (!avatar) return;
    avatar->PlayerData()->m_nTitleID = event.TitleID;
    avatar->RefreshPlayerTitle();
}

void SceneBase::OnChangeCPInfo(const SyncChangeCPInfoEventArgs& event) {
    // A CpRoleId of 0 means no partner and dissolves the couple; 42, say, pairs the role.
    CheckCpData(event.RoleId, event.CpRoleId != 0);
}

void SceneBase::OnUpdatePetSkill(const UpdateRoomPetSkillEventArgs& event) {
    const Handle<ScenePlayer> avatar = FindPlayer(event.RoleID);
    if (!avatar) return;
    avatar->StopMove();
    avatar->PetUseSkill();
}

}  // namespace Modules
