/// The client of the photo server, which keeps players' photos, club badges and the login notices.
///
///     WebServer::Instance()->Post("photo", "downloadjson", {{"playerid", roleId}}, Bind(this, &Album::OnList));
#pragma once

#include "core/Singleton.h"
#include "engine/render/Texture.h"
#include "platform/Files.h"
#include "platform/HttpTransfer.h"

namespace Common {

class WebServer final : public MonoSingleton<WebServer> {
public:
    enum class DownloadHandleType { Txt, Texture };

    /// Bytes go as a file, anything else as its text.
    struct Field : Platform::FormField {
        Field(std::string key, std::string text) : FormField{std::move(key), std::move(text)} {}
        Field(std::string key, int64_t number) : Field(std::move(key), std::to_string(number)) {}
        Field(std::string key, Platform::Bytes file) : FormField{std::move(key), std::move(file)} {}
    };
    using Form = std::vector<Field>;

    struct Reply : Platform::HttpResponse {
        /// Null unless a picture was asked for and the body is one.
        std::shared_ptr<Texture> texture;
    };
    /// Runs once, in a later frame, also after a failure or the time limit: test `Succeeded`.
    using Callback = Action<const Reply&>;

    static std::string AddressPhotoUrl();

    /// A bound on a picture's sides: none.
    static constexpr uint32_t kAnySide = 0;

    void Post(std::string_view page, std::string_view method, const Form& data, Callback callback = {});
    /// Abandoned, with its decode, once the owner of `callback` has gone. A picture whose header says that it is
    /// larger than `largestSide` a side is not decoded.
    void PostDownLoadTexture(std::string_view page, std::string_view method, const Form& data, Callback callback,
                             uint32_t largestSide = kAnySide);
    void GetDataByUrl(const std::string& url, Callback result);

    /// Decodes a picture on another thread, so that the frame in which its bytes came waits for nothing. `done` runs
    /// in a later frame with the picture, or with null and the reason when the bytes are none, or when their header
    /// says that the picture is larger than `largestSide` a side, which is read first. Nothing is decoded for a `done`
    /// whose owner has gone by then.
    using Decoded = Action<const std::shared_ptr<Texture>&, const std::string&>;
    void DecodePicture(Platform::Bytes bytes, std::string name, Decoded done, uint32_t largestSide = kAnySide);

    /// `folder` lies in the data folder, or is relative to it. Any other path is logged and refused.
    static bool Save(Platform::ByteView bytes, const Platform::Path& folder, const std::string& name);
    static std::optional<Platform::Bytes> Load(const Platform::Path& folder, const std::string& name);

private:
    Engine::Routine DecodeThenAnswer(Platform::Bytes bytes, std::string name, Decoded done, uint32_t largestSide);
    void PostForm(std::string_view page, std::string_view method, const Form& data, DownloadHandleType type,
                  Callback callback, uint32_t largestSide = kAnySide);
};

}  // namespace Common
