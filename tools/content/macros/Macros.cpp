/*
 * Expands the macros of a source tree: `$` references, `if`, `let`, `for` and spliced lists.
 * Expander walks the tree and builds a new one, and Evaluate works out each reference, asking
 * LookUp for the names. The names in scope lie on one stack that maps and repeats push to and cut
 * back, so inner names hide outer ones. Expand starts with an empty stack, while Macros::Apply
 * first puts a definition's parameters on it.
 */
#include "tools/content/macros/Macros.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "tools/content/macros/Expression.h"

namespace Content {
namespace {

constexpr std::string_view kSplice = "...";
constexpr uint16_t kMostRepeats = 10000;

/// A `$name` or `$(expression)` within a text.
struct Reference {
    // In "a $b c" the start is 2, at the dollar, the end is 4, just past the name, and the
    // expression is "b". The expression is a view into the scalar's text.
    size_t start = 0;
    size_t end = 0;
    std::string_view expression;
};

size_t ClosingParenthesis(const Source& scalar, size_t opening) {
    const std::string& text = scalar.Text();
    int depth = 0;
    for (size_t at = opening; at < text.size(); ++at) {
        // Nested pairs cancel out: in "$((a + 1) * 2)" the depth goes 1, 2, 1 and reaches 0 at the
        // last character.
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth == 0) return at;
    }
    scalar.Fail(fmt::format("'$(' is not closed in '{}'", text));
}

/// A dollar sign before anything but a letter or a parenthesis is an ordinary character.
std::optional<Reference> FindReference(const Source& scalar, size_t from) {
    const std::string_view text = scalar.Text();
    for (size_t at = text.find('$', from); at < text.size() && at + 1 < text.size(); at = text.find('$', at + 1)) {
        if (text[at + 1] == '(') {
            const size_t closing = ClosingParenthesis(scalar, at + 1);
            // For "$(a+1)" the closing parenthesis is at 5, so the expression is the 3 characters
            // from 2, and the end is 6.
            return Reference{at, closing + 1, text.substr(at + 2, closing - at - 2)};
        }
        if (!std::isalpha(static_cast<unsigned char>(text[at + 1]))) continue;
        // A bare name ends at an underscore: "$a_b" is the value of `a` followed by "_b". Within
        // parentheses an underscore belongs to the name.
        size_t end = at + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        return Reference{at, end, text.substr(at + 1, end - at - 1)};
    }
    return std::nullopt;
}

// Holds the names in scope and the random numbers, so one expander serves one expansion. The seed
// is fixed, so each expander starts from the same one.
class Expander {
public:
    void Name(std::string name, Source value) { m_names.emplace_back(std::move(name), std::move(value)); }

    Source Expand(const Source& value) {
        if (value.IsScalar()) return ExpandScalar(value);
        if (value.IsMap()) return ExpandMap(value);
        if (!value.IsList()) return value;

        std::vector<Source> items;
        for (const Source& item : value.Items()) AppendItem(items, item);
        return value.List(std::move(items));
    }

private:
    Source ExpandScalar(const Source& scalar) {
        const std::string& text = scalar.Text();
        std::string expanded;
        size_t done = 0;
        // A mistake in the result is more likely the argument's than the macro's.
        Source place = scalar;
        while (const auto reference = FindReference(scalar, done)) {
            const Source value =
                Evaluate(reference->expression, scalar, [&](std::string_view name) { return LookUp(name, scalar); });
            // A reference that is the whole text gives the value itself, so a list, a map or
            // nothing at all can pass through. Beside other text it is joined in as text, and an
            // absent value adds nothing.
            if (reference->start == 0 && reference->end == text.size()) return value;
            expanded += text.substr(done, reference->start - done) + value.Or("");
            // The search goes on in the original text, so a dollar sign within an inserted value
            // is not expanded again.
            done = reference->end;
            if (value && value.File() != scalar.File()) place = value;
        }
        return done == 0 ? scalar : place.Scalar(expanded + text.substr(done));
    }

    Source ExpandMap(const Source& map) {
        if (map.Has("for")) map["for"].Fail("'for' repeats an item of a list, and this is not one");
        // Decided before `let` is read, so the condition cannot use the names defined there. An
        // absent result makes the list or map around it drop this one.
        if (map.Has("if") && !IsTrue(Expand(map["if"]))) return Source();

        const size_t outerNames = m_names.size();
        if (map.Has("let")) {
            // Each name is usable by the ones after it, as they are expanded in order.
            for (const auto& [name, value] : map["let"].Entries()) Name(name, Expand(value));
        }
        std::vector<Source::Entry> entries;
        for (const auto& [key, value] : map.Entries()) {
            if (key == "if" || key == "let") continue;
            // A node's kind is its first key, so that one stays even when it has no value.
            Source expanded = Expand(value);
            // A key whose value expands to nothing is dropped, so `image: $icon` vanishes without
            // an icon. A key that was written without a value stays.
            if (expanded || !value || entries.empty()) entries.emplace_back(ExpandKey(key, value), std::move(expanded));
        }
        m_names.resize(outerNames);
        return map.Map(std::move(entries));
    }

    std::string ExpandKey(const std::string& key, const Source& place) {
        return key.find('$') == std::string::npos ? key : ExpandScalar(place.Scalar(key)).Text();
    }

    void AppendItem(std::vector<Source>& items, const Source& item) {
        if (item.Has("for")) return AppendRepeats(items, item);
        if (item.IsScalar() && item.Text().starts_with('$') && item.Text().ends_with(kSplice)) {
            // "$rows..." is expanded as "$rows", and its items join the surrounding list one by
            // one instead of as a nested list.
            const Source list = Expand(item.Scalar(item.Text().substr(0, item.Text().size() - kSplice.size())));
            for (const Source& spliced : list.OneOrMany()) items.push_back(spliced);
            return;
        }
        // An item that expands to nothing, as with a false `if`, leaves no gap; one that was empty
        // from the start is kept.
        if (Source expanded = Expand(item); expanded || !item) items.push_back(std::move(expanded));
    }

    void AppendRepeats(std::vector<Source>& items, const Source& item) {
        // Expanded once, before this loop's names exist, so an inner `for` can use the `$index` or
        // `$item` of the outer one.
        const Source range = Expand(item["for"]);
        // The body goes back through AppendItem, which would repeat it without end if it still had
        // its `for`.
        const Source body = Without(item, "for");
        const size_t count = range.IsScalar() ? range.As<size_t>() : range.Items().size();
        if (count > kMostRepeats) range.Fail(fmt::format("'for' repeats at most {} times", kMostRepeats));

        for (size_t index = 0; index < count; ++index) {
            const size_t outerNames = m_names.size();
            const Source number = item.Scalar(std::to_string(index));
            Name("index", number);
            // `for: 3` gives 0, 1 and 2 as both names; `for: [a, b]` gives the items a and b with
            // the indexes 0 and 1.
            Name("item", range.IsScalar() ? number : range.Items()[index]);
            AppendItem(items, body);
            m_names.resize(outerNames);
        }
    }

    Source LookUp(std::string_view name, const Source& place) {
        // Searched from the newest, so the innermost meaning wins, and a parameter may even hide
        // `none` or `random`. A name that holds an absent value is still found and does not fail.
        for (auto named = m_names.rbegin(); named != m_names.rend(); ++named) {
            if (named->first == name) return named->second;
        }
        if (name == "none") return Source();
        // Each mention draws a new number; a `let` keeps one for use in several places.
        if (name == "random") return place.Scalar(fmt::format("{:.6f}", m_random.Value()));
        place.Fail(fmt::format("nothing here is called '${}'", name));
    }

    std::vector<Source::Entry> m_names;
    Engine::Random m_random{1};
};

}  // namespace

Source Expand(const Source& document) {
    return Expander().Expand(document);
}

void Macros::Define(const Source& definitions) {
    for (const auto& [name, body] : definitions.Entries()) {
        // An existing name is left as it was, so the failure can tell where the first definition
        // stands.
        const auto [earlier, isNew] = m_definitions.emplace(name, body);
        if (isNew) continue;
        body.Fail(
            fmt::format("'{}' is defined already, at {}:{}", name, earlier->second.File(), earlier->second.Line()));
    }
}

bool Macros::HasParameter(const std::string& name, std::string_view parameter) const {
    // The macro must be defined, since `at` throws for an unknown name.
    return m_definitions.at(name)["params"].Has(parameter);
}

Source Macros::Apply(const Source& name, const Source& call) const {
    const auto found = m_definitions.find(name.Text());
    if (found == m_definitions.end()) name.Fail(fmt::format("nothing called '{}' is defined", name.Text()));
    const Source parameters = found->second["params"];

    Expander expander;
    for (const auto& [parameter, fallback] : parameters.Entries()) {
        const Source argument = call[parameter];
        // Arguments go in as they are, while a fallback is expanded and may use the parameters
        // before it. A parameter with neither still gets a name, so that mentioning it gives
        // nothing instead of failing.
        expander.Name(parameter, argument || !fallback ? argument : expander.Expand(fallback));
    }
    std::vector<Source::Entry> overrides = call.Entries();
    // Keys of the call that are no parameters are laid over the expanded body: `depth: 5` replaces
    // the body's own depth unless `depth` is a parameter.
    std::erase_if(overrides, [&](const Source::Entry& entry) { return parameters.Has(entry.first); });
    return expander.Expand(Without(found->second, "params")).With(call.Map(std::move(overrides)));
}

// Works on a copy and keeps the order of the other entries, which matters because the first key is
// a node's kind.
Source Without(const Source& map, std::string_view key) {
    std::vector<Source::Entry> entries = map.Entries();
    std::erase_if(entries, [key](const Source::Entry& entry) { return entry.first == key; });
    return map.Map(std::move(entries));
}

}  // namespace Content
