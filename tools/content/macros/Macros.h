/// Named pieces of YAML with parameters. Picture recipes and layout forms are both written this way.
///
/// In a macro's body, and in any document given to `Expand`:
///   `$name`, `$(expression)`  stand for a value, alone or inside a text; an entry whose value is empty is left out
///   `$name...`                in a list, stands for the items of a list
///   `if: value`               leaves out the map that holds it unless the value is true
///   `for: list or count`      in a list, repeats the map that holds it, with `$item` and `$index`
///   `let: {name: value}`      names values for the map that holds it
///   `$none`                   is the empty value
///   `$random`                 is a number from 0 to 1, another at each use and the same on every build
#pragma once

#include <map>
#include <string>

#include "tools/content/framework/Source.h"

namespace Content {

Source Expand(const Source& document);

class Macros {
public:
    /// Takes a map from name to body. A body's `params` gives each parameter's default, which may use earlier ones.
    void Define(const Source& definitions);
    bool Has(const std::string& name) const { return m_definitions.contains(name); }
    bool HasParameter(const std::string& name, std::string_view parameter) const;

    /// The body of the macro called `name`. Entries of `call` that name a parameter are its arguments; the others are
    /// put on the result, replacing the body's own.
    Source Apply(const Source& name, const Source& call) const;

private:
    std::map<std::string, Source> m_definitions;
};

/// The map without one of its entries.
Source Without(const Source& map, std::string_view key);

}  // namespace Content
