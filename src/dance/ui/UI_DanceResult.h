/// The outcome of a round: the dancers by place, and the player's grade and rewards. Closing it ends the dance.
#pragma once

#include "dance/ClientDanceResult.h"
#include "dance/ui/DanceEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/window/OpenedWith.h"

namespace UIAnimation::Actions {
// Named here only as the argument of Bound<>, so a forward declaration is enough; code that calls
// the runner needs its full definition.
class ActionRunner;
}

namespace Modules::UI {

class UI_AvatarIcon;

// One dancer's entry in the result window. The cell keeps its own ClientDanceResultPlayer by
// value, because OnClickAddFriend receives no argument and has to learn from the cell whom it
// concerns.
class UI_Cell_DanceResultInfo final : public Component {
    REFLECTED(UI_Cell_DanceResultInfo, Component)

    void Show(const ClientDanceResultPlayer& player);
    void ChangeState(bool isShowDetails);

private:
    void OnCreate() override;
    void ShowCounts(const DancingResult& result);
    void OnClickAddFriend();

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Label> lblScore;
    Bound<Label> lblGrade;
    Bound<Sprite> spSex;
    Bound<Node> btnAddFriend;
    Bound<Node> infoRoot;
    Bound<Node> detailsRoot;
    // Named like the pop-ups, one level up: `perfect` counts the Greats.
    Bound<Label> s_perfectLbl;
    Bound<Label> perfect;
    Bound<Label> great;
    Bound<Label> cool;
    Bound<Label> missLbl;
    Bound<Label> comboLbl;
    Bound<Sprite> spACAP;
    Bound<Sprite> spBgSelf;
    Bound<Sprite> spBgOther;
    // Lists every Bound member above by its exact name, so a renamed or added one must be changed
    // here too. The player's data is plain state and stays out.
    FIELDS(avatarIcon, lblName, lblScore, lblGrade, spSex, btnAddFriend, infoRoot, detailsRoot, s_perfectLbl, perfect,
           great, cool, missLbl, comboLbl, spACAP, spBgSelf, spBgOther)

    ClientDanceResultPlayer resultPlayerData;
};

class UI_DanceResult final : public OpenedWith<std::shared_ptr<ClientDanceResult>> {
    REFLECTED(UI_DanceResult, OpenedWith<std::shared_ptr<ClientDanceResult>>)

    static void CreateWnd(const std::shared_ptr<ClientDanceResult>& result);

    // The argument is a pointer to a shared pointer, so there are two levels that can be null: the
    // argument itself and what it points to.
    void OnShow(const std::shared_ptr<ClientDanceResult>* result) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    /// The opening animation calls this.
    void PlayCameraShot();

private:
    void InitWndOnAwake() override;

    void ShowLines();
    void ShowRewards();
    void ShowSong();
    void OnLoadAssetComplete();
    void OnClickBtnDetails();
    void RefreshCountDown();
    void OnClickBtnClose();

    Bound<Node> btnClose;
    Bound<Node> btnDetails;
    Bound<Node> gradeRoot;
    Bound<Node> winRoot;
    Bound<UIAnimation::Actions::ActionRunner> panelRunner;
    Bound<Label> lblGoldLimit;
    Bound<Label> lblExpLimit;
    // The length is not fixed by the code, so an index taken from the list of dancers has to be
    // checked against size().
    std::vector<Bound<UI_Cell_DanceResultInfo>> cellResult;
    Bound<Node> rewardRoot;
    Bound<Label> lblAutoQuitCD;
    Bound<Node> noDetailsRoot;
    Bound<Node> detailRoot;
    Bound<Label> labSongName;
    Bound<Label> labSinger;
    Bound<Label> labMode;
    Bound<Sprite> spriteLevel;
    Bound<Label> labScore;
    FIELDS(btnClose, btnDetails, gradeRoot, winRoot, panelRunner, lblGoldLimit, lblExpLimit, cellResult, rewardRoot,
           lblAutoQuitCD, noDetailsRoot, detailRoot, labSongName, labSinger, labMode, spriteLevel, labScore)

    ClientDanceResult resultInfo;
    /// None for one who only watched.
    std::optional<DancingResult> m_ownResult;
    // Both flags start false and keep their values between calls, so a window that is shown again
    // starts from whatever was left in them.
    bool isWin = false;
    bool isShowDetails = false;

    DanceEffect gradeAsset;
    DanceEffect winAsset;
    // Both counters start at 0 and are therefore equal before any load is requested; equality
    // alone does not prove that an effect has arrived.
    int needLoadCount = 0;
    int loadCount = 0;

    int autoQuitCD = 0;
    RoutineHandle m_countDown;
};

}  // namespace Modules::UI
