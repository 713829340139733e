/// The pets.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(PetClothSkillType, uint8_t, None, CosPlay, Mount, Avater);

struct Item_t_sprite {
    uint8_t f_SpriteID = 0;
    std::string f_SpriteName_old;
    /// A format whose argument is the star.
    std::string f_Icon;
    /// Followed by "_" and the star.
    std::string f_Model;
    std::string f_CameraType;
    std::string f_StarLevel;
    std::string f_SameStarConvertExp;
    PetClothSkillType f_ClothSkillType{};
    uint8_t f_WorkShopSkillType = 0;
    std::string f_WorkShopAddition;
    /// The most mood that the pet can have.
    uint16_t f_MoodValue = 0;
    /// A track of `Config_t_sprite_level`.
    uint8_t f_LevelType = 0;
    /// "boy's item,boy's item|girl's item,girl's item".
    std::string f_ClothSkillIItemID;
    std::string f_ClothSkillDes_old;
    std::string f_WorkSkillDes_old;
    uint32_t f_WorkSkillItemID = 0;
    std::string f_Story_old;
    FIELDS(f_SpriteID, f_SpriteName_old, f_Icon, f_Model, f_CameraType, f_StarLevel, f_SameStarConvertExp,
           f_ClothSkillType, f_WorkShopSkillType, f_WorkShopAddition, f_MoodValue, f_LevelType, f_ClothSkillIItemID,
           f_ClothSkillDes_old, f_WorkSkillDes_old, f_WorkSkillItemID, f_Story_old)

    std::string f_SpriteName() const { return Localized(f_SpriteName_old); }
    std::string f_ClothSkillDes() const { return Localized(f_ClothSkillDes_old); }
    std::string f_WorkSkillDes() const { return Localized(f_WorkSkillDes_old); }
    std::string f_Story() const { return Localized(f_Story_old); }
    /// These have one entry for each star.
    const std::vector<uint16_t>& WorkSkillAddList() const;
    const std::vector<uint32_t>& SameStarConvertExp() const;
    const std::vector<uint8_t>& ModelCameraTypeList() const;

    /// Stars count from 1; one without an entry gives 0.
    uint16_t GetAdditionValueByStar(int32_t star) const;
    uint8_t GetModelCameraType(uint8_t star) const;

private:
    Cached<std::vector<uint16_t>> m_workSkillAddList;
    Cached<std::vector<uint32_t>> m_sameStarConvertExp;
    Cached<std::vector<uint8_t>> m_modelCameraTypeList;
};

class Config_t_sprite : public KeyedTable<Config_t_sprite, &Item_t_sprite::f_SpriteID> {
public:
    const Index& Dic() const { return ConfigDic(); }
    /// The experience into which a duplicate of the pet turns.
    uint32_t GetPetTransitionValue(uint8_t petId, uint8_t star) const;
};

}  // namespace Common
