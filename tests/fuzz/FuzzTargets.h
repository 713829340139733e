/// What the fuzzers feed with arbitrary bytes: the readers of everything that comes from outside. Each target checks
/// more than that it survives where a property says what a good reader must do.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

using Input = std::span<const uint8_t>;

struct Target {
    std::string_view name;
    void (*run)(Input input);
    /// Good inputs to start from, where arbitrary bytes would seldom get far.
    std::vector<std::string> (*seeds)() = nullptr;
};

/// The frame decoder with every registered message, the updater's file and version lists and its journal, the bundle
/// reader with its record formats and pictures, label markup, and the sandbox's request handlers.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

}  // namespace Fuzz
