#include "commons/ui/UI_DanceClubPhotoCtrl.h"

#include "commons/player/LoginView.h"
#include "commons/player/PhotoHelp.h"
#include "core/script/Patchable.h"
#include "engine/ui/Picture.h"
#include "net/WebServer.h"
#include "resources/loaders/ImageLoaders.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kDefaultFolder = "HeadIcon/";
constexpr const char* kDefaultPicture = "Default";

}  // namespace

REFLECT(UI_DanceClubPhotoCtrl);

UI_DanceClubPhotoCtrl::UI_DanceClubPhotoCtrl() = default;
UI_DanceClubPhotoCtrl::~UI_DanceClubPhotoCtrl() = default;

void UI_DanceClubPhotoCtrl::ShowDanceClubPhoto(bool isDefault, uint32_t clubId) {
    PATCHABLE(UI_DanceClubPhotoCtrl::ShowDanceClubPhoto, isDefault, clubId);
    HideDanceClubPhoto();
    // Nothing of the club shown before stays while this one's badge is on its way, and only the latest asking counts.
    // A badge is a photo, decoded aside and only when its header says that it is of a photo's size.
    txPhoto->SetTexture(nullptr);
    const uint32_t asking = ++lastAsking;
    if (isDefault) return ShowDefaultPhoto();
    const WebServer::Form form{{"serverid", int64_t(LoginView::CurrentServerID())}, {"groupid", int64_t(clubId)}};
    WebServer::Instance()->PostDownLoadTexture("photo", "downloaddancegrouptexture", form,
                                               Bind(this,
                                                    [this, asking](const WebServer::Reply& reply) {
                                                        if (asking != lastAsking) return;
                                                        if (!reply.texture) return ShowDefaultPhoto();
                                                        txPhoto->SetTexture(reply.texture);
                                                    }),
                                               PhotoHelp::kLargestPhotoSide);
}

void UI_DanceClubPhotoCtrl::ShowDefaultPhoto() {
    PATCHABLE(UI_DanceClubPhotoCtrl::ShowDefaultPhoto);
    photoAsset = std::make_unique<ImageAssetBundleItem>(kDefaultFolder, kDefaultPicture);
    photoAsset->Load(Bind(this, [this] {
        if (photoAsset) txPhoto->SetTexture(photoAsset->TexObject);
    }));
}

void UI_DanceClubPhotoCtrl::HideDanceClubPhoto() {
    PATCHABLE(UI_DanceClubPhotoCtrl::HideDanceClubPhoto);
    if (!photoAsset) return;
    photoAsset->Destroy();
    photoAsset = nullptr;
    txPhoto->SetTexture(nullptr);
}

}  // namespace Modules::UI
