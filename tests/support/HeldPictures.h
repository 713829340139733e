/// A picture format for the tests of where pictures decode: a `.heldpic` file decodes into a small picture once the
/// test lets it, or after some seconds, and is counted as decoded on the test's thread or on another.
#pragma once

#include <atomic>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "tests/support/Waiting.h"

namespace Testing {

struct HeldPictures {
    /// Lets the decodes end; also at the start of each test.
    static void Reset() {
        mayEnd = true;
        onOtherThreads = onTheTestsThread = 0;
        testsThread = std::this_thread::get_id();
    }

    static inline std::atomic<bool> mayEnd = true;
    static inline std::atomic<int> onOtherThreads = 0;
    static inline std::atomic<int> onTheTestsThread = 0;
    static inline std::thread::id testsThread;
};

inline const Engine::AssetFormat kHeldPictureFormat =
    Engine::AssetFormat::Alone<Engine::Texture>(".heldpic", [](Engine::AssetSource&) {
        (void)Eventually([] { return HeldPictures::mayEnd.load(); }, std::chrono::seconds(3));
        const bool onTheTestsThread = std::this_thread::get_id() == HeldPictures::testsThread;
        ++(onTheTestsThread ? HeldPictures::onTheTestsThread : HeldPictures::onOtherThreads);
        return std::make_shared<Engine::Texture>(4, 4);
    });

}  // namespace Testing
