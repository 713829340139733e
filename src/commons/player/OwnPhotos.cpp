/*
 * Carries a change of the local role's photo through its steps: the photo server first, then the
 * digest list, the picture cache and the event for the windows. A refusal by the server skips the
 * later steps and shows a tip. The picker functions prepare where a new picture is saved before it
 * is uploaded.
 */
#include "commons/player/OwnPhotos.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/LoginView.h"
#include "commons/player/PhotoEvents.h"
#include "commons/player/PhotoHelp.h"
#include "commons/sdk/GalleryManager.h"
#include "commons/task/TaskActions.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/MD5.h"
#include "core/utility/Text.h"
#include "engine/base/Service.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::OwnPhotos {
namespace {

constexpr int kFirstSlot = 1, kLastSlot = 4;
constexpr int kPickedSize = 400;

/// Owns the answers, which outlive the window that asked.
struct Requests : Object {};

// The role's info must be present, since it is read without a test.
uint32_t Self() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

}  // namespace

void Upload(const std::shared_ptr<Texture>& picture, int index, Action<bool> done) {
    // A missing picture or a slot outside 1 to 4 ends here, and `done` is not called.
    if (!picture || index < kFirstSlot || index > kLastSlot) return;
    Platform::Bytes jpeg = picture->Pixels().EncodeJpeg();
    // The digest is taken from the very bytes that are sent, and before they are moved away below.
    const std::string md5 = Common::MD5::GetByteMd5String(Platform::ByteView(jpeg));
    PhotoHelp::UploadPhotoTexture(
        std::move(jpeg), md5, Self(), index,
        Bind(&Service<Requests>(), [picture, index, done](bool succeeded, const std::string& sent) {
            if (!succeeded) {
                // The answer may come after the role has gone, so its info is tested again before
                // anything of the role is touched.
                UI::UIMessageMgr::ShowMessageTips(Localize("上传照片失败，请稍后再试"));
            } else if (Clients().CPlayer().RoleInfo()) {
                // Slots count from 1 but the digest list from 0: slot 3 is entry 2.
                Clients().CPlayer().Photos().UpdatePhotoMD5(index - 1, sent);
                PhotoHelp::Singleton().UpdatePhotoItem(picture, Self(), index, sent);
                auto event = Event::OnUpdatePhotoListEventArgs::Create(index);
                event->Tx = picture;
                // Fired after the list and the cache have changed, so that a window that reads
                // them in its handler finds the new photo.
                Events().FireNow({}, std::move(event));
                TaskActions::Tell(Common::ETaskAction::ETaskAction_UploadImage);
            }
            if (done) done(succeeded);
        }));
}

void Delete(int index, Action<bool> done) {
    if (index < kFirstSlot || index > kLastSlot) return;
    PhotoHelp::Singleton().DeletePhotoItem(
        Self(), index, Bind(&Service<Requests>(), [index, done](bool succeeded) {
            if (!succeeded) {
                UI::UIMessageMgr::ShowMessageTips(Localize("删除照片失败，请稍后再试"));
            } else if (Clients().CPlayer().RoleInfo()) {
                // The digest "0" marks the slot as empty. `DeletePhotoItem` has already taken the
                // picture out of the cache by now.
                Clients().CPlayer().Photos().UpdatePhotoMD5(index - 1, "0");
                Events().FireNow({}, Event::OnDeletePhotoEventArgs::Create(index));
            }
            if (done) done(succeeded);
        }));
}

std::string PickerFolder() {
    return std::to_string(LoginView::CurrentServerID());
}

std::string PickerFileName(int index) {
    return Common::Utility::Text::GetFormatHeadIconName(LoginView::CurrentServerID(), Self(), index);
}

void Pick(bool fromCamera, int index, Action<std::shared_ptr<Texture>> picked) {
    // The gallery manager is shared, so folder, name and size are set anew for every request.
    GalleryManager& gallery = GalleryManager::Singleton()
                                  .SetSubFolder(PickerFolder())
                                  .SetImageName(PickerFileName(index))
                                  .SetSize(kPickedSize);
    fromCamera ? gallery.SetPhotoFromCamera(std::move(picked)) : gallery.SetPhotoFromGallery(std::move(picked));
}

}  // namespace Modules::OwnPhotos
