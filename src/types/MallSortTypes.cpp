/*
 * Turns the mall's sort settings into display text, one overload per enumeration. `DefaultSort` is
 * shown as "time" here, whereas the bag calls its own `DefaultSort` "default".
 */
#include "types/MallSortTypes.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetMallSortText(eMallGoods1ndSortType type) {
    using enum eMallGoods1ndSortType;
    return DisplayName(type, {{DefaultSort, "时间"}, {GemSort, "钻石"}, {PtSort, "点券"}, {GoldSort, "金币"}});
}

std::string GetMallSortText(eMallGoods2ndSortType type) {
    using enum eMallGoods2ndSortType;
    return DisplayName(type, {{LowToHigh, "升序"}, {HighToLow, "降序"}});
}

}  // namespace Common::Utility::LocalizationText
