/// Marks a label whose text is made to be read over the pictures below it, as an item's count on its tile or a caption
/// over the scene: it draws with an outline that keeps it legible there. It says nothing of other text, which no text
/// may cover.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Overlay final : public Component {
    REFLECTED(Overlay, Component)
};

}  // namespace Engine
