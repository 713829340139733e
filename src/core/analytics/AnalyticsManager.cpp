/*
 * Turns things that happen in the game into named events with properties and passes them to the
 * platform's analytics service. The TransStruct helpers flatten game items, a Send_ method puts
 * these and its own arguments under the event's keys, and SendEvent tests the switch and tracks
 * the result. Init, Login and CalibrateTime go straight to the service, so they work even while
 * events are switched off.
 */
#include "core/analytics/AnalyticsManager.h"

#include "platform/Environment.h"
#include "platform/Reachability.h"

namespace {

using Platform::IAnalytics;

// Any carrier connection is reported as "4g", whatever its real generation, and every kind other
// than local or carrier as "unknow". The connection is read anew on each call.
std::string NetworkKindName() {
    switch (Platform::CurrentNetworkKind()) {
        case Platform::NetworkKind::Local: return "wifi";
        case Platform::NetworkKind::Carrier: return "4g";
        default: return "unknow";
    }
}

// Shared by the start and the finish of a payment, so that both carry the same keys and order_id
// can link them. The network is looked up at each send, so the two events of one order may differ
// in net_type. These keys have no "c_" prefix, unlike those of the other events.
AnalyticsManager::Properties PayProperties(const std::string& rechargeId, const std::string& orderId,
                                           bool isFirstRecharge) {
    return {{"recharge_id", rechargeId},
            {"net_type", NetworkKindName()},
            {"order_id", orderId},
            {"first_recharge", isFirstRecharge}};
}

}  // namespace

AnalyticsManager::Properties AnalyticsManager::TransStruct(const ItemInfo& item) {
    return {{"c_item_id", item.m_nItemID}, {"c_item_count", item.m_nCount}};
}

// Keeps order and duplicates: two entries with the same item ID stay two, and their counts are not
// added up. An empty span gives an empty list.
AnalyticsManager::List AnalyticsManager::TransStructs(std::span<const ItemInfo> items) {
    List list;
    for (const ItemInfo& item : items) list.push_back(TransStruct(item));
    return list;
}

// Records the price and the number bought as they stand, without a total: 3 bought at 20 give
// c_one_price 20 and c_item_count 3.
AnalyticsManager::List AnalyticsManager::TransStructs(std::span<const Common::EventMallItem> items) {
    List list;
    for (const Common::EventMallItem& item : items) {
        list.push_back({{"c_consume", item.consumeNumb},
                        {"c_item_id", item.itemID},
                        {"c_item_count", item.buyCount},
                        {"c_one_price", item.onePrice},
                        {"c_currency_type", static_cast<uint8_t>(item.currencyType)}});
    }
    return list;
}

AnalyticsManager::List AnalyticsManager::TransStructs(std::span<const WornItem> outfit) {
    List list;
    for (const WornItem& item : outfit) {
        // Item 7 at part 0 and item 9 at part 3 give one entry, with c_item_id 9 and c_item_part
        // 3.
        if (item.part != 0) list.push_back({{"c_item_id", item.itemId}, {"c_item_part", item.part}});
    }
    return list;
}

// The service is chosen once, on the first use of the singleton, so one put into the environment
// later is not picked up. The desktop service fills in when the environment has none, because the
// other methods use m_service without testing it.
AnalyticsManager::AnalyticsManager() : m_service(Platform::CurrentEnvironment().analytics) {
    if (!m_service) m_service = Platform::MakeDesktopAnalytics();
}

void AnalyticsManager::Init() {
    m_service->EnableAutoTrack(IAnalytics::kAppStart | IAnalytics::kAppEnd | IAnalytics::kAppInstall);
    // Login has to come after Init, since this logout would drop an account that was already set.
    m_service->Logout();
}

void AnalyticsManager::Login(const std::string& strID) {
    m_service->Login(strID);
}

void AnalyticsManager::CalibrateTime(int64_t nUnixTime) {
    m_service->CalibrateTime(nUnixTime);
}

// The name is made from the enumerator, so Event::guide is tracked as "c_guide" and renaming an
// enumerator changes what is tracked. While m_isEnable is false the event is dropped, not stored
// for later.
void AnalyticsManager::SendEvent(Event event, const Properties& properties) {
    if (m_isEnable) m_service->Track("c_" + std::string(Engine::EnumName(event)), properties);
}

void AnalyticsManager::Send_LoginProgress(LoginProgress lp, FirstEventKey) {
    SendEvent(Event::login_progress, {{"c_l_progress", static_cast<uint8_t>(lp)}});
}

void AnalyticsManager::Send_PayStart(const std::string& strRechargeID, const std::string& nOrderID,
                                     bool isFirstRecharge) {
    SendEvent(Event::recharge, PayProperties(strRechargeID, nOrderID, isFirstRecharge));
}

// The outcome is told by the event itself, c_recharge_suc or c_recharge_fail, and not by a
// property.
void AnalyticsManager::Send_PayFinish(bool isSuc, const std::string& strRechargeID, const std::string& nOrderID,
                                      bool isFirstRecharge) {
    SendEvent(isSuc ? Event::recharge_suc : Event::recharge_fail,
              PayProperties(strRechargeID, nOrderID, isFirstRecharge));
}

void AnalyticsManager::Send_GetMailReward(int64_t nMailID, const std::optional<List>& listItems) {
    Properties properties{{"c_mallid", nMailID}};
    // Without a list the c_items key is missing altogether, while an empty list is still sent as
    // c_items with no entries.
    if (listItems) properties.push_back({"c_items", *listItems});
    SendEvent(Event::get_mail_reward, properties);
}

void AnalyticsManager::Send_ExchangeCode(const std::string& strCode, uint16_t nRewardID, const List& listItems) {
    SendEvent(
        Event::exchange_code,
        {{.key = "c_ec_code", .value = strCode, .secret = true}, {"c_ec_rewardid", nRewardID}, {"c_items", listItems}});
}

// ---- Roles, guides and tasks

void AnalyticsManager::Send_Guide(uint32_t nIndex) {
    SendEvent(Event::guide, {{"c_g_idx", nIndex}});
}

void AnalyticsManager::Send_RoleExpChange(uint32_t from, uint32_t to) {
    SendEvent(Event::role_exp, {{"c_expfrom", from}, {"c_expto", to}});
}

void AnalyticsManager::Send_TaskFinish(uint16_t nTaskID) {
    SendEvent(Event::task_finish, {{"c_tf_id", nTaskID}});
}

void AnalyticsManager::Send_ChangeClothes(const List& listItems) {
    SendEvent(Event::change_cloths, {{"c_cc_items", listItems}});
}

void AnalyticsManager::Send_FaceMakeup(const List& items) {
    SendEvent(Event::face_makeup, {{"c_items", items}});
}

void AnalyticsManager::Send_GetTitle(uint16_t nID) {
    SendEvent(Event::get_title, {{"c_gt_id", nID}});
}

void AnalyticsManager::Send_GetChatProp(uint8_t nID) {
    SendEvent(Event::get_chat, {{"c_gc_id", nID}});
}

void AnalyticsManager::Send_GetBTBG(uint32_t nID) {
    SendEvent(Event::get_btbg, {{"c_gb_id", nID}});
}

// ---- Dances, parties and clubs

void AnalyticsManager::Send_GameStart(uint8_t mode, uint32_t musicid, uint8_t diff) {
    SendEvent(Event::game_start, {{"c_gs_mode", mode}, {"c_gs_musicid", musicid}, {"c_gs_diff", diff}});
}

void AnalyticsManager::Send_GameFinish(uint8_t mode, uint32_t musicid, uint8_t diff, const List& listItems) {
    // Repeats the mode, music and difficulty keys of game_start, so both events can be grouped
    // alike.
    SendEvent(Event::game_finish,
              {{"c_gs_mode", mode}, {"c_gs_musicid", musicid}, {"c_gs_diff", diff}, {"c_items", listItems}});
}

void AnalyticsManager::Send_GivePresent(uint32_t nRoomID, uint32_t nTargetID, uint32_t nItemID, uint16_t nItemCount) {
    SendEvent(
        Event::give_present,
        {{"c_gp_room", nRoomID}, {"c_gp_target", nTargetID}, {"c_gp_itemid", nItemID}, {"c_gp_itemcount", nItemCount}});
}

void AnalyticsManager::Send_ClubPopularize(uint32_t nID, uint32_t nLevelFrom, uint16_t nExpFrom, uint32_t nLevelTo,
                                           uint16_t nExpTo, uint8_t nType) {
    // The level and experience keys are also those of idol_road_exp, but the widths differ: here a
    // level has 32 bits and experience 16, there 8 and 32.
    SendEvent(Event::club_popularize, {{"c_cp_id", nID},
                                       {"c_levelfrom", nLevelFrom},
                                       {"c_expfrom", nExpFrom},
                                       {"c_levelto", nLevelTo},
                                       {"c_expto", nExpTo},
                                       {"c_cp_type", nType}});
}

// ---- Shops and recharge rewards

void AnalyticsManager::Send_BuyItem(uint8_t nMallType, const List& listItems) {
    SendEvent(Event::buy_item, {{"c_bi_type", nMallType}, {"c_bi_items", listItems}});
}

void AnalyticsManager::Send_LuckClub(uint8_t nCallTimes) {
    SendEvent(Event::luck_club, {{"c_calltimes", nCallTimes}});
}

void AnalyticsManager::Send_LuckClubReward(const List& listItems) {
    SendEvent(Event::luck_club_reward, {{"c_items", listItems}});
}

void AnalyticsManager::Send_VipExpChange(uint32_t from, uint32_t to) {
    SendEvent(Event::vip_exp, {{"c_expfrom", from}, {"c_expto", to}});
}

void AnalyticsManager::Send_FirstRecharge() {
    // Sent without properties, and independently of the first_recharge flag in the payment events.
    SendEvent(Event::recharge_first);
}

void AnalyticsManager::Send_SpecialGift(const List& items) {
    SendEvent(Event::special_gift, {{"c_items", items}});
}

void AnalyticsManager::Send_MonthCard(uint8_t nCardID) {
    SendEvent(Event::month_card, {{"c_mc_id", nCardID}});
}

void AnalyticsManager::Send_RechargeCumulative(uint8_t nPos) {
    SendEvent(Event::recharge_cumulative, {{"c_rc_pos", nPos}});
}

void AnalyticsManager::Send_KeepRechargeAccumDay(uint8_t nPos) {
    SendEvent(Event::keep_recharge_accum, {{"c_kra_id", nPos}});
}

void AnalyticsManager::Send_KeepRechargeKeep() {
    SendEvent(Event::keep_recharge_keep);
}

void AnalyticsManager::Send_KeepRechargeDetail(uint8_t nID) {
    SendEvent(Event::keep_recharge_detail, {{"c_krd_id", nID}});
}

// ---- Activities

void AnalyticsManager::Send_SevenDay(const List& items) {
    SendEvent(Event::seven_day, {{"c_items", items}});
}

void AnalyticsManager::Send_LoginGift() {
    SendEvent(Event::login_gift);
}

void AnalyticsManager::Send_LimitBuy(const Properties& cost, const Properties& reward) {
    // Cost and reward are each one property set and not a list, so TransStruct gives a value of
    // the right form for either.
    SendEvent(Event::limit_buy, {{"c_lb_cost", cost}, {"c_lb_item", reward}});
}

void AnalyticsManager::Send_BingoGetReward(const List& listItems) {
    SendEvent(Event::bingo_getreward, {{"c_items", listItems}});
}

void AnalyticsManager::Send_BingoLight(uint8_t nPos) {
    SendEvent(Event::bingo_light, {{"c_bl_pos", nPos}});
}

void AnalyticsManager::Send_BingoSend() {
    SendEvent(Event::bingo_send);
}

void AnalyticsManager::Send_GroupBuy(uint32_t nPos) {
    SendEvent(Event::group_buy, {{"c_gb_pos", nPos}});
}

void AnalyticsManager::Send_Pyramid(uint32_t nCost, uint8_t nPos) {
    SendEvent(Event::pyramid, {{"c_p_cost", nCost}, {"c_p_pos", nPos}});
}

void AnalyticsManager::Send_PyramidGift(uint32_t nID) {
    SendEvent(Event::pyramid_gift, {{"c_pg_id", nID}});
}

void AnalyticsManager::Send_IdolRoadExp(uint8_t nLevelFrom, uint32_t nExpFrom, uint8_t nLevelTo, uint32_t nExpTo) {
    SendEvent(Event::idol_road_exp,
              {{"c_levelfrom", nLevelFrom}, {"c_expfrom", nExpFrom}, {"c_levelto", nLevelTo}, {"c_expto", nExpTo}});
}

void AnalyticsManager::Send_IdolRoadReward(uint8_t nPos, bool hasPlus) {
    SendEvent(Event::idol_road_reward, {{"c_irr_pos", nPos}, {"c_irr_plus", hasPlus}});
}

void AnalyticsManager::Send_Designer(uint8_t nCallTimes, const List& listRewards, uint8_t nRewardTimes) {
    SendEvent(Event::designer, {{"c_d_calltimes", nCallTimes}, {"c_items", listRewards}, {"c_d_count", nRewardTimes}});
}

void AnalyticsManager::Send_DesignerGift(uint32_t nID) {
    SendEvent(Event::designer_gift, {{"c_dg_id", nID}});
}

void AnalyticsManager::Send_DancePartyWishCost(uint32_t nCost) {
    SendEvent(Event::dance_party_wishcost, {{"c_dpw_cost", nCost}});
}

void AnalyticsManager::Send_DancePartyWishReward(uint8_t nID) {
    SendEvent(Event::dance_party_wishreward, {{"c_dpw_id", nID}});
}

void AnalyticsManager::Send_DancePartyDraw(std::span<const DancePartyPosValue> listpvs) {
    // One draw makes one event, whatever the number of positions: {2, 1} and {5, 3} become two
    // entries under c_dpw_infos. An empty span still sends the event, with an empty list.
    List infos;
    for (const DancePartyPosValue& value : listpvs)
        infos.push_back({{"c_pos", value.c_pos}, {"c_count", value.c_count}});
    SendEvent(Event::dance_party_draw, {{"c_dpw_infos", infos}});
}
