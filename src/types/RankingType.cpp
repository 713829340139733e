/*
 * Supplies the ranking boards' titles, their period names and the line that shows a board's value.
 * The first two are finished texts, while the third is a format that the caller still has to fill.
 */
#include "types/RankingType.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetRankTypeText(ERankingType type) {
    using enum ERankingType;
    return DisplayName(type, {{ERankingType_Gem, "消费排行榜"},
                              {ERankingType_VIP, "VIP排行榜"},
                              {ERankingType_DanceTroupe, "舞团排行榜"},
                              {ERankingType_GiftValue, "魅力排行榜"},
                              {ERankingType_GoldMaster, "金主排行榜"}});
}

// `ERankingDetailType_Day` is labelled as the weekly board, so don't take the period from the
// enumerator's name.
std::string GetDetailTypeText(ERankingDetailType type) {
    using enum ERankingDetailType;
    return DisplayName(type, {{ERankingDetailType_Day, "周榜"}, {ERankingDetailType_Month, "月榜"}});
}

std::string GetRankText(ERankingType type) {
    using enum ERankingType;
    // The whole string, colour tags included, is the localization key; editing a tag changes the
    // key too.
    return DisplayName(type, {{ERankingType_Gem, "[A7D9FF]金额[-]####: [39FDFF]{0}[-]"},
                              {ERankingType_VIP, "[A7D9FF]成长值[-]: [39FDFF]{0}[-]"},
                              {ERankingType_DanceTroupe, "[A7D9FF]知名度[-]: [39FDFF]{0}[-]"},
                              {ERankingType_GiftValue, "[A7D9FF]魅力值[-]: [39FDFF]{0}[-]"},
                              {ERankingType_GoldMaster, "[A7D9FF]豪气值[-]: [39FDFF]{0}[-]"}});
}

}  // namespace Common::Utility::LocalizationText
