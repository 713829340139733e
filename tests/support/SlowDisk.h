/// While it lives, no bundle load completes until the test says so.
#pragma once

#include "resources/BundleLoader.h"

namespace Testing {

class SlowDisk final : public Engine::Object {
public:
    SlowDisk() {
        BundleLoader::Instance().deferCompletion =
            Engine::Bind(this, [this](const std::string& path, Engine::Action<> complete) {
                m_waiting.push_back({path, std::move(complete)});
            });
    }

    /// Completes, oldest first, the loads whose paths contain `text`, and any such that they start.
    void Finish(std::string_view text = {}) {
        const auto matches = [text](const Load& load) { return load.path.find(text) != std::string::npos; };
        while (true) {
            const auto next = std::ranges::find_if(m_waiting, matches);
            if (next == m_waiting.end()) return;
            const Engine::Action<> complete = next->complete;
            m_waiting.erase(next);
            complete();
        }
    }

    size_t Waiting() const { return m_waiting.size(); }

private:
    struct Load {
        std::string path;
        Engine::Action<> complete;
    };

    std::vector<Load> m_waiting;
};

}  // namespace Testing
