/// Interaction points: the components that make a collider of the scene answer a tap.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"

namespace Modules {

NAMED_ENUM(FlagType, uint8_t, None, Ground = 2, Scene = 4, Player = 8, Point = 16, Egg = 32, Max);
/// A set of bits. `CustomLogic` means nothing to the client.
NAMED_ENUM(SceneActionType, uint8_t, None, FunctionOpen = 2, PlayAction = 4, CustomLogic = 8);

class SceneFlagBase : public Component {
    REFLECTED(SceneFlagBase, Component)

    bool Does(SceneActionType action) const { return static_cast<uint8_t>(ActionType) & static_cast<uint8_t>(action); }
    FlagType UnitType() const { return flagType; }
    float StandAngle() const { return standAngle; }
    float SlopeLimit() const { return slopeLimit; }

    FlagType flagType = FlagType::None;
    float standAngle = 70;
    float slopeLimit = 60;
    /// Where the player walks to before acting. Without it the point does nothing.
    Handle<Node> NeerlyPosition;
    /// Where the scene action plays.
    Handle<Node> ActionPosition;
    /// A function's key, a point's number or an interaction's index.
    std::string Funckey;
    SceneActionType ActionType = SceneActionType::FunctionOpen;
    FIELDS(flagType, standAngle, slopeLimit, NeerlyPosition, ActionPosition, Funckey, ActionType)
};

/// A point that also describes a seat.
class SceneUnitFlag final : public SceneFlagBase {
    REFLECTED(SceneUnitFlag, SceneFlagBase)

    bool ClickCheck() const { return clickCheck; }
    bool RangeCheck() const { return rangeCheck; }
    Handle<Node> BreakPoint() const { return breakPoint; }
    Handle<Node> SitPoint() const { return sitPoint; }
    const std::string& UnitAnimName() const { return sceneAnimName; }

    float Range = 3;
    bool clickCheck = true;
    bool rangeCheck = false;
    /// Where a seated player stands up.
    Handle<Node> breakPoint;
    Handle<Node> sitPoint;
    std::string playerSitDownAnimName;
    std::string playerStandUpAnimName;
    std::string sceneAnimName;
    FIELDS(Range, clickCheck, rangeCheck, breakPoint, sitPoint, playerSitDownAnimName, playerStandUpAnimName,
           sceneAnimName)
};

}  // namespace Modules
