#include "ui/widgets/StruckPrice.h"

#include "engine/ui/Label.h"

namespace Common {
namespace {

/// How far the line through the figure reaches past it on either side.
constexpr float kStrikeOverhang = 2;

}  // namespace

void SpanStrike(Widget& strike, const Label& figure) {
    strike.SetWidth(figure.PrintedSize().x + 2 * kStrikeOverhang);
}

}  // namespace Common
