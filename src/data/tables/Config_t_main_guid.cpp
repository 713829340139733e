/*
 * Links the guides to their steps, windows and rewards. The step lists and the window map are
 * built from the rows and cached, and both hold plain pointers to table rows without owning them.
 * Rewards are left out of the caches and read at each call.
 */
#include "data/tables/Config_t_main_guid.h"

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "data/Cells.h"
#include "data/LocalSex.h"
#include "engine/base/Log.h"

namespace Common {
namespace {

Config_t_main_guid::StepList StepsOf(const Item_t_main_guid& row) {
    Config_t_main_guid::StepList steps;
    const auto stepTable = Config_t_guid_step::Instance();
    for (const std::string_view entry : SplitNonEmpty(row.f_StepID, '|')) {
        // An entry that yields no number is skipped, and the rest of the guide is kept.
        const auto id = Cells::Number<uint32_t>(entry, "t_main_guid f_StepID");
        if (!id) continue;
        const auto step = stepTable->GetConfig(*id);
        if (!step) {
            Engine::Log::Error("t_main_guid {}: there is no step {}", row.f_ID, *id);
            continue;
        }
        // Keeps the first place of a repeated step: "5|7|5" gives steps 5 and 7.
        if (std::ranges::find(steps, step.Get()) == steps.end()) steps.push_back(step.Get());
    }
    return steps;
}

}  // namespace

const Config_t_main_guid::StepList& Config_t_main_guid::CurGuidStepDic(uint32_t id) const {
    // Static, so that the reference returned for an unknown guide stays valid after the call.
    static const StepList kNone;
    const auto& all = m_steps.Get([this] {
        std::unordered_map<uint32_t, StepList> steps;
        for (const Row* row : MainGuidDic()) steps[row->f_ID] = StepsOf(*row);
        return steps;
    });
    const auto steps = all.find(id);
    return steps == all.end() ? kNone : steps->second;
}

const std::unordered_map<std::string, const Item_t_main_guid*>& Config_t_main_guid::FreeGuidDic() const {
    return m_freeGuides.Get([this] {
        std::unordered_map<std::string, const Row*> byWindow;
        // The keys are lower case, so a caller must lower the window's name before looking it up.
        for (const Row* row : FreeGuides()) byWindow.insert_or_assign(ToLower(row->f_UIFlag), row);
        return byWindow;
    });
}

const std::string& Config_t_main_guid::FinishRewardConfig(const Row& row) {
    return ForLocalSex(row.f_RewardM, row.f_RewardF);
}

std::optional<std::vector<ItemInfo>> Config_t_main_guid::RewardConfigList(const std::vector<uint16_t>& ids) const {
    std::string rewards;
    for (const uint16_t id : ids) {
        const auto row = GetConfig(id);
        if (!row || FinishRewardConfig(*row).empty()) continue;
        // The separator keeps neighbouring guides' rewards apart: cells A and B become "A|B|",
        // which is then parsed as one cell.
        rewards += FinishRewardConfig(*row) + "|";
    }
    if (rewards.empty()) return std::nullopt;
    Engine::Log::Info("guide rewards {}", rewards);
    return Utility::ConvertExcel::ParseRewards(rewards);
}

}  // namespace Common
