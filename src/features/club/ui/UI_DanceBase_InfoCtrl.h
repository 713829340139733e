/// The information tab of the club tab: the club's name, id, levels, members, rank and announcement, its badge, the
/// daily check-in, and the way to the club's base scene.
#pragma once

#include <memory>

#include "features/club/DanceClubRecords.h"
#include "features/club/ui/DanceClubPanelBase.h"
#include "features/player/ui/UI_PhotoBtnWnd.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Engine {
class Label;
class Picture;
class ProgressBar;
class TextInput;
class Texture;
}  // namespace Engine

namespace Modules::UI {

class UI_DanceClubPhotoCtrl;

class UI_DanceBase_InfoCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceBase_InfoCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void CloseUI() override;

    void SetSigninState();
    void InitRedPointPanel();
    void SigninRes();
    void ChangeNameRes(const std::string& name);
    void ChangeAnnoRes(const std::string& anno);

    /// The share of the level's build value gathered; full where nothing more is needed.
    static float LevelProgress(uint32_t gathered, uint32_t needed);

private:
    void OnChangeNameClick();
    void OnSigninClick();
    void OnChangeIconClick();
    void OnGoToSceneClick();
    void OnChangeAnno();
    void OnChoosePhotoBtnCallback(UI_PhotoBtnWnd::PhotoBtnType type);
    void OnTextureCallback(std::shared_ptr<Texture> texture);
    void OnUploaded(uint32_t clubId, bool succeeded);

    DanceTroupeInfoPtr currInfo;
    /// Counts the badges sent to the photo server; only the answer to the last one changes the tab.
    uint32_t uploading = 0;

    Bound<Label> labDanceClubName, labClubID, labLevel, labNextLevel, labPeople, labNextPeople, labCurrLevel,
        labCurrRank, labCurrPeople, labAnnouncement, labBuild;
    Bound<TextInput> inputAnno;
    Bound<ProgressBar> sliderLevel;
    Bound<Node> btnChangeName, btnSignin, btnChangeIcon, btnGoToScene;
    Bound<EffectCtrl> goToSceneEffect;
    Bound<TextureCtrl> txBg;
    Bound<UI_DanceClubPhotoCtrl> photoCtrl;
    /// The badge's picture, which a chosen picture takes at once.
    Bound<Picture> txIcon;
    FIELDS(uploading, labDanceClubName, labClubID, labLevel, labNextLevel, labPeople, labNextPeople, labCurrLevel,
           labCurrRank, labCurrPeople, labAnnouncement, labBuild, inputAnno, sliderLevel, btnChangeName, btnSignin,
           btnChangeIcon, btnGoToScene, goToSceneEffect, txBg, photoCtrl, txIcon)
};

}  // namespace Modules::UI
