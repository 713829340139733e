/// The one door through which the client starts, watches and ends a dance round.
#pragma once

#include "core/module/AppInterface.h"
#include "core/module/DanceRound.h"
#include "core/module/IModule.h"
#include "dance/DanceParameter.h"
#include "dance/NoteTypes.h"

namespace Modules {

class DanceBase;

/// All perfect, all combo, or merely finished. `None` holds between rounds.
NAMED_ENUM(DanceResultType, int32_t, AP, AC, Finish, None);

class IDanceModule : public IModule {
public:
    /// Empty outside a round.
    virtual Handle<DanceBase> Dance() const = 0;
    /// How many round scores the song will send. The mode sets it while it loads.
    virtual void set_TotalDanceRound(int32_t rounds) = 0;
    virtual int32_t TotalDanceRound() const = 0;
    /// The worst class that the round has come to.
    virtual void set_MinResultType(DanceResultType type) = 0;
    virtual DanceResultType MinResultType() const = 0;
    /// Folds one judgement into `MinResultType`.
    virtual void CheckDanceResult(eNoteJudgeLevel level) = 0;

    /// The caller has shown the loading window and left its scene.
    virtual void StartDance(const DanceParameter& param) = 0;
    /// Ends the round and returns to the scene that it came from.
    virtual void FinishDance() = 0;
    /// Ends the round and enters no scene.
    virtual void DisposeFinish() = 0;
    virtual void StartGuideDance_VOS() = 0;
};

inline IDanceModule& Dances() {
    return *AppInterface::DanceModule;
}

}  // namespace Modules
