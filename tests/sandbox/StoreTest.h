/// A test of the sandbox with the sample content and a store file of its own, which goes with the test.
#pragma once

#include "sandbox/server/Server.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorldTest.h"

namespace Sandbox {

class StoreTest : public Testing::WorldTest {
protected:
    Testing::TemporaryFolder folder;
    // A fixed seed, as the journeys' sandbox has: what a draw gives is the same on every run.
    const ServerOptions options{.contentFolder = Testing::ContentFolder(),
                                .storeFile = folder / "store.json",
                                .random = Engine::Random(1),
                                .clockStart = NoonToday()};

    /// Steps the world and serves the sockets until `condition` holds; false when it has not in time.
    template <class Condition>
    bool ServeUntil(Server& server, Condition condition) {
        return Testing::Eventually([&] {
            Step();
            server.Poll();
            return condition();
        });
    }
};

}  // namespace Sandbox
