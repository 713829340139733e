/*
 * Keeps the one record of which cell is held, and fills the tip from the item or title table. The
 * static functions read and write a single PressState obtained through Service, so cells and the
 * tip need no pointers to one another. The shorter Show forms lead to the last one, which fills
 * the labels first and activates the node at the end. Hide undoes this and forgets the held cell.
 */
#include "commons/items/ui/UI_PressItemInfoCtrl.h"

#include "commons/items/ClientItemData.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_title.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

// The two fields are set separately: a drag clears `isPressed` but leaves `pressObj`, so a set
// node alone does not mean that a press is going on.
struct PressState {
    bool isPressed = false;
    Handle<Node> pressObj;
};

constexpr std::string_view kTitleIconFolder = "TitleIcon/";

}  // namespace

REFLECT(UI_PressItemInfoCtrl);

bool UI_PressItemInfoCtrl::IsPressed() {
    PATCHABLE_STATIC(UI_PressItemInfoCtrl::IsPressed);
    return Service<PressState>().isPressed;
}

void UI_PressItemInfoCtrl::SetPressed(bool pressed) {
    PATCHABLE_STATIC(UI_PressItemInfoCtrl::SetPressed, pressed);
    Service<PressState>().isPressed = pressed;
}

Handle<Node> UI_PressItemInfoCtrl::PressObj() {
    PATCHABLE_STATIC(UI_PressItemInfoCtrl::PressObj);
    return Service<PressState>().pressObj;
}

void UI_PressItemInfoCtrl::SetPressObj(Handle<Node> obj) {
    PATCHABLE_STATIC(UI_PressItemInfoCtrl::SetPressObj, obj);
    Service<PressState>().pressObj = obj;
}

void UI_PressItemInfoCtrl::Show(const Client::ClientItemData& data) {
    PATCHABLE(UI_PressItemInfoCtrl::Show, data);
    Show(ItemInfo{data.ItemID(), data.Count(), data.ExpiredTime()});
}

void UI_PressItemInfoCtrl::Show(const ItemInfo& info) {
    PATCHABLE(UI_PressItemInfoCtrl::Show, info);
    Show(info, EGoodItemType::Item);
}

void UI_PressItemInfoCtrl::Show(const ItemInfo& info, EGoodItemType type) {
    PATCHABLE(UI_PressItemInfoCtrl::Show, info, type);
    // An owner that hears of the held cell every frame can call this each time without the tables
    // being read and the labels filled again.
    if (GetNode().IsActiveSelf()) return;
    txIcon->Clear();
    if (type == EGoodItemType::Title) {
        const auto title = Config_t_title::Instance()->GetConfig(info.m_nItemID);
        // Returning here leaves the node inactive, so the tip does not come up with the text of
        // whatever it showed before.
        if (!title) return Log::Error("UI_PressItemInfoCtrl, there is no title {}", info.m_nItemID);
        txIcon->Show(title->f_IconBig, kTitleIconFolder);
        labName->SetText(title->f_TitleName());
        labGainPath->SetText(Utility::Text::GetGainPathByStr(title->f_HowToObtain));
        labDescription->GetNode().SetActive(false);
    } else if (type == EGoodItemType::Item) {
        const auto item = Config_t_item::Instance()->GetConfig(info.m_nItemID);
        if (!item) return Log::Error("UI_PressItemInfoCtrl, there is no item {}", info.m_nItemID);
        txIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
        labName->SetText(item->f_Name());
        labGainPath->SetText(Utility::Text::GetGainPathByItemId(info.m_nItemID));
        // The title branch switches this label off, so it has to be switched on again for an item
        // that follows a title.
        labDescription->GetNode().SetActive(true);
        labDescription->SetText(item->f_Description());
    }
    GetNode().SetActive(true);
}

void UI_PressItemInfoCtrl::Hide() {
    PATCHABLE(UI_PressItemInfoCtrl::Hide);
    // A call on a hidden tip must not go on to clear the shared node, which may belong to a press
    // that has just begun and is not yet long enough.
    if (!GetNode().IsActiveSelf()) return;
    SetPressObj(nullptr);
    txIcon->Clear();
    GetNode().SetActive(false);
}

}  // namespace Modules::UI
