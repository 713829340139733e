/// The eggs that can be caught in scenes, each with three kinds of glove.
#pragma once

#include <array>
#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

// Describes one catchable egg with a cost cell and a drop cell for each of its three gloves. Only
// the costs are parsed here; the drop ids stay as text.
struct Item_t_sprite_catch {
    uint8_t f_CatchEggID = 0;
    std::string f_CatchEggName_old;
    std::string f_ModelName;
    std::string f_Glove1Consume;
    std::string f_Glove1DropID;
    std::string f_Glove2Consume;
    std::string f_Glove2DropID;
    std::string f_Glove3Consume;
    std::string f_Glove3DropID;
    FIELDS(f_CatchEggID, f_CatchEggName_old, f_ModelName, f_Glove1Consume, f_Glove1DropID, f_Glove2Consume,
           f_Glove2DropID, f_Glove3Consume, f_Glove3DropID)

    std::string f_CatchEggName() const { return Localized(f_CatchEggName_old); }
    // Slot 0 belongs to glove 1 and slot 2 to glove 3. The cells are parsed again on every call,
    // so keep the result when reading several slots, and check that a slot holds a value before
    // using it.
    std::array<std::optional<ItemInfo>, 3> GloveArray() const {
        using Utility::ConvertExcel::ParseReward;
        return {ParseReward(f_Glove1Consume), ParseReward(f_Glove2Consume), ParseReward(f_Glove3Consume)};
    }
};

class Config_t_sprite_catch : public KeyedTable<Config_t_sprite_catch, &Item_t_sprite_catch::f_CatchEggID> {
public:
    const Index& Dic() const { return ConfigDic(); }
};

}  // namespace Common
