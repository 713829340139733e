/// Turns the fields that a layout gives a component into JSON, guided by their types.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "tools/content/layouts/Element.h"

namespace Content {

/// Rounded to hundredths, so that a template reads well.
Engine::Json ToJson(float number);
Engine::Json ToJson(Engine::Vec2 vector);
Engine::Json ToJson(const Engine::Color& color);

/// Colours may be the palette's, and Chinese texts must have English. Fails on an unknown class or field.
Engine::Json ToJson(const ComponentSource& component, const Theme& theme);

}  // namespace Content
