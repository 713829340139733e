/*
 * Shows one album slot as either its photo or an add button, and passes clicks on to the owner
 * together with the slot number and a world position for the menu. Init stores the slot and
 * handlers, then decides from the digest which of the two is visible. For a photo it subscribes to
 * a shared photo item whose texture arrives through OnPhotoChanged, while UpdateTexture lets the
 * owner put a picture in directly. Clear ends the subscription, and runs before a new Init and on
 * destruction.
 */
#include "features/player/ui/UI_Cell_PlayerInfo_Photo.h"

#include "commons/player/PhotoHelp.h"
#include "core/script/Patchable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {
namespace {

/// Where the menu opens, in the cell's own space.
const Vec3 kClickPoint{-110, -18, 0};

}  // namespace

REFLECT(UI_Cell_PlayerInfo_Photo);

bool UI_Cell_PlayerInfo_Photo::IsPhoto(const std::string& md5) {
    PATCHABLE_STATIC(UI_Cell_PlayerInfo_Photo::IsPhoto, md5);
    // Both an empty digest and the text "0" mean there is no photo, so Init shows the add button
    // and requests nothing.
    return !md5.empty() && md5 != "0";
}

void UI_Cell_PlayerInfo_Photo::OnCreate() {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::OnCreate);
    // The add button is optional: a cell built without one just shows nothing for an empty slot.
    if (btnClickAdd) {
        WhenClicked(btnClickAdd, Bind(this, [this] {
                        if (handler.OnClickAddPhotoHandler) handler.OnClickAddPhotoHandler(index, ClickPoint());
                    }));
        btnClickAdd->SetActive(false);
    }
    WhenClicked(txPhoto->GetNode(), Bind(this, [this] {
                    if (handler.OnClickChangePhotoHandler) handler.OnClickChangePhotoHandler(index, ClickPoint());
                }));
    txPhoto->GetNode().SetActive(false);
}

void UI_Cell_PlayerInfo_Photo::OnDestroy() {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::OnDestroy);
    Clear();
}

Vec3 UI_Cell_PlayerInfo_Photo::ClickPoint() const {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::ClickPoint);
    return GetNode().ToWorld(kClickPoint);
}

void UI_Cell_PlayerInfo_Photo::Init(uint32_t roleId, int32_t slot, const std::string& md5, IHandler owner) {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::Init, roleId, slot, md5, owner);
    Clear();
    handler = std::move(owner);
    index = slot;
    const bool isPhoto = IsPhoto(md5);
    txPhoto->GetNode().SetActive(isPhoto);
    if (btnClickAdd) btnClickAdd->SetActive(!isPhoto);
    if (!isPhoto) return;
    avatarItem = PhotoHelp::Singleton().GetPhotoItem(roleId, slot, 0, md5, true);
    // Subscribing comes before Load, so a picture that is ready at once still reaches
    // OnPhotoChanged.
    avatarItem->Subscribe(Bind(this, &UI_Cell_PlayerInfo_Photo::OnPhotoChanged));
    avatarItem->Load();
}

void UI_Cell_PlayerInfo_Photo::OnPhotoChanged(const PhotoItem& item) {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::OnPhotoChanged, item);
    txPhoto->SetTexture(item.Tx2D());
}

void UI_Cell_PlayerInfo_Photo::UpdateTexture(const std::shared_ptr<Texture>& texture, int32_t slot) {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::UpdateTexture, texture, slot);
    // A picture for another slot is ignored: with index 2, a call for slot 3 changes nothing here.
    if (slot != index) return;
    txPhoto->GetNode().SetActive(bool(texture));
    if (btnClickAdd) btnClickAdd->SetActive(!texture);
    // Dropping the subscription keeps a late load from putting a picture back into a slot that was
    // just emptied.
    if (!texture && avatarItem) Clear();
    txPhoto->SetTexture(texture);
}

void UI_Cell_PlayerInfo_Photo::Clear() {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::Clear);
    // The callback is bound to the same object and method as in Init, which is what identifies the
    // subscription to end.
    if (avatarItem) avatarItem->UnSubscribe(Bind(this, &UI_Cell_PlayerInfo_Photo::OnPhotoChanged));
    avatarItem = nullptr;
    txPhoto->SetTexture(nullptr);
}

std::shared_ptr<Texture> UI_Cell_PlayerInfo_Photo::Shown() const {
    PATCHABLE(UI_Cell_PlayerInfo_Photo::Shown);
    return txPhoto->GetTexture();
}

}  // namespace Modules::UI
