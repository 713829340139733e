/*
 * Parses and evaluates an expression in a single pass, with no tree in between. Each level of
 * precedence is a method that calls the next tighter one: Either, Both, Comparison, Sum, Product,
 * Selection, Operand. They all eat from the front of the same remaining text, so the order in
 * which they try tokens is the grammar. Values are Sources throughout, and results are made from
 * the place of the expression so that errors can point to it. Names are left to the caller's
 * lookup.
 */
#include "tools/content/macros/Expression.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace Content {
namespace {

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Keeps references to the place and the lookup and a view of the text, so it must not outlive the
// call that made it.
class Evaluator {
public:
    Evaluator(std::string_view text, const Source& place, const LookUpName& lookUp)
        : m_rest(text), m_place(place), m_lookUp(lookUp) {}

    Source Run() {
        Source value = Either();
        SkipBlanks();
        // Whatever is left over is an error; otherwise "1 2" would quietly give 1.
        if (!m_rest.empty()) Reject();
        return value;
    }

private:
    // Gives an operand, not a truth value: if `n` is 0, `n or 3` gives 3. The right side is
    // evaluated even when the left one decides, so an unknown name there still fails.
    Source Either() {
        Source value = Both();
        while (TakeWord("or")) {
            const Source other = Both();
            if (!IsTrue(value)) value = other;
        }
        return value;
    }

    // Like Either, evaluates both sides: `a and b` gives `b` if `a` is true, else `a`.
    Source Both() {
        Source value = Comparison();
        while (TakeWord("and")) {
            const Source other = Comparison();
            if (IsTrue(value)) value = other;
        }
        return value;
    }

    Source Comparison() {
        // Takes in a whole comparison, so `not a == b` means `not (a == b)`.
        if (TakeWord("not")) return Truth(!IsTrue(Comparison()));
        const Source left = Sum();
        // Equality compares texts, with an absent value counting as the empty text; < and >
        // compare numbers. Comparisons do not chain, since only one operator is read.
        if (Take("==")) return Truth(left.Or("") == Sum().Or(""));
        if (Take("!=")) return Truth(left.Or("") != Sum().Or(""));
        if (Take("<")) return Truth(left.As<double>() < Sum().As<double>());
        if (Take(">")) return Truth(left.As<double>() > Sum().As<double>());
        return left;
    }

    // The loop groups from the left: 10 - 4 - 3 is 6 - 3, so 3. Recursion on the right side would
    // give 9.
    Source Sum() {
        Source value = Product();
        while (true) {
            if (Take("+")) {
                value = Number(value.As<double>() + Product().As<double>());
            } else if (Take("-")) {
                value = Number(value.As<double>() - Product().As<double>());
            } else {
                return value;
            }
        }
    }

    Source Product() {
        Source value = Selection();
        while (true) {
            if (Take("*")) {
                value = Number(value.As<double>() * Selection().As<double>());
            } else if (Take("/")) {
                value = Number(value.As<double>() / Selection().As<double>());
            } else if (Take("%")) {
                value = Number(std::fmod(value.As<double>(), Selection().As<double>()));
            } else {
                return value;
            }
        }
    }

    Source Selection() {
        // The minus covers the selectors after it, so `-a.x` negates `a.x`. Being read at this
        // level, it may also follow an operator, as in `2 * -3`.
        if (Take("-")) return Number(-Selection().As<double>());
        Source value = Operand();
        while (true) {
            if (Take(".")) {
                value = Member(value, m_place.Scalar(std::string(TakeWhile(IsNameLetter))));
            } else if (Take("[")) {
                value = Member(value, Enclosed("]"));
            } else {
                return value;
            }
        }
    }

    Source Operand() {
        if (Take("(")) return Enclosed(")");
        if (Take("'")) {
            // Blanks within the quotes are kept, because only Take skips them. There is no escape
            // for a quote.
            const std::string_view text = TakeWhile([](char letter) { return letter != '\''; });
            if (!Take("'")) Reject();
            return m_place.Scalar(std::string(text));
        }
        if (!m_rest.empty() && std::isdigit(static_cast<unsigned char>(m_rest.front()))) {
            const auto isDigit = [](unsigned char letter) { return std::isdigit(letter) || letter == '.'; };
            return m_place.Scalar(std::string(TakeWhile(isDigit)));
        }
        const std::string_view name = TakeWhile(IsNameLetter);
        if (name.empty()) Reject();
        // A parenthesis after the name makes it a function, which takes exactly one expression;
        // any other name goes to the lookup.
        return Take("(") ? Call(name, Enclosed(")")) : m_lookUp(name);
    }

    // Starts again at the loosest level, so anything may stand within brackets. The opening one
    // has been taken already.
    Source Enclosed(std::string_view closing) {
        Source value = Either();
        if (!Take(closing)) Reject();
        return value;
    }

    Source Call(std::string_view function, const Source& argument) const {
        constexpr double kRadiansPerDegree = std::numbers::pi / 180;
        if (function == "count") return Number(static_cast<double>(argument.OneOrMany().size()));
        if (function == "sin") return Number(std::sin(argument.As<double>() * kRadiansPerDegree));
        if (function == "cos") return Number(std::cos(argument.As<double>() * kRadiansPerDegree));
        if (function == "abs") return Number(std::abs(argument.As<double>()));
        if (function == "floor") return Number(std::floor(argument.As<double>()));
        m_place.Fail(fmt::format("there is no function '{}'", function));
    }

    /// One number stands for both halves of a pair, as it does wherever a size is read.
    Source Member(const Source& value, const Source& key) const {
        if (!value || value.IsMap()) return value[key.Text()];
        // In a pair, `x` is item 0 and `y` is item 1: for [120, 40], `.y` gives 40. For a lone 120
        // both give 120, and any other key gives nothing.
        const bool isAxis = key.Text() == "x" || key.Text() == "y";
        if (value.IsScalar()) return isAxis ? value : Source();

        const size_t index = isAxis ? (key.Text() == "y") : key.As<size_t>();
        if (index >= value.Items().size()) value.Fail(fmt::format("the list has no item {}", key.Text()));
        return value.Items()[index];
    }

    Source Number(double value) const {
        if (!std::isfinite(value)) m_place.Fail("the expression divides by zero");
        // Ten significant digits hide the noise of binary fractions: 0.1 + 0.2 is written 0.3.
        // Adding 0.0 turns a negative zero into 0, which would otherwise read "-0".
        return m_place.Scalar(fmt::format("{:.10g}", value + 0.0));
    }

    Source Truth(bool value) const { return m_place.Scalar(value ? "true" : "false"); }

    void SkipBlanks() {
        TakeWhile([](char letter) { return letter == ' '; });
    }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    bool TakeWord(std::string_view word) {
        SkipBlanks();
        // Keeps a name such as `order` from being read as `or` followed by `der`.
        if (m_rest.size() > word.size() && IsNameLetter(m_rest[word.size()])) return false;
        return Take(word);
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate matches) {
        size_t length = 0;
        while (length < m_rest.size() && matches(m_rest[length])) ++length;
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    [[noreturn]] void Reject() const {
        m_place.Fail(fmt::format("cannot read the expression in '{}' at '{}'", m_place.Text(), m_rest));
    }

    std::string_view m_rest;
    const Source& m_place;
    const LookUpName& m_lookUp;
};

}  // namespace

// A map is true even without entries. Numbers are tested before texts, so that "0.0" is false
// although its text is not empty.
bool IsTrue(const Source& value) {
    if (value.IsList()) return !value.Items().empty();
    if (value.IsNumber()) return value.As<double>() != 0;
    if (value.IsScalar()) return !value.Text().empty() && value.Text() != "false";
    return value.IsMap();
}

Source Evaluate(std::string_view expression, const Source& place, const LookUpName& lookUp) {
    return Evaluator(expression, place, lookUp).Run();
}

}  // namespace Content
