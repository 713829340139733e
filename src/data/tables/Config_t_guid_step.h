/// The single steps of which guides are made.
#pragma once

#include "data/Table.h"
#include "types/GuideStepSignType.h"

namespace Common {

struct Item_t_guid_step {
    uint32_t f_StepId = 0;
    /// The control that the player must touch.
    std::string f_ClickID;
    std::string f_Discription_old;
    std::string f_ImgName;
    EGuideStepSignType f_Sign{};
    uint32_t f_ShowPoint = 0;
    /// In quarters of a second.
    uint32_t f_delay = 0;
    uint32_t f_IsTransparent = 0;
    uint32_t f_IsHideClose = 0;
    FIELDS(f_StepId, f_ClickID, f_Discription_old, f_ImgName, f_Sign, f_ShowPoint, f_delay, f_IsTransparent,
           f_IsHideClose)

    std::string f_Discription() const { return Localized(f_Discription_old); }
};

class Config_t_guid_step : public KeyedTable<Config_t_guid_step, &Item_t_guid_step::f_StepId> {
public:
    const Index& GuidStepDic() const { return ConfigDic(); }
};

}  // namespace Common
