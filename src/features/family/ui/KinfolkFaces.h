/// What the family windows show of a kinfolk: the friend's record, which relations are made between.
#pragma once

#include <optional>

#include "core/Game.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "types/PlayerBaseInfo.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Modules::UI {

/// The player's friends, whom kinfolk are chosen from, in the friend list's order.
std::vector<PlayerBaseInfo> FriendFaces();
/// The kinfolk's friend record; none when that player is no longer a friend.
std::optional<PlayerBaseInfo> FriendFaceOf(uint32_t roleId);
/// How the player addresses a kinfolk: the relation's sender side when that kinfolk offered it, else its receiver
/// side; empty for a relation without a row.
std::string CallOf(uint8_t relationType, bool kinfolkIsSender);
/// "sex_0" or "sex_1".
std::string SexSpriteOf(SexType sex);

}  // namespace Modules::UI
