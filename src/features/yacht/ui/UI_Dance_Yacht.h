/// The score panel of a yacht's travel stage, with the grades' targets of the stage that the travel is at.
#pragma once

#include "dance/ui/UI_DanceGradePanel.h"

namespace Modules::UI {

class UI_Dance_Yacht final : public UI_DanceGradePanel {
    REFLECTED(UI_Dance_Yacht, UI_DanceGradePanel)

    static void CreateWnd(const std::shared_ptr<MusicData>& musicData);
    void OnHideWnd() override;

private:
    std::optional<GradeTargets> Targets(const MusicData& musicData) const override;
};

}  // namespace Modules::UI
