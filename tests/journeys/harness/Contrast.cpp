#include "tests/journeys/harness/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/ui/Frame.h"
#include "tests/journeys/harness/Sight.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Image;

/// A pixel that changes by no more than this in each channel is rounding, not ink.
constexpr int kInkLevels = 8;
/// The share of the strongest ink that is left out.
constexpr double kStrayShare = 0.05;

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color32 color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double Ratio(Color32 one, Color32 other) {
    // By value: the pair of references that minmax gives for two arguments would outlive the temporaries.
    const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

bool IsInk(Color32 drawn, Color32 under) {
    return std::abs(drawn.r - under.r) > kInkLevels || std::abs(drawn.g - under.g) > kInkLevels ||
           std::abs(drawn.b - under.b) > kInkLevels;
}

}  // namespace

float ContrastUnder(Player& player, Engine::Node& node) {
    const Engine::Handle<Engine::Frame> frame = node.GetComponent<Engine::Frame>();
    if (!frame) throw std::invalid_argument(node.Name() + " has no frame to look within");
    const Engine::Rect rect = ScreenRect(*frame);
    player.Draw();
    const Image with = player.LastFrame();
    node.SetActive(false);
    player.Draw();
    const Image without = player.LastFrame();
    node.SetActive(true);
    player.Draw();

    std::vector<double> ratios;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(std::ceil(rect.y + rect.height)); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(std::ceil(rect.x + rect.width)); ++x) {
            if (!with.Contains(x, y)) continue;
            if (IsInk(with.At(x, y), without.At(x, y))) ratios.push_back(Ratio(with.At(x, y), without.At(x, y)));
        }
    }
    if (ratios.empty()) return 1;
    const auto strongest = ratios.begin() + static_cast<std::ptrdiff_t>((ratios.size() - 1) * (1 - kStrayShare));
    std::ranges::nth_element(ratios, strongest);
    return static_cast<float>(*strongest);
}

}  // namespace Testing
