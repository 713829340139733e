/*
 * Writes JSON into a reflected value by recursing over the target's kind, which decides the JSON
 * shapes that are accepted. TryRead returns false when the shape does not fit, and Read turns that
 * into an error that quotes the JSON; children go through ReadNamed, which adds their place to the
 * message. Values are stored as they are reached, so a failure midway leaves the earlier ones
 * changed.
 */
#include "engine/reflect/ReadJson.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/reflect/Class.h"

namespace Engine {
namespace {

constexpr std::string_view kClassKey = "type";

[[noreturn]] void FailMismatch(const Type& type, const Json& json) {
    constexpr size_t kLongestQuote = 60;
    // Replacing invalid UTF-8 matters here: by default dump throws on it, which would hide the
    // mismatch being reported.
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    Fail("{} is no {}", text.substr(0, kLongestQuote), type.GetKind() == Kind::Text ? "text" : type.Name());
}

class Reader {
public:
    explicit Reader(NameResolver* resolver) : m_resolver(resolver) {}

    void Read(Ref target, const Json& json) {
        if (!TryRead(target, json)) FailMismatch(*target.type, json);
    }

private:
    bool TryRead(Ref target, const Json& json) {
        const Type& type = *target.type;
        switch (type.GetKind()) {
            case Kind::Bool:
                if (json.is_boolean()) target.As<bool>() = json.get<bool>();
                return json.is_boolean();
            case Kind::Real:
                if (json.is_number()) type.As<RealType>().Set(target.address, json.get<double>());
                return json.is_number();
            case Kind::Integer: return ReadInteger(type.As<IntegerType>(), target.address, json);
            case Kind::Text: return ReadText(target.As<std::string>(), json);
            case Kind::Record:
                if (json.is_string()) return type.As<RecordType>().Parse(target.address, json.get<std::string>());
                return ReadFields(target, json);
            case Kind::Object: return ReadFields(target, json);
            case Kind::List: return ReadList(type.As<ListType>(), target.address, json);
            case Kind::Map: return ReadMap(type.As<MapType>(), target.address, json);
            case Kind::Link: return ReadLink(type.As<LinkType>(), target.address, json);
            case Kind::CallbackList: return ReadCalls(type.As<CallbackListType>().NamedCalls(target.address), json);
            case Kind::TextView:
            case Kind::Callback:
            case Kind::Opaque: return false;
        }
        return false;
    }

    /// Puts `name` in front of whatever goes wrong inside.
    void ReadNamed(std::string_view name, Ref target, const Json& json) {
        // The prefixes pile up from the inside out, so a bad count in the third item reads "items:
        // [2]: count: ..." with the mismatch at the end.
        try {
            Read(target, json);
        } catch (const Error& error) {
            Fail("{}: {}", name, error.what());
        }
    }

    // Sources in YAML cannot tell the text "12" from the number.
    static bool ReadText(std::string& text, const Json& json) {
        if (!json.is_string() && !json.is_number()) return false;
        text = json.is_string() ? json.get<std::string>() : json.dump();
        return true;
    }

    static bool ReadInteger(const IntegerType& type, void* address, const Json& json) {
        if (json.is_string()) {
            const auto number = type.Names() ? type.Names()->ValueOf(json.get<std::string>()) : std::nullopt;
            return number && type.Set(address, *number);
        }
        if (json.is_number_float()) {
            // Up to 2^53 a double holds whole numbers exactly. So 3.0 is accepted as 3, while 3.5
            // and 1e300 are refused before the conversion to int64_t, which could not hold the
            // latter.
            constexpr double kLargestExact = 0x1p53;
            const double number = json.get<double>();
            if (number != std::trunc(number) || std::abs(number) > kLargestExact) return false;
        }
        return json.is_number() && type.Set(address, json.get<int64_t>());
    }

    bool ReadFields(Ref target, const Json& json) {
        const FieldList fields = FieldsOf(target);
        // [7, 2] sets the first two fields and leaves the rest; an array longer than the field
        // list falls through to the mismatch below.
        if (json.is_array() && json.size() <= fields.size()) {
            for (size_t i = 0; i < json.size(); ++i) ReadNamed(fields[i].name, fields[i].ref, json[i]);
            return true;
        }
        if (!json.is_object()) return false;

        const Object* object = ObjectOf(target);
        for (const auto& [name, value] : json.items()) {
            // This key chooses the class in CreateObject and is no field of an object; in a record
            // it is an ordinary field name.
            if (object && name == kClassKey) continue;
            const Ref field = FindField(fields, name);
            if (!field) Fail("{} has no field {}", object ? object->GetClass().Name() : target.type->Name(), name);
            ReadNamed(name, field, value);
        }
        return true;
    }

    bool ReadList(const ListType& type, void* address, const Json& json) {
        if (!json.is_array() || !type.Resize(address, json.size())) return false;
        for (size_t i = 0; i < json.size(); ++i) ReadNamed(fmt::format("[{}]", i), type.At(address, i), json[i]);
        return true;
    }

    bool ReadMap(const MapType& type, void* address, const Json& json) {
        // One key value serves the whole loop and is overwritten for the next entry, so Insert has
        // to copy it rather than keep its address.
        const Value key = type.KeyType().Create();
        if (!json.is_object() || !key.ref) return false;
        type.Clear(address);
        for (const auto& [name, value] : json.items()) {
            // JSON keys are text, so text is tried first, which suits strings and enumerator
            // names. For a plain integer key "12" that fails, and the text is parsed to the number
            // 12. Text that is no JSON, such as "abc", stays text and makes Read report the
            // mismatch.
            if (!TryRead(key.ref, name)) Read(key.ref, Json::accept(name) ? Json::parse(name) : Json(name));
            ReadNamed(name, type.Insert(address, key.ref.address), value);
        }
        return true;
    }

    bool ReadLink(const LinkType& type, void* address, const Json& json) {
        if (json.is_null()) {
            type.Reset(address);
            return true;
        }
        const bool toObject = type.TargetType().GetKind() == Kind::Object;
        if (toObject && json.is_string()) return Resolve(type, address, json.get<std::string>());

        // What is left describes the target's content, so the link has to own a target. Without an
        // object to take over, Emplace makes a default value, which TryRead then fills in.
        const Ref target = type.Emplace(address, toObject ? CreateObject(type.TargetType(), json) : nullptr);
        return target && TryRead(target, json);
    }

    bool Resolve(const LinkType& type, void* address, const std::string& name) {
        if (!m_resolver) return false;
        const auto& wanted = type.TargetType().As<ObjectType>();
        if (type.GetOwnership() != Ownership::Shared) {
            return type.Point(address, wanted.FromObject(&m_resolver->FindObject(name, wanted)), nullptr);
        }
        const std::shared_ptr<Object> asset = m_resolver->FindAsset(name, wanted);
        // A null asset counts as success and leaves the link untouched. Otherwise the asset itself
        // is the keeper, so the link shares its ownership.
        return !asset || type.Point(address, wanted.FromObject(asset.get()), asset);
    }

    static std::unique_ptr<Object> CreateObject(const Type& wanted, const Json& json) {
        // On JSON that is no object, such as an array of fields, find gives end(), and the link's
        // own target type names the class.
        const auto given = json.find(kClassKey);
        const std::string name = given != json.end() && given->is_string() ? given->get<std::string>() : wanted.Name();
        const Class* found = Class::Find(name);
        if (!found) Fail("there is no class {}", name);
        return found->Create();
    }

    bool ReadCalls(std::vector<NamedCall>& calls, const Json& json) {
        // The names replace the old calls rather than add to them; null and [] iterate zero times
        // and so just empty the list.
        calls.clear();
        for (const Json& name : json) {  // a lone name iterates as a list of one
            if (!m_resolver || !name.is_string()) return false;
            calls.push_back(m_resolver->FindCall(name.get<std::string>()));
        }
        return true;
    }

    NameResolver* m_resolver;
};

}  // namespace

void ReadJson(Ref target, const Json& json, NameResolver* resolver) {
    Reader(resolver).Read(target, json);
}

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        Fail("malformed JSON: {}", error.what());
    }
}

}  // namespace Engine
