/// An entry of the beautify tab: a background or an action card, and whether the player has it.
#pragma once

#include "data/Found.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

struct Item_t_animation_card;
struct Item_t_primp;

NAMED_ENUM(EPrimpType, int32_t, None, AnimCard, Background, Max);
NAMED_ENUM(EPrimpStatus, int32_t, None, Equiped, UnEquiped, NotGod);

struct PrimpData {
    bool isCanBuy = false;
    EPrimpStatus primpStatus = EPrimpStatus::None;
    EPrimpType primpType = EPrimpType::None;
    FIELDS(isCanBuy, primpStatus, primpType)

    /// Only the row of the entry's own type is set.
    Found<const Item_t_primp> primpConfig;
    Found<const Item_t_animation_card> cardConfig;
};

}  // namespace Common
