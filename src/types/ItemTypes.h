/// The classes of items, and the kinds within each class.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(Item_1stType, uint8_t, Equip, Expendable, PetItem, Max);

/// The body part or slot on which an `Equip` item is worn.
NAMED_ENUM(ItemCoustum_2rdType, uint8_t, Hair, Coat, Pants, Shoes, All, UpBody, AllBody, Socks, Gloves, Top,
           LeftShoulder, RightShoulder, Back, Tail, LeftBangle, RightBangle, LeftHand, RightHand, Ring, Badge, Finish,
           Skin, Vehicle, Face, Eye, Eyebrow, Lip, Neck, Max);

NAMED_ENUM(ItemExpendable_2ndType, uint8_t, Social, Packet, Material, CurrencyCommon, CurrencyOther, Other, Hide,
           Present, ActionCard, FashionChip = 18, ClothChip = 26, SpiritChip, SpiritExp, SpiritFood, Max);

NAMED_ENUM(PetItem_2ndType, uint8_t, None, Pet, Material, Egg);

NAMED_ENUM(ItemGift_Type, uint8_t, Gift_Common, Gift_Random, Gift_Selectable, Max);

NAMED_ENUM(EItemQuality, uint8_t, Quality_None, Quality_A, Quality_S, Quality_Max);

/// What the id of an `ItemInfo` on show stands for: an item, a title or a beautify item.
NAMED_ENUM(EGoodItemType, uint8_t, None, Item, Title, Primp, Max);

constexpr bool IsFacePart(ItemCoustum_2rdType part) {
    using enum ItemCoustum_2rdType;
    return part == Skin || part == Face || part == Eye || part == Eyebrow || part == Lip;
}

}  // namespace Common
