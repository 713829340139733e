// Makes what the web service's notice pages answer with: `server/notice/<language>/{text.json,<slot>.jpg}`.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/content/pictures/Painter.h"

namespace Content {
namespace {

// Paints the pictures of every language with one painter, which knows the recipes that the file
// shares among them.
void WriteNotices(Job& job) {
    const Source file = job.Yaml("notices/notices.yaml");
    const Painter painter = Painter::Load(job).WithRecipes(file["recipes"]);
    for (const auto& [language, notice] : file["languages"].Entries()) {
        notice.AllowKeys({"titleup", "content", "pictures"});
        // The pictures are recipes for the painter, so the text leaves them out.
        job.Write(fmt::format("server/notice/{}/text.json", language), Without(notice, "pictures").ToJson().dump());
        // Numbers start at 0 for each language and follow the list, so reordering pictures renames
        // their files.
        int slot = 0;
        for (const Source& recipe : notice["pictures"].Items()) {
            job.Write(fmt::format("server/notice/{}/{}.jpg", language, slot++), painter.Paint(recipe).EncodeJpeg());
        }
    }
}

// Constructing this constant at start-up registers the step; WriteNotices is reached only through
// its plan.
const StepRegistration kStep({.name = "notices",
                              .plan = [](Plan& plan) { plan.Add("notices", WriteNotices); },
                              .code = {"tools/content/notices", "tools/content/pictures", "tools/content/macros"}});

}  // namespace
}  // namespace Content
