/*
 * Answers questions about VIP levels: the highest one, the experience still needed, the privilege
 * text and the level that unlocks a name colour. Experience queries look at the row one level up,
 * whose f_GrowthValue is the threshold.
 */
#include "data/tables/Config_t_vip.h"

#include "engine/base/Log.h"

namespace Common {

uint32_t Config_t_vip::MaxLevel() const {
    // Levels count from 0, so eleven rows make 10 the highest. The empty check keeps the
    // subtraction from wrapping.
    return Array().empty() ? 0 : static_cast<uint32_t>(Array().size() - 1);
}

bool Config_t_vip::IsVipMax(int32_t level) const {
    // A plain comparison would convert a negative level to a huge unsigned number; cmp_equal
    // compares the true values.
    return std::cmp_equal(level, MaxLevel());
}

uint32_t Config_t_vip::LimitExp(uint32_t vipLevel, uint32_t curExp) const {
    const uint32_t threshold = NextThreshold(vipLevel);
    // With a threshold of 500, 320 experience leaves 180, and CurPrograss gives 0.64.
    return threshold > curExp ? threshold - curExp : 0;
}

float Config_t_vip::CurPrograss(uint32_t vipLevel, uint32_t curExp) const {
    const uint32_t threshold = NextThreshold(vipLevel);
    // The test also rules out division by zero, as a threshold above curExp is at least 1.
    return threshold > curExp ? static_cast<float>(curExp) / static_cast<float>(threshold) : 1.0f;
}

std::string Config_t_vip::VipPrivilegeDis(uint32_t level) const {
    const auto row = Expected(level);
    return row ? VipDiscription(row->f_vip_privilege) : std::string();
}

std::string Config_t_vip::VipDiscription(uint32_t privilegeId) {
    const auto privilege = PrivilegeDic().Find(privilegeId);
    return privilege ? privilege->f_text() : std::string();
}

uint32_t Config_t_vip::GetNameColorUnLockLevelById(uint8_t id) const {
    for (const Row* level : ConfigDic()) {
        const auto colours = level->NameColorList();
        if (std::ranges::find(colours, id) != colours.end()) return level->f_VIP;
    }
    // A colour that no level lists also gives 0, the same as one unlocked at level 0.
    return 0;
}

Found<const Item_t_vip> Config_t_vip::Expected(uint32_t level) const {
    const auto row = GetConfig(level);
    if (!row) Engine::Log::Error("Config_t_vip, there is no level {}", level);
    return row;
}

uint32_t Config_t_vip::NextThreshold(uint32_t vipLevel) const {
    const auto next = Expected(vipLevel + 1);
    // Above the top level there is no row, so the lookup logs an error and the threshold is 0,
    // which callers treat as already reached.
    return next ? next->f_GrowthValue : 0;
}

}  // namespace Common
