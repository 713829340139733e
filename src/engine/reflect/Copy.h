/// Copying reflected values field by field.
#pragma once

#include <unordered_map>

#include "engine/reflect/Type.h"

namespace Engine {

/// The originals of a copied tree and their copies.
using ObjectMap = std::unordered_map<const Object*, Object*>;

/// Copies a value onto another of the same type. Solely owned targets are copied too and shared ones stay shared;
/// links and named calls that lead to a key of `copies` lead to its copy. Callbacks that code added stay behind.
void CopyValue(Ref to, Ref from, const ObjectMap& copies = {});
void CopyFields(Object& to, Object& from, const ObjectMap& copies = {});

}  // namespace Engine
