/// A marquee: a text that is wider than its panel rolls through it from right to left, over and over.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Panel;
}  // namespace Engine

namespace Common {

class UILabelRoll : public Component {
    REFLECTED(UILabelRoll, Component)

    void SetContent(std::string_view text);

    Bound<Panel> panel;
    /// Grows rightward from its node, whose local origin is the panel's right edge.
    Bound<Label> label;
    float rollOffset = 10;  ///< How far it goes on past the left edge.
    Handle<Label> labNoTw;  ///< Shows a text that fits, in place of `label`.
    FIELDS(panel, label, rollOffset, labNoTw)
};

}  // namespace Common
