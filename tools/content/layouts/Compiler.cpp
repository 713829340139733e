/*
 * Turns a layout's source into the text of a template, together with the art and the bundles it
 * needs. The source is read into elements, its window classes are checked, and the elements are
 * arranged; only then can nodes be made, since positions and anchors come from the boxes. The
 * Compiler mirrors the element tree in JSON and loads that same JSON as a template, which checks
 * its asset references and collects dependencies. A loading error points at a piece of the JSON,
 * and this is traced back to the source that it came from.
 */
#include "tools/content/layouts/Compiler.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Class.h"
#include "tools/content/framework/Package.h"
#include "tools/content/layouts/Anchoring.h"
#include "tools/content/layouts/Arrange.h"
#include "tools/content/layouts/Fields.h"
#include "tools/content/layouts/Theme.h"
#include "tools/content/pictures/Shapes.h"
#include "ui/window/UIPanelBase.h"

namespace Content {

using Engine::Json;

namespace {

constexpr int kUiLayer = 5;

/// The source of the node or component at `wanted`, if that is within `node`.
std::optional<Source> SourceOf(const Json* wanted, const Json& node, const Element& element) {
    // Compares addresses, not contents, so `node` must be the very object that was loaded and not
    // a copy.
    if (wanted == &node) return element.keys;
    for (const Json& component : node.at("components")) {
        if (wanted != &component) continue;
        const auto written =
            std::ranges::find(element.components, component["type"].get<std::string>(), &ComponentSource::type);
        // A component that the compiler added itself has no written source, so the element's keys
        // stand in for it.
        return written == element.components.end() ? element.keys : written->fields;
    }
    // Relies on NodeOf adding the children in the elements' order. Counting by elements also
    // avoids asking a leaf's node for "children", which it lacks.
    for (size_t index = 0; index < element.children.size(); ++index) {
        if (auto source = SourceOf(wanted, node["children"][index], element.children[index])) return source;
    }
    return std::nullopt;
}

// Serves for one layout: art and dependencies pile up in m_result while the nodes are made and
// checked.
class Compiler {
public:
    Compiler(const Theme& theme, Reader& reader, bool isBuiltIn) : m_theme(theme), m_reader(reader) {
        m_result.art.isBuiltIn = isBuiltIn;
    }

    CompiledLayout Compile(const Element& root) {
        // A nameless parent as large as the screen, with its origin at the centre, lets the root
        // go through NodeOf like any child. FramesOf knows the root by that empty name.
        Element screen;
        screen.boxes = {ScreenBox(kDesignScreen), ScreenBox(kLargerScreen)};
        Json node = NodeOf(root, screen);
        // emplace leaves an existing value alone, so a layer given on the root holds.
        node.emplace("layer", kUiLayer);
        // Must run before the result is returned, as it also fills in the dependencies.
        Check(node, root);
        m_result.text = node.dump();
        return m_result;
    }

private:
    Json NodeOf(const Element& element, const Element& parent) {
        Json node = {{"name", element.name}, {"components", ComponentsOf(element, parent)}};
        Place(node, element, parent);
        for (const Element& child : element.children) node["children"].push_back(NodeOf(child, element));
        return node;
    }

    static void Place(Json& node, const Element& element, const Element& parent) {
        const Source& keys = element.keys;
        // Positions are relative to the parent's pivot: an origin of (100, 50) under one of (40,
        // 50) gives (60, 0). Only the design screen counts here; the larger one matters for the
        // anchors.
        const Vec2 position = element.Origin(kDesignScreen) - parent.Origin(kDesignScreen);
        if (position != Vec2(0)) node["position"] = ToJson(position);
        // Comes after the arranged position so as to replace it; likewise `rotation` below
        // replaces `rotate`.
        if (keys["position"]) node["position"] = keys["position"].Floats(3);
        if (keys["rotate"]) node["rotation"] = {0, 0, keys["rotate"].As<float>()};
        if (keys["rotation"]) node["rotation"] = keys["rotation"].Floats(3);
        if (keys["scale"]) node["scale"] = ToJson(ReadVec2(keys["scale"], {}));
        if (keys["active"]) node["active"] = keys["active"].As<bool>();
        if (keys["layer"]) node["layer"] = keys["layer"].As<uint8_t>();
    }

    Json ComponentsOf(const Element& element, const Element& parent) {
        Json components = FramesOf(element, parent);
        // A copy, since the array may move its contents as it grows. It is null when nothing is
        // drawn, and then no component matches.
        const Json drawnType = components.empty() ? Json() : components[0]["type"];
        for (const ComponentSource& component : element.components) {
            Json fields = ToJson(component, m_theme);
            if (fields["type"] == drawnType) {
                // A written component of the drawn type is merged into the generated one, its
                // fields winning, so the node doesn't get two of them.
                components[0].update(fields);
            } else {
                components.push_back(std::move(fields));
            }
        }
        return components;
    }

    /// What draws the element, and a bare widget where it needs a box that it would not otherwise have.
    Json FramesOf(const Element& element, const Element& parent) {
        Json frames = Json::array();
        if (Json looks = LooksOf(element, m_theme, m_reader, m_result.art); !looks.is_null()) frames.push_back(looks);

        Json anchors = AnchorsOf(element, parent);
        const bool isOpenPanel = element.kind == ElementKind::Panel && !element.Clips();
        // An open panel that covers the whole larger screen needs neither anchors nor a box.
        if (isOpenPanel && element.boxes[kLargerScreen] == ScreenBox(kLargerScreen)) return frames;

        const bool isTouched = std::ranges::count(element.components, "HitArea", &ComponentSource::type) > 0;
        // An open panel has looks but does not count as a box, so anchors or a HitArea bring in a
        // separate widget.
        const bool hasBox = !frames.empty() && !isOpenPanel;
        if (!hasBox && (isTouched || !anchors.empty())) frames.push_back(BoxOf(element));
        if (anchors.empty()) return frames;

        // A widget's enclosing frame would be the panel on its own node.
        if (isOpenPanel && !parent.name.empty()) anchors.emplace("anchorTarget", "..");
        // The last frame is the added widget if there is one, otherwise the looks. The list can't
        // be empty here, because anchors without a box have just caused a widget to be added.
        frames.back().update(anchors);
        return frames;
    }

    void Check(const Json& node, const Element& root) {
        const auto findAsset = [this](std::string_view reference, const std::type_info&) {
            CheckAsset(reference);
            // Only the reference is checked, so the template is loaded without any real asset.
            return nullptr;
        };
        try {
            Engine::Template::FromJson(node, findAsset);
        } catch (const Engine::TemplateError& error) {
            // Reported at the node or component at fault, or at the root when the error names no
            // known piece.
            SourceOf(error.source, node, root).value_or(root.keys).Fail(error.what());
        }
    }

    void CheckAsset(std::string_view reference) {
        const size_t colon = reference.find(':');
        if (colon == std::string_view::npos) {
            // Built-in layouts may name an asset without a bundle; it then adds no dependency.
            if (m_result.art.isBuiltIn) return;
            Engine::Fail("name the asset '{0}' with its bundle, as 'folder/bundle.u:{0}'", reference);
        }
        const std::string bundle = BundlePath(std::string(reference.substr(0, colon)));
        const std::string path = fmt::format("{}/{}", kPackageFolder, bundle);
        if (!m_reader.BuiltExists(path)) Engine::Fail("there is no bundle {}", bundle);

        const std::string name = BundlePath(std::string(reference.substr(colon + 1)));
        const auto isNamed = [&](const std::string& entry) {
            // Both sides go through BundlePath so that they compare in the same form, and an entry
            // matches by its full name or by its Stem.
            return BundlePath(entry) == name || BundlePath(Stem(entry)) == name;
        };
        if (std::ranges::none_of(Engine::Bundle::FromBytes(bundle, m_reader.ReadBuilt(path))->Entries(), isNamed)) {
            Engine::Fail("there is no asset {}", reference);
        }
        // Added once for each reference that passes, so a bundle can appear several times.
        m_result.dependencies.push_back(bundle);
    }

    const Theme& m_theme;
    Reader& m_reader;
    CompiledLayout m_result;
};

/// A window's layout is named after its flag, and the window manager finds it by that name, so a layout can only
/// hold the window class that is declared under its own name.
void CheckWindowClasses(const Element& element, const std::string& layout) {
    for (const ComponentSource& component : element.components) {
        const Engine::Class* type = Engine::Class::Find(component.type);
        // Components that are unknown to the class registry or are not window classes are passed
        // over; the null test has to come first.
        if (!type || !type->IsA(Modules::UI::UIPanelBase::StaticClass())) continue;
        const Modules::UI::UIFlag flag = Modules::UI::UIPanelBase::DeclaredFlag(*type);
        // A class that no WINDOW line names sets its flag itself, as the stand-ins of tests do; a test of the game's
        // own layouts sees that each of its windows has a WINDOW line.
        if (flag == Modules::UI::UIFlag::none) continue;
        if (Common::EnumName(flag) != layout) {
            component.fields.Fail(fmt::format("the window class {} is declared as {}, but this layout is {}",
                                              component.type, Common::EnumName(flag), layout));
        }
    }
    // Window classes are looked for in the whole tree, not just on the root.
    for (const Element& child : element.children) CheckWindowClasses(child, layout);
}

}  // namespace

CompiledLayout CompileLayout(const Source& file, const std::string& name, bool isBuiltIn, const Theme& theme,
                             Reader& reader) {
    try {
        Element root = ReadLayout(file, name, theme);
        CheckWindowClasses(root, name);
        Arrange(root, theme);
        return Compiler(theme, reader, isBuiltIn).Compile(root);
    } catch (const SourceError& error) {
        // An error that already begins with this file's name passes unchanged. Any other arose in
        // another source, such as a form, so it is raised again at this file to show which layout
        // led to it.
        if (std::string_view(error.what()).starts_with(file.File())) throw;
        file.Fail(fmt::format("in a form that this layout uses: {}", error.what()));
    }
}

}  // namespace Content
