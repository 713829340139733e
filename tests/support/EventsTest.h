/// A `WorldTest` with a running event module, for game code that is tested without the whole client.
#pragma once

#include "core/event/EventModule.h"
#include "tests/support/WorldTest.h"

namespace Testing {

/// A base of its own, so that the module outlives the world and the components that unsubscribe as it ends.
struct RunningEvents {
    RunningEvents() { Modules::AppInterface::EventModule = events; }
    Modules::Event::EventModule events;
};

class EventsTest : protected RunningEvents, public WorldTest {
protected:
    EventsTest() { world.On(Engine::Phase::Input).Add(Engine::Bind(&events, &Modules::Event::EventModule::Update)); }
};

}  // namespace Testing
