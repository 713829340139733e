/// The outcome of a training song: the player's score, grade and counts, the friends who assisted, and the song's
/// rewards. The round opens it in place of the general result; closing it ends the dance.
#pragma once

#include "dance/ClientDanceResult.h"
#include "dance/ui/DanceEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/window/OpenedWith.h"

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::UI {

class UI_AvatarIcon;

/// The player's line with its counts, or an assisting friend's with what the friend added.
class UI_Cell_DanceResult_TrainCamp final : public Component {
    REFLECTED(UI_Cell_DanceResult_TrainCamp, Component)

    void Show(const ClientDanceResultPlayer& line, bool isAssisted);

private:
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Label> lblBuff;
    Bound<Sprite> spSex;
    Bound<Node> btnAddFriend;
    Bound<Node> countsRoot;
    Bound<Label> s_perfectLbl;
    Bound<Label> perfect;
    Bound<Label> great;
    Bound<Label> cool;
    Bound<Label> missLbl;
    Bound<Label> comboLbl;
    FIELDS(avatarIcon, lblName, lblBuff, spSex, btnAddFriend, countsRoot, s_perfectLbl, perfect, great, cool, missLbl,
           comboLbl)
};

class UI_DanceResult_TranCamp final : public OpenedWith<std::shared_ptr<ClientDanceResult>> {
    REFLECTED(UI_DanceResult_TranCamp, OpenedWith<std::shared_ptr<ClientDanceResult>>)

    static void Create(const std::shared_ptr<ClientDanceResult>& result);

    void OnShow(const std::shared_ptr<ClientDanceResult>* result) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    /// The opening animation calls these two.
    void PlayCameraShot();
    void ShowReward();

private:
    void InitWndOnAwake() override;
    void ShowLines();
    void ReportCompletion();
    void OnLoadAssetComplete();
    void OnClickClose();

    Bound<Node> btnClose;
    Bound<Node> gradeRoot;
    Bound<Node> winRoot;
    Bound<Label> lblScore;
    Bound<Sprite> acObj;
    Bound<UIAnimation::Actions::ActionRunner> panelRunner;
    std::vector<Bound<UI_Cell_DanceResult_TrainCamp>> cellResult;
    FIELDS(btnClose, gradeRoot, winRoot, lblScore, acObj, panelRunner, cellResult)

    DanceEffect gradeAsset;
    DanceEffect winAsset;
    Handle<Node> gradeObj;
    Handle<Node> winObj;
    int needLoadCount = 0;
    int loadCount = 0;
    bool isWin = true;
    ClientDanceResult resultInfo;
};

}  // namespace Modules::UI
