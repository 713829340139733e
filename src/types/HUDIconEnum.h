/// The icons of the main screen and of the circle that opens around another player.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(HUDIconEnum, uint8_t, None, hud_menu_store, hud_menu_bag, hud_menu_room, hud_menu_social, hud_menu_wish,
           hud_menu_events, hud_menu_fb, hud_menu_bgm, hud_menu_support, hud_menu_survey, hud_menu_dressup,
           hud_menu_welfare, hud_menu_dance_club, hud_menu_setting, hud_menu_email, hud_menu_rank, hud_menu_achievement,
           hud_menu_pet, hud_menu_community, hud_menu_dccd, interactive_player_info, interactive_interactive,
           interactive_gift, interactive_demise, interactive_private_chat, interactive_add, interactive_getout,
           interactive_rideon, hud_enum_task, hud_first_recharge, hud_activity_sevendays, hud_login_gift,
           hud_recharge_cumulative, hud_group_buy, hud_activity_hub, hud_designerstore, hud_celebration, hud_idol_road,
           hud_month_card, hud_Vip, hud_charge, enter_elf, hud_activity_bingo, hud_activity_pyramid,
           hud_activity_limit_buy, Yacht_Build, hud_menu_change_name, Yacht_Travel, Party_Home, hud_special_gift,
           ui_happy_egg, hud_menu_magazine, ui_discount, ui_fight_sprite, interactive_dance_club, interactive_cp,
           hud_menu_cloth_shop, Max);

/// The icon of exactly that name. Logs any other name and answers `None`.
HUDIconEnum ParseStr2Enum(std::string_view str);

}  // namespace Common
