/*
 * Converts between version text and numbers, joins paths and splits text into lines. A number
 * holds two decimal digits each for the second and third part, so numbers sort in the order of
 * their versions.
 */
#include "resources/update/VersionUtil.h"

#include <fmt/format.h>

#include "core/utility/Strings.h"

namespace VersionUtil {

int32_t TransVersion_Str2Num(std::string_view version) {
    const auto parts = Common::SplitNonEmpty(version, '_');
    return parts.size() < 3 ? kNoVersion : TransVersion_Str2Num(parts[0], parts[1], parts[2]);
}

int32_t TransVersion_Str2Num(std::string_view major, std::string_view minor, std::string_view build) {
    // Summed in 64 bits, so that a text such as 1000000_0_0 is seen to exceed 32 bits and gives
    // kNoVersion instead of wrapping round.
    int64_t number = 0;
    for (const std::string_view part : {major, minor, build}) {
        const auto value = Common::TryParse<int32_t>(part);
        if (!value) return kNoVersion;
        number = number * VERSION_NODE_DIGITS + *value;
    }
    return std::in_range<int32_t>(number) ? static_cast<int32_t>(number) : kNoVersion;
}

std::string TransVersion_Num2Str(int32_t version) {
    constexpr int32_t kWeight = VERSION_NODE_DIGITS;
    // 10203 gives 10203 / 100 / 100 = 1, then 102 % 100 = 2 and 10203 % 100 = 3, so "1_2_3".
    return fmt::format("{}_{}_{}", version / kWeight / kWeight, version / kWeight % kWeight, version % kWeight);
}

std::string CombineUrl(std::initializer_list<std::string_view> parts) {
    if (parts.size() == 1) return std::string(*parts.begin());
    std::string url;
    for (const std::string_view& part : parts) {
        url += part;
        // The loop variable has to be a reference, since its address tells whether this is the
        // last part.
        if (!part.empty() && &part + 1 != parts.end()) url += '/';
    }
    std::ranges::replace(url, '\\', '/');
    return url;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // "a\r\nb" is cut into "a\r" and "b", and the second split drops the carriage return.
    for (const std::string_view piece : Common::SplitNonEmpty(text, '\n')) {
        std::ranges::copy(Common::SplitNonEmpty(piece, '\r'), std::back_inserter(lines));
    }
    return lines;
}

}  // namespace VersionUtil
