/// The guides, each a list of steps. Ids up to 1000 form the main chain; higher ones belong to a window.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_main_guid {
    uint32_t f_ID = 0;
    std::string f_Remarks_old;
    std::string f_StepID;
    std::string f_RewardM;
    std::string f_RewardF;
    /// 0 ends the chain.
    uint32_t f_NextID = 0;
    std::string f_UIFlag;
    FIELDS(f_ID, f_Remarks_old, f_StepID, f_RewardM, f_RewardF, f_NextID, f_UIFlag)

    std::string f_Remarks() const { return Localized(f_Remarks_old); }
};

class Config_t_main_guid : public KeyedTable<Config_t_main_guid, &Item_t_main_guid::f_ID> {
public:
    /// The step after `id`, where 0 stands for the first. Gives 0 at the end of the chain and for an unknown step.
    uint32_t GetNextMainGuideId(uint32_t id) const {
        const auto row = GetConfig(id == 0 ? 1 : id);
        return row ? row->f_NextID : 0;
    }
    bool HasFinishedStrongGuide(uint32_t id) const { return GetConfig(id) && GetConfig(id)->f_NextID == 0; }
};

}  // namespace Common
