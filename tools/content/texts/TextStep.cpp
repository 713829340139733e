// Writes the four localization bundles, the fonts that draw their texts, and the bundle of the labels' shared font.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "resources/ui/CommonFontLoader.h"
#include "tools/content/framework/Step.h"
#include "tools/content/texts/Fonts.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {
namespace {

// Ties the two entries of the shared bundle together: the template's `dynamicFont` holds this
// name, and the font entry is stored under it.
constexpr const char* kSharedFontAsset = "zhenghei";

// A `TextUser` without a row here would have its texts written to no bundle.
constexpr std::pair<TextUser, const char*> kTextBundles[] = {
    {TextUser::Code, "localization"},
    {TextUser::Layouts, "uilabellocalization"},
    {TextUser::Tables, "configlocalization"},
    {TextUser::Errors, "errorcodelocalization"},
};

// Quoting every cell keeps commas and line breaks inside it, and an inner quote is doubled: `a"b`
// becomes `"a""b"`.
std::string CsvCell(std::string_view text) {
    std::string cell = "\"";
    for (const char letter : text) cell.append(letter == '"' ? 2 : 1, letter);
    return cell + '"';
}

// Rows follow the map's key order, so the order of the text files does not change theirs. A user
// without texts still gets the header line.
std::string Csv(const TextCatalog& catalog, TextUser user) {
    std::string csv = "KEY,Chinese,English\n";
    for (const auto& [key, text] : catalog.All()) {
        if (text.user != user) continue;
        csv += fmt::format("{},{},{}\n", CsvCell(key), CsvCell(text.chinese), CsvCell(text.english));
    }
    return csv;
}

void WriteTextBundles(Job& job) {
    const TextCatalog catalog = TextCatalog::Load(job);
    for (const auto& [user, name] : kTextBundles) {
        job.WriteBundle(fmt::format("localize/text/{}.u", name),
                        BundleWriter().Add(fmt::format("{}.csv", name), Csv(catalog, user)));
    }
}

/// The font files stay in the package's font folder, outside every bundle; the bundle's font only names them.
void WriteSharedFont(Job& job) {
    const nlohmann::json font = {{"regular", kRegularFont.packaged},
                                 {"bold", kBoldFont.packaged},
                                 {"emoji", kEmojiFont.packaged},
                                 {"icons", kIconFont.packaged},
                                 {"face", kRegularFont.face}};
    const std::string name = CommonFontLoader::CommonFontName;
    // The extra braces make `components` an array that holds one object; with one pair fewer it
    // would be the object itself.
    const nlohmann::json carrier = {{"name", name},
                                    {"components", {{{"type", "LabelFont"}, {"dynamicFont", kSharedFontAsset}}}}};
    job.WriteBundle(fmt::format("ui/{}.u", name), BundleWriter()
                                                      .Add(fmt::format("{}.template", name), carrier.dump())
                                                      .Add(fmt::format("{}.font", kSharedFontAsset), font.dump()));
}

void PlanTexts(Plan& plan) {
    plan.Add("bundles", WriteTextBundles);
    plan.Add("shared font", WriteSharedFont);
    // The lambda captures `font` by value because the list it comes from ends with the loop, and
    // the copy must last until the job runs. Each file is packaged under the same `packaged` name
    // that the shared font's JSON gives, so the two agree.
    for (const FontFile& font : {kRegularFont, kBoldFont, kEmojiFont, kIconFont}) {
        plan.Add(font.packaged, [font](Job& job) {
            job.Write(fmt::format("package/fonts/{}", font.packaged), job.Read(font.installed));
        });
    }
}

const StepRegistration kStep({.name = "texts", .plan = PlanTexts, .code = {"tools/content/texts"}});

}  // namespace
}  // namespace Content
