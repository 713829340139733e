/// Holds the current round, and makes the right controller for each mode.
#pragma once

#include "dance/IDanceModule.h"

namespace Modules {

class DanceModule final : public IDanceModule {
public:
    // `DanceBase` is only declared in this header, so both are defined in the source file, which
    // includes its definition.
    DanceModule();
    ~DanceModule() override;

    void Start() override {}
    void Update() override;
    void Clear() override { DisposeFinish(); }

    Handle<DanceBase> Dance() const override;
    void set_TotalDanceRound(int32_t rounds) override { m_totalDanceRound = rounds; }
    int32_t TotalDanceRound() const override { return m_totalDanceRound; }
    void set_MinResultType(DanceResultType type) override { m_minResultType = type; }
    DanceResultType MinResultType() const override { return m_minResultType; }
    void CheckDanceResult(eNoteJudgeLevel level) override;

    void StartDance(const DanceParameter& param) override;
    void FinishDance() override;
    void DisposeFinish() override;
    void StartGuideDance_VOS() override;

private:
    // `end` is the method that closes the round, `FinishDance` or `Dispose`. Does nothing without
    // a round.
    void EndRound(void (DanceBase::*end)());

    // Null between rounds, and after a start whose mode has no controller.
    Owned<DanceBase> danceCtrl;
    // True only while `EndRound` runs the closing method.
    bool m_isEnding = false;
    // Ending a round leaves this and the result class as they are; the next `StartDance` resets
    // both.
    int32_t m_totalDanceRound = 0;
    DanceResultType m_minResultType = DanceResultType::None;
};

}  // namespace Modules
