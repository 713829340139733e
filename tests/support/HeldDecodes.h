/// While it lives, every decode that runs ahead of its load waits on its thread until the test lets it through, so that
/// a test chooses when and in which order what decodes off the frame comes in, however busy the machine:
///
///     HeldDecodes decodes;
///     show.BeginDance({1}, 1, 0);  // its clip cannot be in yet
///     decodes.Release("step_clap");
#pragma once

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"

namespace Testing {

class HeldDecodes {
public:
    HeldDecodes() {
        Engine::Bundle::SetDecodeGate([gate = m_gate](std::string_view entry) { gate->Pass(entry); });
    }
    /// Those still held go on, so that no thread waits for ever.
    ~HeldDecodes() {
        Engine::Bundle::SetDecodeGate({});
        Release();
    }
    HeldDecodes(const HeldDecodes&) = delete;
    HeldDecodes& operator=(const HeldDecodes&) = delete;

    /// Lets through the decodes of the files whose paths contain `text`, now and later; all of them when it is empty.
    void Release(std::string_view text = {}) { m_gate->Open(text); }

private:
    /// Shared with the threads, which it may have to outlive.
    struct Gate {
        void Pass(std::string_view entry) {
            std::unique_lock lock(mutex);
            opened.wait(lock, [&] {
                return std::ranges::any_of(open,
                                           [&](const std::string& text) { return entry.find(text) != entry.npos; });
            });
        }

        void Open(std::string_view text) {
            {
                const std::scoped_lock lock(mutex);
                open.emplace_back(text);
            }
            opened.notify_all();
        }

        std::mutex mutex;
        std::condition_variable opened;
        std::vector<std::string> open;
    };

    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

}  // namespace Testing
