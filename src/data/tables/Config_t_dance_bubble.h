/// Scoring of the bubble mode. Coefficients are percentages.
#pragma once

#include "data/ComboRatio.h"
#include "data/Table.h"

namespace Common {

// The combo cells and the S to D sections stay as raw text in the row; of these, only the combo
// cells are parsed in this header, by `ComboRank` below.
struct Item_t_dance_bubble {
    uint32_t f_BubblePerfectCoefficient = 0;
    uint32_t f_BubbleGreateCoefficient = 0;
    uint32_t f_BubbleCoolCoefficient = 0;
    uint32_t f_BubbleBadCoefficient = 0;
    // Parsed as a pair with `f_BubbleComboCoefficient`, so edit the two cells together.
    std::string f_BubbleComboNum;
    std::string f_BubbleComboCoefficient;
    uint32_t f_BubbleBurstCoefficient = 0;
    uint32_t f_SingleBaseScore = 0;
    uint32_t f_DoubleBondBasisScore = 0;
    uint32_t f_LongBondBasisScore = 0;
    uint32_t f_SlipBondBasisScore = 0;
    uint32_t f_BubbleRewardCoefficient = 0;
    uint32_t f_BubbleBurstScore = 0;
    std::string f_SEvaluateSection;
    std::string f_AEvaluateSection;
    std::string f_BEvaluateSection;
    std::string f_CEvaluateSection;
    std::string f_DEvaluateSection;
    FIELDS(f_BubblePerfectCoefficient, f_BubbleGreateCoefficient, f_BubbleCoolCoefficient, f_BubbleBadCoefficient,
           f_BubbleComboNum, f_BubbleComboCoefficient, f_BubbleBurstCoefficient, f_SingleBaseScore,
           f_DoubleBondBasisScore, f_LongBondBasisScore, f_SlipBondBasisScore, f_BubbleRewardCoefficient,
           f_BubbleBurstScore, f_SEvaluateSection, f_AEvaluateSection, f_BEvaluateSection, f_CEvaluateSection,
           f_DEvaluateSection)
};

class Config_t_dance_bubble : public ConstTable<Config_t_dance_bubble, Item_t_dance_bubble> {
public:
    // Both cells come from the table's first row. The arguments are evaluated on every call, even
    // when the list has been built before, so the table must have its row by then.
    const std::vector<ComboRatio>& ComboRank() const {
        return m_comboRank.Get(ParseComboSteps, First().f_BubbleComboNum, First().f_BubbleComboCoefficient);
    }

private:
    // Owns the list that `ComboRank` returns by reference; the reference must not outlive the
    // table object.
    Cached<std::vector<ComboRatio>> m_comboRank;
};

}  // namespace Common
