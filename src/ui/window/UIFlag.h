/// The id of every window. A name is also that of the window's layout and bundle; the numbers appear in tables.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"

namespace Modules::UI {

// The numbers follow from the order alone: none is 0, common is 1, ui_message is 2, and so on. A
// name that is inserted, removed or moved shifts the numbers around it, and a table would then
// mean another window. Related windows can therefore stand far apart: ui_activity_celebration is
// 156 and ui_activity_celebration_mall is 180, and they must not be brought together. The spelling
// counts as well, because the layout and the bundle carry the same name. An entry such as
// ui_lucky_surpise_club keeps its letters unless the layout and the bundle are renamed with it.
NAMED_ENUM(UIFlag, int32_t, none, common, ui_message, ui_message_loading, ui_message_box, ui_system_message_box,
           ui_message_tips, ui_message_marquee, ui_message_change_name, ui_message_wait, ui_function_message_box,
           ui_login, ui_create_role, ui_select_room, ui_bag, ui_pinch_face, ui_mall, ui_shopping_cart, ui_joystick,
           ui_room_wait, ui_change_room_info, ui_dance, ui_dance_loading, ui_dance_info, ui_dance_bubble,
           ui_dance_audition, ui_dance_vos, ui_dance_track, ui_dance_result, ui_dance_setting, ui_adjust_setting,
           ui_player_info, ui_other_player_info, ui_change_mood, ui_change_head_icon, ui_social, ui_social_request,
           ui_social_black, ui_main, ui_main_other, ui_invitation, ui_choose_room, ui_room_pwd, ui_create_room,
           ui_create_party_room, ui_lucky_surpise_club, ui_lucky_turning, ui_happy_egg, ui_quick_buy,
           ui_use_random_gift, ui_item_reward, ui_egg_reward, ui_goods_item, ui_item_info, ui_use_selectable_gift,
           ui_chat_channel, ui_chat_simple, ui_happy_egg_preview, ui_traincamp, ui_album_reward,
           ui_traincamp_invite_assisted, ui_dance_traincamp, ui_dance_result_traincamp, ui_interactive, ui_action_card,
           ui_scene_common, ui_room_invite, ui_reply_invite, ui_help, ui_music_player, ui_pop_friends, ui_support,
           ui_mode_help, ui_mode_help_cell, ui_activity, ui_activity_compensate, ui_use_common_gift,
           ui_chat_channel_filter, ui_switch_line, ui_switch_city, ui_first_recharge, ui_vip, ui_task, ui_task_preview,
           ui_texture_bg, ui_dance_club, ui_dance_club_list, ui_create_dance_club, ui_dance_club_info, ui_dance_base,
           ui_dance_club_mail, ui_transfer_leader, ui_apply_setting, ui_update_post, ui_assign_post, ui_reward_preview,
           ui_activity_sevenday, ui_consum_tips, ui_campaign_leader, ui_photo_btn, ui_yacht, ui_yacht_travel,
           ui_currency_buy, ui_activity_quick_buy, ui_dance_yacht, ui_chat_setting, ui_login_gift,
           ui_cumulative_recharge, ui_activity_hub, ui_attainment, ui_attainment_preview, ui_attainment_info, ui_title,
           ui_activity_limit_buy, ui_activity_bingo, ui_activity_group_buying, ui_activity_group_Inviation_pop,
           ui_activity_invite_friend_pop, ui_rank, ui_setting, ui_cdkey, ui_party_room, ui_party_choose_dance,
           ui_choreography, ui_party_send_gift, ui_reward_value_exchange, ui_change_party_info, ui_buy_dance_clip,
           ui_edit_show_dancing_name, ui_choose_dance_pos, ui_guid, ui_guid_discription, ui_first_guid_dance,
           ui_vos_guide, ui_function_tips, ui_activity_pyramid, ui_change_name, ui_activity_daily_signin, ui_level_up,
           ui_service_webview, ui_gift_notify, ui_use_comm_tips, ui_help_image_text, ui_rank_preview, ui_bp, ui_bp_gift,
           ui_share, ui_photo_graph, ui_item_resolve, ui_quick_resolve, ui_bp_buy_level, ui_exchange_shop,
           ui_activity_designerstore, ui_activity_singer_party, ui_preview_photo, ui_activity_dancer_party_pop,
           ui_activity_celebration, ui_activity_continuous_recharge, ui_cp, ui_cp_confession, ui_cp_apply_list,
           ui_activity_continuous_checkIn, ui_activity_friend_toghter, ui_activity_discount, ui_level_road, ui_pet_room,
           ui_pet_main, ui_pet_system, ui_pet_cultivate, ui_pet_incubation, ui_pet_recipe, ui_pet_work,
           ui_pet_ascension, ui_pet_storage, ui_pet_mall, ui_pet_rename, ui_pet_work_choose, ui_pet_work_friend,
           ui_pet_handbook, ui_pet_preview, ui_activity_celebration_mall, ui_activity_sprite_fight,
           ui_activity_celebration_exchange, ui_magazine, ui_magazine_reward, ui_activity_angel, ui_player_extend,
           ui_kinfolk, ui_invite_kinfolk_list, ui_invite_kinfolk, ui_kinfolk_request_list, ui_kinfolk_setting,
           ui_kinfolk_btn, ui_other_kinfolk, ui_relation_level_up, ui_cloth_shop, ui_push_wish, ui_wish_list,
           ui_wish_diary, ui_fishing, ui_activity_invite_group_buy_pop, ui_sdk_payment);

// Guards the numbers when the list is edited. One name inserted anywhere before this entry makes
// it 201, one removed makes it 199, and either stops the build. A name added after it leaves the
// check true, as ui_sdk_payment shows, which has the number 201. The check looks at one entry
// only: two earlier names that trade places still leave it at 200, so their order has to be kept
// by hand. When the list grows, the check can be moved to a later entry with that entry's number,
// which brings the names in between under it.
static_assert(static_cast<int>(UIFlag::ui_activity_invite_group_buy_pop) == 200, "new windows go at the end");

}  // namespace Modules::UI
