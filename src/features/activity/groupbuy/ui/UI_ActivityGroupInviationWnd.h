/// The group invitations received, one at a time, with the way to join the group shown.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_ActivityGroupInviationWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityGroupInviationWnd, UIPanelBase)

public:
    static void CreatUI();

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;
    // Redraws the invitation at mCurIndex after fitting it to the current list; the arrows,
    // opening and a repeated CreatUI all go through it.
    void ShowInvitation();
    void OnClickLeft();
    void OnClickRight();
    void OnClickEnter();
    void OnClickClose();
    void OnJoined();

    Bound<Node> mCloseBtn, mEnterBtn, mLeftBtn, mRightBtn, mRefuseBtn;
    Bound<TextureCtrl> mPicture;
    Bound<Label> mDescLab, mNameLab, mIndexLab;
    FIELDS(mCloseBtn, mEnterBtn, mLeftBtn, mRightBtn, mRefuseBtn, mPicture, mDescLab, mNameLab, mIndexLab)

    int32_t mCurIndex = 0;
    // Last valid index, the list's size less one; -1 when the window opens on an empty list.
    int32_t mMaxIndex = 0;
    // Group that the enter button joins; 0 when none is shown.
    uint32_t mCurGroupId = 0;
};

}  // namespace Modules::UI
