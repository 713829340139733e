/*
 * Turns a headcount into a load from 0 to 1, which fills the bar and picks one of four words by
 * quarters: 30 of 40 is 0.75 and already gets the last word.
 */
#include "ui/widgets/Crowding.h"

#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace Common {
namespace {

const char* DescribeLoad(float load) {
    if (load < 0.25f) return "极速";
    if (load < 0.5f) return "流畅";
    return load < 0.75f ? "拥堵" : "爆满";
}

}  // namespace

void ShowCrowding(ProgressBar& bar, Label& word, int64_t players, int64_t capacity) {
    // More players than capacity still give 1.
    const float load = capacity > 0 ? Clamp01(static_cast<float>(players) / static_cast<float>(capacity)) : 1;
    bar.SetValue(load);
    word.SetText(Localize(DescribeLoad(load)));
}

}  // namespace Common
