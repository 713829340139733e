/*
 * Converts a character's look between the lists of ids and values that are stored or sent and the
 * maps an editor works on. Repaint ids pass through the repaint table, which gives the part and
 * the item of each.
 */
#include "commons/player/EditedLook.h"

#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_preinstall_character.h"

namespace Modules {

// A value's position decides its group: {40, 55} sets group 1 to 40 and group 2 to 55. Groups
// beyond the list keep what `face` held.
void ConvertFacial(std::span<const uint8_t> values, FaceMap& face) {
    for (size_t index = 0; index < values.size(); ++index) face[FacialGroupType(index + 1)] = values[index];
}

FaceMap FaceOf(const Common::Item_t_preinstall_character& preset) {
    FaceMap face;
    for (const auto& [number, value] : preset.PartAndValue()) {
        if (IsEditedGroup(FacialGroupType(number))) face[FacialGroupType(number)] = value;
    }
    return face;
}

std::vector<uint8_t> ValuesOf(const FaceMap& face) {
    std::vector<uint8_t> values;
    for (const auto& [group, value] : face) values.push_back(value);
    return values;
}

PartMap PartsOf(std::span<const uint16_t> repaintIds) {
    PartMap parts;
    for (const uint16_t id : repaintIds) {
        // Of two ids for one part, the later wins.
        if (const auto row = Config_t_character_repaint::Instance()->GetConfigById(id)) parts[row->f_part] = id;
    }
    return parts;
}

std::vector<uint32_t> CostumesOf(const PartMap& parts) {
    std::vector<uint32_t> items;
    for (const auto& [part, id] : parts) {
        if (const auto row = Config_t_character_repaint::Instance()->GetConfigById(id)) items.push_back(row->f_ItemID);
    }
    return items;
}

}  // namespace Modules
