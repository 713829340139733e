/// Shows how far each dancer is with loading the round. Its data is the round's `dancerList`.
#pragma once

#include "dance/DanceParameter.h"
#include "engine/ui/Label.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/UI_ProgressBar.h"
#include "ui/window/OpenedWith.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Modules::Event {
struct DancePreparingProgressEventArgs;
}

namespace Modules::UI {

class UI_AvatarIcon;

class UI_Cell_DanceLoading final : public Component {
    REFLECTED(UI_Cell_DanceLoading, Component)

    void Show(const RoomPlayerInfo& player);
    void Hide();
    void SetRatio(float percent);

    /// 0 in an empty cell.
    uint32_t PlayerRoleID = 0;

private:
    void OnCreate() override;
    void OnLoadingEnd();

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblLevel;
    Bound<Label> lblName;
    Bound<UI_ProgressBar> loadingBar;
    Bound<Node> finishObj;
    FIELDS(avatarIcon, lblLevel, lblName, loadingBar, finishObj, PlayerRoleID)
};

class UI_DanceLoading final : public OpenedWith<DanceParameter::Dancers> {
    REFLECTED(UI_DanceLoading, OpenedWith<DanceParameter::Dancers>)

    UI_DanceLoading();

    void OnShow(const DanceParameter::Dancers* dancers) override;
    void OnHideWnd() override;

private:
    /// These replace the base's: no full-screen window switches this one off.
    void Listen(Listening& on) override;
    void OnPreparingProgress(const Event::DancePreparingProgressEventArgs& event);

    std::vector<Bound<UI_Cell_DanceLoading>> playerArray;
    Bound<UICenterGrid> cellGrid;
    FIELDS(playerArray, cellGrid)
};

}  // namespace Modules::UI
