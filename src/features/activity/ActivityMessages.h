/// The server's list of the open activities, with the player's record of each.
#pragma once

#include <vector>

#include "features/battlepass/IdolRoadRecords.h"
#include "features/vip/KeepRecharge.h"
#include "features/vip/RechargeCumulative.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"

namespace Modules::Network {

/// The ids come first, then one record for each id in their order, laid out by the type of the id's row of the master
/// table. Two ids of one type read into the same record, one after the other; a type without a record reads nothing.
/// The reader throws for an id that the table lacks, since the length of its record cannot be known, and for a type
/// whose record this client does not read yet; the frame is then dropped whole.
struct GameMsg_S2C_SyncAllActivityData
    : Message<GameMsg_S2C_SyncAllActivityData, GameMsgType::MSG_S2C_SyncAllActivityData> {
    std::vector<uint8_t> m_listActivityID;
    ActivityIdolRoad m_idolRoad;
    ActivityRechargeCumulative m_rechargeCumulative;
    ActivityKeepRecharge m_keepRecharge;

    void Layout(auto& wire) {
        wire(m_listActivityID);
        for (const uint8_t id : m_listActivityID) LayoutRecord(wire, TypeOf(id));
    }

    /// The type of the id's row of the master table; throws for an id that it lacks.
    static Common::EActivityType TypeOf(uint8_t activityId);

private:
    template <class Wire>
    void LayoutRecord(Wire& wire, Common::EActivityType type) {
        if (type == Common::EActivityType::eBp) return wire(m_idolRoad);
        if (type == Common::EActivityType::eRechargeCumulative) return wire(m_rechargeCumulative);
        if (type == Common::EActivityType::eKeeprecharge) return wire(m_keepRecharge);
        ThrowUnread(type);
    }
    /// Types without a record pass; every other type that is not read yet throws.
    static void ThrowUnread(Common::EActivityType type);
};

}  // namespace Modules::Network
