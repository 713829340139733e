/*
 * Answers web requests for the notice's text and pictures, read anew from the site's folder for
 * the language asked for. A file that cannot be read is answered with a fixed word instead of an
 * error.
 */
#include "core/utility/Strings.h"
#include "platform/Crypto.h"
#include "sandbox/server/Game.h"

namespace Sandbox {
namespace {

constexpr const char* kNothing = "none";

unsigned NumberOf(const WebRequest& request, const std::string& field) {
    return Common::ParseOrZero<unsigned>(request.Field(field));
}

std::optional<std::string> ReadNotice(const WebRequest& request, const std::string& file) {
    // The language and the picture's order enter the path as parsed numbers, never as the field's
    // own text, so a request cannot put folder names into it.
    return Platform::ReadText(request.siteFolder / "notice" / std::to_string(NumberOf(request, "lang")) / file);
}

WebReply GetNoticeContent(Game&, const WebRequest& request) {
    return {ReadNotice(request, "text.json").value_or(kNothing)};
}

WebReply GetNoticeImage(Game&, const WebRequest& request) {
    const auto picture = ReadNotice(request, std::to_string(NumberOf(request, "order")) + ".jpg");
    if (!picture) return {kNothing};
    // The client sends the digest of the picture it holds. Without one, or with another picture's,
    // it gets the whole file.
    const bool isCached = request.Field("md5") == Platform::ToHex(Platform::Md5(Platform::AsBytes(*picture)));
    return {isCached ? "same" : *picture};
}

const Feature kNotices("notices", [](Handlers& on) {
    on.Web("/notice/getnoticecontent", GetNoticeContent);
    on.Web("/notice/getnoticeimage", GetNoticeImage);
});

}  // namespace
}  // namespace Sandbox
