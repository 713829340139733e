// Paints the sprites of `content/atlases/` and the pictures of `content/pictures/`.

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/content/pictures/AtlasPacker.h"
#include "tools/content/pictures/Painter.h"
#include "tools/content/pictures/SpriteIndex.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {
namespace {

/// Enough for a 1440-line screen to show one pixel per pixel.
constexpr float kAtlasPixelsPerUnit = 2;
/// The one file of an atlas's folder that holds no sprites.
constexpr std::string_view kAtlasSettings = "_atlas";
constexpr std::string_view kPictureFolder = "pictures";
constexpr std::string_view kImageFolder = "image/";

struct Language {
    /// Its index in the language table.
    int number;
    // Picks the member of a Translation that Paint draws, so one code path serves both languages.
    std::string Translation::* text;
};

constexpr Language kEnglish{1, &Translation::english};
constexpr Language kChinese{2, &Translation::chinese};

struct Sources {
    Shared<Painter> painter{Painter::Load};
    Shared<TextCatalog> texts{TextCatalog::Load};
};

/// One named picture of a file, with the painter that knows the file's own recipes.
struct Drawing {
    std::string name;
    // Already resolved by the painter below, which all drawings of one file share.
    Source recipe;
    std::shared_ptr<const Painter> painter;
    /// Of the atlas that it goes into.
    size_t page = 0;

    bool IsLocalized() const { return recipe["localized"].Or(false); }
};

/// A file maps names to recipes, or is a list of such maps so that `for` can make a series. `recipes` is not a
/// picture: it holds recipes for this file alone.
std::vector<Drawing> ReadDrawings(const Source& file, const Painter& shared) {
    // A copy, so that the recipes of this file do not reach the shared painter. The first loop
    // gathers them from all maps before the second resolves any drawing, so a picture may use a
    // recipe that stands further down.
    auto painter = std::make_shared<Painter>(shared);
    std::vector<Source> maps;
    for (const Source& map : file.OneOrMany()) {
        *painter = painter->WithRecipes(map["recipes"]);
        maps.push_back(Without(map, "recipes"));
    }
    std::vector<Drawing> drawings;
    for (const Source& map : Expand(file.List(maps)).Items()) {
        for (const auto& [name, recipe] : map.Entries()) drawings.push_back({name, painter->Resolve(recipe), painter});
    }
    return drawings;
}

// Paints one drawing and gives the painter a callback for its texts. A text stays as written
// unless the drawing is localized and the text has Chinese in it; only then is the catalogue
// fetched. The result of Find is dereferenced unchecked, so Require has to come first.
Bitmap Paint(Job& job, const Sources& sources, const Drawing& drawing, float scale, Language language) {
    return drawing.painter->Paint(drawing.recipe, scale, [&](const Source& text) {
        if (!drawing.IsLocalized() || !HasChinese(text.Text())) return text.Text();
        const TextCatalog& texts = sources.texts.Get(job);
        texts.Require(text.Text(), text);
        return texts.Find(text.Text())->*language.text;
    });
}

void WritePictures(Job& job, const Sources& sources, const std::string& path) {
    // Keeps the slash at the end and drops "pictures/" from the front: "pictures/image/shop.yaml"
    // gives "image/". The path must therefore begin with the picture folder.
    const std::string folder = BundlePath(path.substr(0, path.rfind('/') + 1).substr(kPictureFolder.size() + 1));
    for (const Drawing& drawing : ReadDrawings(job.Yaml(path), sources.painter.Get(job))) {
        const Source format = drawing.recipe["format"];
        const bool isJpeg = format && format.Choose<bool>({{"qoi", false}, {"jpg", true}});
        // Makes a bundle with a single image in it. Each call paints anew, since the texts differ
        // by language.
        const auto write = [&](const std::string& into, Language language) {
            const Bitmap bitmap = Paint(job, sources, drawing, 1, language);
            job.WriteBundle(into + drawing.name + ".u",
                            BundleWriter().Add(drawing.name + (isJpeg ? ".jpg" : ".qoi"),
                                               isJpeg ? bitmap.EncodeJpeg() : bitmap.EncodeQoi()));
        };
        // Every picture gets an English copy at its plain path; a localized one gets two more, one
        // per language, below localize/texture/.
        write(folder, kEnglish);
        if (!drawing.IsLocalized()) continue;
        // The substr below cuts off the length of "image/" unseen, so any other folder must be
        // turned away first. With the prefix, "image/shop/" becomes "localize/texture/1/shop/" for
        // English.
        if (!folder.starts_with(kImageFolder)) drawing.recipe.Fail("only pictures below image/ can be localized");
        for (const Language language : {kEnglish, kChinese}) {
            write(fmt::format("localize/texture/{}/{}", language.number, folder.substr(kImageFolder.size())), language);
        }
    }
}

/// A recipe gives its border as left, top, right, bottom of its `size`; the atlas wants pixels of the whole picture.
nlohmann::json DescribeSprite(const Source& recipe, glm::ivec2 place, glm::ivec2 size, float scale) {
    nlohmann::json sprite = {{"rect", {place.x, place.y, size.x, size.y}}};
    const float bleed = recipe["bleed"].Or(0.0f);
    const auto pixels = [scale](float units) { return std::lround(units * scale); };
    if (bleed > 0) sprite["bleed"] = std::vector(4, pixels(bleed));
    if (!recipe["border"]) return sprite;

    const std::vector<float> border = recipe["border"].Floats(4);
    const std::vector<float> box = recipe["size"].Floats(2);
    // Compared in the units of the recipe, before bleed and scale. Borders that exactly fill the
    // box are allowed.
    if (border[0] + border[2] > box[0] || border[1] + border[3] > box[1]) {
        recipe["border"].Fail("the border is larger than the sprite");
    }
    // Writes left, bottom, right, top. The bleed lies outside the box, so it is added to each
    // side: a border of [4, 6, 8, 10] with a bleed of 1 at scale 2 becomes [10, 22, 18, 14].
    for (const int side : {0, 3, 2, 1}) sprite["border"].push_back(pixels(border[side] + bleed));
    return sprite;
}

// Packs each page into a texture of its own and describes all sprites in one JSON file beside
// them. `bitmaps` runs parallel to `drawings`: the same index means the same sprite.
BundleWriter MakeAtlas(const std::string& name, const std::vector<Drawing>& drawings,
                       const std::vector<Bitmap>& bitmaps, float scale, size_t pageCount) {
    nlohmann::json atlas = {{"scale", scale}, {"sprites", nlohmann::json::object()}};
    std::vector<std::pair<std::string, std::string>> textures;
    for (size_t page = 0; page < pageCount; ++page) {
        // Leads from a position on this page back to the index in `drawings`, because the packer
        // sees only the bitmaps of the page and its places are matched to them by position.
        std::vector<size_t> onPage;
        std::vector<Bitmap> sprites;
        for (size_t index = 0; index < drawings.size(); ++index) {
            if (drawings[index].page != page) continue;
            onPage.push_back(index);
            sprites.push_back(bitmaps[index]);
        }
        const PackedAtlas packed = PackAtlas(sprites);
        // For an atlas "shop", page 0 is "shop_texture.qoi" and page 2 is "shop_texture_2.qoi".
        const std::string texture = name + "_texture" + (page > 0 ? fmt::format("_{}", page) : "") + ".qoi";
        // A single page is named by `texture`; several are listed in `pages`, in ascending order,
        // so that a sprite's `page` is an index into that list.
        if (pageCount == 1) {
            atlas["texture"] = texture;
        } else {
            atlas["pages"].push_back({{"texture", texture}, {"size", {packed.texture.size.x, packed.texture.size.y}}});
        }
        for (size_t placed = 0; placed < onPage.size(); ++placed) {
            const Drawing& drawing = drawings[onPage[placed]];
            // All pages share one map of sprites, so a name must be unique in the whole atlas and
            // not just on its page.
            if (atlas["sprites"].contains(drawing.name)) {
                drawing.recipe.Fail(fmt::format("{} has a sprite '{}' already", name, drawing.name));
            }
            nlohmann::json& sprite = atlas["sprites"][drawing.name] =
                DescribeSprite(drawing.recipe, packed.places[placed], sprites[placed].size, scale);
            // A sprite without `page` is on page 0.
            if (page > 0) sprite["page"] = page;
        }
        textures.emplace_back(texture, packed.texture.EncodeQoi());
    }
    BundleWriter bundle;
    bundle.Add(name + ".atlas", atlas.dump());
    for (auto& [texture, bytes] : textures) bundle.Add(std::move(texture), std::move(bytes));
    return bundle;
}

/// The files named in one list of `pages` share a page, the first list the first page, which is read as the atlas
/// loads; every other file has a page of its own, read only when a window draws one of its sprites. Returns the count.
size_t AssignPages(const Source& pages, const std::vector<std::string>& files, std::vector<Drawing>& drawings) {
    // With files a, b, c, d and pages [[b, c]], b and c get page 0, a gets 1 and d gets 2, which
    // makes a count of 3.
    std::map<std::string, size_t> pageOf;
    size_t count = 0;
    for (const Source& list : pages.Items()) {
        for (const Source& file : list.Items()) {
            if (std::ranges::find(files, file.Text()) == files.end()) file.Fail("the atlas has no such file");
            // try_emplace keeps the first entry and reports the second, so naming a file twice
            // fails, even within one list.
            if (!pageOf.try_emplace(file.Text(), count).second) file.Fail("the file is on a page already");
        }
        ++count;
    }
    for (const std::string& file : files) {
        if (pages && !pageOf.contains(file)) pageOf[file] = count++;
    }
    // A drawing finds its page through the file its recipe came from. Without `pages` everything
    // goes on page 0, and the count is raised to 1 so that MakeAtlas still runs once.
    for (Drawing& drawing : drawings) drawing.page = pages ? pageOf.at(Stem(drawing.recipe.File())) : 0;
    return std::max<size_t>(count, 1);
}

void WriteAtlas(Job& job, const Sources& sources, const std::string& folder) {
    const std::string name = Stem(folder);
    std::vector<Drawing> drawings;
    std::vector<std::string> files;
    float scale = kAtlasPixelsPerUnit;
    Source pages;
    // The settings file may turn up anywhere among the others, so `scale` and `pages` are only
    // used after this loop.
    for (const Source& file : job.YamlFolder(folder)) {
        if (Stem(file.File()) == kAtlasSettings) {
            file.AllowKeys({"scale", "pages"});
            scale = file["scale"].Or(scale);
            pages = file["pages"];
            continue;
        }
        files.push_back(Stem(file.File()));
        std::ranges::move(ReadDrawings(file, sources.painter.Get(job)), std::back_inserter(drawings));
    }
    const size_t pageCount = AssignPages(pages, files, drawings);
    const auto paintAll = [&](Language language) {
        std::vector<Bitmap> bitmaps;
        // Takes a copy, since `drawings` is needed unchanged for the second language and for the
        // sizes below. The copy loses its own `scale`, because one scale holds for the whole
        // atlas.
        for (Drawing drawing : drawings) {
            drawing.recipe = Without(drawing.recipe, "scale");
            bitmaps.push_back(Paint(job, sources, drawing, scale, language));
        }
        return MakeAtlas(name, drawings, bitmaps, scale, pageCount);
    };
    const BundleWriter english = paintAll(kEnglish);
    job.WriteBundle(fmt::format("ui/atlas/{}.u", name), english);

    // One localized sprite is enough to have the whole atlas written per language, and the index
    // then marks all its sprites as localized. The English bundle is painted once and written to
    // both places.
    const bool isLocalized = std::ranges::any_of(drawings, &Drawing::IsLocalized);
    if (isLocalized) {
        job.WriteBundle(fmt::format("localize/uiatlas/{}/{}.u", kEnglish.number, name), english);
        job.WriteBundle(fmt::format("localize/uiatlas/{}/{}.u", kChinese.number, name), paintAll(kChinese));
    }
    std::vector<SpriteInfo> sprites;
    for (const Drawing& drawing : drawings) {
        // Every sprite needs a `size`; the index holds it in units, not pixels, and without the
        // bleed.
        const std::vector<float> size = drawing.recipe["size"].Floats(2);
        sprites.push_back({drawing.name, name, {size[0], size[1]}, isLocalized});
    }
    SpriteIndex::Write(job, name, sprites);
}

void PlanPictures(Plan& plan) {
    const Sources sources;
    // A set, because the files of one folder go into one atlas and so must share a single job.
    std::set<std::string> atlasFolders;
    for (const std::string& path : plan.Find("atlases", ".yaml")) atlasFolders.insert(path.substr(0, path.rfind('/')));
    for (const std::string& folder : atlasFolders) {
        // Captures by value, as both locals are gone once planning ends.
        plan.Add(folder, [sources, folder](Job& job) { WriteAtlas(job, sources, folder); });
    }
    plan.ForEach(std::string(kPictureFolder), ".yaml",
                 [sources](Job& job, const std::string& path) { WritePictures(job, sources, path); });
}

const StepRegistration kStep({.name = "pictures",
                              .plan = PlanPictures,
                              .code = {"tools/content/pictures", "tools/content/macros"}});

}  // namespace
}  // namespace Content
