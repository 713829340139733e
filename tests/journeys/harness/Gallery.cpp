#include "tests/journeys/harness/Gallery.h"

#include "core/utility/Strings.h"
#include "engine/assets/Template.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/Panel.h"
#include "resources/loaders/UILoaders.h"
#include "tests/support/Folders.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIPanelBase.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float kSmallestReadableFont = 12;

std::vector<const Exhibit*>& Exhibits() {
    static std::vector<const Exhibit*> exhibits;
    return exhibits;
}

bool LeavesScreen(const Label& label) {
    const Handle<Panel> panel = label.GetPanel();
    if (panel->IsInWorld() || panel->Clips()) return false;
    const Rect screen = Rect::FromCorners(Vec2(-1), Screen::Size() + 1.0f);
    const Rect rect = ScreenRect(label);
    return !screen.Contains(rect.Min()) || !screen.Contains(rect.Max());
}

const char* FlawOf(const Label& label) {
    const TextLayout& layout = label.Layout();
    if (layout.truncated && label.Overflow() != TextOverflow::Ellipsis) return "is cut off";
    // An ellipsis may shorten a long name, but not swallow the lines of a list.
    if (layout.truncated && label.PlainText().find('\n') != std::string::npos) return "hides lines behind an ellipsis";
    if (layout.format.fontSize < kSmallestReadableFont) return "is too small to read";
    return LeavesScreen(label) ? "reaches off the screen" : nullptr;
}

}  // namespace

Exhibit::Exhibit(Modules::UI::UIFlag window, Opening open, std::string_view view)
    : window(window), open(open), view(view) {
    Exhibits().push_back(this);
}

const std::vector<const Exhibit*>& Exhibit::All() {
    return Exhibits();
}

bool IsOpenedByItself(Modules::UI::UIFlag window) {
    const std::string bundle = Common::ToLower(EnumName(window)) + ".u";
    if (!std::filesystem::exists(ContentFolder() / "package/ui" / bundle)) return false;
    UITemplateAssetBundleItem layout(window);
    layout.Load({});
    return layout.Template && layout.Template->Root().GetComponent<Modules::UI::UIPanelBase>();
}

bool TakesOpening(Modules::UI::UIFlag window) {
    UITemplateAssetBundleItem layout(window);
    layout.Load({});
    if (!layout.Template) return false;
    const auto* panel = layout.Template->Root().GetComponent<Modules::UI::UIPanelBase>().Get();
    return dynamic_cast<const Modules::UI::TakesOpening*>(panel) != nullptr;
}

std::vector<Modules::UI::UIFlag> GalleryWindows() {
    std::vector<Modules::UI::UIFlag> windows;
    for (int number = 0; !EnumName(Modules::UI::UIFlag(number)).empty(); ++number) {
        const auto window = Modules::UI::UIFlag(number);
        const bool hasExhibit =
            std::ranges::any_of(Exhibit::All(), [&](const Exhibit* e) { return e->window == window; });
        if (hasExhibit || IsOpenedByItself(window)) windows.push_back(window);
    }
    return windows;
}

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    for (const Label* label : ShownLabels()) {
        if (const char* flaw = FlawOf(*label)) {
            flaws.push_back(fmt::format("'{}' of {} {}", label->PlainText(), label->GetNode().Path(), flaw));
        }
    }
    for (const char32_t glyph : DefaultFont()->MissingGlyphs()) {
        flaws.push_back(fmt::format("no font has U+{:04X}", static_cast<uint32_t>(glyph)));
    }
    return flaws;
}

}  // namespace Testing
