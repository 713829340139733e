/// Turns levels, durations, amounts, colours and table ids into display text and sprite names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/utility/Format.h"
#include "engine/text/Localization.h"
#include "types/CurrencyType.h"

namespace Engine {
class Label;
}

namespace Common {

enum class eConsumeItemType : int32_t;

NAMED_ENUM(EmojiType, int32_t, None, TrackHelp);

namespace Utility::Text {

/// Translates `key`, then fills its placeholders.
template <class... Args>
std::string FormatLocalized(std::string_view key, const Args&... args) {
    return Format(Engine::Localize(key), args...);
}

std::string FormatLv(uint16_t lv);
std::string FormatMin(int min);
std::string FormatMinSec(int min, int sec);

/// From the first part above 0 down to the last before one that is not. Nothing carries over: 75 seconds stay so.
std::string FormatTime(int days, int hours, int min, int sec);
std::string FormatTime(int hours, int min, int sec);
std::string FormatTime(int min, int sec);
std::string FormatTime(int sec);

std::string FormatColor(std::string_view hex, std::string_view content);
/// Colours by markup with `OnlyText`, else through the label's own colour.
Engine::Label& SetTextColor(Engine::Label& label, std::string_view content, std::string_view hex,
                            bool OnlyText = false);

/// "999", "1.2K", "2.5M", "4.2B": one decimal, cut and not rounded.
std::string GetCurrencyStrNumb(uint32_t count);
/// The longest start of `str` within a width, where Latin characters count 1, most others 2 and emoji 4.
std::string GetStringByLength(std::string_view str, int length);

/// These give the empty text for a value that has no name.
std::string GetGradeStringName(int gradeLevel);
std::string GetCurrencyIconNameByCurrencyType(CurrencyType type);
std::string GetCurrencyIconNameByCommonAtlas(eConsumeItemType type);
std::string GetCurrencyIconNameByCommonAtlas(uint32_t itemID);
std::string GetEmojiSpriteNameByType(EmojiType type);

/// The file name of a head photo that a player uploaded.
std::string GetFormatHeadIconName(uint32_t serverId, uint32_t roleId, int index);

/// The ways in which an item is obtained, one to a line.
std::string GetGainPathByItemId(uint32_t itemId);
std::string GetGainPathByStr(std::string_view gainPath);
std::string GetGainPathByArray(std::span<const uint16_t> gainPath);

}  // namespace Utility::Text
}  // namespace Common
