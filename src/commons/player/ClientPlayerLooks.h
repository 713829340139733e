/// What avatars are built from: the local role's look, the look of a new role of either sex, and that of a computer
/// dancer. The room's face sync keeps the role's look up to date.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"
#include "types/PlayerBaseInfo.h"
#include "types/SexType.h"

namespace Modules {
struct PlayerData;
struct ShowModelData;
}  // namespace Modules

namespace Modules::Event {
struct SyncRoomFaceInfoEventArgs;
}

namespace Modules::Client {

class ClientPlayer;

/// What reads the role throws before the first login.
class ClientPlayerLooks final : public Object {
    REFLECTED(ClientPlayerLooks, Object)

    explicit ClientPlayerLooks(ClientPlayer& player);

    PlayerBaseInfo GetSelfPlayerBaseInfo() const;
    /// Only the sex and the body parts.
    PlayerData GetSelfPlayerData() const;
    PlayerData GetDefaultPlayerData(SexType sex) const;
    PlayerData GetRandomNpcPlayerData() const;
    /// Every call refills and gives the same record.
    std::shared_ptr<ShowModelData> SelfShowModelData(bool isContainVehicle);

private:
    friend class ClientPlayer;

    void OnSyncRoomFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event);

    ClientPlayer& m_player;
    std::shared_ptr<ShowModelData> m_ModelData;
};

}  // namespace Modules::Client
