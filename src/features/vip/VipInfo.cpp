/*
 * Gives views of the VIP table's rows and turns their text columns into usable values. The two
 * reward texts are picked by the local player's sex at each call, then parsed into items, while
 * the chat columns are parsed into bytes. Nothing is cached, so each list call parses again.
 */
#include "features/vip/VipInfo.h"

#include "data/LocalSex.h"
#include "data/tables/Config_t_vip.h"

namespace Common {

using Utility::ConvertExcel::ParseByteArray;
using Utility::ConvertExcel::ParseRewards;

Engine::OrderedMap<uint32_t, VipInfo> VipInfo::OfEveryLevel() {
    Engine::OrderedMap<uint32_t, VipInfo> levels;
    // The braces set config, the view's only field; the methods read through it without a check.
    for (const Item_t_vip* level : Config_t_vip::Instance()->ConfigDic()) levels[level->f_VIP] = {level};
    return levels;
}

const std::string& VipInfo::LevelRewardConfig() const {
    return ForLocalSex(config->f_VIPRewardM, config->f_VIPRewardF);
}

std::vector<ItemInfo> VipInfo::LevelRewardList() const {
    return ParseRewards(LevelRewardConfig());
}

const std::string& VipInfo::DailyRewardConfig() const {
    return ForLocalSex(config->f_WeekRewardM, config->f_WeekRewardF);
}

std::vector<ItemInfo> VipInfo::DailyRewardList() const {
    return ParseRewards(DailyRewardConfig());
}

uint16_t VipInfo::VipLevelIcon() const {
    return config->f_Icon_Level;
}

std::vector<uint8_t> VipInfo::VipEmoji() const {
    return ParseByteArray(config->f_Chat_Emoji);
}

std::vector<uint8_t> VipInfo::VipBubble() const {
    return ParseByteArray(config->f_Chat_Bubble);
}

std::vector<uint8_t> VipInfo::VipChatColor() const {
    return ParseByteArray(config->f_Chat_Color);
}

}  // namespace Common
