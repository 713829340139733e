/// A wheel of the remembered accounts. The one in its middle fills the login panel's inputs.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "features/login/RememberedAccounts.h"

namespace Engine {
class Centering;
class TextInput;
class WrapList;
}  // namespace Engine

namespace Modules::UI {

class UIAccountCtrl final : public Component {
    REFLECTED(UIAccountCtrl, Component)

    void Show();

private:
    void OnCreate() override;
    void OnInitItem(Node& cell, int wrapIndex, int realIndex);
    void OnCellClick(Node& cell);
    void OnCenter(Node& cell);
    void Hide();

    /// A cell is named by the place of its account in this list.
    std::vector<Client::Account> listAccount;

    Bound<WrapList> wrapContent;
    Handle<Centering> centerOnChild;
    Handle<TextInput> inputAccount;
    Handle<TextInput> inputPassword;
    Bound<Node> btnHide;
    Bound<Node> listRoot;
    FIELDS(wrapContent, centerOnChild, inputAccount, inputPassword, btnHide, listRoot)
};

}  // namespace Modules::UI
