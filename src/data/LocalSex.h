/// For the lookups that choose between a male and a female column by the local player's sex.
#pragma once

#include "data/Cached.h"
#include "types/SexType.h"

namespace Common {

/// Throws before the first login, and on a thread that reads tables of its own: a server has no local player.
SexType LocalSex();
/// The player's client system says once, as the program starts, where the local role's sex is read.
void SetLocalSexSource(SexType (*source)());

template <class T>
const T& ForLocalSex(const T& male, const T& female) {
    return BySex(LocalSex(), male, female);
}

/// Tables outlive a login, so what depends on the role's sex is kept once for each sex.
template <class T>
class CachedPerSex {
public:
    template <class Build>
    const T& Get(const Build& build) const {
        const SexType sex = LocalSex();
        if (sex == SexType::Boy) return m_boy.Get(build);
        return sex == SexType::Girl ? m_girl.Get(build) : m_other.Get(build);
    }

private:
    Cached<T> m_boy;
    Cached<T> m_girl;
    Cached<T> m_other;
};

}  // namespace Common
