/// A round of the bubble mode: numbered bubbles appear at places of the screen, each with a ring that closes on it, and
/// are tapped, held or swiped as the ring closes.
#pragma once

#include "dance/DanceBase.h"

namespace Modules {

namespace Event {
struct BubbleChangeNumbActiveEventArgs;
}

class BubbleNoteController;
class BubbleNoteUIPool;

class BubbleDance final : public DanceBase {
public:
    BubbleDance();
    ~BubbleDance() override;

    void Update() override;
    void Dispose() override;
    void OnEndDance() override;

    Handle<BubbleNoteController> Controller() const { return noteCtrl.get(); }

private:
    void RegisterMessenger() override;
    Routine LoadOther() override;
    void BeginDance() override;
    void OnChangeNumbActive(const Event::BubbleChangeNumbActiveEventArgs& event);

    Owned<BubbleNoteController> noteCtrl;
    Owned<BubbleNoteUIPool> notePool;
};

}  // namespace Modules
