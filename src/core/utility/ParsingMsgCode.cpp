/*
 * Turns a coded server message into text for display. After the start code comes JSON with a
 * result code, which is the key of a localized template, and parameters to fill it with.
 * Parameters may carry a marker and a number that stand for an item, a time, a mode or the like,
 * and are put into words before filling. A message without the start code comes back as it is, and
 * errors are logged instead of reaching the caller.
 */
#include "core/utility/ParsingMsgCode.h"

#include <nlohmann/json.hpp>

#include "core/utility/Format.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_showlove.h"
#include "data/tables/Config_t_yacht_place.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "types/DanceTypes.h"
#include "types/RankingType.h"

namespace Common::Utility {
namespace {

constexpr std::string_view ItemParam = "@@Item";
constexpr std::string_view TimeParam = "@@Time";
constexpr std::string_view YachtParam = "@@Yacht";
constexpr std::string_view MusicMode = "@@MusicMode";
constexpr std::string_view RankDetail = "@@RankDetail";
constexpr std::string_view RankType = "@@RankType";

/// Sender, receiver and gift.
constexpr size_t kShowLoveParameters = 3;

/// The number that follows `marker`, when the parameter is just that.
template <class Number>
std::optional<Number> Marked(std::string_view parameter, std::string_view marker) {
    // The whole rest must be a number that fits the type: "@@Item12" gives 12 for the item marker,
    // while a parameter without the marker gives nothing.
    return parameter.starts_with(marker) ? TryParse<Number>(parameter.substr(marker.size())) : std::nullopt;
}

template <class Enum>
std::optional<Enum> MarkedEnum(std::string_view parameter, std::string_view marker) {
    // The number is not checked against the enumeration's members, so the functions that name them
    // may be given a value outside it.
    const auto number = Marked<std::underlying_type_t<Enum>>(parameter, marker);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

std::string DisplayText(std::string_view parameter) {
    using namespace LocalizationText;
    // An id that its table does not know falls through the other markers, as none of them matches,
    // and the parameter itself is shown at the end.
    if (const auto id = Marked<uint32_t>(parameter, ItemParam)) {
        if (const auto item = Config_t_item::Instance()->GetConfig(*id)) return item->f_Name();
    }
    if (const auto id = Marked<uint8_t>(parameter, YachtParam)) {
        if (const auto place = Config_t_yacht_place::Instance()->GetConfig(*id)) return place->f_Name();
    }
    if (const auto time = Marked<int32_t>(parameter, TimeParam)) return GetStringOfOverdueTime(*time);
    if (const auto mode = MarkedEnum<DanceModeType>(parameter, MusicMode)) return GetDanceModeText(*mode);
    if (const auto period = MarkedEnum<ERankingDetailType>(parameter, RankDetail)) return GetDetailTypeText(*period);
    if (const auto ranking = MarkedEnum<ERankingType>(parameter, RankType)) return GetRankTypeText(*ranking);
    return Engine::Literal(parameter);
}

/// A confession has a notice of its own; the last item that is named decides.
Found<const Item_t_showlove> FindShowLove(const std::vector<std::string>& parameters) {
    // A later item replaces an earlier result even when it has no entry of its own, so a
    // confession item followed by an ordinary one finds nothing.
    Found<const Item_t_showlove> showLove;
    for (const std::string& parameter : parameters) {
        if (const auto id = Marked<uint32_t>(parameter, ItemParam))
            showLove = Config_t_showlove::Instance()->GetConfig(*id);
    }
    return showLove;
}

std::string Fill(const std::string& format, const std::vector<std::string>& parameters) {
    // The format arguments are views into these texts, which must therefore live until the
    // formatting is done.
    std::vector<std::string> texts;
    for (const std::string& parameter : parameters) texts.push_back(DisplayText(parameter));
    if (const auto showLove = FindShowLove(parameters); showLove && texts.size() == kShowLoveParameters) {
        // The notice can use five placeholders: {3} and {4} repeat the sender and receiver. With
        // any other number of parameters, the message's own template is used.
        return Text::Format(showLove->f_NoticeText(), texts[0], texts[1], texts[2], texts[0], texts[1]);
    }
    // Surplus parameters are ignored, but a placeholder beyond them throws, which ParsingMsgCode
    // catches.
    return Text::FormatList(format, std::vector<Text::FormatArgument>(texts.begin(), texts.end()));
}

/// What follows the start code: a result code, and the texts that its template is filled with.
struct CodeInfo {
    uint32_t code = 0;
    std::vector<std::string> param;
};

CodeInfo ReadCodeInfo(std::string_view json) {
    // Malformed JSON, or a missing or non-numeric code, throws here, before there is any template
    // to show.
    const auto parsed = nlohmann::json::parse(json);
    CodeInfo info{.code = parsed.at("code").get<uint32_t>()};
    const auto list = parsed.find("param");
    // The parameters are optional; without them the template is shown unfilled.
    if (list == parsed.end()) return info;
    // Numbers and the like come as they were written, so that nothing fails once the code has been read.
    for (const nlohmann::json& entry : *list)
        info.param.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
    return info;
}

}  // namespace

std::string ParsingMsgCode(std::string_view txt) {
    // Starts as the raw message and is replaced step by step, so a failure leaves the last good
    // stage: the raw message if the JSON cannot be read, or the unfilled template if filling
    // throws.
    std::string text(txt);
    if (!txt.starts_with(StartCode)) return text;
    try {
        const CodeInfo info = ReadCodeInfo(txt.substr(StartCode.size()));
        text = Engine::Localize(std::to_string(info.code));
        // Without parameters the template skips the formatter, so doubled braces in it stay
        // doubled.
        if (!info.param.empty()) text = Fill(text, info.param);
    } catch (const std::exception& error) {
        Engine::Log::Error("{} txt:{}", error.what(), txt);
    }
    return text;
}

}  // namespace Common::Utility
