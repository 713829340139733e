/// The capital, where players arrive after the login and after every room. A newcomer is flown in.
#pragma once

#include "scene/SceneBase.h"

namespace Modules {

class SceneCapital final : public SceneBase {
public:
    using SceneBase::SceneBase;

    /// What the capital waits for before it opens the main window, registered beside it: the HUD loads its parts.
    class Preparation {
    public:
        explicit Preparation(Routine (*prepare)());
    };

    void Destroy() override;

private:
    void LoadOther() override;
    Routine OpenWindows();
    void LoadComplete() override;

    void BeginEntrance();
    void OnEntranceFinished();
    /// Takes back the camera and lets touches through again.
    void EndFlight();

    bool m_isFlying = false;
};

}  // namespace Modules
