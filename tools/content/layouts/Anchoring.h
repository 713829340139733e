/// Works out the anchors that keep an element in its place on any screen, from its places on two of them.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "tools/content/layouts/Element.h"

namespace Content {

/// A frame's anchor fields; none when the element neither moves within its parent nor changes size.
Engine::Json AnchorsOf(const Element& element, const Element& parent);

}  // namespace Content
