/// Small things that several of the room windows show or do alike.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace Modules::RoomLooks {

/// With three digits at least.
std::string RoomNumber(uint32_t id);
/// Without any markup, even that which comes together when some is removed.
std::string PlainRoomName(std::string_view typed);
/// The plain name with its rude words masked: markup goes first, so that a word split by a tag is masked too.
std::string MaskedPlainName(std::string_view typed);
/// What is sent for a typed name: the plain one, or the default name when nothing is left.
std::string RoomNameToSend(std::string_view typed);
/// A room's name as the player reads it. A default name is sent in its host's language, and reads in the player's; a
/// name that the host typed reads as typed.
std::string ShownRoomName(std::string_view name);

/// Shows the arrows in whose direction there is another choice.
void ShowStepArrows(Node& left, Node& right, int index, int count);
/// The same for the modes that can be chosen, from `VOS` to `Track`.
void ShowModeArrows(Node& left, Node& right, int mode);

/// Selects the node that has just been touched, or else `fallback`, and gives it.
Handle<Node> SelectTouchedNode(Node& fallback);
/// Ends when the player has touched something else, in the next frame at the earliest.
Routine UntilUnselected(Handle<Node> selection);
/// A menu's buttons act on the press, because the menu has closed by the release.
void WhenPressed(Node& button, Action<> action);

}  // namespace Modules::RoomLooks
