/// The own player page: the model on one side and five tabs on the other (home, dance club, beautify, badge, couple).
/// The background is the effect of the equipped beautify background.
#pragma once

#include "features/player/ui/ProfileTab.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class EffectCtrl;
class UI_TagManager;
}  // namespace Common

namespace Modules {
class AnimationCouple;
class UIPlayer;
}  // namespace Modules

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_PlayerInfo_Home;
class UI_PlayerInfo_Primp;

class UI_PlayerInfo final : public UIPanelBase, public ProfileTab::Page {
    REFLECTED(UI_PlayerInfo, UIPanelBase)

    enum Tab : int32_t { kHome = 1, kDanceClub, kPrimp, kBadge, kCp };

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// Shows a background's effect; 0 shows none. The beautify tab previews with these two.
    void ShowEquipedBackGround(uint32_t backGroundId);
    void PlayActionCard(uint32_t cardId);
    void ResetModel();

    void OnTabOfferChanged() override;
    void OnTabWithdrawn() override;
    /// The local player with the partner.
    void ShowPair(const Common::ModelShowInfo& partner) override;

    /// Layout setting, read by `ResetModel`.
    bool isShowIdle = true;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnClickClose();
    void OnClickDynamic();
    void OnClickAttainment();
    void OnClickTitle();
    void OnClickFamily();
    void OnLoveLetterClick();
    void OnShrinkClick();
    void OnMainTagChooseHandle(int32_t index);
    void ShowTabCells();
    void LoadModel();
    void DestroyModel();
    void OnCoupleModelLoaded();
    /// Shows the single model or the couple, whichever the chosen tab has.
    void ShowModelOfTab();
    void DestroyCoupleModel();

    bool isShow = true;
    bool isPlayPrimpAmin = false;
    int32_t currTagIndex = kHome;
    uint32_t tempCardId = 0;
    uint8_t tempBackGroundId = 0;
    Handle<UIPlayer> uiPlayerModel;
    Handle<UIPlayer> uiPlayerCpModel;
    Handle<AnimationCouple> m_animCp;
    /// The partner whom the couple pair shows; 0 for none.
    uint32_t cpModelRoleId = 0;
    bool isShowing = false;

    Bound<Node> btnClose, btnDynamic, btnAttainment, btnTitle, btnFamily, btnShrink, btnLoveLetter;
    Handle<Node> vipBtn;
    Bound<UICharacterTextureCtrl> characterCtrl, characterCpCtrl;
    Bound<UI_TagManager> mainTagManager;
    Bound<Node> tagGrid;
    Bound<PositionTween> twPosInfo, twPosCharacter;
    Bound<Node> playerMoveCenter;
    Bound<UI_PlayerInfo_Home> viewHome;
    Bound<UI_PlayerInfo_Primp> viewPrimp;
    /// The couple's tab, which the family fills, and the club's, which the club fills.
    Bound<ProfileTab> viewCp, viewDanceClub;
    Bound<Node> viewBadge;
    Bound<EffectCtrl> bgRoot;
    FIELDS(isShowIdle, btnClose, btnDynamic, btnAttainment, btnTitle, btnFamily, btnShrink, btnLoveLetter, vipBtn,
           characterCtrl, characterCpCtrl, mainTagManager, tagGrid, twPosInfo, twPosCharacter, playerMoveCenter,
           viewHome, viewPrimp, viewBadge, viewDanceClub, viewCp, bgRoot)
};

}  // namespace Modules::UI
