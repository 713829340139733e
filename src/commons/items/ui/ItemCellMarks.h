/// What every item cell shows alike, whichever window lists it: its quality's badge and border, and its name in its
/// quality's colour.
#pragma once

#include <string>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "types/ItemTypes.h"

namespace Engine {
class Label;
class Node;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
}  // namespace Common

namespace Modules::UI {

/// Marks an item cell with its quality: the badge, and the border effect, made into `border` on first use, which
/// glows for S only.
void ShowItemQualityMarks(EItemQuality quality, Sprite& badge, EffectCtrl& effects, Handle<Node>& border);
/// Names an item on an item cell in its quality's colour, dark brown for S and white for the others. The brown is
/// outlined in gold, so that it reads on the dark cells; a white name keeps the cells' dark outline.
void ShowItemName(Label& label, const std::string& name, bool isQualityS);

}  // namespace Modules::UI
