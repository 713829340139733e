#include "engine/base/Service.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

using Destructor = void (*)();

Destructor TakeYoungest() {
    std::scoped_lock lock(Detail::ServiceMutex());
    if (Destructors().empty()) return nullptr;
    const Destructor youngest = Destructors().back();
    Destructors().pop_back();
    return youngest;
}

}  // namespace

std::recursive_mutex& Detail::ServiceMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::AtServiceEnd(Destructor destroy) {
    Destructors().push_back(destroy);
}

void DestroyServices() {
    // Outside the lock: a service may wait for a thread of its own that is just asking for another service.
    while (const Destructor destroy = TakeYoungest()) destroy();
}

}  // namespace Engine
