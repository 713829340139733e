/// The bubble scoring row that the client's and the sandbox's scoring tests both work their figures out by hand from.
#pragma once

#include "data/tables/Config_t_dance_bubble.h"

namespace Testing {

// One row for both tests, so changing a number here changes the results that each of them expects.
// The four base scores differ, so a wrong kind of note shows in the sum. The two texts with bars
// line up part by part: 2 with 110, and 5 with 120. The initialisers must keep the order in which
// the fields are declared, and a field not named here has its default value.
inline const Common::Item_t_dance_bubble kHandWorkedBubbleRow{.f_BubblePerfectCoefficient = 100,
                                                              .f_BubbleGreateCoefficient = 80,
                                                              .f_BubbleCoolCoefficient = 60,
                                                              .f_BubbleBadCoefficient = 30,
                                                              .f_BubbleComboNum = "2|5",
                                                              .f_BubbleComboCoefficient = "110|120",
                                                              .f_BubbleBurstCoefficient = 150,
                                                              .f_SingleBaseScore = 200,
                                                              .f_DoubleBondBasisScore = 400,
                                                              .f_LongBondBasisScore = 300,
                                                              .f_SlipBondBasisScore = 250,
                                                              .f_BubbleRewardCoefficient = 50,
                                                              .f_BubbleBurstScore = 1000};

}  // namespace Testing
