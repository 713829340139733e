/// The guides, each a list of steps. Ids up to 1000 form the main chain; higher ones belong to a window.
#pragma once

#include <optional>
#include <unordered_map>

#include "data/Table.h"
#include "data/tables/Config_t_guid_step.h"
#include "types/GuideIds.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_main_guid {
    uint32_t f_ID = 0;
    std::string f_Remarks_old;
    /// Step ids separated by "|", in the order in which they are shown.
    std::string f_StepID;
    /// Rewards for finishing the guide, in the tables' reward form.
    std::string f_RewardM;
    std::string f_RewardF;
    /// 0 ends the chain.
    uint32_t f_NextID = 0;
    /// Free guides: the window's flag, by its name.
    std::string f_UIFlag;
    FIELDS(f_ID, f_Remarks_old, f_StepID, f_RewardM, f_RewardF, f_NextID, f_UIFlag)

    std::string f_Remarks() const { return Localized(f_Remarks_old); }
};

class Config_t_main_guid : public KeyedTable<Config_t_main_guid, &Item_t_main_guid::f_ID> {
public:
    /// A guide's steps in order, each once.
    using StepList = std::vector<const Item_t_guid_step*>;

    const Index& MainGuidDic() const { return ConfigDic(); }
    /// The rows of the free guides, in stored order.
    RowList<Row> FreeGuides() const {
        return RowsWhere([](const Row& row) { return IsWeakGuide(row.f_ID); });
    }
    /// The free guides by the name of their window, in lower case; of two for one window the later in the table.
    const std::unordered_map<std::string, const Row*>& FreeGuidDic() const;
    /// The guide's steps from its `f_StepID`; empty for an unknown guide. A step that the step table lacks is logged
    /// and left out.
    const StepList& CurGuidStepDic(uint32_t id) const;

    /// The step after `id`, where 0 stands for the first. Gives 0 at the end of the chain and for an unknown step.
    uint32_t GetNextMainGuideId(uint32_t id) const {
        const auto row = GetConfig(id == 0 ? 1 : id);
        return row ? row->f_NextID : 0;
    }
    bool HasFinishedStrongGuide(uint32_t id) const { return GetConfig(id) && GetConfig(id)->f_NextID == 0; }

    /// The guide's finish rewards for the local player's sex, read each time, since roles of both sexes may log in.
    static const std::string& FinishRewardConfig(const Row& row);
    /// The finish rewards of those guides, in their order; none when none of them has any.
    std::optional<std::vector<ItemInfo>> RewardConfigList(const std::vector<uint16_t>& ids) const;

private:
    Cached<std::unordered_map<uint32_t, StepList>> m_steps;
    Cached<std::unordered_map<std::string, const Row*>> m_freeGuides;
};

}  // namespace Common
