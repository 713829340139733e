/// The key-channel tutorial that a new player dances alone before the first real dance. It needs no server to start or
/// end: the tutorial window walks the player through the keys and starts the dance, and its end completes the dance
/// step of the player's guide.
#pragma once

#include "dance/vos/VOSDance.h"

namespace Modules {

class VOSDanceGuide final : public VOSDance {
public:
    VOSDanceGuide();

    void OnEndDance() override;
    void Dispose() override;
    /// The tutorial window's go: the song's count-down, and then the dance.
    void OnBeginDancing();

private:
    bool IsGuide() const override { return true; }
    void SyncLoadingProgress(uint32_t progress) override;
    void SendWaitToStartMsg() override;
    void LoadingFull() override;
    void onCloseRewardWndCallback();
};

}  // namespace Modules
