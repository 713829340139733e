/// The two maps in which an editor keeps a look. Both keep the order of insertion, which is the order that is sent.
#pragma once

#include <span>
#include <vector>

#include "character/face/FacialGroupType.h"
#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "features/bag/ItemTypes.h"

namespace Modules {

/// The repaint id of each body part.
using PartMap = OrderedMap<ItemCoustum_2rdType, uint16_t>;
/// From 0 to 100 for each face group.
using FaceMap = OrderedMap<FacialGroupType, uint8_t>;

/// Whether a face editor has a say in that group.
constexpr bool IsEditedGroup(FacialGroupType group) {
    return group >= FacialGroupType::EyebrowUpDown && group <= FacialGroupType::Mouth2SidesUpDown;
}

/// Stores the values under the groups from 1 on.
void ConvertFacial(std::span<const uint8_t> values, FaceMap& face);
std::vector<uint8_t> ValuesOf(const FaceMap& face);

// These skip ids that have no repaint row.
PartMap PartsOf(std::span<const uint16_t> repaintIds);
std::vector<uint32_t> CostumesOf(const PartMap& parts);

}  // namespace Modules
