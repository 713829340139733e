/// A class with one object, which is created on first use (safely from any thread) and lasts as long as the world.
#pragma once

#include "engine/base/Service.h"

namespace Common {

template <class T>
class Singleton : public Engine::Object {
public:
    static T& Instance() { return Engine::Service<T>(); }
};

}  // namespace Common
