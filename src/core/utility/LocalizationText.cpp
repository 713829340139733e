#include "core/utility/LocalizationText.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "features/player/ClientPlayer.h"

namespace Common::Utility::LocalizationText {

using Engine::Localize;

namespace {

constexpr int kLongAgoDays = 30;

template <class Enum>
std::string NameOf(Enum value, std::initializer_list<std::pair<Enum, std::string_view>> names) {
    for (const auto& [candidate, key] : names) {
        if (candidate == value) return Localize(key);
    }
    return "";
}

double ServerTime() {
    return Modules::Clients().CPlayer().SavedServerTime();
}

std::string Count(int amount, std::string_view unitKey) {
    return Text::Format("{0}{1}", amount, Localize(unitKey));
}

}  // namespace

std::string GetDanceModeText(DanceModeType mode) {
    using enum DanceModeType;
    return NameOf(
        mode,
        {{All, "随机模式"}, {VOS, "劲乐模式"}, {Bubble, "泡泡模式"}, {Audition, "劲舞模式"}, {Track, "轨迹模式"}});
}

std::string GetCellRoomModeText(DanceModeType mode) {
    using enum DanceModeType;
    return NameOf(mode, {{All, "随机"}, {VOS, "劲乐"}, {Bubble, "泡泡"}, {Audition, "劲舞"}, {Track, "轨迹"}});
}

std::string GetFilterDanceModeText(DanceModeType mode) {
    using enum DanceModeType;
    return NameOf(
        mode,
        {{All, "全部模式"}, {VOS, "劲乐模式"}, {Bubble, "泡泡模式"}, {Audition, "劲舞模式"}, {Track, "轨迹模式"}});
}

std::string GetDanceDifficultyText(DanceDifficultyLevel level) {
    using enum DanceDifficultyLevel;
    return NameOf(level, {{None, "随机"}, {Easy, "容易"}, {Normal, "普通"}, {Hard, "困难"}});
}

std::string GetMallSortText(eMallGoods1ndSortType type) {
    using enum eMallGoods1ndSortType;
    return NameOf(type, {{DefaultSort, "时间"}, {GemSort, "钻石"}, {PtSort, "点券"}, {GoldSort, "金币"}});
}

std::string GetMallSortText(eMallGoods2ndSortType type) {
    using enum eMallGoods2ndSortType;
    return NameOf(type, {{LowToHigh, "升序"}, {HighToLow, "降序"}});
}

std::string GetBagSortText(eBagItem1ndSortType type) {
    using enum eBagItem1ndSortType;
    return NameOf(type, {{DefaultSort, "默认"}, {GetTimeSort, "获得时间"}, {QualitySort, "品质"}});
}

std::string GetBagSortText(eBagItem2ndSortType type) {
    using enum eBagItem2ndSortType;
    return NameOf(type, {{LowToHigh, "升序"}, {HighToLow, "降序"}});
}

std::string GetTaskText(ETaskType type) {
    using enum ETaskType;
    return NameOf(type, {{Main, "主线任务"}, {Active, "活跃任务"}, {Random, "随机任务"}, {Activity, "活动任务"}});
}

std::string GetRankTypeText(ERankingType type) {
    using enum ERankingType;
    return NameOf(type, {{ERankingType_Gem, "消费排行榜"},
                         {ERankingType_VIP, "VIP排行榜"},
                         {ERankingType_DanceTroupe, "舞团排行榜"},
                         {ERankingType_GiftValue, "魅力排行榜"},
                         {ERankingType_GoldMaster, "金主排行榜"}});
}

std::string GetDetailTypeText(ERankingDetailType type) {
    using enum ERankingDetailType;
    return NameOf(type, {{ERankingDetailType_Day, "周榜"}, {ERankingDetailType_Month, "月榜"}});
}

std::string GetRankText(ERankingType type) {
    using enum ERankingType;
    return NameOf(type, {{ERankingType_Gem, "[A7D9FF]金额[-]####: [39FDFF]{0}[-]"},
                         {ERankingType_VIP, "[A7D9FF]成长值[-]: [39FDFF]{0}[-]"},
                         {ERankingType_DanceTroupe, "[A7D9FF]知名度[-]: [39FDFF]{0}[-]"},
                         {ERankingType_GiftValue, "[A7D9FF]魅力值[-]: [39FDFF]{0}[-]"},
                         {ERankingType_GoldMaster, "[A7D9FF]豪气值[-]: [39FDFF]{0}[-]"}});
}

std::string GetCurrencyTypeText(CurrencyType type) {
    using enum CurrencyType;
    return NameOf(type, {{CurrencyType_Gold, "金币"},
                         {CurrencyType_Pt, "点券"},
                         {CurrencyType_Gem, "钻石"},
                         {CurrencyType_PetCoin, "幻宠币"}});
}

std::string GetDanceClubJur(eJurisdiction right) {
    using enum eJurisdiction;
    return NameOf(right, {{UpdatePost, "职位管理"},
                          {AssignPost, "分配职位"},
                          {SendMail, "群发邮件"},
                          {KickMember, "开除团员"},
                          {ReplyApply, "入团验证"},
                          {Rename, "舞团更名"},
                          {UpdateAnnouncement, "更新公告"}});
}

std::string GetChatPropsText(EChatPropsType type) {
    using enum EChatPropsType;
    return NameOf(type, {{EChatPropsType_Emoji, "聊天表情"},
                         {EChatPropsType_Bubble, "聊天气泡"},
                         {EChatPropsType_Color, "聊天文字颜色"}});
}

std::string GetStringOfOverdueTime(int32_t time, bool& overdue) {
    overdue = false;
    if (time < 1) return Localize("永久");
    const TimeSpan left = TimeSpan::FromSeconds(time - ServerTime());
    overdue = left <= TimeSpan();
    if (overdue) return Localize("已过期");
    if (left.Days() >= 1) return Count(left.Days(), "天");
    if (left.Hours() >= 1) return Count(left.Hours(), "小时");
    return Count(std::max(left.Minutes(), 1), "分钟");
}

std::string GetStringOfOverdueTime(int32_t time) {
    bool overdue = false;
    return GetStringOfOverdueTime(time, overdue);
}

std::string GetMatureDaysStr(int32_t mature) {
    return mature < 1 ? Localize("永久") : Count(TimeSpan::FromSeconds(mature).Days(), "天");
}

std::string GetPlayerLeftTime(int64_t loginTime) {
    if (loginTime < 1) return Text::FormatLocalized("{0}天以前", 1);
    const TimeSpan elapsed = TimeSpan::FromSeconds(std::max(ServerTime() - static_cast<double>(loginTime), 0.0));
    if (elapsed.TotalDays() > kLongAgoDays) return Localize("30天以前");
    if (elapsed.Days() >= 1) return Text::FormatLocalized("{0}天以前", elapsed.Days());
    if (elapsed.Hours() >= 1) return Text::FormatLocalized("{0}小时以前", elapsed.Hours());
    return Text::FormatLocalized("{0}分钟以前", elapsed.Minutes());
}

}  // namespace Common::Utility::LocalizationText
