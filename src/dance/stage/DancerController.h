/// One dancer on the stage: a player of the room, or one of the computer's.
#pragma once

#include <span>

#include "character/PlayerData.h"
#include "dance/stage/DanceEmotionConfig.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Modules {

class Choreography;
class DanceAnimController;
class MusicData;
class Player;

class DancerController final : public Object {
public:
    /// A computer dancer has no `playerInfo`.
    DancerController(PlayerData data, std::shared_ptr<RoomPlayerInfo> playerInfo);
    ~DancerController() override;

    /// `callback` also runs when the avatar cannot be loaded, and `Body` is empty then.
    void Load(bool hideEffects, Action<> callback);
    void Learn(const MusicData& song, const Choreography& choreography);
    void BeginDance(std::span<const DanceEmotionData> emotions);
    void Update();
    void Destroy();

    /// Glides there, from wherever it is.
    void MoveTo(const Vec3& localPosition);
    void PlayDaneEndingAnim(bool isWin);
    void ChangeCostumesEffectState(bool isHide);

    /// 0 and empty for a computer dancer.
    uint32_t RoleID() const;
    std::string RoleName() const;
    bool IsComputer() const { return RoleID() == 0; }
    const std::shared_ptr<RoomPlayerInfo>& PlayerInfo() const { return m_playerInfo; }
    Player& Avatar() const { return *player; }
    Handle<Node> Body() const;

    /// Its place on the stage; 0 is the leader's.
    int Pos = 0;

private:
    void OnAvatarLoaded();
    void WearPetCostume();
    Routine PlayerMoveToNewPos(Handle<Node> body, Vec3 target);

    const std::shared_ptr<RoomPlayerInfo> m_playerInfo;
    Owned<Player> player;
    Owned<DanceAnimController> playerDanceCtrl;
    Action<> loadCallback;
    RoutineHandle m_move;
    /// Where the glide that runs is going.
    Vec3 m_moveTarget{0};
};

}  // namespace Modules
