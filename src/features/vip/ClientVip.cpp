/*
 * Keeps the VIP level, weekly and level rewards and name colour in step with the server, and
 * derives reward states, red dots and colours from them. The server's push overwrites the whole
 * standing at once; between pushes, a successful claim or colour change patches the one field it
 * concerns. Every change to the reward fields is followed by the compute methods, which turn the
 * reward states into red dot counts. When a role arrives, the recharge, month card and special
 * gift information is requested as well. Level and colour privileges come from the table row of
 * the current level, so they follow `VipLevel` without being stored.
 */
#include "features/vip/ClientVip.h"

#include "commons/function/FunctionOpen.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/vip/VipView.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_name_color.h"
#include "data/tables/Config_t_vip.h"
#include "engine/base/Log.h"
#include "features/login/LoginEvents.h"
#include "features/vip/VipEvents.h"
#include "features/vip/VipInfo.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint32_t kSecondsPerWeek = 604800;

// The comma expression gives the constant a value, so the registration runs during static
// initialisation. The lambda looks the system up when it is called, so nothing has to exist yet at
// this point.
const bool kVipLevel = (AnswerLocalVipLevel([] { return Clients().CVip().VipLevel; }), true);

const bool kVipViewRead =
    (VipView::ReadFrom({
         .level = [] { return Clients().CVip().VipLevel; },
         .nameColor = [] { return Clients().CVip().NameColor; },
         .nameColors =
             [] {
                 std::vector<NameColorData> colors;
                 Clients().CVip().GetAllNameColor(colors);
                 return colors;
             },
         .wearNameColor = [](uint32_t nameColor) { Clients().CVip().SendChangeVIPNameColor(nameColor); },
     }),
     true);

}  // namespace

CLIENT_SYSTEM(ClientVip, CVip, 20);

void ClientVip::Init() {
    PATCHABLE(ClientVip::Init);
    // The callback copies the root's count into `VIPAllRewardCount`, which therefore follows the
    // dots and is not computed here.
    const auto keepCount = [this](const RedPointInfo& root) { VIPAllRewardCount = root.CachePointNum; };
    Clients().CRedPoint().RedPointCallBack(SystemType::VIP, RedPointType::VIP, Bind(this, keepCount));
}

void ClientVip::RegisterMessage() {
    PATCHABLE(ClientVip::RegisterMessage);
    Net().RegPushMsgSyncVipData(Bind(this, &ClientVip::OnSyncVipData));
    Net().RegPushSpecialGiftRewardsList(Bind(this, &ClientVip::OnSyncSpecialGiftRewards));
    Net().RegPushSpecialUpdateCharge(Bind(this, &ClientVip::OnUpdateCharge));
    Events().Subscribe(Bind(this, &ClientVip::OnRoleArrived));
}

void ClientVip::RemoveMessage() {
    PATCHABLE(ClientVip::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientVip::OnRoleArrived));
}

void ClientVip::OnRoleArrived(const CreateRoleResEventArgs& event) {
    PATCHABLE(ClientVip::OnRoleArrived, event);
    // Any other code means that there is no role to load for, so nothing is requested.
    if (event.Code != 0) return;
    SendGetChargeInfo();
    SendGetMonthCardInfo();
    SendGetSpecialGiftInfo();
}

// ---- Levels and their rewards

void ClientVip::OnSyncVipData(const GameMsg_S2C_SyncVipData& msg) {
    PATCHABLE(ClientVip::OnSyncVipData, msg);
    const RoleVipData& data = msg.m_vipData;
    // Compared and announced before `VipLevel` is overwritten: listeners get the new level from
    // the event, while the field still holds the old one.
    if (VipLevel != data.m_nLevel) {
        Events().FireNow(this, RefreshVipLevelEventArgs::Create(Clients().CPlayer().RoleInfo()->RoleID, data.m_nLevel));
    }
    NameColor = data.m_nNameColor;
    VipLevel = data.m_nLevel;
    HideVip = data.m_bHideVIP;
    // The first push has no earlier growth to compare with, so it is not reported as a change. The
    // call needs the old `GrowthValue` and has to stay above the assignment.
    if (m_hasGetVipInfoOnce) AnalyticsManager::Instance().Send_VipExpChange(GrowthValue, data.m_nGrowth);
    GrowthValue = data.m_nGrowth;
    DailyRewardTime = data.m_nDailyRewardTime;
    HasGotVipRewardList = data.m_listRecord;
    Events().FireNow(this, VipGrowthEventArgs::Create());
    // Both computations read the level, the taken list and the reward time, so they come after all
    // of these are stored.
    VipLevelRewardCompute();
    VipDailyRewardCompute();
    m_hasGetVipInfoOnce = true;
}

Found<const Item_t_vip> ClientVip::Config() const {
    PATCHABLE(ClientVip::Config);
    return Config_t_vip::Instance()->GetConfig(VipLevel);
}

std::vector<uint8_t> ClientVip::GetAllVipUnlockChatProp(ChatPropShowType type) const {
    PATCHABLE(ClientVip::GetAllVipUnlockChatProp, type);
    const VipInfo level{Config()};
    // A level without a table row unlocks nothing.
    if (!level.config) return {};
    switch (type) {
        case ChatPropShowType::Emoji: return level.VipEmoji();
        case ChatPropShowType::Bubble: return level.VipBubble();
        case ChatPropShowType::Text: return level.VipChatColor();
        default: return {};
    }
}

GetRewardState ClientVip::LevelRewardListType(uint32_t targetLevel) const {
    PATCHABLE(ClientVip::LevelRewardListType, targetLevel);
    // The level is tested before the record. At level 3, target 5 gives NoEnoughLevel, and target
    // 2 gives HasGot if 2 is in the list, otherwise NoGet.
    if (VipLevel < targetLevel) return GetRewardState::NoEnoughLevel;
    return LevelRewardHasGot(targetLevel) ? GetRewardState::HasGot : GetRewardState::NoGet;
}

bool ClientVip::LevelRewardHasGot(uint32_t level) const {
    PATCHABLE(ClientVip::LevelRewardHasGot, level);
    return std::ranges::count(HasGotVipRewardList, level) != 0;
}

void ClientVip::VipLevelRewardCompute() {
    PATCHABLE(ClientVip::VipLevelRewardCompute);
    uint32_t due = 0;
    // Level 0 is left out, and levels above the player's own are not NoGet and add nothing. At
    // level 4 with the rewards of 1 and 3 taken, `due` ends at 2.
    for (uint32_t level = 1; level <= Config_t_vip::Instance()->MaxLevel(); ++level) {
        if (LevelRewardListType(level) == GetRewardState::NoGet) ++due;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::VIP, RedPointType::VIP_LevelReward, due);
}

void ClientVip::SendGetVipLevelReward(uint32_t vipLevel) {
    PATCHABLE(ClientVip::SendGetVipLevelReward, vipLevel);
    // The request has a byte for the level: a level beyond it is not asked for as another.
    if (!std::in_range<uint8_t>(vipLevel)) return Log::Warning("VIP level {} does not fit its request", vipLevel);
    Net().SendMsgGetVipLevelReward(Masked, static_cast<uint8_t>(vipLevel),
                                   Bind(this, &ClientVip::OnGetVipLevelRewardRes));
}

void ClientVip::OnGetVipLevelRewardRes(const GameMsg_S2C_GetVipLevelRewardRes& msg) {
    PATCHABLE(ClientVip::OnGetVipLevelRewardRes, msg);
    if (msg.MsgCode == 0) {
        // Recorded before the event, so a listener that asks for the state already gets HasGot.
        // The level comes from the reply, not from the request.
        HasGotVipRewardList.push_back(msg.VipLevel);
        Events().FireNow(this, GetVipLevelRewardResEventArgs::Create(msg.VipLevel));
    }
    VipLevelRewardCompute();
}

bool ClientVip::CanReceived(uint32_t time1, uint32_t time2) const {
    PATCHABLE(ClientVip::CanReceived, time1, time2);
    // The comparison is strict: a reward taken at 1000 is still not due at 605800, but is at
    // 605801.
    return time1 == 0 || time1 + kSecondsPerWeek < time2;
}

GetRewardState ClientVip::GetDailyRewardState(uint32_t targetLevel) const {
    PATCHABLE(ClientVip::GetDailyRewardState, targetLevel);
    // Equality is meant, not a minimum: a target below the player's level is answered with
    // NoEnoughLevel too.
    if (targetLevel != VipLevel) return GetRewardState::NoEnoughLevel;
    // Worked out from the clock on each call, so the state can turn from HasGot to NoGet without
    // any message. The red dot follows when `VipDailyRewardCompute` next runs.
    const bool due = CanReceived(DailyRewardTime, Clients().CPlayer().Clock().SavedServerTime());
    return due ? GetRewardState::NoGet : GetRewardState::HasGot;
}

void ClientVip::VipDailyRewardCompute() {
    PATCHABLE(ClientVip::VipDailyRewardCompute);
    // Without the test for level 0, a player without VIP would get a dot: the target equals the
    // level, and a time of 0 counts as due.
    const bool due = VipLevel != 0 && GetDailyRewardState(VipLevel) == GetRewardState::NoGet;
    Clients().CRedPoint().SetTargetNum(SystemType::VIP, RedPointType::VIP_DailyReward, due ? 1 : 0);
}

void ClientVip::SendGetDailyVipReward() {
    PATCHABLE(ClientVip::SendGetDailyVipReward);
    Net().SendGetDailyVipRewardRes(Masked, Bind(this, &ClientVip::OnGetDailyVipRewardRes));
}

void ClientVip::OnGetDailyVipRewardRes(const GameMsg_S2C_GetDailyVipRewardRes& msg) {
    PATCHABLE(ClientVip::OnGetDailyVipRewardRes, msg);
    if (msg.MsgCode == 0) {
        // The new time has to be in place before the event and the computation below, which would
        // otherwise still find the reward due.
        DailyRewardTime = msg.LastRewardTime;
        Events().FireNow(this, GetDailyVipRewardResEventArgs::Create(VipLevel));
    }
    VipDailyRewardCompute();
}

void ClientVip::SendMsgHideVip(bool hide) {
    PATCHABLE(ClientVip::SendMsgHideVip, hide);
    Net().SendMsgHideVipRes(Masked, hide, Bind(this, &ClientVip::OnHideVipRes));
}

void ClientVip::OnHideVipRes(const GameMsg_S2C_HideVipRes& msg) {
    PATCHABLE(ClientVip::OnHideVipRes, msg);
    // `HideVip` is not written here, so listeners should take the value from the event.
    if (msg.MsgCode == 0) Events().FireNow(this, GetHideVipEventArgs::Create(msg.HideVIP));
}

// ---- Name colours

void ClientVip::SendChangeVIPNameColor(uint32_t nameColor) {
    PATCHABLE(ClientVip::SendChangeVIPNameColor, nameColor);
    const auto color = static_cast<uint8_t>(nameColor);
    // The colour travels with the callback, and the handler stores that value once the code is
    // accepted.
    Net().SendMsgChangeVIPNameColor(Masked, color, WithContext(Bind(this, &ClientVip::OnChangeVIPNameColorRes), color));
}

void ClientVip::OnChangeVIPNameColorRes(const GameMsg_S2C_ChangeVIPNameColorRes& msg, uint8_t color) {
    PATCHABLE(ClientVip::OnChangeVIPNameColorRes, msg, color);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    NameColor = color;
    Events().FireNow(this, ChangeVIPNameColorResEventArgs::Create());
}

void ClientVip::GetAllNameColor(std::vector<NameColorData>& list) const {
    PATCHABLE(ClientVip::GetAllNameColor, list);
    // Without a row for the current level the list is empty, and every colour comes out as NotGod.
    const std::vector<uint8_t> unlocked = Config() ? Config()->NameColorList() : std::vector<uint8_t>();
    const auto statusOf = [&](uint8_t id) {
        // Tested before the worn colour, so a colour that the current level does not unlock is
        // NotGod even while it is `NameColor`.
        if (std::ranges::count(unlocked, id) == 0) return ENameColorStatus::NotGod;
        return id == NameColor ? ENameColorStatus::Equiped : ENameColorStatus::UnEquiped;
    };
    // The caller's list is replaced, not extended. Its entries refer to the table's rows and
    // follow the table's order.
    list.clear();
    for (const auto& row : Config_t_name_color::Instance()->Array()) list.push_back({&row, statusOf(row.f_Index)});
}

bool ClientVip::IsHaveStrokeById(uint32_t id) const {
    PATCHABLE(ClientVip::IsHaveStrokeById, id);
    const auto row = Config_t_name_color::Instance()->GetConfig(id);
    // False for an unknown colour as well as for one without an outline.
    return row && !row->f_Stroke.empty();
}

Color ClientVip::GetColorByid(uint32_t id, bool isNameColor) const {
    PATCHABLE(ClientVip::GetColorByid, id, isNameColor);
    const auto row = Config_t_name_color::Instance()->GetConfig(id);
    if (!row) return Color::kWhite;
    // An outline may be an empty text; `IsHaveStrokeById` tells that beforehand.
    return GetColorByStr(isNameColor ? row->f_Resource : row->f_Stroke);
}

Color ClientVip::GetColorByStr(const std::string& text) const {
    PATCHABLE(ClientVip::GetColorByStr, text);
    return Utility::ConvertHex2Color(text);
}

std::string ClientVip::GetBBCodeById(uint32_t id) const {
    PATCHABLE(ClientVip::GetBBCodeById, id);
    const auto row = Config_t_name_color::Instance()->GetConfig(id);
    // The resource text is put in brackets as it stands: FF0000 becomes [FF0000].
    return row ? "[" + row->f_Resource + "]" : "";
}

}  // namespace Modules::Client
