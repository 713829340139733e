/*
 * Turns the per-star cells of a pet row into number lists and looks up single stars in them. Each
 * list goes through a Cached member of its row, and the lookups by star read the lists rather than
 * the text. A star with no entry reads as 0.
 */
#include "data/tables/Config_t_sprite.h"

#include "data/Cells.h"

namespace Common {

const std::vector<uint16_t>& Item_t_sprite::WorkSkillAddList() const {
    return m_workSkillAddList.Get(Cells::NumbersByPosition<uint16_t>, f_WorkShopAddition,
                                  "t_sprite f_WorkShopAddition");
}

const std::vector<uint32_t>& Item_t_sprite::SameStarConvertExp() const {
    return m_sameStarConvertExp.Get(Cells::NumbersByPosition<uint32_t>, f_SameStarConvertExp,
                                    "t_sprite f_SameStarConvertExp");
}

const std::vector<uint8_t>& Item_t_sprite::ModelCameraTypeList() const {
    return m_modelCameraTypeList.Get(Cells::NumbersByPosition<uint8_t>, f_CameraType, "t_sprite f_CameraType");
}

// If the cell holds 5, 8 and 12, star 2 gives 8 and star 4 gives 0.
uint16_t Item_t_sprite::GetAdditionValueByStar(int32_t star) const {
    return Cells::NthOrZero(WorkSkillAddList(), star);
}

uint8_t Item_t_sprite::GetModelCameraType(uint8_t star) const {
    return Cells::NthOrZero(ModelCameraTypeList(), star);
}

uint32_t Config_t_sprite::GetPetTransitionValue(uint8_t petId, uint8_t star) const {
    const auto pet = GetConfig(petId);
    // An unknown pet gives 0, just like a star without an entry, so callers cannot tell the two
    // apart.
    return pet ? Cells::NthOrZero(pet->SameStarConvertExp(), star) : 0;
}

}  // namespace Common
