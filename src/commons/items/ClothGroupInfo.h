/// A saved outfit, as it travels.
#pragma once

#include <map>

#include "engine/reflect/Fields.h"
#include "types/ItemTypes.h"

namespace Common {

/// Outfits are numbered from 0.
inline constexpr uint8_t kClothGroupCount = 5;
/// Stands for whichever outfit is worn. It never travels.
inline constexpr uint8_t kCurrentClothGroup = 255;

/// The single id of the stack at each part. Default pieces are left out.
using ClothMap = std::map<ItemCoustum_2rdType, int64_t>;

struct ClothGroupInfo {
    uint8_t m_nGroupID = 0;
    ClothMap m_mapClothes;
    FIELDS(m_nGroupID, m_mapClothes)
};

}  // namespace Common
