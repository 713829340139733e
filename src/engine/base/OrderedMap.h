/// The map to use wherever one is iterated: it keeps insertion order. Change a value through `it.value()` or
/// `map[key]`.
#pragma once

#include <tsl/ordered_map.h>

namespace Engine {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace Engine
