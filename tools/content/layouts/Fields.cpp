/*
 * Pairs each key that a layout wrote for a component with the engine field of that name, and
 * writes the value as that field's type asks. The component's ToJson makes a sample object to
 * learn the fields, then FieldsToJson and ValueToJson call one another down through records, lists
 * and links. The theme goes along the whole way, for palette colours and text checks.
 */
#include "tools/content/layouts/Fields.h"

#include "engine/reflect/Class.h"
#include "tools/content/layouts/Theme.h"

namespace Content {

using Engine::Json;
using Engine::Kind;

namespace {

Json ValueToJson(const Source& value, const Engine::Type& type, const Theme& theme);

Json FieldsToJson(const Source& map, const Engine::FieldList& fields, std::string_view owner, const Theme& theme) {
    Json result = Json::object();
    for (const auto& [name, value] : map.Entries()) {
        const Engine::Ref field = Engine::FindField(fields, name);
        if (!field) {
            std::vector<std::string_view> names;
            for (const Engine::Field& known : fields) names.push_back(known.name);
            value.Fail(fmt::format("{} has no field '{}'; it has {}", owner, name, fmt::join(names, ", ")));
        }
        result[name] = ValueToJson(value, *field.type, theme);
    }
    return result;
}

// A value whose shape fits none of the cases, such as a colour written as a list, goes out just as
// it was read.
Json ValueToJson(const Source& value, const Engine::Type& type, const Theme& theme) {
    if (value.IsScalar() && type.Info() == typeid(Engine::Color)) return ToJson(theme.palette.Read(value));
    if (value.IsScalar() && type.GetKind() == Kind::Text) {
        theme.texts.Require(value.Text(), value);
        return value.Text();
    }
    if (value.IsList() && type.GetKind() == Kind::List) {
        Json list = Json::array();
        const Engine::Type& itemType = type.As<Engine::ListType>().ElementType();
        for (const Source& item : value.Items()) list.push_back(ValueToJson(item, itemType, theme));
        return list;
    }
    if (value.IsMap() && type.GetKind() == Kind::Record) {
        // The fields are reached through this sample, so it has to live until the nested call
        // returns.
        const Engine::Value sample = type.Create();
        if (sample.ref) return FieldsToJson(value, Engine::FieldsOf(sample.ref), type.Name(), theme);
    }
    if (value.IsScalar() && type.GetKind() == Kind::Link) {
        const Engine::Type& target = type.As<Engine::LinkType>().TargetType();
        // A link to an object is written as a name; any other link is written as its target's type
        // would be.
        return target.GetKind() == Kind::Object ? Json(value.Text()) : ValueToJson(value, target, theme);
    }
    return value.ToJson();
}

}  // namespace

Json ToJson(float number) {
    // 12.346 becomes 12.35, and 3.999 becomes the integer 4, not 4.0.
    const double rounded = std::round(number * 100.0) / 100;
    return rounded == std::trunc(rounded) ? Json(static_cast<int64_t>(rounded)) : Json(rounded);
}

Json ToJson(Engine::Vec2 vector) {
    return {ToJson(vector.x), ToJson(vector.y)};
}

Json ToJson(const Engine::Color& color) {
    // Alpha follows as two hex digits: 0.5 gives 127.5, which rounds to 128, so "80". The clamp
    // keeps it to two digits.
    return fmt::format("{}{:02X}", color.ToHex(), std::lround(Engine::Clamp01(color.a) * 255));
}

Json ToJson(const ComponentSource& component, const Theme& theme) {
    const Engine::Class* type = Engine::Class::Find(component.type);
    const std::unique_ptr<Engine::Object> sample = type ? type->Create() : nullptr;
    if (!sample) component.fields.Fail(fmt::format("there is no component class '{}'", component.type));

    Json result = FieldsToJson(component.fields, type->Fields(*sample), component.type, theme);
    // Set last, so that a field called "type" cannot replace the class name.
    result["type"] = component.type;
    return result;
}

}  // namespace Content
