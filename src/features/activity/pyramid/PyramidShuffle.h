/// The order in which the pyramid's roll lights the slots left: each slot goes in at a random place, and the first one
/// is then moved again so that it never comes last.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

namespace Modules::UI {

template <class T>
std::vector<T> Shuffle(const std::vector<T>& source, Engine::Random& random) {
    std::vector<T> shuffled;
    shuffled.reserve(source.size());
    for (const T& element : source) {
        const int at = shuffled.empty() ? 0 : random.Range(0, static_cast<int>(shuffled.size()));
        shuffled.insert(shuffled.begin() + at, element);
    }
    if (source.empty()) return shuffled;
    // The first element has gone last; it goes in again anywhere but at the end.
    shuffled.erase(std::ranges::find(shuffled, source.front()));
    const int at = shuffled.empty() ? 0 : random.Range(0, static_cast<int>(shuffled.size()));
    shuffled.insert(shuffled.begin() + at, source.front());
    return shuffled;
}

}  // namespace Modules::UI
