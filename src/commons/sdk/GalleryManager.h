/// Takes a picture from the device's gallery or camera. One pick at a time: a new one replaces the last.
///
///     GalleryManager::Singleton().SetSubFolder("1").SetImageName(name).SetSize(400).SetPhotoFromGallery(callback);
#pragma once

#include "commons/sdk/SDKEvents.h"
#include "core/Singleton.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Texture.h"

class GalleryManager final : public Common::MonoSingleton<GalleryManager> {
public:
    /// The picker's answers, which arrive as their names.
    NAMED_MEMBER_ENUM(ENUM_AVATAR_RESULT, int32_t, eResult_Failed, eResult_Camera, eResult_Picture, eResult_Cancel,
                      eResult_Success, eResult_Finish);

    /// Not called when the pick is refused, cancelled or fails.
    using PhotoCallback = Engine::Action<std::shared_ptr<Engine::Texture>>;

    static constexpr const char* ObjectName = "GalleryManager";
    static constexpr const char* CallbackFun = "OnPhotoCallback";
    /// The gallery needs it too.
    static constexpr const char* cameraPermission = "android.permission.CAMERA";

    static GalleryManager& Singleton() { return *Instance(); }

    /// The picture is saved under these two, in the data folder.
    GalleryManager& SetSubFolder(std::string _subFolder);
    GalleryManager& SetImageName(std::string _imageName);
    /// In pixels.
    GalleryManager& SetSize(int32_t _size);

    void SetPhotoFromGallery(PhotoCallback callback);
    void SetPhotoFromCamera(PhotoCallback callback);

    void OnPhotoCallback(const std::string& strResult);
    void CleanParam();

private:
    void OnCreate() override;

    void BeginPick(bool fromCamera, PhotoCallback callback);
    bool CheckParam() const;
    void OnPermission(const Modules::GetPermissionCallbackEventArgs& event);
    void LoadTexture(const std::string& _subFolder, const std::string& _imageName);
    /// A file that no picture can be read from is the player's to know of.
    static void ShowUnreadable();

    PhotoCallback getPhotoCallback;
    bool isUsedCamera = false;
    std::string subFolder;
    std::string imageName;
    int32_t imageSize = 0;
};
