#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "engine/base/Error.h"

namespace Modules::Client {
namespace {

Owned<IClientSystem> NoSystem() {
    return nullptr;
}

// The player's system holds place 2, and places count from 1.
TEST(ClientSystemPlaces, APlaceTakenOrNotCountedIsRefused) {
    for (const SystemPlace place : {SystemPlace{2}, SystemPlace{0}}) {
        EXPECT_THROW(ClientSystemManager::Registration(place, NoSystem), Engine::Error) << static_cast<int>(place);
    }
}

}  // namespace
}  // namespace Modules::Client
