/// Scoring of a mode that the client does not play. The table is shipped and loaded all the same.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_dance_sa {
    uint32_t f_SAPerfectCoefficient = 0;
    uint32_t f_SAGreateCoefficient = 0;
    uint32_t f_SACoolCoefficient = 0;
    uint32_t f_SABadCoefficient = 0;
    std::string f_SAContinuationPerfect;
    uint32_t f_SAShowTimeCoefficient = 0;
    uint32_t f_SACommonBaseScore = 0;
    uint32_t f_SADoubleBaseScore = 0;
    uint32_t f_SABackBaseScore = 0;
    std::string f_SASEvaluateSection;
    std::string f_ASAEvaluateSection;
    std::string f_SABEvaluateSection;
    std::string f_SACEvaluateSection;
    std::string f_SADEvaluateSection;
    FIELDS(f_SAPerfectCoefficient, f_SAGreateCoefficient, f_SACoolCoefficient, f_SABadCoefficient,
           f_SAContinuationPerfect, f_SAShowTimeCoefficient, f_SACommonBaseScore, f_SADoubleBaseScore,
           f_SABackBaseScore, f_SASEvaluateSection, f_ASAEvaluateSection, f_SABEvaluateSection, f_SACEvaluateSection,
           f_SADEvaluateSection)
};

class Config_t_dance_sa : public Table<Config_t_dance_sa, Item_t_dance_sa> {};

}  // namespace Common
