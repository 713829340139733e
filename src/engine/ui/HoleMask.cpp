/*
 * Builds the shade as four solid bands round the widget's own rectangle and has the `HitArea` on
 * the same node work outside it.
 */
#include "engine/ui/HoleMask.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Shape.h"
#include "engine/ui/pointer/HitArea.h"

namespace Engine {

namespace {

// Must match the number of bands in `BuildShape`, for which the room is reserved.
constexpr size_t kBands = 4;

}  // namespace

REFLECT(HoleMask);

void HoleMask::OnCreate() {
    Widget::OnCreate();
    GetNode().GetOrAddComponent<HitArea>().outside = true;
    ReserveShape(kBands);
}

// Four bands: below and above the hole across the whole width, and left and right of it between them.
void HoleMask::BuildShape(Shape& shape) const {
    const Rect hole = LocalRect();
    const Vec2 min = hole.Min() - Vec2(reach);
    const Vec2 max = hole.Max() + Vec2(reach);
    // The bands meet without overlapping. A hole from -50 to 50 on both axes with a reach of 100
    // gets a lower band from (-150, -150) to (150, -50).
    const Rect bands[] = {
        Rect::FromCorners(min, {max.x, hole.Min().y}),
        Rect::FromCorners({min.x, hole.Max().y}, max),
        Rect::FromCorners({min.x, hole.Min().y}, hole.Max() - Vec2(hole.width, 0)),
        Rect::FromCorners(hole.Min() + Vec2(hole.width, 0), {max.x, hole.Max().y}),
    };
    const Color32 color = Color32::From(GetColor().WithAlpha(1));
    for (const Rect& band : bands) shape.AddFromGlyphSheet({band, Service<GlyphSheet>().SolidUv()}, color);
}

}  // namespace Engine
