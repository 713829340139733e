/// The place where the players of a dance room wait for the next song.
#pragma once

#include "scene/SceneBase.h"

namespace Modules {

class SceneWaitScene final : public SceneBase {
public:
    using SceneBase::SceneBase;

private:
    void LoadOther() override;
    Routine OpenWindows();
    void LoadComplete() override;
};

}  // namespace Modules
