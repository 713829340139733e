/// Reads the small lists that table cells hold as text: ids, positions and rewards.
///
/// "|" separates entries and "," the fields of an entry. Empty pieces are dropped; a bad number reads as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "types/ItemInfo.h"

namespace Common::Utility::ConvertExcel {

std::vector<int32_t> ParseIntArray(std::string_view arrayString);
/// Unlike the others, this list is separated by commas.
std::vector<uint32_t> ParseUIntArray(std::string_view arrayString);
std::vector<uint32_t> ParseUIntArray2(std::string_view arrayString);
std::vector<uint16_t> ParseUShortArray(std::string_view arrayString);
std::vector<int16_t> ParseShortArray(std::string_view arrayString);
std::vector<uint8_t> ParseByteArray(std::string_view arrayString);

/// Appends one position for each "x,y,z" entry.
void Parse3DPos(std::string_view arrayString, std::vector<Engine::Vec3>& posList);
Engine::Vec3 Parse3DPos(std::string_view arrayString);

/// Entries are "item id,count" or "item id,count,seconds".
std::vector<ItemInfo> ParseRewards(std::string_view arrayString);
std::optional<ItemInfo> ParseReward(std::string_view arrayString);

}  // namespace Common::Utility::ConvertExcel
