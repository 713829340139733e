#include "features/login/ui/UIAccountCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/WrapList.h"
#include "features/login/ClientLogin.h"

namespace Modules::UI {

REFLECT(UIAccountCtrl);

void UIAccountCtrl::OnCreate() {
    PATCHABLE(UIAccountCtrl::OnCreate);
    WhenClicked(btnHide, Bind(this, &UIAccountCtrl::Hide));
    centerOnChild->onCenter.Add(Bind(this, &UIAccountCtrl::OnCenter));
    wrapContent->onInitItem = Bind(this, &UIAccountCtrl::OnInitItem);
}

void UIAccountCtrl::Show() {
    PATCHABLE(UIAccountCtrl::Show);
    listAccount = Clients().CLogin().GetSaveAccountList();
    wrapContent->minIndex = 1 - static_cast<int>(listAccount.size());
    wrapContent->maxIndex = 0;
    listRoot->SetActive(true);
    wrapContent->UpdateAllItem();
}

void UIAccountCtrl::Hide() {
    PATCHABLE(UIAccountCtrl::Hide);
    listRoot->SetActive(false);
}

// A list that runs down counts its real indices 0, -1, -2.
void UIAccountCtrl::OnInitItem(Node& cell, [[maybe_unused]] int wrapIndex, int realIndex) {
    PATCHABLE(UIAccountCtrl::OnInitItem, cell, wrapIndex, realIndex);
    const size_t index = -realIndex;
    cell.SetActive(index < listAccount.size());
    if (index >= listAccount.size()) return;
    cell.SetName(std::to_string(index));
    cell.GetComponent<Label>()->SetText(Literal(listAccount[index].name));
    WhenClicked(cell, Bind(this, &UIAccountCtrl::OnCellClick));
}

void UIAccountCtrl::OnCellClick(Node& cell) {
    PATCHABLE(UIAccountCtrl::OnCellClick, cell);
    centerOnChild->CenterOn(cell);
}

void UIAccountCtrl::OnCenter(Node& cell) {
    PATCHABLE(UIAccountCtrl::OnCenter, cell);
    const Client::Account& account = listAccount.at(ParseOrZero<size_t>(cell.Name()));
    inputAccount->SetText(account.name);
    inputPassword->SetText(account.password);
}

}  // namespace Modules::UI
