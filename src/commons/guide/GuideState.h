/// The guide's running state: which guide is current, which of its steps are still queued, and which one shows now.
/// The guide window shows the current step; the player's client system makes a guide current at each login.
#pragma once

#include <deque>
#include <optional>

#include "data/tables/Config_t_main_guid.h"
#include "ui/window/UIFlag.h"

namespace Common {

/// A guide row with what is derived from it.
struct GuidInfo {
    Found<const Item_t_main_guid> MainGuidConfig;

    const Config_t_main_guid::StepList& CurGuidStepDic() const;
    /// The finish rewards for the local player's sex.
    const std::string& FinishRewardConfig() const;
    /// The window of a free guide, by the name in `f_UIFlag` in any case; `none` when it names no window.
    Modules::UI::UIFlag Flag() const;
};

/// One queued step.
struct StepInfo {
    uint32_t ID = 0;
    std::string ClickID;
    EGuideStepSignType SignType{};
    /// In quarters of a second, as single precision, which decides how the wait is counted down.
    float DelayCountDownNum = 0;

    /// The wait before the step's control opens is this many ticks of `kDelayTick` seconds: the delay is counted
    /// down in single precision, so 4 quarters wait six ticks, 1.2 s.
    int DelayTicks() const;
    static constexpr float kDelayTick = 0.2f;
};

class GuideState {
public:
    static GuideState& Instance();

    /// Makes the guide current, queues its steps and takes the first.
    void SetMainGuidNavQueue(uint32_t id);
    /// The caller makes sure that the window has a free guide.
    void SetFreeGuidStep(Modules::UI::UIFlag flag);
    /// True when a step was taken from the queue. At the end of a main guide the next one of the chain becomes current.
    bool MoveNext();
    /// The window's free guide; of two for one window the later in the table.
    std::optional<GuidInfo> GetFreeGuidInfo(Modules::UI::UIFlag flag) const;
    /// Whether the window has no free guide, or `passed` holds it. Changes nothing.
    bool IsPass(Modules::UI::UIFlag flag, const std::vector<uint16_t>& passed) const;
    /// Forgets the last role's guide.
    void Reset();

    uint32_t CurMainGuideID = 0;
    bool IsOnCurFreeStep = false;
    std::deque<StepInfo> NavQueue;
    std::optional<GuidInfo> CurInfo;
    std::optional<StepInfo> CurStepInfo;
    Found<const Item_t_guid_step> MCurStepConfig;
};

}  // namespace Common
