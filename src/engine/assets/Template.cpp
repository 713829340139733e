/*
 * Turns a template's JSON into a tree of nodes with components, and registers the file format for
 * it. A first pass makes or copies the nodes and components from the root down, noting which JSON
 * belongs to which component; a second sets the fields, looking up their names in the finished
 * tree. A node can start as a copy of another template, which its own JSON then changes. Ahead of
 * a load, a lighter scan of the file gathers the texts that may name other files.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/ReadJson.h"

namespace Engine {
namespace {

// Bounds the recursion of Build: the root has depth 0, so a node at depth 200 is still built and
// one at 201 fails.
constexpr int kDeepestTree = 200;

// Gives back the value passed in when the key is absent, so passing a node's present value leaves
// it as it was.
template <class T>
T Setting(const Json& json, const char* key, T value) {
    if (json.contains(key)) ReadJson(RefTo(value), json[key]);
    return value;
}

const Json& ListIn(const Json& json, const char* key) {
    static const Json none = Json::array();
    if (!json.contains(key)) return none;
    if (!json[key].is_array()) Fail("{} must be a list", key);
    return json[key];
}

/// Runs `step` and blames `json` for what goes wrong, unless something inside it is to blame.
template <class Step>
auto Blaming(const Json& json, const std::string& where, Step step) {
    try {
        return step();
    } catch (const TemplateError&) {
        // An inner call has already chosen the JSON to blame, so its error passes unchanged
        // through the outer calls of Build: a bad position three nodes deep is not blamed on the
        // root.
        throw;
    } catch (const std::exception& error) {
        throw TemplateError(fmt::format("{}: {}", where, error.what()), json);
    }
}

/// The node itself or its first component that is of that type.
Object* ObjectOn(Node& node, const ObjectType& type) {
    if (type.FromObject(&node)) return &node;
    for (const auto& component : node.Components()) {
        if (type.FromObject(component.get())) return component.get();
    }
    return nullptr;
}

/// "Class" names the node's first component of that class, and "Class#2" its second.
Component* ComponentNamed(Node& node, std::string_view name) {
    std::map<std::string_view, int> counts;
    for (const auto& component : node.Components()) {
        const std::string_view className = component->GetClass().Name();
        // On a node with Light, Sound, Light the counts run 1, 1, 2, so "Light" and "Light#1" give
        // the first component and "Light#2" the third.
        const int number = ++counts[className];
        if (name == className || name == fmt::format("{}#{}", className, number)) return component.get();
    }
    return nullptr;
}

bool IsBound(const Type& type) {
    return type.GetKind() == Kind::Link && type.As<LinkType>().GetOwnership() == Ownership::Bound;
}

/// Looks up the names in one component's fields.
class ComponentScope final : public NameResolver {
public:
    ComponentScope(Node& node, const Template::AssetFinder& findAsset) : m_node(node), m_findAsset(findAsset) {}

    Object& FindObject(std::string_view name, const ObjectType& type) override {
        // "Door:Light#2" is the second Light on the node Door; without a colon, the node itself or
        // its first component of the wanted type is taken.
        const size_t colon = name.find(':');
        Node& node = FindNode(name.substr(0, colon));
        if (colon == std::string_view::npos) return Require(node, type);
        Component* component = ComponentNamed(node, name.substr(colon + 1));
        if (!component || !type.FromObject(component)) Fail("there is no {} '{}'", type.Name(), name);
        return *component;
    }

    std::shared_ptr<Object> FindAsset(std::string_view name, const ObjectType& type) override {
        if (!m_findAsset) Fail("there is no {} '{}'", type.Name(), name);
        return m_findAsset(name, type.Info());
    }

    NamedCall FindCall(std::string_view name) override {
        const size_t dot = name.rfind('.');
        const bool namesNode = dot != std::string_view::npos;
        // Without a dot, npos + 1 wraps to 0 and the whole name is the operation. The last dot
        // splits, so "...Open" is Open on the node "..".
        const std::string operation(name.substr(dot + 1));
        // A call that names no node goes to the nearest one, from this node up through its
        // parents, that has a component with the operation; a named node is the only one tried.
        for (Handle<Node> node = namesNode ? FindNode(name.substr(0, dot)) : m_node; node; node = node->Parent()) {
            for (const auto& component : node->Components()) {
                if (FindNamedCall(*component, operation)) return {component.get(), operation};
            }
            if (namesNode) break;
        }
        Fail("no component has the operation {}", name);
    }

    void BindByName(const Field& field) {
        const Type& type = *field.ref.type;
        if (IsBound(type) && !type.As<LinkType>().Get(field.ref.address).ref) Point(field.ref, NodeNamedLike(field));
        if (type.GetKind() != Kind::List) return;

        const auto& list = type.As<ListType>();
        // An empty list counts as unset, even when the JSON gives it as such. It gets one link for
        // each child of the node, and fails if a child lacks the target type.
        if (!IsBound(list.ElementType()) || list.Size(field.ref.address) > 0) return;
        const std::vector<Node*> children = NodeNamedLike(field).Children();
        list.Resize(field.ref.address, children.size());
        for (size_t i = 0; i < children.size(); ++i) Point(list.At(field.ref.address, i), *children[i]);
    }

private:
    static Object& Require(Node& node, const ObjectType& type) {
        Object* object = ObjectOn(node, type);
        if (!object) Fail("the node {} has no {}", node.Path(), type.Name());
        return *object;
    }

    static void Point(Ref handle, Node& node) {
        const auto& link = handle.type->As<LinkType>();
        const auto& wanted = link.TargetType().As<ObjectType>();
        link.Point(handle.address, wanted.FromObject(&Require(node, wanted)), nullptr);
    }

    Node& NodeNamedLike(const Field& field) const {
        Handle<Node> node = m_node.FindDescendant(field.name);
        if (!node && field.name.starts_with("m_")) node = m_node.FindDescendant(field.name.substr(2));
        if (!node) Fail("no node is bound to the field {}", field.name);
        return *node;
    }

    Handle<Node> FindFirst(std::string_view name) const {
        if (name == ".") return m_node;
        if (name == "..") return m_node.Parent();
        // Widens the search one parent at a time, so the nearest match wins: first what is below a
        // node, then the node itself, then the same for its parent.
        for (Handle<Node> scope = m_node; scope; scope = scope->Parent()) {
            if (const Handle<Node> found = scope->FindDescendant(name)) return found;
            if (scope->Name() == name) return scope;
        }
        return nullptr;
    }

    Node& FindNode(std::string_view path) const {
        size_t slash = path.find('/');
        Handle<Node> node = FindFirst(path.substr(0, slash));
        // Only the first part is searched for up the tree; the others step on from the node
        // before. For "Door/../Lamp", rest is "../Lamp" and then "Lamp", where slash becomes npos
        // and ends the loop. A null node ends it too, and fails below.
        for (std::string_view rest = path; node && slash != std::string_view::npos;) {
            rest.remove_prefix(slash + 1);
            slash = rest.find('/');
            const std::string_view name = rest.substr(0, slash);
            node = name == ".." ? node->Parent() : node->Find(name);
        }
        if (!node) Fail("there is no node '{}'", path);
        return *node;
    }

    Node& m_node;
    const Template::AssetFinder& m_findAsset;
};

/// Builds all nodes and components first, so that a field can name any of them.
class TemplateReader {
public:
    explicit TemplateReader(const Template::AssetFinder& findAsset) : m_findAsset(findAsset) {}

    std::unique_ptr<Node> Read(const Json& json) {
        std::unique_ptr<Node> root = Blaming(json, "the root", [&] { return NewNode(json); });
        Build(*root, json, 0);
        // A node's components come before those of its children, in file order. If one throws,
        // root still owns the tree and frees it.
        for (const auto& [component, fields] : m_components) SetFields(*component, *fields);
        return root;
    }

private:
    std::unique_ptr<Node> NewNode(const Json& json) {
        const std::string from = Setting<std::string>(json, "from", "");
        if (!from.empty() && !m_findAsset) Fail("there is no Template '{}'", from);
        const auto original =
            std::static_pointer_cast<Template>(from.empty() ? nullptr : m_findAsset(from, typeid(Template)));

        // Changes go to a copy, since others may hold the same template asset.
        std::unique_ptr<Node> node = original ? CopyDetached(original->Root()) : Node::CreateDetached("");
        node->SetName(Setting(json, "name", node->Name()));
        return node;
    }

    void Build(Node& node, const Json& json, int depth) {
        Blaming(json, node.Path(), [&] {
            if (!json.is_object()) Fail("a node must be an object");
            if (depth > kDeepestTree) Fail("the tree is too deep");
            Place(node, json);

            std::vector<Component*> copiedComponents;
            // Taken before any are added, so that only components the node came with are matched:
            // two entries of a type that it lacked make two components.
            for (const auto& component : node.Components()) copiedComponents.push_back(component.get());
            for (const Json& fields : ListIn(json, "components")) {
                Blaming(fields, node.Path(),
                        [&] { m_components.emplace_back(&ComponentFor(node, fields, copiedComponents), &fields); });
            }

            // Likewise, two new children of the same name in the file become two nodes.
            const std::vector<Node*> copiedChildren = node.Children();
            for (const Json& child : ListIn(json, "children"))
                Build(ChildFor(node, child, copiedChildren), child, depth + 1);
        });
    }

    static void Place(Node& node, const Json& json) {
        constexpr int kLastLayer = 31;
        node.SetActive(Setting(json, "active", node.IsActiveSelf()));
        node.SetLocalPosition(Setting(json, "position", node.LocalPosition()));
        node.SetLocalScale(Setting(json, "scale", node.LocalScale()));
        // Set only when given, as the fallback here is zero and not the present value: without the
        // check, a copied node would lose its rotation.
        if (json.contains("rotation")) node.SetLocalEuler(Setting(json, "rotation", Vec3(0)));
        // A layer of 40 becomes 31 and one of -1 becomes 0. Children are built after this, so a
        // layer of their own stands.
        if (json.contains("layer")) node.SetLayerOfTree(std::clamp(Setting(json, "layer", 0), 0, kLastLayer));
    }

    Node& ChildFor(Node& parent, const Json& json, const std::vector<Node*>& copied) {
        // A child whose name matches a copied one changes that node in place, and its "from" is
        // not read.
        const auto existing = std::ranges::find(copied, Setting<std::string>(json, "name", ""), &Node::Name);
        if (existing != copied.end()) return **existing;

        Node& child = Attach(NewNode(json), parent);
        // Comes before Build places the child, so a layer of its own overrides the parent's.
        child.SetLayerOfTree(parent.Layer());
        return child;
    }

    static Component& ComponentFor(Node& node, const Json& fields, const std::vector<Component*>& copied) {
        const std::string name = Setting<std::string>(fields, "type", "");
        const Class* type = Class::Find(name);
        for (Component* component : copied) {
            // Only the exact class matches, not one derived from it. An unknown name leaves type
            // null, which matches nothing here and fails below.
            if (&component->GetClass() == type) return *component;
        }
        std::unique_ptr<Object> created = type && type->IsA(Component::StaticClass()) ? type->Create() : nullptr;
        if (!created) Fail("there is no component class '{}'", name);
        return node.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    }

    void SetFields(Component& component, const Json& fields) {
        Node& node = component.GetNode();
        Blaming(fields, fmt::format("{} ({})", node.Path(), component.GetClass().Name()), [&] {
            ComponentScope scope(node, m_findAsset);
            ReadJson(RefTo(component), fields, &scope);
            // Must follow ReadJson: run before it, a bound field that the JSON points elsewhere
            // would first need a node of its own name, and fail without one.
            for (const Field& field : component.GetClass().Fields(component)) scope.BindByName(field);
        });
    }

    const Template::AssetFinder& m_findAsset;
    std::vector<std::pair<Component*, const Json*>> m_components;
};

/// Every text in a template's file that is a value, not a key: the model that a node is made from, and the assets that
/// its components' fields name, are among them. The file is read as it goes, without building its tree, which its load
/// builds anyway.
class TextCollector final : public nlohmann::json_sax<Json> {
public:
    explicit TextCollector(std::vector<std::string>& texts) : m_texts(texts) {}

    bool string(string_t& text) override {
        m_texts.push_back(std::move(text));
        return true;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Throws instead of returning false, so the result of sax_parse needs no check.
        Fail("malformed JSON: {}", error.what());
    }

private:
    std::vector<std::string>& m_texts;
};

const AssetFormat kTemplateFormat = AssetFormat::Naming<Template>(
    ".template",
    [](AssetSource& source) {
        const auto resolve = [&](std::string_view name, const std::type_info& type) {
            return source.bundle->Resolve(name, type);
        };
        return Template::FromJson(ParseJson(source.bytes), resolve);
    },
    [](std::string_view bytes) {
        // Texts that name no file, such as a node's name, are given too.
        std::vector<std::string> texts;
        TextCollector collector(texts);
        Json::sax_parse(bytes, &collector);
        return texts;
    });

}  // namespace

std::shared_ptr<Template> Template::FromJson(const Json& json, const AssetFinder& findAsset) {
    return std::make_shared<Template>(TemplateReader(findAsset).Read(json));
}

}  // namespace Engine
