#include "tools/content/layouts/Element.h"

#include <cctype>

#include <fmt/format.h>

#include "tools/content/layouts/Theme.h"

namespace Content {
namespace {

constexpr int kDeepestNesting = 100;

struct Primitive {
    std::string_view name;
    ElementKind kind;
    std::vector<std::string_view> keys;
};

const Primitive kPrimitives[] = {
    {"node", ElementKind::Node, {"position", "rotation"}},
    {"widget", ElementKind::Widget, {"depth", "alpha"}},
    {"sprite", ElementKind::Sprite, {"depth", "alpha", "color", "image", "atlas", "flip"}},
    {"picture", ElementKind::Picture, {"depth", "alpha", "color", "image"}},
    {"swatch", ElementKind::Swatch, {"depth", "alpha", "color"}},
    {"label",
     ElementKind::Label,
     {"depth", "alpha", "color", "text", "icon", "style", "font", "bold", "valign", "lines", "overflow", "outline",
      "shadow"}},
    {"panel", ElementKind::Panel, {"depth", "alpha", "clip", "soft"}},
};

constexpr std::string_view kCommonKeys[] = {"size",    "width",  "height",  "at",    "margin",  "pivot", "flow",
                                            "padding", "gap",    "columns", "align", "justify", "spill", "rigid",
                                            "follow",  "active", "rotate",  "scale", "layer"};

bool NamesComponent(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// What the uses of forms have said about an element so far, from the outermost inwards.
struct Draft {
    Source kind;
    Source name;
    std::vector<ComponentSource> components;
    std::vector<Source> children;

    /// A form's own components come first, and its user's fields hold over the form's.
    void AddComponents(std::vector<ComponentSource> inner) {
        const size_t innerCount = inner.size();
        for (const ComponentSource& outer : components) {
            const auto end = inner.begin() + static_cast<ptrdiff_t>(innerCount);
            const auto same = std::ranges::find(inner.begin(), end, outer.type, &ComponentSource::type);
            if (same == end) {
                inner.push_back(outer);
            } else {
                same->fields = same->fields.With(outer.fields);
            }
        }
        components = std::move(inner);
    }
};

class LayoutReader {
public:
    LayoutReader(const Theme& theme, const Source& ownForms) : m_theme(theme), m_forms(theme.forms) {
        m_forms.Define(ownForms);
    }

    Element Read(const Source& written, size_t siblingIndex, int depth) const {
        Draft draft;
        Source keys = TakeCommon(TakeKind(written, draft), draft);
        // A space keeps a made-up name from ever being bound to a field.
        const std::string madeUpName = fmt::format("{} {}", draft.kind.Text(), siblingIndex + 1);
        for (; m_forms.Has(draft.kind.Text()); ++depth) {
            if (depth > kDeepestNesting) written.Fail("the form uses itself");
            const Source body = m_forms.Apply(draft.kind, keys);
            keys = TakeCommon(TakeKind(body, draft), draft);
        }

        // A text style may add components of its own, as the one of text over pictures marks it so; once applied, the
        // style has said all it has to say.
        if (draft.kind.Text() == "label") keys = Without(TakeCommon(m_theme.Styled(keys), draft), "style");
        Element element{.name = draft.name.Or(madeUpName), .components = std::move(draft.components)};
        Complete(element, draft.kind, written.Map(keys.Entries()));
        for (const Source& child : draft.children) {
            element.children.push_back(Read(child, element.children.size(), depth + 1));
        }
        return element;
    }

private:
    bool TakesParameter(const Draft& draft, std::string_view parameter) const {
        return m_forms.Has(draft.kind.Text()) && m_forms.HasParameter(draft.kind.Text(), parameter);
    }

    /// The kind is what `use` says, or else the first key. That key's value is the argument for a parameter of the same
    /// name if there is one; otherwise a list is the children and anything else the name.
    Source TakeKind(const Source& written, Draft& draft) const {
        if (!written.IsMap() || written.Entries().empty()) written.Fail("expected a node, such as {label: name}");
        if (written.Has("use")) {
            draft.kind = written["use"];
            return Without(written, "use");
        }
        const auto& [kind, value] = written.Entries().front();
        draft.kind = value.Scalar(kind);
        if (TakesParameter(draft, kind)) return written;
        if (value.IsList() && written.Has("children")) value.Fail("the children are given twice");

        const Source rest = Without(written, kind);
        if (!value) return rest;
        return written.Map({{value.IsList() ? "children" : "name", value}}).With(rest);
    }

    /// Takes what every kind has in common, unless a form wants it as a parameter. A component that is named under
    /// `component:` and also given its fields under its own name is one component, with those fields: a node that made
    /// two of it would have a second copy with none of its fields bound, which a list then fills as a cell of its own.
    Source TakeCommon(const Source& written, Draft& draft) const {
        std::vector<Source::Entry> rest;
        std::vector<ComponentSource> components;
        for (const auto& [key, value] : written.Entries()) {
            if (key == "component") {
                for (const Source& type : value.OneOrMany()) {
                    if (!written.Has(type.Text())) components.push_back({type.Text(), type.Map({})});
                }
            } else if (NamesComponent(key)) {
                if (!value) components.push_back({key, value.Map({})});
                for (const Source& fields : value.OneOrMany()) components.push_back({key, fields});
            } else if (key == "children" && !TakesParameter(draft, key)) {
                const std::vector<Source> children = value.OneOrMany();
                draft.children.insert(draft.children.begin(), children.begin(), children.end());
            } else if (key == "name") {
                if (!draft.name) draft.name = value;
            } else {
                rest.emplace_back(key, value);
            }
        }
        draft.AddComponents(std::move(components));
        if (TakesParameter(draft, "name") && draft.name) rest.emplace_back("name", std::exchange(draft.name, {}));
        return written.Map(std::move(rest));
    }

    void Complete(Element& element, const Source& kind, const Source& keys) const {
        const auto primitive = std::ranges::find(kPrimitives, kind.Text(), &Primitive::name);
        if (primitive == std::end(kPrimitives)) {
            kind.Fail(fmt::format("'{}' is neither a kind of node nor a form of content/theme/forms/", kind.Text()));
        }
        element.kind = primitive->kind;
        element.keys = element.kind == ElementKind::Label ? m_theme.Styled(keys) : keys;

        std::vector<std::string_view> allowed = primitive->keys;
        allowed.insert(allowed.end(), std::begin(kCommonKeys), std::end(kCommonKeys));
        element.keys.AllowKeys(allowed);
    }

    const Theme& m_theme;
    Macros m_forms;
};

}  // namespace

Element ReadLayout(const Source& file, const std::string& name, const Theme& theme) {
    Element root = LayoutReader(theme, file["forms"]).Read(Expand(Without(file, "forms")), 0, 0);
    root.name = name;
    return root;
}

}  // namespace Content
