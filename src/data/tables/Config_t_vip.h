/// The VIP levels, one row each from 0 up, with their rewards and privileges.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "data/tables/Config_t_vip_privilege.h"

namespace Common {

struct Item_t_vip {
    uint32_t f_VIP = 0;
    /// The total growth at which the level is reached.
    uint32_t f_GrowthValue = 0;
    std::string f_VIPRewardM;
    std::string f_VIPRewardF;
    std::string f_WeekRewardM;
    std::string f_WeekRewardF;
    uint32_t f_RandomTaskNum = 0;
    uint32_t f_GoldGain = 0;
    uint32_t f_EXPGain = 0;
    uint16_t f_UpgradeNotice = 0;
    uint16_t f_OnlinePrompt = 0;
    std::string f_Chat_Emoji;
    std::string f_Chat_Bubble;
    std::string f_Chat_Color;
    uint16_t f_BuildingNumOfDanceVilla = 0;
    uint16_t f_FosterNumOfDancePet = 0;
    /// A row of `Config_t_vip_privilege`.
    uint32_t f_vip_privilege = 0;
    /// Counted from 1.
    uint16_t f_Icon_Level = 0;
    std::string f_Background;
    uint16_t f_PickToolChest = 0;
    std::string f_NameColor;
    /// How many outfits can be saved.
    uint16_t f_BagClothGroupNum = 0;
    FIELDS(f_VIP, f_GrowthValue, f_VIPRewardM, f_VIPRewardF, f_WeekRewardM, f_WeekRewardF, f_RandomTaskNum, f_GoldGain,
           f_EXPGain, f_UpgradeNotice, f_OnlinePrompt, f_Chat_Emoji, f_Chat_Bubble, f_Chat_Color,
           f_BuildingNumOfDanceVilla, f_FosterNumOfDancePet, f_vip_privilege, f_Icon_Level, f_Background,
           f_PickToolChest, f_NameColor, f_BagClothGroupNum)

    std::vector<uint8_t> NameColorList() const { return Utility::ConvertExcel::ParseByteArray(f_NameColor); }
};

class Config_t_vip : public KeyedTable<Config_t_vip, &Item_t_vip::f_VIP> {
public:
    enum class VipPrivilege {
        RandomTaskNum,
        GoldGain,
        EXPGain,
        BuildingNumOfDanceVilla,
        FosterNumOfDancePet,
        PickToolChest,
        MaxCount
    };
    enum class RewardType { eLevel, eDaily };

    static const RowIndex<uint32_t, Item_t_vip_privilege>& PrivilegeDic() {
        return Config_t_vip_privilege::Instance()->ConfigDic();
    }

    uint32_t MaxLevel() const;
    bool IsVipMax(int32_t level) const;
    /// The growth that the next level still needs, and the way there from 0 to 1. Ask `IsVipMax` first.
    uint32_t LimitExp(uint32_t vipLevel, uint32_t curExp) const;
    float CurPrograss(uint32_t vipLevel, uint32_t curExp) const;

    /// The privileges of a level, in words.
    std::string VipPrivilegeDis(uint32_t level) const;
    static std::string VipDiscription(uint32_t privilegeId);
    /// 0 also for a colour that no level unlocks.
    uint32_t GetNameColorUnLockLevelById(uint8_t id) const;

private:
    Found<const Row> Expected(uint32_t level) const;
    uint32_t NextThreshold(uint32_t vipLevel) const;
};

}  // namespace Common
