/// The workshop: a place for each row of the workshop table over a view of the pets at work. The player's own
/// workshops are bought one after the other; at the helpers' places his pets work in friends' workshops. From here
/// he buys the next workshop, sets a pet to work, collects the output and goes to a friend's workshop.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Picture;
class PositionTween;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UI_LabelCountDown;
struct Item_t_sprite_workshop;
}  // namespace Common
namespace Modules {
class PetWorkModelCtrl;
}
namespace Modules::Event {
struct GetFriendWorkDataResEventArgs;
struct PetGetWorkRewardResEventArgs;
struct PetUnlockWorkResEventArgs;
struct PetWorkBeginResEventArgs;
struct UpdateAssistWorkEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_PetWorkFriendList;

/// One place of a workshop: the player's own (with his jobs, the locked workshops and his pets at friends') or a
/// friend's (the friend's jobs, and the helpers' places free or taken).
class UI_Cell_WorkPos final : public Component {
    REFLECTED(UI_Cell_WorkPos, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void ClickBeginWork(uint8_t workID, uint8_t type) = 0;
        virtual void ClickUnlockPos(uint8_t workID) = 0;
        virtual void ClickGetPosReward(uint8_t workID) = 0;
    };

    /// The bar's height for a job just begun, in units.
    static constexpr float kBarHeight = 162;

    void Show(const Item_t_sprite_workshop& config, bool isFriend, IHandler* handler);
    void Hide();
    void RefreshChoose(bool bShow);
    /// 0 while the cell shows no row.
    uint8_t WorkID() const;
    /// A full-star pet keeps the icon of three stars.
    static std::string PetIconName(const std::string& configIcon, uint8_t star);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowJob(uint8_t petId, uint8_t star, uint32_t end, double barInterval);
    void RepeatingShowBar();
    void OnWorkCDFinish();
    void StopBar();

    IHandler* handler = nullptr;
    const Item_t_sprite_workshop* posConfig = nullptr;
    uint32_t endTime = 0;
    bool bFriend = false;
    RoutineHandle m_bar;

    Bound<TextureCtrl> txPetIcon, ouputTxIcon;
    Bound<UI_LabelCountDown> lblWorkCD;
    Bound<Node> unlockObj, lockLineObj, btnAdd, btnGetReward;
    Bound<Sprite> spBar;
    Handle<Node> friendTag, chooseObj;
    Handle<Label> lblFriendName;
    FIELDS(endTime, bFriend, txPetIcon, ouputTxIcon, lblWorkCD, unlockObj, lockLineObj, btnAdd, btnGetReward, spBar,
           friendTag, chooseObj, lblFriendName)
};

using WorkPosCells = std::vector<Bound<UI_Cell_WorkPos>>;

/// What the two workshop windows do alike with their places, cell k (from 1) showing the row whose id is k.
class PetWorkPlaces {
public:
    /// Rows beyond the cells are not shown.
    static void ShowAll(const WorkPosCells& cells, bool isFriend, UI_Cell_WorkPos::IHandler* handler);
    static void Refresh(const WorkPosCells& cells, uint8_t pos, bool isFriend, UI_Cell_WorkPos::IHandler* handler);
    static Handle<UI_Cell_WorkPos> CellOf(const WorkPosCells& cells, uint8_t workID);
    static void HideAll(const WorkPosCells& cells);
};

class UI_PetWork final : public UIPanelBase, public UI_Cell_WorkPos::IHandler {
    REFLECTED(UI_PetWork, UIPanelBase)

    static void Create();

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void ClickBeginWork(uint8_t workID, uint8_t type) override;
    void ClickUnlockPos(uint8_t workID) override;
    void ClickGetPosReward(uint8_t workID) override;

    void RefreshWorkPos(uint8_t pos);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnGetRewardRes(const Event::PetGetWorkRewardResEventArgs& event);
    void OnUpdateAssistWork(const Event::UpdateAssistWorkEventArgs& event);
    void OnUnlockWorkRes(const Event::PetUnlockWorkResEventArgs& event);
    void OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event);
    void OnGetFriendWorkDataRes(const Event::GetFriendWorkDataResEventArgs& event);
    void OnWorkChooseHide(uint8_t workID);
    void OnClickUnlockOK();
    void HideUnlock();
    void OnClickFriend();
    void OnClickHelp();
    void OnClickOpenUI();
    void OnClickHideUI();

    Handle<PetWorkModelCtrl> workModelCtrl;
    uint8_t unlockWorkID = 0;
    bool isOpenWorkTips = false, isOpenFriendTips = false, isFirstOpen = false;

    Bound<Node> btnHelp, unlockWnd, btnUnlockOK, btnUnlockClose, btnUnlockCancel, BtnFriend, btnOpenUI,
        btnHideUI, assTag, workTips, friendTips;
    Bound<Label> lblUnlockContent, lblUnlockCount;
    Bound<Sprite> spUnlockCurrency;
    Bound<PositionTween> tpLeft, tpRight;
    Bound<UI_PetWorkFriendList> friendList;
    Bound<Picture> txModel;
    WorkPosCells workPos;
    FIELDS(unlockWorkID, isOpenWorkTips, isOpenFriendTips, isFirstOpen, btnHelp, unlockWnd, btnUnlockOK,
           btnUnlockClose, btnUnlockCancel, BtnFriend, btnOpenUI, btnHideUI, assTag, workTips, friendTips,
           lblUnlockContent, lblUnlockCount, spUnlockCurrency, tpLeft, tpRight, friendList, txModel, workPos)
};

}  // namespace Modules::UI
