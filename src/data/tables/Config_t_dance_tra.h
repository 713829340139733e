/// Scoring of the track mode. Coefficients are percentages.
#pragma once

#include "data/ComboRatio.h"
#include "data/Table.h"

namespace Common {

// A row of plain numbers plus text cells. Unlike the bubble and key-channel rows it has a separate
// base score for double long notes, `f_DoubleLongBondBasisScoreGJ`.
struct Item_t_dance_tra {
    uint32_t f_TrajectoryPerfectCoefficient = 0;
    uint32_t f_TrajectoryGreateCoefficient = 0;
    uint32_t f_TrajectoryCoolCoefficient = 0;
    uint32_t f_TrajectoryBadCoefficient = 0;
    // This cell and `f_TrajectoryComboCoefficient` go to one parser together, so a step added to
    // one needs its counterpart in the other.
    std::string f_TrajectoryComboNum;
    std::string f_TrajectoryComboCoefficient;
    uint32_t f_TrajectoryBurstCoefficient = 0;
    uint32_t f_SingleBaseScoreGJ = 0;
    uint32_t f_DoubleBondBasisScoreGJ = 0;
    uint32_t f_LongBondBasisScoreGJ = 0;
    uint32_t f_SlipBondBasisScoreGJ = 0;
    uint32_t f_DoubleLongBondBasisScoreGJ = 0;
    uint32_t f_TrajectoryRewardCoefficient = 0;
    uint32_t f_TrajectoryBurstScore = 0;
    std::string f_TrajectorySEvaluateSection;
    std::string f_TrajectoryAEvaluateSection;
    std::string f_TrajectoryBEvaluateSection;
    std::string f_TrajectoryCEvaluateSection;
    std::string f_TrajectoryDEvaluateSection;
    // Names every member in the order of declaration; a new column has to be added both above and
    // here.
    FIELDS(f_TrajectoryPerfectCoefficient, f_TrajectoryGreateCoefficient, f_TrajectoryCoolCoefficient,
           f_TrajectoryBadCoefficient, f_TrajectoryComboNum, f_TrajectoryComboCoefficient, f_TrajectoryBurstCoefficient,
           f_SingleBaseScoreGJ, f_DoubleBondBasisScoreGJ, f_LongBondBasisScoreGJ, f_SlipBondBasisScoreGJ,
           f_DoubleLongBondBasisScoreGJ, f_TrajectoryRewardCoefficient, f_TrajectoryBurstScore,
           f_TrajectorySEvaluateSection, f_TrajectoryAEvaluateSection, f_TrajectoryBEvaluateSection,
           f_TrajectoryCEvaluateSection, f_TrajectoryDEvaluateSection)
};

class Config_t_dance_tra : public ConstTable<Config_t_dance_tra, Item_t_dance_tra> {
public:
    // Hands both combo cells to `ParseComboSteps`, the parser that the bubble and key-channel
    // modes share, so a change to the cell format there affects all three tables.
    const std::vector<ComboRatio>& ComboRank() const {
        return m_comboRank.Get(ParseComboSteps, First().f_TrajectoryComboNum, First().f_TrajectoryComboCoefficient);
    }

private:
    // Keeps the parsed list alive between calls, since `ComboRank` gives out a reference and not a
    // copy.
    Cached<std::vector<ComboRatio>> m_comboRank;
};

}  // namespace Common
