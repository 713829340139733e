/// The kinds of 3D scenes.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(SceneType, uint8_t, None, Main, Wait, Dance, ElfCity, DanceClub, PartyRoom);

}  // namespace Common
