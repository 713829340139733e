/// An `EventsTest` with the sample tables and running client systems, but no windows and no server.
#pragma once

#include "core/module/ClientModule.h"
#include "data/TableSet.h"
#include "engine/base/Service.h"
#include "net/NetworkModule.h"
#include "tests/support/EventsTest.h"
#include "tests/support/TestEnvironment.h"

namespace Testing {

class ClientSystemsTest : protected TestEnvironment, public EventsTest {
protected:
    ClientSystemsTest() {
        Engine::Service<Common::TableSet>() = Common::TableSet::Load(ContentFolder() / "package");
        Modules::AppInterface::NetworkModule = networkModule;
        networkModule.Start();
        Modules::AppInterface::ClientModule = clientModule;
        clientModule.Start();
    }
    ~ClientSystemsTest() override { clientModule.Clear(); }

    Modules::Network::NetworkModule networkModule;
    Modules::Client::ClientModule clientModule;
};

}  // namespace Testing
