/*
 * Offers picture actions and hands the chosen one back to the caller. CreateWnd leaves the type,
 * callback and position in static members before it shows the window, and OnShowWnd reads them to
 * pick the buttons and the place. The statics hold one request, so a later CreateWnd replaces the
 * earlier one.
 */
#include "features/player/ui/UI_PhotoBtnWnd.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The height follows the number of buttons that OnShowWnd turns on: two for AddPhoto (108), three
// for ChangeGroupIcon (164), four for ChangeGalleryPhoto (216). A change to either place needs the
// other to match.
float BackgroundHeight(UI_PhotoBtnWnd::ShowType type) {
    switch (type) {
        case UI_PhotoBtnWnd::ShowType::AddPhoto: return 108;
        case UI_PhotoBtnWnd::ShowType::ChangeGroupIcon: return 164;
        default: return 216;
    }
}

}  // namespace

WINDOW(UI_PhotoBtnWnd, ui_photo_btn);

void UI_PhotoBtnWnd::CreateWnd(ShowType type, Action<PhotoBtnType> callback, Vec3 position) {
    PATCHABLE_STATIC(UI_PhotoBtnWnd::CreateWnd, type, callback, position);
    showType = type;
    clickCallback = std::move(callback);
    rootPos = position;
    UIManager::ShowUISync(FlagOf<UI_PhotoBtnWnd>());
}

void UI_PhotoBtnWnd::InitWndOnAwake() {
    PATCHABLE(UI_PhotoBtnWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PhotoBtnWnd::Close));
    WhenClicked(btnOpenCamera, Bind(this, [this] { Choose(PhotoBtnType::OpenCamera); }));
    WhenClicked(btnOpenGallery, Bind(this, [this] { Choose(PhotoBtnType::OpenGallery); }));
    WhenClicked(btnSetAvatar, Bind(this, [this] { Choose(PhotoBtnType::SetAvatar); }));
    WhenClicked(btnDeletePhoto, Bind(this, [this] { Choose(PhotoBtnType::DeletePhoto); }));
    WhenClicked(btnSetDefault, Bind(this, [this] { Choose(PhotoBtnType::SetDefault); }));
}

void UI_PhotoBtnWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PhotoBtnWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    btnSetAvatar->SetActive(showType == ShowType::ChangeGalleryPhoto);
    btnDeletePhoto->SetActive(showType == ShowType::ChangeGalleryPhoto);
    btnSetDefault->SetActive(showType == ShowType::ChangeGroupIcon);
    btnOpenCamera->SetActive(true);
    btnOpenGallery->SetActive(true);
    spBG->SetSize({spBG->Size().x, BackgroundHeight(showType)});
    btnRoot->SetPosition(rootPos);
}

void UI_PhotoBtnWnd::Choose(PhotoBtnType type) {
    PATCHABLE(UI_PhotoBtnWnd::Choose, type);
    // The callback is taken out before closing and run last, so it fires once at most and may
    // itself call CreateWnd without its new request being overwritten.
    const Action<PhotoBtnType> callback = std::exchange(clickCallback, {});
    Close();
    if (callback) callback(type);
}

}  // namespace Modules::UI
