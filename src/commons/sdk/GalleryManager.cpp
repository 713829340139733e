/*
 * Runs one pick from request to picture. The setters store where to save and how large,
 * SetPhotoFromGallery or SetPhotoFromCamera asks for the permission, and the granted event opens
 * the picker. Its answer comes through SDKManager to OnPhotoCallback, which loads the saved file
 * and calls back. The stored values also mark a pick as pending, and they are cleared when it
 * ends, so they must be set again for each pick.
 */
#include "commons/sdk/GalleryManager.h"

#include "engine/text/Localization.h"
#include "ui/message/UIMessageMgr.h"

#include "commons/sdk/SDKManager.h"
#include "core/event/IEventModule.h"
#include "engine/base/Log.h"
#include "platform/Environment.h"

using namespace Modules;

namespace {

// An unreadable file and a failed decode both end as a log line and null, so the caller has only
// the pointer to test.
std::shared_ptr<Texture> ReadPicture(const Platform::Path& file) try {
    const std::optional<Platform::Bytes> bytes = Platform::ReadBytes(file);
    if (!bytes) Fail("the file cannot be read");
    return Texture::Decode(*bytes, file.filename().string());
} catch (const std::exception& error) {
    Log::Error("LoadTexture failed: {0}, file: {1}", error.what(), file.string());
    return nullptr;
}

}  // namespace

void GalleryManager::OnCreate() {
    MonoSingleton::OnCreate();
    Events().Subscribe(Bind(this, &GalleryManager::OnPermission));
}

GalleryManager& GalleryManager::SetSubFolder(std::string _subFolder) {
    subFolder = std::move(_subFolder);
    return *this;
}

GalleryManager& GalleryManager::SetImageName(std::string _imageName) {
    imageName = std::move(_imageName);
    return *this;
}

GalleryManager& GalleryManager::SetSize(int32_t _size) {
    imageSize = _size;
    return *this;
}

void GalleryManager::SetPhotoFromGallery(PhotoCallback callback) {
    if (!CheckParam()) return Log::Error("SetPhotoFromGallery: No full parameters!");
    BeginPick(false, std::move(callback));
}

void GalleryManager::SetPhotoFromCamera(PhotoCallback callback) {
    if (!CheckParam()) return Log::Error("SetPhotoFromCamera: No full parameters!");
    BeginPick(true, std::move(callback));
}

// A size of 0 counts as not set, which is what CleanParam leaves behind.
bool GalleryManager::CheckParam() const {
    return !subFolder.empty() && !imageName.empty() && imageSize != 0;
}

void GalleryManager::BeginPick(bool fromCamera, PhotoCallback callback) {
    // LoadTexture later joins the same two parts to the data folder, so they must not lead out of
    // it.
    if (!Platform::IsSafeRelativePath(subFolder + "/" + imageName)) {
        Log::Error("GalleryManager BeginPick, the path leaves the data folder : {}/{}", subFolder, imageName);
        return CleanParam();
    }
    // Stored before the request, because OnPermission reads it when the answer comes.
    isUsedCamera = fromCamera;
    getPhotoCallback = std::move(callback);
    SDKManager::Singleton().CheckAndGetPermission(cameraPermission);
}

void GalleryManager::OnPermission(const GetPermissionCallbackEventArgs& event) {
    // The event is fired for other permissions too, and may come when no pick is pending. IsOK
    // needs no test, as a refusal fires no event.
    if (event.PermissionName != cameraPermission || !CheckParam()) return;
    const Platform::SdkPhotoRequest request{ObjectName, CallbackFun, subFolder, imageName, imageSize};
    Platform::ISdk& sdk = SDKManager::Singleton().Sdk();
    isUsedCamera ? sdk.SettingPhotoFromCamera(request) : sdk.SettingPhotoFromGallery(request);
}

void GalleryManager::OnPhotoCallback(const std::string& strResult) {
    using enum ENUM_AVATAR_RESULT;
    // Text that names no result matches none of the cases below and changes nothing.
    const std::optional result = ParseEnum<ENUM_AVATAR_RESULT>(strResult);
    if (result == eResult_Success && CheckParam()) LoadTexture(subFolder, imageName);
    if (result == eResult_Failed && getPhotoCallback) ShowUnreadable();
    // Comes after the message, which needs the callback still in place. Success is left out
    // because LoadTexture clears up itself.
    if (result == eResult_Cancel || result == eResult_Failed) CleanParam();
}

void GalleryManager::LoadTexture(const std::string& _subFolder, const std::string& _imageName) {
    // The arguments refer to the members that CleanParam empties, so the file has to be read
    // before that call.
    const std::shared_ptr<Texture> picture = ReadPicture(Platform::DataFolder() / _subFolder / _imageName);
    // Cleared first, as the callback may begin the next pick.
    const PhotoCallback callback = getPhotoCallback;
    CleanParam();
    if (!picture) return ShowUnreadable();
    callback(picture);
}

void GalleryManager::ShowUnreadable() {
    Modules::UI::UIMessageMgr::ShowMessageTips(Engine::Localize("没能读取这张图片，请换一张"));
}

void GalleryManager::CleanParam() {
    imageSize = 0;
    getPhotoCallback = {};
    subFolder.clear();
    imageName.clear();
}
