/// A handle field that a template must fill: with the node that it names, or else with the node named like the field.
/// A `std::vector<Bound<T>>` that the template does not set gets the children of the node named like it.
#pragma once

#include "engine/base/Object.h"

namespace Engine {

template <class T>
class Bound : public Handle<T> {
public:
    using Handle<T>::Handle;
    Bound() = default;
    Bound(Handle<T> handle) : Handle<T>(handle) {}
};

}  // namespace Engine
