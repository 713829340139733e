/// One title of the title table as the title window lists it: its row and what the player has of it.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {
struct Item_t_title;
}

namespace Modules::Client {

NAMED_ENUM(ETitleStatus, uint8_t, None, Equiped, UnEquiped, NotGod, Max);

struct TitleData {
    const Common::Item_t_title* config = nullptr;
    ETitleStatus titleStatus = ETitleStatus::None;
};

}  // namespace Modules::Client
