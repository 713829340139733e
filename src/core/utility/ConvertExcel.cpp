/*
 * Splits table cells into entries and entries into fields, then turns the pieces into numbers. The
 * list parsers share one template, while positions and rewards go through a step that guarantees
 * three fields. Nothing here reports bad text: it comes out as zeros or as a shorter list.
 */
#include "core/utility/ConvertExcel.h"

#include "core/utility/Strings.h"

namespace Common::Utility::ConvertExcel {
namespace {

constexpr char kEntrySeparator = '|';
constexpr char kFieldSeparator = ',';

template <class T>
std::vector<T> ParseArray(std::string_view text, char separator = kEntrySeparator) {
    std::vector<T> numbers;
    for (const std::string_view piece : SplitNonEmpty(text, separator)) numbers.push_back(ParseOrZero<T>(piece));
    return numbers;
}

/// Missing fields are empty, and so read as 0.
std::vector<std::string_view> FirstThreeFields(std::string_view entry) {
    // The resize makes indexes 0 to 2 valid for the callers, and cuts off any further fields.
    // Empty pieces are gone before fields are counted, so "5,,7" reads as 5, 7 and 0, not 5, 0 and
    // 7.
    auto fields = SplitNonEmpty(entry, kFieldSeparator);
    fields.resize(3);
    return fields;
}

// The count is read as signed and then cast, so "-1" becomes 4294967295. The time is read in 64
// bits and then narrowed, so 4294967297 becomes 1.
ItemInfo ParseRewardEntry(std::string_view entry) {
    const auto fields = FirstThreeFields(entry);
    // Table data relies on both conversions: a count of -1 wraps, and a time keeps its low 32 bits.
    return {.m_nItemID = ParseOrZero<uint32_t>(fields[0]),
            .m_nCount = static_cast<uint32_t>(ParseOrZero<int32_t>(fields[1])),
            .m_nMatune = static_cast<int32_t>(ParseOrZero<int64_t>(fields[2]))};
}

}  // namespace

std::vector<int32_t> ParseIntArray(std::string_view arrayString) {
    return ParseArray<int32_t>(arrayString);
}

std::vector<uint32_t> ParseUIntArray(std::string_view arrayString) {
    return ParseArray<uint32_t>(arrayString, kFieldSeparator);
}

std::vector<uint32_t> ParseUIntArray2(std::string_view arrayString) {
    return ParseArray<uint32_t>(arrayString);
}

std::vector<uint16_t> ParseUShortArray(std::string_view arrayString) {
    return ParseArray<uint16_t>(arrayString);
}

std::vector<int16_t> ParseShortArray(std::string_view arrayString) {
    return ParseArray<int16_t>(arrayString);
}

std::vector<uint8_t> ParseByteArray(std::string_view arrayString) {
    return ParseArray<uint8_t>(arrayString);
}

// What `posList` already holds is kept, so a caller that reuses a list must clear it first.
void Parse3DPos(std::string_view arrayString, std::vector<Engine::Vec3>& posList) {
    for (const std::string_view entry : SplitNonEmpty(arrayString, kEntrySeparator)) {
        posList.push_back(Parse3DPos(entry));
    }
}

Engine::Vec3 Parse3DPos(std::string_view arrayString) {
    const auto fields = FirstThreeFields(arrayString);
    return {ParseOrZero<float>(fields[0]), ParseOrZero<float>(fields[1]), ParseOrZero<float>(fields[2])};
}

std::vector<ItemInfo> ParseRewards(std::string_view arrayString) {
    std::vector<ItemInfo> rewards;
    for (const std::string_view entry : SplitNonEmpty(arrayString, kEntrySeparator)) {
        rewards.push_back(ParseRewardEntry(entry));
    }
    return rewards;
}

// Entries after the first are ignored. The result is missing just when the text has no entry at
// all; an entry without readable fields still gives an item of zeros.
std::optional<ItemInfo> ParseReward(std::string_view arrayString) {
    const auto entries = SplitNonEmpty(arrayString, kEntrySeparator);
    if (entries.empty()) return std::nullopt;
    return ParseRewardEntry(entries.front());
}

}  // namespace Common::Utility::ConvertExcel
