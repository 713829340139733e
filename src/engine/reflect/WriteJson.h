/// Writing plain reflected data as the JSON that `ReadJson` reads back.
#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/Type.h"

namespace Engine {

/// Takes numbers, texts, records, the fields of objects, lists, maps and owning links. Throws an `Error` for anything
/// else.
Json WriteJson(Ref source);

}  // namespace Engine
