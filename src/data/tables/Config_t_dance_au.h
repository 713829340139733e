/// Scoring of the arrow mode. Coefficients are percentages.
#pragma once

#include "data/Cells.h"
#include "data/ComboRatio.h"
#include "data/Table.h"

namespace Common {

struct Item_t_dance_au {
    uint32_t f_AUPerfectCoefficient = 0;
    uint32_t f_AUGreateCoefficient = 0;
    uint32_t f_AUCoolCoefficient = 0;
    uint32_t f_AUBadCoefficient = 0;
    /// Entry n is the ratio from n Perfects in a row on.
    std::string f_AUContinuationPerfect;
    uint32_t f_AUShowTimeCoefficient = 0;
    /// Entry n is the score of an arrow group of level n.
    std::string f_AUBaseScore;
    std::string f_AUSEvaluateSection;
    std::string f_AUAEvaluateSection;
    std::string f_AUBEvaluateSection;
    std::string f_AUCEvaluateSection;
    std::string f_AUDEvaluateSection;
    FIELDS(f_AUPerfectCoefficient, f_AUGreateCoefficient, f_AUCoolCoefficient, f_AUBadCoefficient,
           f_AUContinuationPerfect, f_AUShowTimeCoefficient, f_AUBaseScore, f_AUSEvaluateSection, f_AUAEvaluateSection,
           f_AUBEvaluateSection, f_AUCEvaluateSection, f_AUDEvaluateSection)
};

class Config_t_dance_au : public ConstTable<Config_t_dance_au, Item_t_dance_au> {
public:
    const std::vector<ComboRatio>& ComboRank() const {
        return m_comboRank.Get(ParseStreakSteps, First().f_AUContinuationPerfect);
    }
    const std::vector<uint32_t>& AuLevelScoreBasic() const {
        return m_auLevelScoreBasic.Get(Cells::NumbersUntilMalformed<uint32_t>, First().f_AUBaseScore,
                                       "劲舞模式基础分配置错误:");
    }

private:
    Cached<std::vector<ComboRatio>> m_comboRank;
    Cached<std::vector<uint32_t>> m_auLevelScoreBasic;
};

}  // namespace Common
