/// How the round, `ClientDance`, the modes and the dance windows tell each other what has happened.
/// All are fired at once unless they say otherwise.
#pragma once

#include "core/event/GameEventArgs.h"
#include "dance/ClientDanceResult.h"
#include "dance/NoteTypes.h"
#include "engine/scene/Node.h"

namespace Modules::Event {

// ---- The room's settings

/// The answer to the player's own change.
struct ChangeDanceInfoResEventArgs : EventOf<ChangeDanceInfoResEventArgs> {
    bool IsSucceed = false;
    FIELDS(IsSucceed)
};

/// They have changed, whoever asked for it.
struct SyncDanceInfoEventArgs : EventOf<SyncDanceInfoEventArgs> {};

// ---- The round's life

/// The server has announced a round. The window that hears this starts it.
struct DancePreparingEventArgs : EventOf<DancePreparingEventArgs> {
    DanceInfo Info;
    FIELDS(Info)
};

struct DancePreparingProgressEventArgs : EventOf<DancePreparingProgressEventArgs> {
    uint32_t RoleID = 0;
    uint8_t Rate = 0;
    FIELDS(RoleID, Rate)
};

struct DanceEnterDancingSceneEventArgs : EventOf<DanceEnterDancingSceneEventArgs> {};

struct DanceStartDancingEventArgs : EventOf<DanceStartDancingEventArgs> {};

/// The player's own dance is over, and the server is about to be told.
struct SendEndDanceEventArgs : EventOf<SendEndDanceEventArgs> {};

struct DanceEndDancingEventArgs : EventOf<DanceEndDancingEventArgs> {
    std::shared_ptr<ClientDanceResult> Result;
    FIELDS(Result)
};

struct DanceQuitHalfwayEventArgs : EventOf<DanceQuitHalfwayEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct NotifyDancingKickEventArgs : EventOf<NotifyDancingKickEventArgs> {
    std::vector<uint32_t> ListID;
    FIELDS(ListID)
};

// ---- Combo and score

struct DanceComboBreakEventArgs : EventOf<DanceComboBreakEventArgs> {};

struct DanceComboLevelChangeEventArgs : EventOf<DanceComboLevelChangeEventArgs> {
    int32_t ComboLevel = 0;
    FIELDS(ComboLevel)
};

/// The ratio is a factor, such as 1.1.
struct DanceComboChangeEventArgs : EventOf<DanceComboChangeEventArgs> {
    uint32_t Combo = 0;
    float ComboRatio = 0;
    FIELDS(Combo, ComboRatio)
};

/// A round score has been sent. `Score` is the player's total so far, and `TotalScore` the song's full score.
struct DanceSelfScoreChangeEventArgs : EventOf<DanceSelfScoreChangeEventArgs> {
    int32_t Score = 0;
    int32_t TotalScore = 0;
    int32_t Round = 0;
    FIELDS(Score, TotalScore, Round)
};

/// Any dancer's total, from the server. Queued.
struct SyncDanceScoreEventArgs : EventOf<SyncDanceScoreEventArgs> {
    uint32_t RoleID = 0;
    int32_t Score = 0;
    uint16_t Round = 0;
    FIELDS(RoleID, Score, Round)
};

// ---- What is shown

/// `Time` is the length in seconds, and 0 at the end.
struct ChangeShowtimeStateEventArgs : EventOf<ChangeShowtimeStateEventArgs> {
    bool IsOpen = false;
    float Time = 0;
    FIELDS(IsOpen, Time)
};

/// A judgement is to be shown at a place in the world.
struct DanceRankeEffectEventArgs : EventOf<DanceRankeEffectEventArgs> {
    eNoteJudgeLevel Level = eNoteJudgeLevel::Miss;
    Vec3 Position{0};
    Handle<Node> Parent;
    FIELDS(Level, Position, Parent)
};

/// The modes queue `SuperChallenge`; the others end a round.
struct ShowDanceFontEventArgs : EventOf<ShowDanceFontEventArgs> {
    NAMED_MEMBER_ENUM(eDanceFontType, int32_t, None, AllPerfect, AllCombo, Complete, SuperChallenge);

    eDanceFontType FontType{};
    FIELDS(FontType)
};

/// The best comes first, and a 0 ends the list.
struct UpdateDancerPosEventArgs : EventOf<UpdateDancerPosEventArgs> {
    std::vector<uint32_t> RankRoleID;
    FIELDS(RankRoleID)
};

/// `IsHide` is the value of `EPlayerSwitch_ScenePlayerEffects`.
struct DancerHideCostumesEffectEventArgs : EventOf<DancerHideCostumesEffectEventArgs> {
    bool IsHide = false;
    FIELDS(IsHide)
};

/// The bubble mode shows or hides the numbers on its notes.
struct BubbleChangeNumbActiveEventArgs : EventOf<BubbleChangeNumbActiveEventArgs> {
    bool IsShow = false;
    FIELDS(IsShow)
};

}  // namespace Modules::Event
