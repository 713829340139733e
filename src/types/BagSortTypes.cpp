/*
 * Turns the bag's sort settings into display text, with one overload for the criterion and one for
 * the direction. The Chinese literals are themselves the localization keys.
 */
#include "types/BagSortTypes.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetBagSortText(eBagItem1ndSortType type) {
    using enum eBagItem1ndSortType;
    return DisplayName(type, {{DefaultSort, "默认"}, {GetTimeSort, "获得时间"}, {QualitySort, "品质"}});
}

std::string GetBagSortText(eBagItem2ndSortType type) {
    using enum eBagItem2ndSortType;
    return DisplayName(type, {{LowToHigh, "升序"}, {HighToLow, "降序"}});
}

}  // namespace Common::Utility::LocalizationText
