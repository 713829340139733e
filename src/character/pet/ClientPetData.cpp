#include "character/pet/ClientPetData.h"

#include <fmt/format.h>

#include "core/script/Patchable.h"
#include "core/utility/Strings.h"

namespace Modules::Client {

ClientPetData::ClientPetData(const Item_t_sprite& row, uint8_t star) : CurrentStar(star), m_configData(&row) {
    PATCHABLE_CONSTRUCTOR(ClientPetData, row, star);
}

const Item_t_sprite& ClientPetData::ConfigData() const {
    PATCHABLE(ClientPetData::ConfigData);
    return *m_configData;
}

uint8_t ClientPetData::ID() const {
    PATCHABLE(ClientPetData::ID);
    return m_configData->f_SpriteID;
}

bool ClientPetData::FullStar() const {
    PATCHABLE(ClientPetData::FullStar);
    return CurrentStar == kFullStar;
}

std::string ClientPetData::Name() const {
    PATCHABLE(ClientPetData::Name);
    return m_name.empty() ? m_configData->f_SpriteName() : m_name;
}

void ClientPetData::set_Name(const std::string& name) {
    PATCHABLE(ClientPetData::set_Name, name);
    m_name = name;
}

std::string ClientPetData::ResourceName() const {
    PATCHABLE(ClientPetData::ResourceName);
    // Only a pet that can stand in for its player has a model of its own for the last star.
    const bool keepsModel = FullStar() && m_configData->f_ClothSkillType != PetClothSkillType::Avater;
    return fmt::format("{}_{}", m_configData->f_Model, keepsModel ? CurrentStar - 1 : CurrentStar);
}

std::vector<uint32_t> ClientPetData::GetClothSkillItemList(SexType sex) const {
    PATCHABLE(ClientPetData::GetClothSkillItemList, sex);
    const std::vector<std::string_view> outfits = Split(m_configData->f_ClothSkillIItemID, '|');
    const auto index = static_cast<size_t>(sex);
    if (sex == SexType::Both || index >= outfits.size()) return {};

    std::vector<uint32_t> items;
    for (const std::string_view piece : Split(outfits[index], ',')) {
        if (const auto item = TryParse<uint32_t>(piece)) items.push_back(*item);
    }
    return items;
}

}  // namespace Modules::Client
