/// The local player: the role, its level and its creation, and the way to each of the player's concerns, which are
/// declared in their own headers (`ClientPlayerClock.h` for `Clock()`, and so on). A caller includes this and the
/// header of the concern that it uses.
#pragma once

#include <vector>

#include "commons/player/RoleInfoData.h"
#include "core/module/IClientSystem.h"
#include "data/Found.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemTypes.h"

namespace Modules::Network {
struct GameMsg_S2C_CreateRoleFail;
struct GameMsg_S2C_CreateRoleSuc;
struct GameMsg_S2C_RefreshExp;
struct GameMsg_S2C_RefreshLevel;
struct GameMsg_S2C_RequireCreateRole;
}  // namespace Modules::Network

namespace Modules::Network::Util {
class ReadBuffer;
}

namespace Modules::Client {

class ClientPlayerBeautify;
class ClientPlayerClock;
class ClientPlayerCurrencies;
class ClientPlayerGuide;
class ClientPlayerLevelRoad;
class ClientPlayerLooks;
class ClientPlayerOthers;
class ClientPlayerPhotos;
class ClientPlayerProfile;
class ClientPlayerSwitches;

/// What reads the role throws before the first login, unless it says otherwise.
class ClientPlayer final : public IClientSystem {
    REFLECTED(ClientPlayer, IClientSystem)

    ClientPlayer();
    ~ClientPlayer() override;

    // ---- The concerns. Each lives as long as the player.
    /// The server's clock.
    ClientPlayerClock& Clock() const;
    /// The four balances, and buying more of them.
    ClientPlayerCurrencies& Currencies() const;
    /// The settings that the server keeps for the role.
    ClientPlayerSwitches& Switches() const;
    /// What avatars of the role, of new roles and of computer dancers are built from.
    ClientPlayerLooks& Looks() const;
    /// The role's photos.
    ClientPlayerPhotos& Photos() const;
    /// The requests that change the profile, the visitors, and the two small rewards.
    ClientPlayerProfile& Profile() const;
    /// Backgrounds, action cards and note skins.
    ClientPlayerBeautify& Beautify() const;
    /// Other players' records and looks.
    ClientPlayerOthers& Others() const;
    /// The progress of the guide.
    ClientPlayerGuide& Guide() const;
    /// The rewards by role level.
    ClientPlayerLevelRoad& LevelRoad() const;

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    void Update() override;

    // ---- The role
    /// `items` has the repaint id of each body part. `CreateRoleResEventArgs` tells the outcome.
    void SendCreateRole(const std::string& roleName, SexType sexType,
                        const OrderedMap<ItemCoustum_2rdType, uint16_t>& items, const std::vector<uint8_t>& faceData);

    /// Nothing before the first login. The next login replaces it, so do not keep it.
    Found<RoleInfoData> RoleInfo() const;
    /// Takes the role that a login brings, and sets the server's clock by it.
    void SetRoleInfo(const RoleInfoData& role);
    bool IsSelf(uint32_t roleID) const;

    /// The two ends of the level pushes since each was last read; 0 when there were none.
    uint32_t OldLevel();
    uint32_t NewLevel();

    /// The levels before and after the last level push. The login sets the second.
    uint16_t OriginLevel = 0;
    uint16_t NowLevel = 0;

private:
    void PushMsgRequireCreateRoleHandle(const Network::GameMsg_S2C_RequireCreateRole& msg);
    void CreateRoleFailHandle(const Network::GameMsg_S2C_CreateRoleFail& msg);
    void PushMsgCreateRoleSucceedHandle(const Network::GameMsg_S2C_CreateRoleSuc& msg);
    void ReadPlayerInfo(Network::Util::ReadBuffer& packet);
    void StartBackgroundMusic();
    void OnPushMsgRefreshLevel(const Network::GameMsg_S2C_RefreshLevel& msg);
    void OnPushMsgRefreshExp(const Network::GameMsg_S2C_RefreshExp& msg);
    void ChangeExp(uint32_t exp);

    Owned<ClientPlayerClock> m_clock;
    Owned<ClientPlayerCurrencies> m_currencies;
    Owned<ClientPlayerSwitches> m_switches;
    Owned<ClientPlayerLooks> m_looks;
    Owned<ClientPlayerPhotos> m_photos;
    Owned<ClientPlayerProfile> m_profile;
    Owned<ClientPlayerBeautify> m_beautify;
    Owned<ClientPlayerOthers> m_others;
    Owned<ClientPlayerGuide> m_guide;
    Owned<ClientPlayerLevelRoad> m_levelRoad;

    std::shared_ptr<RoleInfoData> m_RoleInfo;
    std::vector<uint32_t> listOldLevel;
    std::vector<uint32_t> listNewLevel;

    FIELDS(OriginLevel, NowLevel)
};

}  // namespace Modules::Client
