/// One album photo of a player page: the picture, or for an empty slot an add button.
#pragma once

#include "commons/player/PhotoItem.h"
#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
class Texture;
}  // namespace Engine

namespace Modules::UI {

class UI_Cell_PlayerInfo_Photo final : public Component {
    REFLECTED(UI_Cell_PlayerInfo_Photo, Component)

    struct IHandler {
        Action<int32_t, Vec3> OnClickAddPhotoHandler;
        Action<int32_t, Vec3> OnClickChangePhotoHandler;
    };

    /// A digest of the photo list that names a photo: an empty slot's is 0.
    static bool IsPhoto(const std::string& md5);
    void Init(uint32_t roleId, int32_t slot, const std::string& md5, IHandler owner);
    /// Only for this cell's slot; no picture shows the add button.
    void UpdateTexture(const std::shared_ptr<Texture>& texture, int32_t slot);
    void Clear();
    std::shared_ptr<Texture> Shown() const;

    int32_t index = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhotoChanged(const PhotoItem& item);
    Vec3 ClickPoint() const;

    IHandler handler;
    PhotoItemPtr avatarItem;

    Handle<Node> btnClickAdd;
    Bound<Picture> txPhoto;
    FIELDS(btnClickAdd, txPhoto)
};

}  // namespace Modules::UI
