/// The one door to the analytics service. The service relies on each event's keys and value types, misspellings too.
///
///     AnalyticsManager::Instance().Send_SevenDay(AnalyticsManager::TransStructs(rewards));
#pragma once

#include <optional>
#include <span>

#include "core/Singleton.h"
#include "engine/reflect/Enum.h"
#include "platform/Analytics.h"
#include "types/EventMallItem.h"
#include "types/ItemInfo.h"

// Reached through Instance(), which builds it on first use. Each Send_ method settles the event
// and its keys, and the integer types in its signature carry over to the values sent, so widening
// a parameter can alter the data. SendEvent is public too, for callers that build the properties
// themselves.
class AnalyticsManager : public Common::Singleton<AnalyticsManager> {
public:
    /// Tracked as "c_" and the name.
    NAMED_MEMBER_ENUM(Event, int32_t, recharge, recharge_suc, recharge_fail, login_progress, guide, role_exp, vip_exp,
                      buy_item, get_mail_reward, exchange_code, give_present, task_finish, change_cloths, game_start,
                      game_finish, face_makeup, club_popularize, luck_club, luck_club_reward, seven_day, login_gift,
                      recharge_cumulative, limit_buy, bingo_getreward, bingo_light, bingo_send, group_buy, pyramid,
                      pyramid_gift, idol_road_exp, idol_road_reward, designer, designer_gift, dance_party_draw,
                      dance_party_wishcost, dance_party_wishreward, keep_recharge_accum, keep_recharge_keep,
                      keep_recharge_detail, recharge_first, special_gift, month_card, get_title, get_chat, get_btbg);

    using Properties = Platform::AnalyticsProperties;
    using List = Platform::AnalyticsList;

    // Sent as its number, from 0 for start_game to 9 for main_scene. A step put in the middle
    // would shift the numbers of those after it, so new ones belong at the end.
    enum class LoginProgress : uint8_t {
        start_game,
        Decompress,
        update_finish,
        login_suc,
        click_playbtn,
        creater_enter,
        creater_face,
        creater_cloth,
        creater_finish,
        main_scene
    };
    /// Whose first time a step would be. The service is not told.
    enum class FirstEventKey { None, CUID, RoleID };

    struct DancePartyPosValue {
        uint8_t c_pos = 0;
        uint8_t c_count = 0;
    };

    struct WornItem {
        uint32_t itemId = 0;
        // An entry left at this default is skipped by TransStructs.
        uint16_t part = 0;
    };

    static Properties TransStruct(const ItemInfo& item);
    static List TransStructs(std::span<const ItemInfo> items);
    static List TransStructs(std::span<const Common::EventMallItem> items);
    /// Leaves out the items of part 0.
    static List TransStructs(std::span<const WornItem> outfit);

    AnalyticsManager();

    // Switches on the service's own tracking of app start, end and install. That does not pass
    // through SendEvent, so m_isEnable has no say in it.
    void Init();
    void Login(const std::string& strID);
    /// Takes milliseconds since 1970.
    void CalibrateTime(int64_t nUnixTime);
    void SendEvent(Event event, const Properties& properties = {});

    void Send_LoginProgress(LoginProgress lp, FirstEventKey fek = FirstEventKey::None);
    // Pass the same order ID here and to Send_PayFinish, since this class remembers nothing
    // between the two calls.
    void Send_PayStart(const std::string& strRechargeID, const std::string& nOrderID, bool isFirstRecharge);
    void Send_PayFinish(bool isSuc, const std::string& strRechargeID, const std::string& nOrderID,
                        bool isFirstRecharge);
    void Send_GetMailReward(int64_t nMailID, const std::optional<List>& listItems = {});
    void Send_ExchangeCode(const std::string& strCode, uint16_t nRewardID, const List& listItems);

    // ---- Roles, guides and tasks.
    void Send_Guide(uint32_t nIndex);
    void Send_RoleExpChange(uint32_t from, uint32_t to);
    void Send_TaskFinish(uint16_t nTaskID);
    // A List does not show which TransStructs overload made it, so the caller must pick the right
    // one; the overload for worn items gives entries of c_item_id and c_item_part.
    void Send_ChangeClothes(const List& listItems);
    void Send_FaceMakeup(const List& items);
    void Send_GetTitle(uint16_t nID);
    void Send_GetChatProp(uint8_t nID);
    void Send_GetBTBG(uint32_t nID);

    // ---- Dances, parties and clubs.
    void Send_GameStart(uint8_t mode, uint32_t musicid, uint8_t diff);
    void Send_GameFinish(uint8_t mode, uint32_t musicid, uint8_t diff, const List& listItems);
    void Send_GivePresent(uint32_t nRoomID, uint32_t nTargetID, uint32_t nItemID, uint16_t nItemCount);
    // Level and experience before come first, then level and experience after. Integers convert
    // silently, so a swapped pair still compiles.
    void Send_ClubPopularize(uint32_t nID, uint32_t nLevelFrom, uint16_t nExpFrom, uint32_t nLevelTo, uint16_t nExpTo,
                             uint8_t nType);

    // ---- Shops and recharge rewards.
    void Send_BuyItem(uint8_t nMallType, const List& listItems);
    void Send_LuckClub(uint8_t nCallTimes);
    void Send_LuckClubReward(const List& listItems);
    void Send_VipExpChange(uint32_t from, uint32_t to);
    void Send_FirstRecharge();
    void Send_SpecialGift(const List& items);
    void Send_MonthCard(uint8_t nCardID);
    void Send_RechargeCumulative(uint8_t nPos);
    void Send_KeepRechargeAccumDay(uint8_t nPos);
    void Send_KeepRechargeKeep();
    void Send_KeepRechargeDetail(uint8_t nID);

    // ---- Activities.
    void Send_SevenDay(const List& items);
    void Send_LoginGift();
    void Send_LimitBuy(const Properties& cost, const Properties& reward);
    void Send_BingoGetReward(const List& listItems);
    void Send_BingoLight(uint8_t nPos);
    void Send_BingoSend();
    void Send_GroupBuy(uint32_t nPos);
    void Send_Pyramid(uint32_t nCost, uint8_t nPos);
    void Send_PyramidGift(uint32_t nID);
    void Send_IdolRoadExp(uint8_t nLevelFrom, uint32_t nExpFrom, uint8_t nLevelTo, uint32_t nExpTo);
    void Send_IdolRoadReward(uint8_t nPos, bool hasPlus);
    // One event holds both the number of calls and the rewards, whereas the luck club splits them
    // over Send_LuckClub and Send_LuckClubReward.
    void Send_Designer(uint8_t nCallTimes, const List& listRewards, uint8_t nRewardTimes);
    void Send_DesignerGift(uint32_t nID);
    void Send_DancePartyWishCost(uint32_t nCost);
    void Send_DancePartyWishReward(uint8_t nID);
    // The values are copied into a list during the call, so the span need not outlive it.
    void Send_DancePartyDraw(std::span<const DancePartyPosValue> listpvs);

    /// The update server's switch. It silences events only.
    bool m_isEnable = true;

private:
    // Shared with the environment when that supplied the service. It is set in the constructor,
    // not replaced afterwards, and must not be empty.
    std::shared_ptr<Platform::IAnalytics> m_service;
};
