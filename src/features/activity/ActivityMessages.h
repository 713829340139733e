/// The server's list of the open activities, with the player's record of each.
#pragma once

#include <optional>
#include <vector>

#include "features/activity/angelbox/AngelBoxMessages.h"
#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "features/activity/sevendays/SevenDaysRecords.h"
#include "features/vip/KeepRecharge.h"
#include "features/vip/RechargeCumulative.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"
#include "types/IdolRoadRecords.h"

namespace Modules::Network {

/// The ids come first, then one record for each id in their order, laid out by the type of the id's row of the master
/// table. Two ids of one type read into the same record, one after the other; a type without a record reads nothing.
/// The records carry no length, so an id that the table lacks, or a type whose record this client does not read yet,
/// ends the reading there: the activities before it are kept and the rest of the frame is passed over, with a line in
/// the log. Each kind of record adds its line to `LayoutRecord`.
struct GameMsg_S2C_SyncAllActivityData
    : Message<GameMsg_S2C_SyncAllActivityData, GameMsgType::MSG_S2C_SyncAllActivityData> {
    std::vector<uint8_t> m_listActivityID;
    ActivitySevenDays m_sevenDays;
    ActivityIdolRoad m_idolRoad;
    ActivityRechargeCumulative m_rechargeCumulative;
    ActivityKeepRecharge m_keepRecharge;
    ActivityLimitBuy m_limitBuy;
    ActivityBingo m_bingo;
    ActivityGroupBuy m_groupBuy;
    ActivityPyramid m_pyramid;
    ActivityDesignerStore m_designerStore;
    ActivityDanceParty m_danceParty;
    ActivityReserveDiscount m_reserveDiscount;
    ActivityCelebrationExchange m_celebrationExchange;
    ActivityIntegralMall m_integralMall;
    ActivityBoss m_boss;
    ActivityAngelBox m_angelBox;
    ActivityCompensate m_compensate;
    ActivityLoginGift m_loginGift;
    ActivitySevenSignIn m_dailySignIn;
    /// Absent when no questionnaire activity is listed; an empty list says that none is filled in.
    std::optional<ActivityQuestionnaire> m_questionnaire;
    ActivityKeepSignIn m_keepSignIn;
    ActivityInviteFriend m_inviteFriend;

    void Layout(auto& wire) {
        wire(m_listActivityID);
        for (size_t i = 0; i < m_listActivityID.size(); ++i) {
            const auto type = TypeOf(m_listActivityID[i]);
            if (type && !HasNoRecord(*type)) LayoutRecord(wire, *type);
            if (type && !m_unread) continue;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(wire)>, WireWriter>) CannotWrite(i);
            return PassOver(i, type);
        }
    }

    /// The type of the id's row of the master table; none for an id that it lacks.
    static std::optional<Common::EActivityType> TypeOf(uint8_t activityId);
    /// Notices, the celebration and the types outside the table's range carry no record.
    static bool HasNoRecord(Common::EActivityType type);

private:
    template <class Wire>
    void LayoutRecord(Wire& wire, Common::EActivityType type) {
        if (type == Common::EActivityType::eSevendays) return wire(m_sevenDays);
        if (type == Common::EActivityType::eBp) return wire(m_idolRoad);
        if (type == Common::EActivityType::eRechargeCumulative) return wire(m_rechargeCumulative);
        if (type == Common::EActivityType::eKeeprecharge) return wire(m_keepRecharge);
        if (type == Common::EActivityType::eLimitbuy) return wire(m_limitBuy);
        if (type == Common::EActivityType::eBingo) return wire(m_bingo);
        if (type == Common::EActivityType::eGroupBuy) return wire(m_groupBuy);
        if (type == Common::EActivityType::ePyramid) return wire(m_pyramid);
        if (type == Common::EActivityType::eDesignerstore) return wire(m_designerStore);
        if (type == Common::EActivityType::eDancerParty) return wire(m_danceParty);
        if (type == Common::EActivityType::eReservationDiscount) return wire(m_reserveDiscount);
        if (type == Common::EActivityType::eCelebrationExchange) return wire(m_celebrationExchange);
        if (type == Common::EActivityType::eCelebrationMallExchange) return wire(m_integralMall);
        if (type == Common::EActivityType::eFightSprite) return wire(m_boss);
        if (type == Common::EActivityType::eLuckyBox) return wire(m_angelBox);
        if (type == Common::EActivityType::eAcumlogin) return wire(m_compensate);
        if (type == Common::EActivityType::eNewPlayerLoginGift) return wire(m_loginGift);
        if (type == Common::EActivityType::eDailySignIn) return wire(m_dailySignIn);
        if (type == Common::EActivityType::eQuestionnaire) {
            if (!m_questionnaire) m_questionnaire.emplace();
            return wire(*m_questionnaire);
        }
        if (type == Common::EActivityType::eContinuousCheckIn) return wire(m_keepSignIn);
        if (type == Common::EActivityType::eInviteFriend) return wire(m_inviteFriend);
        m_unread = true;
    }
    /// Drops the activities from `index` on, with a line in the log.
    void PassOver(size_t index, std::optional<Common::EActivityType> type);
    /// A list that no client could read is not sent.
    [[noreturn]] void CannotWrite(size_t index) const;

    /// The last record asked for is of a type that this client does not read.
    bool m_unread = false;
};

}  // namespace Modules::Network
