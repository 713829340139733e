/// A mail to the members of the posts the sender chooses, for a member who may send club mail.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/club/DanceClubViews.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

class UI_CellMailBtn final : public Component {
    REFLECTED(UI_CellMailBtn, Component)

    void ShowUI(const Client::RedefineDanceTroupePostPtr& post);
    bool IsSelect() const;
    uint32_t PostId = 0;

private:
    Bound<Label> labPost;
    Bound<Toggle> toggle;
    FIELDS(PostId, labPost, toggle)
};

class UI_DanceClubMailWnd final : public UIPanelBase {
    REFLECTED(UI_DanceClubMailWnd, UIPanelBase)

    static void CreateWnd();

    /// A mail's title or body as it is sent: a leading "@@1" would make its readers expand it as the server's own
    /// template, so it is taken off.
    static std::string PlayerText(std::string text);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void ShowAllPost();
    void OnSendClick();
    void OnSendDanceClubMailRes();

    std::vector<Client::RedefineDanceTroupePostPtr> postList;
    MonoPool<UI_CellMailBtn> m_poolCell;

    Bound<Node> btnClose, btnCancel, btnSend, grid;
    Bound<UI_CellMailBtn> cell;
    Bound<TextInput> inputTitle, inputContent;
    FIELDS(btnClose, btnCancel, btnSend, grid, cell, inputTitle, inputContent)
};

}  // namespace Modules::UI
