/*
 * Walks the player through a guide's steps. `SetMainGuidNavQueue` loads a guide's steps into the
 * queue and calls `MoveNext`, which takes the front step or, at the end of a main guide, calls
 * `SetMainGuidNavQueue` with the next one.
 */
#include "commons/guide/GuideState.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Common {

using Modules::UI::UIFlag;

const Config_t_main_guid::StepList& GuidInfo::CurGuidStepDic() const {
    return Config_t_main_guid::Instance()->CurGuidStepDic(MainGuidConfig->f_ID);
}

const std::string& GuidInfo::FinishRewardConfig() const {
    return Config_t_main_guid::FinishRewardConfig(*MainGuidConfig);
}

UIFlag GuidInfo::Flag() const {
    return Engine::ParseEnum<UIFlag>(ToLower(MainGuidConfig->f_UIFlag)).value_or(UIFlag::none);
}

int StepInfo::DelayTicks() const {
    constexpr float kQuarterSecond = 0.25f;
    int ticks = 0;
    // Any remainder above zero costs a whole tick: 2 quarters are 0.5 s, which falls to 0.3, 0.1
    // and below zero, so three ticks or 0.6 s.
    for (float countDown = DelayCountDownNum * kQuarterSecond; countDown > 0; countDown -= kDelayTick) ++ticks;
    return ticks;
}

GuideState& GuideState::Instance() {
    return Service<GuideState>();
}

void GuideState::SetMainGuidNavQueue(uint32_t id) {
    CurMainGuideID = id;
    IsOnCurFreeStep = IsWeakGuide(id);
    NavQueue.clear();
    CurInfo.reset();
    // An id without a row leaves `CurInfo` empty and the queue cleared, so `MoveNext` then returns
    // false.
    if (const auto row = Config_t_main_guid::Instance()->GetConfig(id)) CurInfo = GuidInfo{row};
    if (CurInfo) {
        for (const Item_t_guid_step* step : CurInfo->CurGuidStepDic()) {
            NavQueue.push_back({step->f_StepId, step->f_ClickID, step->f_Sign, static_cast<float>(step->f_delay)});
        }
    }
    MoveNext();
}

void GuideState::SetFreeGuidStep(UIFlag flag) {
    const auto guide = GetFreeGuidInfo(flag);
    if (!guide) return Engine::Log::Error("SetFreeGuidStep, {} has no free guide", EnumName(flag));
    SetMainGuidNavQueue(guide->MainGuidConfig->f_ID);
}

// False does not mean that nothing changed: when a main guide ends, the nested
// `SetMainGuidNavQueue` has already taken the next guide's first step.
bool GuideState::MoveNext() {
    if (!NavQueue.empty()) {
        CurStepInfo = NavQueue.front();
        NavQueue.pop_front();
        // Cleared first, so a step whose id is not found does not keep the previous step's row.
        MCurStepConfig = nullptr;
        if (CurInfo) {
            const auto& steps = CurInfo->CurGuidStepDic();
            const auto step = std::ranges::find(steps, CurStepInfo->ID, &Item_t_guid_step::f_StepId);
            if (step != steps.end()) MCurStepConfig = *step;
        }
        return true;
    }
    if (!CurInfo) return false;
    // A free guide stands alone, so its end clears the flag and does not follow `f_NextID`.
    if (IsOnCurFreeStep) {
        IsOnCurFreeStep = false;
        return false;
    }
    if (const uint32_t next = CurInfo->MainGuidConfig->f_NextID; next != 0) SetMainGuidNavQueue(next);
    return false;
}

std::optional<GuidInfo> GuideState::GetFreeGuidInfo(UIFlag flag) const {
    const auto& byWindow = Config_t_main_guid::Instance()->FreeGuidDic();
    const auto guide = byWindow.find(std::string(EnumName(flag)));
    return guide == byWindow.end() ? std::nullopt : std::optional(GuidInfo{guide->second});
}

bool GuideState::IsPass(UIFlag flag, const std::vector<uint16_t>& passed) const {
    const auto guide = GetFreeGuidInfo(flag);
    return !guide || std::ranges::count(passed, guide->MainGuidConfig->f_ID) != 0;
}

// Assigns in place, so references from `Instance` stay valid.
void GuideState::Reset() {
    *this = GuideState();
}

}  // namespace Common
