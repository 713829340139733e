/*
 * Builds display strings in two ways: templates filled with values, and lookups from an enum or
 * table id to a name. The Chinese templates are themselves the keys given to `Localize`, so
 * editing one changes which translation is looked up. Several functions are chains in which one
 * overload narrows the case and passes it to the next: durations drop their leading empty parts,
 * and an item id becomes a list of path ids and then text. Nothing here keeps state between calls.
 */
#include "core/utility/Text.h"

#include "core/utility/ConvertExcel.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_gain_path.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"

namespace Common::Utility::Text {
namespace {

// The markup is the colour in brackets, the text, then "[-]" to end the colour: "[FF0000]Hi[-]".
constexpr std::string_view ColorFormat = "[{0}]{1}[-]";

/// `tenthOfUnit` is a tenth of the unit that `key` names.
std::string FormatInUnit(std::string_view key, float amount, float tenthOfUnit) {
    // The cast cuts towards zero: 1999 with a tenth of 100 gives 19 tenths, shown as 1.9.
    const auto tenths = static_cast<int>(amount / tenthOfUnit);
    // A whole number of units goes without its decimal, so 2000 reads "2K" and not "2.0K".
    if (tenths % 10 == 0) return FormatLocalized(key, tenths / 10);
    return FormatLocalized(key, Format("{0}.{1}", tenths / 10, tenths % 10));
}

// Characters up to U+00FF count 1. Above that, one UTF-16 unit counts 2 and a surrogate pair
// counts 4.
int DisplayWidth(char32_t character) {
    constexpr char32_t kLastNarrow = 0xFF;
    return character <= kLastNarrow ? 1 : 2 * static_cast<int>(Engine::Utf8::Utf16Units(character));
}

}  // namespace

std::string FormatLv(uint16_t lv) {
    return Format("Lv.{0}", lv);
}

std::string FormatMin(int min) {
    return FormatLocalized("{0}分", min);
}

// Unlike `FormatTime`, this shows both parts even when they are 0.
std::string FormatMinSec(int min, int sec) {
    return FormatLocalized("{0}分{1}秒", min, sec);
}

// Each overload drops its first part when that is below 1 and passes on the rest, so 0 days, 0
// hours, 5 minutes and 0 seconds ends as "{0}分钟" with 5. Once a part has been shown, the first one
// below 1 ends the text: 1 day, 0 hours and 5 minutes shows only the day.
std::string FormatTime(int days, int hours, int min, int sec) {
    if (days < 1) return FormatTime(hours, min, sec);
    if (hours < 1) return FormatLocalized("{0}天", days);
    if (min < 1) return FormatLocalized("{0}天{1}小时", days, hours);
    if (sec < 1) return FormatLocalized("{0}天{1}小时{2}分钟", days, hours, min);
    return FormatLocalized("{0}天{1}小时{2}分钟{3}秒", days, hours, min, sec);
}

std::string FormatTime(int hours, int min, int sec) {
    if (hours < 1) return FormatTime(min, sec);
    if (min < 1) return FormatLocalized("{0}小时", hours);
    if (sec < 1) return FormatLocalized("{0}小时{1}分钟", hours, min);
    return FormatLocalized("{0}小时{1}分钟{2}秒", hours, min, sec);
}

std::string FormatTime(int min, int sec) {
    if (min < 1) return FormatTime(sec);
    if (sec < 1) return FormatLocalized("{0}分钟", min);
    return FormatLocalized("{0}分钟{1}秒", min, sec);
}

// The end of the chain has no check, so a duration of nothing still shows 0 seconds.
std::string FormatTime(int sec) {
    return FormatLocalized("{0}秒", sec);
}

// `hex` goes into the markup as it is given; no '#' is removed and no short form is widened here.
std::string FormatColor(std::string_view hex, std::string_view content) {
    return Format(ColorFormat, hex, content);
}

Engine::Label& SetTextColor(Engine::Label& label, std::string_view content, std::string_view hex, bool OnlyText) {
    if (OnlyText) {
        label.SetText(FormatColor(hex, content));
    } else {
        // This path goes through `ConvertHex2Color`, which accepts a '#' and short forms and turns
        // unreadable text into white.
        label.SetColor(ConvertHex2Color(hex));
        label.SetText(content);
    }
    return label;
}

std::string GetCurrencyStrNumb(uint32_t count) {
    // The limits are compared as float. The largest count, 4294967295, gives 42 tenths of a
    // billion, so the tenths fit an int easily.
    const auto amount = static_cast<float>(count);
    if (amount < 1e3f) return std::to_string(count);
    if (amount < 1e6f) return FormatInUnit("{0}K", amount, 1e2f);
    if (amount < 1e9f) return FormatInUnit("{0}M", amount, 1e5f);
    return FormatInUnit("{0}B", amount, 1e8f);
}

std::string GetStringByLength(std::string_view str, int length) {
    size_t end = 0;
    // `end` follows `next` only after a character has been accepted, so the cut falls between
    // whole characters. With length 2, "a中b" gives "a": the second character needs 2 where 1 is
    // left, and the loop stops there although "b" would fit.
    for (size_t next = 0; next < str.size(); end = next) {
        const int width = DisplayWidth(Engine::Utf8::Next(str, next));
        if (width > length) break;
        length -= width;
    }
    return std::string(str.substr(0, end));
}

std::string GetGradeStringName(int gradeLevel) {
    constexpr std::array kGrades = {"S", "A", "B", "C", "D"};
    // Levels count from 1: 1 is "S" and 5 is "D". The range check comes before the array is read.
    return gradeLevel >= 1 && gradeLevel <= std::ssize(kGrades) ? kGrades[gradeLevel - 1] : "";
}

std::string GetCurrencyIconNameByCurrencyType(CurrencyType type) {
    switch (type) {
        case CurrencyType::CurrencyType_Gold: return "currency_gold";
        case CurrencyType::CurrencyType_Pt: return "currency_pt";
        case CurrencyType::CurrencyType_Gem: return "currency_gem";
        case CurrencyType::CurrencyType_PetCoin: return "currency_petcoin";
        default: return "";
    }
}

std::string GetCurrencyIconNameByCommonAtlas(eConsumeItemType type) {
    switch (type) {
        case eConsumeItemType::Gold: return "currency_gold";
        case eConsumeItemType::Pt: return "currency_pt";
        case eConsumeItemType::Gem: return "currency_gem";
        case eConsumeItemType::CardForRename: return "item_change_name";
        // The two stones' names look swapped, but these are the names in the atlases.
        case eConsumeItemType::StarLuckyStone: return "currency_lucky_stone";
        case eConsumeItemType::LuckyStone: return "currency_star_lucky_stone";
        case eConsumeItemType::DanceClubCurrency: return "currency_dance_club";
        case eConsumeItemType::Resolve: return "currency_resolve";
        case eConsumeItemType::Idea: return "currency_idea";
        case eConsumeItemType::PetCoin: return "currency_petcoin";
        case eConsumeItemType::PetClips: return "currency_petclip";
        case eConsumeItemType::Magazine: return "currency_magazine";
        default: return "";
    }
}

std::string GetCurrencyIconNameByCommonAtlas(uint32_t itemID) {
    // Goes by way of the consume table, which turns the item id into the type that the overload
    // above names.
    return GetCurrencyIconNameByCommonAtlas(Config_t_consume::Instance()->GetConsumeItemType(itemID));
}

std::string GetEmojiSpriteNameByType(EmojiType type) {
    return type == EmojiType::TrackHelp ? "track_help5" : "";
}

std::string GetFormatHeadIconName(uint32_t serverId, uint32_t roleId, int index) {
    return Format("{0}_{1}_{2}.jpg", serverId, roleId, index);
}

std::string GetGainPathByItemId(uint32_t itemId) {
    const auto item = Config_t_item::Instance()->GetConfig(itemId);
    // An item that is not in the table gives an empty text.
    return item ? GetGainPathByStr(item->f_GainPath) : "";
}

std::string GetGainPathByStr(std::string_view gainPath) {
    return GetGainPathByArray(ConvertExcel::ParseUShortArray(gainPath));
}

std::string GetGainPathByArray(std::span<const uint16_t> gainPath) {
    std::string text;
    for (size_t i = 0; i < gainPath.size(); ++i) {
        const auto row = Config_t_gain_path::Instance()->GetConfig(gainPath[i]);
        // An id without a row adds neither text nor a line break.
        if (!row) continue;
        text += row->f_GainPathDescribe();
        if (i + 1 < gainPath.size()) text += '\n';
    }
    return text;
}

}  // namespace Common::Utility::Text
