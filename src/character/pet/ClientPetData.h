/// One pet, as much of it as is needed to show it: the avatars, scenes and dance build one from a pet's row and star,
/// and the pets' client system keeps one for each pet that the player owns.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_sprite.h"
#include "types/SexType.h"

namespace Modules::Client {

class ClientPetData {
public:
    static constexpr uint8_t kFullStar = 4;

    ClientPetData(const Item_t_sprite& row, uint8_t star);

    const Item_t_sprite& ConfigData() const;
    uint8_t ID() const;
    bool FullStar() const;
    /// The name of its kind, until the player has given it one.
    std::string Name() const;
    void set_Name(const std::string& name);
    /// The name of its model.
    std::string ResourceName() const;
    /// What its costume skill puts on a player of that sex.
    std::vector<uint32_t> GetClothSkillItemList(SexType sex) const;

    uint8_t CurrentStar = 0;
    FIELDS(CurrentStar)

private:
    Found<const Item_t_sprite> m_configData;
    std::string m_name;
};

}  // namespace Modules::Client
