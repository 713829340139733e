// The one place that knows every table. Nothing else includes them all.

#include "data/TableFactory.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "data/tables/Config_t_activity_bingo.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_activity_bingo_task.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_activity_celebration.h"
#include "data/tables/Config_t_activity_celebration_button_config.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_activity_designerstore_gift.h"
#include "data/tables/Config_t_activity_groupbuy.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "data/tables/Config_t_activity_idolroad_const.h"
#include "data/tables/Config_t_activity_idolroad_gift.h"
#include "data/tables/Config_t_activity_idolroad_level.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "data/tables/Config_t_activity_keep_signin.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "data/tables/Config_t_activity_keeprecharge_accum.h"
#include "data/tables/Config_t_activity_keeprecharge_day.h"
#include "data/tables/Config_t_activity_keeprecharge_detail.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "data/tables/Config_t_activity_logingift.h"
#include "data/tables/Config_t_activity_notice.h"
#include "data/tables/Config_t_activity_pyramid.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "data/tables/Config_t_activity_rechargecumulative.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "data/tables/Config_t_activity_seven_signin.h"
#include "data/tables/Config_t_activity_sevendays.h"
#include "data/tables/Config_t_activity_sevendays_exchange.h"
#include "data/tables/Config_t_activity_sevendays_online.h"
#include "data/tables/Config_t_activity_sevendays_target.h"
#include "data/tables/Config_t_activity_sevendays_task.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_attainment.h"
#include "data/tables/Config_t_attainment_reward.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_check_camera.h"
#include "data/tables/Config_t_clothing_shop.h"
#include "data/tables/Config_t_clothing_shop_const.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_currency_purchase.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_partner.h"
#include "data/tables/Config_t_dance_sa.h"
#include "data/tables/Config_t_dance_skin.h"
#include "data/tables/Config_t_dance_tra.h"
#include "data/tables/Config_t_dance_troupe_facility.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_dance_troupe_pet.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "data/tables/Config_t_dance_vos.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_equip_put_pos.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "data/tables/Config_t_face.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_fishing_const.h"
#include "data/tables/Config_t_fishing_fishtype.h"
#include "data/tables/Config_t_function_open.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_gain_path.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_gift_code_exchange.h"
#include "data/tables/Config_t_guid_step.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_help.h"
#include "data/tables/Config_t_help_image_text.h"
#include "data/tables/Config_t_hud_banner.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_kinfolk_level.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "data/tables/Config_t_language.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_level_lock.h"
#include "data/tables/Config_t_magazine.h"
#include "data/tables/Config_t_main_guid.h"
#include "data/tables/Config_t_mall.h"
#include "data/tables/Config_t_mode_help.h"
#include "data/tables/Config_t_monthcard.h"
#include "data/tables/Config_t_mood.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_name.h"
#include "data/tables/Config_t_name_color.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "data/tables/Config_t_party_show_card.h"
#include "data/tables/Config_t_party_skin.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_ranking.h"
#include "data/tables/Config_t_ranking_day_reward.h"
#include "data/tables/Config_t_ranking_month_reward.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_rechargefirst.h"
#include "data/tables/Config_t_roulette.h"
#include "data/tables/Config_t_scene.h"
#include "data/tables/Config_t_scene_interaction.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_showlove.h"
#include "data/tables/Config_t_specialgift.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_breakthrouth.h"
#include "data/tables/Config_t_sprite_catch.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_egg.h"
#include "data/tables/Config_t_sprite_formula.h"
#include "data/tables/Config_t_sprite_level.h"
#include "data/tables/Config_t_sprite_toolchest.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "data/tables/Config_t_sticker.h"
#include "data/tables/Config_t_sundry_price.h"
#include "data/tables/Config_t_system_config.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_active.h"
#include "data/tables/Config_t_task_activity.h"
#include "data/tables/Config_t_title.h"
#include "data/tables/Config_t_traincamp_album.h"
#include "data/tables/Config_t_traincamp_assist.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "data/tables/Config_t_vip.h"
#include "data/tables/Config_t_vip_privilege.h"
#include "data/tables/Config_t_yacht_level.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_supply.h"
#include "data/tables/Config_t_yacht_toolchest.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "data/tables/Config_t_yacht_travel.h"

namespace Common {

// Adding a table takes two edits here, the include and the Describe line, because Describe needs
// the complete class. It also instantiates the function that reads the table, so a row field of an
// unsupported type shows up as an error when this list is compiled. The span keeps the order of
// the list: Config_t_language stands first and the others follow by name, with an underscore
// sorted after the letters, which puts functions before function_open. The includes sort the
// underscore before the letters, so the two lists can't be compared line by line.
std::span<const TableSchema> AllTables() {
    // Built on the first call and kept until the program ends, so pointers to a schema or its
    // columns stay good. The language lets one thread build it while others wait, and if an entry
    // throws, the next call starts again from the first one. Describe constructs a row of each
    // table during this, so no row's constructor or initializer may call AllTables: entering the
    // initialization again on the same thread is undefined. With the declaration of Config_t_mood
    // given in Table.h, its entry has two columns, f_moodID as UInt32 with the identity mark and
    // f_Name_old as Text without it.
    static const TableSchema tables[] = {
        TableFactory::Describe<Config_t_language>(),
        TableFactory::Describe<Config_t_activity>(),
        TableFactory::Describe<Config_t_activity_angelbox>(),
        TableFactory::Describe<Config_t_activity_bingo>(),
        TableFactory::Describe<Config_t_activity_bingo_reward>(),
        TableFactory::Describe<Config_t_activity_bingo_task>(),
        TableFactory::Describe<Config_t_activity_boss>(),
        TableFactory::Describe<Config_t_activity_celebration>(),
        TableFactory::Describe<Config_t_activity_celebration_button_config>(),
        TableFactory::Describe<Config_t_activity_compensate>(),
        TableFactory::Describe<Config_t_activity_danceparty>(),
        TableFactory::Describe<Config_t_activity_danceparty_draw>(),
        TableFactory::Describe<Config_t_activity_danceparty_wish>(),
        TableFactory::Describe<Config_t_activity_designerstore>(),
        TableFactory::Describe<Config_t_activity_designerstore_gift>(),
        TableFactory::Describe<Config_t_activity_groupbuy>(),
        TableFactory::Describe<Config_t_activity_groupbuy_reward>(),
        TableFactory::Describe<Config_t_activity_idolroad_const>(),
        TableFactory::Describe<Config_t_activity_idolroad_gift>(),
        TableFactory::Describe<Config_t_activity_idolroad_level>(),
        TableFactory::Describe<Config_t_activity_invitefriend>(),
        TableFactory::Describe<Config_t_activity_keeprecharge>(),
        TableFactory::Describe<Config_t_activity_keeprecharge_accum>(),
        TableFactory::Describe<Config_t_activity_keeprecharge_day>(),
        TableFactory::Describe<Config_t_activity_keeprecharge_detail>(),
        TableFactory::Describe<Config_t_activity_keep_signin>(),
        TableFactory::Describe<Config_t_activity_limitbuy>(),
        TableFactory::Describe<Config_t_activity_logingift>(),
        TableFactory::Describe<Config_t_activity_notice>(),
        TableFactory::Describe<Config_t_activity_pyramid>(),
        TableFactory::Describe<Config_t_activity_pyramid_gift>(),
        TableFactory::Describe<Config_t_activity_pyramid_reward>(),
        TableFactory::Describe<Config_t_activity_questionnaire>(),
        TableFactory::Describe<Config_t_activity_rechargecumulative>(),
        TableFactory::Describe<Config_t_activity_reservediscount>(),
        TableFactory::Describe<Config_t_activity_sevendays>(),
        TableFactory::Describe<Config_t_activity_sevendays_exchange>(),
        TableFactory::Describe<Config_t_activity_sevendays_online>(),
        TableFactory::Describe<Config_t_activity_sevendays_target>(),
        TableFactory::Describe<Config_t_activity_sevendays_task>(),
        TableFactory::Describe<Config_t_activity_seven_signin>(),
        TableFactory::Describe<Config_t_animation_card>(),
        TableFactory::Describe<Config_t_attainment>(),
        TableFactory::Describe<Config_t_attainment_reward>(),
        TableFactory::Describe<Config_t_character>(),
        TableFactory::Describe<Config_t_character_repaint>(),
        TableFactory::Describe<Config_t_chat>(),
        TableFactory::Describe<Config_t_check_camera>(),
        TableFactory::Describe<Config_t_clothing_shop>(),
        TableFactory::Describe<Config_t_clothing_shop_const>(),
        TableFactory::Describe<Config_t_consume>(),
        TableFactory::Describe<Config_t_coupon>(),
        TableFactory::Describe<Config_t_currency_purchase>(),
        TableFactory::Describe<Config_t_dance_au>(),
        TableFactory::Describe<Config_t_dance_bubble>(),
        TableFactory::Describe<Config_t_dance_partner>(),
        TableFactory::Describe<Config_t_dance_sa>(),
        TableFactory::Describe<Config_t_dance_skin>(),
        TableFactory::Describe<Config_t_dance_tra>(),
        TableFactory::Describe<Config_t_dance_troupe_facility>(),
        TableFactory::Describe<Config_t_dance_troupe_level>(),
        TableFactory::Describe<Config_t_dance_troupe_pet>(),
        TableFactory::Describe<Config_t_dance_troupe_post>(),
        TableFactory::Describe<Config_t_dance_vos>(),
        TableFactory::Describe<Config_t_drop>(),
        TableFactory::Describe<Config_t_equip>(),
        TableFactory::Describe<Config_t_equip_put_pos>(),
        TableFactory::Describe<Config_t_exchange_shop>(),
        TableFactory::Describe<Config_t_face>(),
        TableFactory::Describe<Config_t_family_const>(),
        TableFactory::Describe<Config_t_fishing_const>(),
        TableFactory::Describe<Config_t_fishing_fishtype>(),
        TableFactory::Describe<Config_t_functions>(),
        TableFactory::Describe<Config_t_function_open>(),
        TableFactory::Describe<Config_t_gain_path>(),
        TableFactory::Describe<Config_t_gift>(),
        TableFactory::Describe<Config_t_gift_code_exchange>(),
        TableFactory::Describe<Config_t_guid_step>(),
        TableFactory::Describe<Config_t_head_frame>(),
        TableFactory::Describe<Config_t_head_icon>(),
        TableFactory::Describe<Config_t_help>(),
        TableFactory::Describe<Config_t_help_image_text>(),
        TableFactory::Describe<Config_t_hud_banner>(),
        TableFactory::Describe<Config_t_hud_config>(),
        TableFactory::Describe<Config_t_item>(),
        TableFactory::Describe<Config_t_kinfolk_level>(),
        TableFactory::Describe<Config_t_kinfolk_relation>(),
        TableFactory::Describe<Config_t_level>(),
        TableFactory::Describe<Config_t_level_lock>(),
        TableFactory::Describe<Config_t_magazine>(),
        TableFactory::Describe<Config_t_main_guid>(),
        TableFactory::Describe<Config_t_mall>(),
        TableFactory::Describe<Config_t_mode_help>(),
        TableFactory::Describe<Config_t_monthcard>(),
        TableFactory::Describe<Config_t_mood>(),
        TableFactory::Describe<Config_t_music>(),
        TableFactory::Describe<Config_t_name>(),
        TableFactory::Describe<Config_t_name_color>(),
        TableFactory::Describe<Config_t_party_rewardgift>(),
        TableFactory::Describe<Config_t_party_show_card>(),
        TableFactory::Describe<Config_t_party_skin>(),
        TableFactory::Describe<Config_t_popular_config>(),
        TableFactory::Describe<Config_t_preinstall_character>(),
        TableFactory::Describe<Config_t_primp>(),
        TableFactory::Describe<Config_t_ranking>(),
        TableFactory::Describe<Config_t_ranking_day_reward>(),
        TableFactory::Describe<Config_t_ranking_month_reward>(),
        TableFactory::Describe<Config_t_recharge>(),
        TableFactory::Describe<Config_t_rechargefirst>(),
        TableFactory::Describe<Config_t_roulette>(),
        TableFactory::Describe<Config_t_scene>(),
        TableFactory::Describe<Config_t_scene_interaction>(),
        TableFactory::Describe<Config_t_sensitive>(),
        TableFactory::Describe<Config_t_showlove>(),
        TableFactory::Describe<Config_t_specialgift>(),
        TableFactory::Describe<Config_t_sprite>(),
        TableFactory::Describe<Config_t_sprite_breakthrouth>(),
        TableFactory::Describe<Config_t_sprite_catch>(),
        TableFactory::Describe<Config_t_sprite_const>(),
        TableFactory::Describe<Config_t_sprite_egg>(),
        TableFactory::Describe<Config_t_sprite_formula>(),
        TableFactory::Describe<Config_t_sprite_level>(),
        TableFactory::Describe<Config_t_sprite_toolchest>(),
        TableFactory::Describe<Config_t_sprite_workshop>(),
        TableFactory::Describe<Config_t_sticker>(),
        TableFactory::Describe<Config_t_sundry_price>(),
        TableFactory::Describe<Config_t_system_config>(),
        TableFactory::Describe<Config_t_task>(),
        TableFactory::Describe<Config_t_task_active>(),
        TableFactory::Describe<Config_t_task_activity>(),
        TableFactory::Describe<Config_t_title>(),
        TableFactory::Describe<Config_t_traincamp_album>(),
        TableFactory::Describe<Config_t_traincamp_assist>(),
        TableFactory::Describe<Config_t_traincamp_music>(),
        TableFactory::Describe<Config_t_traincamp_theme>(),
        TableFactory::Describe<Config_t_vip>(),
        TableFactory::Describe<Config_t_vip_privilege>(),
        TableFactory::Describe<Config_t_yacht_level>(),
        TableFactory::Describe<Config_t_yacht_place>(),
        TableFactory::Describe<Config_t_yacht_supply>(),
        TableFactory::Describe<Config_t_yacht_toolchest>(),
        TableFactory::Describe<Config_t_yacht_toolchest_refresh>(),
        TableFactory::Describe<Config_t_yacht_travel>(),
    };
    // The span takes its length from the array, so no count has to be kept in step when a table is
    // added. It copies no schemas and refers to static storage, so callers can hold it for as long
    // as they like, and its elements are const, so they can't change a schema through it.
    return tables;
}

}  // namespace Common
