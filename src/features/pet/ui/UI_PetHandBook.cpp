#include "features/pet/ui/UI_PetHandBook.h"

#include "character/pet/ClientPetData.h"
#include "character/preview/UIPet.h"
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "features/pet/ui/UI_PetPreview.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr size_t kPetsPerPage = 2;
constexpr uint8_t kFullStar = 4;

const std::vector<Item_t_sprite>& Rows() {
    return Config_t_sprite::Instance()->Array();
}

}  // namespace

WINDOW(UI_PetHandBook, ui_pet_handbook);

void UI_PetHandBook::Create() {
    PATCHABLE_STATIC(UI_PetHandBook::Create);
    UIManager::ShowUISync(FlagOf<UI_PetHandBook>());
}

int32_t UI_PetHandBook::PageCount(size_t pets) {
    PATCHABLE_STATIC(UI_PetHandBook::PageCount, pets);
    return static_cast<int32_t>((pets + kPetsPerPage - 1) / kPetsPerPage);
}

void UI_PetHandBook::InitWndOnAwake() {
    PATCHABLE(UI_PetHandBook::InitWndOnAwake);
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem); }));
    WhenClicked(btnTurnLeft, Bind(this, [this] {
                    --currentPage;
                    RefreshTurnBtn();
                    RefreshPetInfo();
                }));
    WhenClicked(btnTurnRight, Bind(this, [this] {
                    ++currentPage;
                    RefreshTurnBtn();
                    RefreshPetInfo();
                }));
    WhenClicked(pet1TxCtrl, Bind(this, &UI_PetHandBook::OnClickPet1Preview));
    WhenClicked(pet2TxCtrl, Bind(this, &UI_PetHandBook::OnClickPet2Preview));
}

void UI_PetHandBook::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetHandBook::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    maxPage = PageCount(Rows().size());
    currentPage = 0;
    RefreshTurnBtn();
    RefreshPetInfo();
}

void UI_PetHandBook::RefreshTurnBtn() {
    PATCHABLE(UI_PetHandBook::RefreshTurnBtn);
    btnTurnLeft->SetActive(currentPage > 0);
    btnTurnRight->SetActive(currentPage + 1 < maxPage);
}

void UI_PetHandBook::RefreshPetInfo() {
    PATCHABLE(UI_PetHandBook::RefreshPetInfo);
    DestroyPetModel();
    const size_t first = size_t(currentPage) * kPetsPerPage;
    ShowSlot(first, *pet1Root, *pet1Name, *pet1TxCtrl, pet1);
    ShowSlot(first + 1, *pet2Root, *pet2Name, *pet2TxCtrl, pet2);
}

void UI_PetHandBook::ShowSlot(size_t row, Node& slot, Label& name, UIPetTextureCtrl& ctrl, Handle<UIPet>& preview) {
    PATCHABLE(UI_PetHandBook::ShowSlot, row, slot, name, ctrl, preview);
    slot.SetActive(row < Rows().size());
    if (row >= Rows().size()) return;
    name.SetText(Rows()[row].f_SpriteName());
    // Every pet at its full star, owned or not.
    ShowPetPreview(std::make_shared<Client::ClientPetData>(Rows()[row], kFullStar), ctrl, preview);
}

void UI_PetHandBook::OnClickPet1Preview() {
    PATCHABLE(UI_PetHandBook::OnClickPet1Preview);
    OpenPreview(size_t(currentPage) * kPetsPerPage);
}

void UI_PetHandBook::OnClickPet2Preview() {
    PATCHABLE(UI_PetHandBook::OnClickPet2Preview);
    OpenPreview(size_t(currentPage) * kPetsPerPage + 1);
}

void UI_PetHandBook::OpenPreview(size_t row) {
    PATCHABLE(UI_PetHandBook::OpenPreview, row);
    if (row < Rows().size()) UI_PetPreview::Create(Rows()[row].f_SpriteID);
}

void UI_PetHandBook::DestroyPetModel() {
    PATCHABLE(UI_PetHandBook::DestroyPetModel);
    DestroyPetPreview(*pet1TxCtrl, pet1);
    DestroyPetPreview(*pet2TxCtrl, pet2);
}

void UI_PetHandBook::OnHideWnd() {
    PATCHABLE(UI_PetHandBook::OnHideWnd);
    UIPanelBase::OnHideWnd();
    DestroyPetModel();
}

void UI_PetHandBook::OnDestroy() {
    PATCHABLE(UI_PetHandBook::OnDestroy);
    DestroyPetModel();
    UIPanelBase::OnDestroy();
}

}  // namespace Modules::UI
