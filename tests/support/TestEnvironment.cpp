/*
 * Keeps opened links and secrets in memory and swaps the platform's environment for the length of
 * a test. The old environment is saved by a member initializer, which runs before the
 * constructor's body installs the new one.
 */
#include "tests/support/TestEnvironment.h"

namespace Testing {

bool TestMachine::Open(const std::string& url) {
    openedLinks.push_back(url);
    return true;
}

std::optional<std::string> TestMachine::Find(const std::string& name) {
    if (!hasKeyring || !secrets.contains(name)) return std::nullopt;
    return secrets.at(name);
}

bool TestMachine::Store(const std::string& name, const std::string& secret) {
    if (hasKeyring) secrets[name] = secret;
    return hasKeyring;
}

TestEnvironment::TestEnvironment(const Platform::Path& packageFolder) {
    Platform::SetEnvironment({packageFolder, m_dataFolder.Path(), m_machine, m_machine, m_machine});
}

TestEnvironment::~TestEnvironment() {
    Platform::SetEnvironment(m_previous);
}

}  // namespace Testing
