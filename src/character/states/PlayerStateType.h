/// What an avatar can be doing.
#pragma once

namespace Modules {

// Names the states and picks the pool to which each returns; the values are written out and have
// gaps (2, 9 to 24), so adding one shifts no other.
enum class PlayerStateType {
    None = 0,
    Idle = 1,
    DanceAnim = 3,
    DanceMiss = 4,
    OnlyIdle = 5,
    Move = 6,
    OnceHold = 7,
    OnceAction = 8,
    CustomDanceShow = 25,
    CatchEgg = 26,
    AutoFishing = 27,
    ManualFishing = 28,
    AskerActionBegin = 29,
    AskerActionIdle = 30,
    AskerActionMove = 31,
    AskerActionEnd = 32,
    ReceiveActionBegin = 33,
    ReceiveActionIdle = 34,
    ReceiveActionMove = 35,
    ReceiveActionEnd = 36,
};

}  // namespace Modules
