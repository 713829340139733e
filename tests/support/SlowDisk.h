/// While it lives, no bundle that is opened from then on completes its open until the test says so.
#pragma once

#include <algorithm>

#include "resources/BundleLoader.h"

namespace Testing {

class SlowDisk final : public Engine::Object, private IBundleSource {
public:
    SlowDisk() { BundleLoader::Instance().SetSource(this); }
    ~SlowDisk() { BundleLoader::Instance().SetSource(nullptr); }

    /// Completes, oldest first, the opens whose paths contain `text`, and any such that they start.
    void Finish(std::string_view text = {}) {
        // Released before they completed, they never will, as on a real slow disk.
        std::erase_if(m_waiting, [](const auto& request) { return !request->IsWaiting(); });
        const auto matches = [text](const auto& request) { return request->KeyPath().find(text) != std::string::npos; };
        while (true) {
            const auto next = std::ranges::find_if(m_waiting, matches);
            if (next == m_waiting.end()) return;
            const std::shared_ptr<SlowRequest> request = *next;
            m_waiting.erase(next);
            if (request->IsWaiting()) request->Finish();
        }
    }

    /// The opens that have not completed.
    size_t Waiting() const {
        return std::ranges::count_if(m_waiting, [](const auto& request) { return request->IsWaiting(); });
    }

private:
    /// Reads its file only when the disk lets it, and at once when the disk has gone.
    class SlowRequest final : public AssetRequest {
    public:
        SlowRequest(SlowDisk& disk, IHandler& handler, std::string keyPath)
            : AssetRequest(handler, std::move(keyPath)), m_disk(&disk) {}

        void TryToRequest() override {
            if (!m_disk) return AssetRequest::TryToRequest();
            m_open = BeginLoading();
            m_disk->Queue(*this);
        }

        bool IsWaiting() const { return State() == eAssetRequestState::Loading; }
        void Finish() { FinishLoading(std::exchange(m_open, {})); }

    private:
        Engine::Handle<SlowDisk> m_disk;
        Opener m_open;
    };

    std::shared_ptr<AssetRequest> MakeRequest(AssetRequest::IHandler& handler, std::string keyPath) override {
        return m_made.emplace_back(std::make_shared<SlowRequest>(*this, handler, std::move(keyPath)));
    }

    void Queue(const SlowRequest& request) {
        const auto isIt = [&request](const auto& made) { return made.get() == &request; };
        if (std::ranges::none_of(m_waiting, isIt)) m_waiting.push_back(*std::ranges::find_if(m_made, isIt));
    }

    std::vector<std::shared_ptr<SlowRequest>> m_made;
    /// In the order in which they began to open.
    std::vector<std::shared_ptr<SlowRequest>> m_waiting;
};

}  // namespace Testing
