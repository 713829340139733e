/// What the local player knows of other players: their records, fetched and kept for a while, and their looks.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "ui/window/UIFlag.h"

namespace Modules::Network {
struct GameMsg_S2C_GetPlayerShowInfoRes;
struct GameMsg_S2C_GetRoleInfoRes;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientPlayer;
class ClientPlayerData;

class ClientPlayerOthers final : public Object {
    REFLECTED(ClientPlayerOthers, Object)

    explicit ClientPlayerOthers(ClientPlayer& player);

    /// Server seconds for which a fetched record is good.
    static constexpr int32_t PlayerDataLimitTime = 30;
    /// The players whose pages are to be returned to.
    static std::deque<uint32_t>& ShowPlayerInfoQueue();

    /// Null unless a record is at hand and still good.
    std::shared_ptr<ClientPlayerData> GetOtherPlayerInfo(uint32_t roleID) const;
    /// Answers with `GetPlayerInfoResEventArgs`; inside the call when the record is at hand.
    void GetOtherPlayerInfoAsync(uint32_t roleID);
    /// The same for a page that waits for the record: a request raises the wait mask until its reply has come, the
    /// connection has gone or twenty seconds have passed, and a record at hand raises none.
    void AwaitOtherPlayerInfo(uint32_t roleID);
    void SendMsgGetOtherPlayerInfo(uint32_t roleID);
    /// Answers with a `GetPlayerShowInfoResEventArgs` that names the window.
    void SendMsgGetPlayerShowInfo(uint32_t roleID, UI::UIFlag flag);

private:
    void OnGetOtherPlayerResHandle(const Network::GameMsg_S2C_GetRoleInfoRes& msg);
    void OnGetPlayerShowInfoRes(const Network::GameMsg_S2C_GetPlayerShowInfoRes& msg);

    ClientPlayer& m_player;
    OrderedMap<uint32_t, std::shared_ptr<ClientPlayerData>> dicOtherPlayer;
    /// By role, the windows that wait for its look.
    OrderedMap<uint32_t, std::vector<UI::UIFlag>> m_lookAskers;
};

}  // namespace Modules::Client
