/// The two maps in which an editor keeps a look. Both keep the order of insertion, which is the order that is sent.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "character/face/FacialGroupType.h"
#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemTypes.h"

namespace Common {
struct Item_t_preinstall_character;
}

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

/// The groups of a preset look that a face editor has a say in.
FaceMap FaceOf(const Common::Item_t_preinstall_character& preset);

/// Whether every entry of `part` stands in `whole` with the same value.
template <class Map>
bool HoldsAllOf(const Map& whole, const Map& part) {
    return std::ranges::all_of(
        part, [&](const auto& entry) { return whole.contains(entry.first) && whole.at(entry.first) == entry.second; });
}

/// The part whose items a tab of the face editors lists, if it lists any. Both editors number their tabs alike.
template <class EditTag>
std::optional<ItemCoustum_2rdType> PartOf(EditTag tag) {
    switch (tag) {
        case EditTag::Face: return ItemCoustum_2rdType::Face;
        case EditTag::EyeBrow: return ItemCoustum_2rdType::Eyebrow;
        case EditTag::Eye: return ItemCoustum_2rdType::Eye;
        case EditTag::Mouth: return ItemCoustum_2rdType::Lip;
        case EditTag::Skin: return ItemCoustum_2rdType::Skin;
        default: return std::nullopt;
    }
}

// These skip ids that have no repaint row.
PartMap PartsOf(std::span<const uint16_t> repaintIds);
std::vector<uint32_t> CostumesOf(const PartMap& parts);

}  // namespace Modules
