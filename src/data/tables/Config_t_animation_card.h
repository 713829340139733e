/// Action cards: animations for one or two players, and rides.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ActionCardType, uint8_t, None, Action, Vehicle, PetVehicle = 4, SceneAction, CP, Max = 11);
NAMED_ENUM(ActionCardNumber, uint8_t, None, Single, Double, Max);
NAMED_ENUM(ActionCardAnimType, uint8_t, Once = 1, Stay, Movable);

struct Item_t_animation_card {
    /// A vehicle's card has the vehicle's item id.
    uint32_t f_id = 0;
    std::string f_name_old;
    std::string f_animation;
    ActionCardType f_type{};
    uint32_t f_item = 0;
    /// Extra models for the asking and the receiving player.
    std::string f_load_item;
    std::string f_load_item_passive;
    ActionCardAnimType f_anim_type{};
    ActionCardNumber f_player_count{};
    uint8_t f_ask_gender = 0;
    uint8_t f_receive_gender = 0;
    /// 0 when the card is never used up.
    uint16_t f_cost = 0;
    uint32_t f_friendship = 0;
    float f_speed = 0;
    uint8_t f_Show = 0;
    uint8_t f_OtherAction = 0;
    /// Not 0 keeps the card out of the profile's lists.
    uint8_t f_room_type = 0;
    uint8_t f_ShowInRoleInfo = 0;
    uint8_t f_UseLimit = 0;
    FIELDS(f_id, f_name_old, f_animation, f_type, f_item, f_load_item, f_load_item_passive, f_anim_type, f_player_count,
           f_ask_gender, f_receive_gender, f_cost, f_friendship, f_speed, f_Show, f_OtherAction, f_room_type,
           f_ShowInRoleInfo, f_UseLimit)

    std::string f_name() const { return Localized(f_name_old); }
};

class Config_t_animation_card : public KeyedTable<Config_t_animation_card, &Item_t_animation_card::f_id> {};

}  // namespace Common
