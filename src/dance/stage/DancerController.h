/// One dancer on the stage: a player of the room, or one of the computer's.
#pragma once

#include <optional>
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
    void Glide();

    const std::shared_ptr<RoomPlayerInfo> m_playerInfo;
    Owned<Player> player;
    Owned<DanceAnimController> playerDanceCtrl;
    Action<> loadCallback;
    // The glide to a new place: where it goes, how far each frame takes it, and how many moves are left before the
    // last, which lands on the place. None while the dancer stands.
    Vec3 m_moveTarget{0};
    Vec3 m_moveStep{0};
    std::optional<int> m_moveFramesLeft;
};

}  // namespace Modules
