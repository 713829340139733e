/// The score panel of a training song, with the grades' targets of the song chosen in the training camp.
#pragma once

#include "dance/ui/UI_DanceGradePanel.h"

namespace Modules::UI {

class UI_Dance_TrainCamp final : public UI_DanceGradePanel {
    REFLECTED(UI_Dance_TrainCamp, UI_DanceGradePanel)

    static void Create(const std::shared_ptr<MusicData>& musicData);
    void OnHideWnd() override;

private:
    std::optional<GradeTargets> Targets(const MusicData& musicData) const override;
};

}  // namespace Modules::UI
