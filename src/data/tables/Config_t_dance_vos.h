/// Scoring of the key-channel mode. Coefficients are percentages.
#pragma once

#include "data/ComboRatio.h"
#include "data/Table.h"

namespace Common {

// Some members, such as `f_SingleBaseScore`, have the same names as in the bubble row, but the two
// structs are unrelated and each table carries its own values.
struct Item_t_dance_vos {
    uint32_t f_VOSPerfectCoefficient = 0;
    uint32_t f_VOSGreateCoefficient = 0;
    uint32_t f_VOSCoolCoefficient = 0;
    uint32_t f_VOSBadCoefficient = 0;
    // The combo steps; their ratios are in `f_VOSComboCoefficient`, and neither cell is of use to
    // `ComboRank` alone.
    std::string f_VOSComboNum;
    std::string f_VOSComboCoefficient;
    uint32_t f_VOSBurstCoefficient = 0;
    uint32_t f_SingleBaseScore = 0;
    uint32_t f_DoubleBondBasisScore = 0;
    uint32_t f_LongBondBasisScore = 0;
    uint32_t f_SlipBondBasisScore = 0;
    uint32_t f_VOSRewardCoefficient = 0;
    uint32_t f_VOSBurstScore = 0;
    // The five section cells are stored as text and not parsed here.
    std::string f_VSEvaluateSection;
    std::string f_VAEvaluateSection;
    std::string f_VBEvaluateSection;
    std::string f_VCEvaluateSection;
    std::string f_VDEvaluateSection;
    FIELDS(f_VOSPerfectCoefficient, f_VOSGreateCoefficient, f_VOSCoolCoefficient, f_VOSBadCoefficient, f_VOSComboNum,
           f_VOSComboCoefficient, f_VOSBurstCoefficient, f_SingleBaseScore, f_DoubleBondBasisScore,
           f_LongBondBasisScore, f_SlipBondBasisScore, f_VOSRewardCoefficient, f_VOSBurstScore, f_VSEvaluateSection,
           f_VAEvaluateSection, f_VBEvaluateSection, f_VCEvaluateSection, f_VDEvaluateSection)
};

class Config_t_dance_vos : public ConstTable<Config_t_dance_vos, Item_t_dance_vos> {
public:
    // Reads only the first row, as the scoring is one set of constants; further rows would have no
    // effect on the combo list.
    const std::vector<ComboRatio>& ComboRank() const {
        return m_comboRank.Get(ParseComboSteps, First().f_VOSComboNum, First().f_VOSComboCoefficient);
    }

private:
    Cached<std::vector<ComboRatio>> m_comboRank;
};

}  // namespace Common
