/// The pages of the help window.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

// Ties each help text to the feature it explains: a caller passes a `HelpType` to the table and
// gets the matching row, whose name and text are localized anew at each call.
NAMED_ENUM(HelpType, int32_t, None, Roulette, GroupBuy, PartyRoom, Bingo, Pyramid, DailySignIn, DesignerStore,
           DancerParty, Bp, BagResolve, DisCount, FightSprite, CelebrationMall, FriendToghter, CelebrationPointExchange,
           CelebrationKeepSign, Magazine, Kinfolk, ClothShop, AngelBox);

struct Item_t_help {
    HelpType f_functionID{};
    std::string f_Name_old;
    std::string f_text_old;
    FIELDS(f_functionID, f_Name_old, f_text_old)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_text() const { return Localized(f_text_old); }
};

class Config_t_help : public KeyedTable<Config_t_help, &Item_t_help::f_functionID> {
public:
    const Index& ConfigDict() const { return ConfigDic(); }
    // `None` gives null without a lookup, even if the table holds a row under that value.
    Found<const Row> GetConfig(HelpType type) const {
        return type == HelpType::None ? nullptr : ConfigDict().Find(type);
    }
};

}  // namespace Common
