/// The 3D hall of a party room. Only the eight seats have avatars; the audience looks on from fixed camera points.
/// It tells the windows when the local avatar walks into or out of the dance area, and plays the show dances.
#pragma once

#include <map>

#include "features/party/PartyRecords.h"
#include "scene/SceneBase.h"

namespace Modules {

namespace Event {
struct ChangeAudienceCameraPosEventArgs;
struct PartyRoomChangeDancingStateEventArgs;
}  // namespace Event

class PartyDanceAnimController;

class SceneParty final : public SceneBase {
public:
    /// The dance area is entered closer than this to its centre, and left farther than the other.
    static constexpr float enterDistance = 5.2f;
    static constexpr float exitDistance = 6.2f;
    /// The area is measured on one frame in this many.
    static constexpr int kCheckFrames = 10;

    using SceneBase::SceneBase;
    ~SceneParty() override;

    /// The party scene, when the player is in one.
    static Handle<SceneParty> Current();

    void Update() override;
    void Destroy() override;

    bool IsSelfInDanceArea() const { return isSelfInDanceArea; }
    int CurrentCameraPosIndex() const { return currentCameraPosIndex; }
    bool IsShowDancing(uint32_t roleID) const { return showDancePlayers.contains(roleID); }

protected:
    bool HaveAvatar(const RoomPlayerInfo& player) const override;
    void LoadOther() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void LoadComplete() override;
    void InitEnterAcion() override;
    void OnLoadSelfModelComplete() override;
    void OnPlayerQuitScene(uint32_t roleID) override;
    void OnClickScene() override;

private:
    Routine OpenWindows();
    void CheckDanceArea();
    void SetInDanceArea(bool isIn);
    void CollectPoints();
    void ShowCameraPoint(int index);
    void ChooseRandomCameraPoint();
    /// Puts the avatar on its dance point and starts the note, as far into it as the server's clock says.
    void StartShowDance(uint32_t roleID, uint8_t pos, const ShowDanceNote& note, int32_t serverTime);
    void ReleaseShowDance(uint32_t roleID, bool stop);
    /// Starts the dance of a seated player whose avatar is still loading once it has loaded.
    void StartOrAwaitShowDance(uint32_t roleID, int32_t serverTime);
    void StartAwaitedShowDances();
    void OnChangeDancingState(const Event::PartyRoomChangeDancingStateEventArgs& event);
    void OnChangeAudienceCameraPos(const Event::ChangeAudienceCameraPosEventArgs& event);

    /// By role id. A controller is stopped and disposed whenever it is replaced or its dancer goes.
    std::map<uint32_t, Owned<PartyDanceAnimController>> showDancePlayers;
    /// Seated dancers whose avatars were not there when their dance began.
    std::vector<uint32_t> m_awaitedDancers;
    std::map<uint8_t, Handle<Node>> dancePoints;
    std::vector<Handle<Node>> staticCameraPosList;
    /// The node that each camera point looks at.
    std::vector<Handle<Node>> staticCameraTargetPosList;
    int currentCameraPosIndex = -1;
    bool isSelfInDanceArea = false;
    int checkCount = 0;
    Vec3 danceOrginPos{};
    Owned<Object> m_partySubscriber;
};

}  // namespace Modules
