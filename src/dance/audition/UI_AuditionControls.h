/// The small parts of the arrow mode's window: an arrow, and a drum button.
#pragma once

#include "dance/audition/AuditionGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Modules::UI {

class UIPanelBase;

class UI_AuditionArrows final : public Component {
    REFLECTED(UI_AuditionArrows, Component)

    void SetState(bool hit);
    void Reset();

    AuditionArrowType arrowType = AuditionArrowType::common;
    AuditionArrowsDirection arrowDir = AuditionArrowsDirection::None;

private:
    Bound<Sprite> spArrows;
    FIELDS(spArrows, arrowType, arrowDir)
};

class IAuditionDrumDown {
public:
    virtual void OnDrumDown(AuditionBeatType type) = 0;

protected:
    ~IAuditionDrumDown() = default;
};

class UI_AuditionDrumBeat final : public Component, public PointerHandler {
    REFLECTED(UI_AuditionDrumBeat, Component)

    AuditionBeatType BeatType() const;

private:
    void OnPress(bool pressed) override;

    AuditionBeatType beatType = AuditionBeatType::Up;
    /// Hears the presses, when it is an `IAuditionDrumDown`.
    Handle<UIPanelBase> wndBase;
    FIELDS(beatType, wndBase)
};

}  // namespace Modules::UI
