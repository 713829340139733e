/// A platform environment for one test: a data folder of its own, and stand-ins for the machine's services.
#pragma once

#include <map>
#include <vector>

#include "platform/Browser.h"
#include "platform/Environment.h"
#include "platform/Keyring.h"
#include "platform/Reachability.h"
#include "tests/support/Folders.h"

namespace Testing {

struct TestMachine : Platform::IBrowser, Platform::IKeyring, Platform::IReachability {
    std::vector<std::string> openedLinks;
    std::map<std::string, std::string> secrets;
    bool hasKeyring = true;
    bool online = true;

    bool Open(const std::string& url) override;
    std::optional<std::string> Find(const std::string& name) override;
    bool Store(const std::string& name, const std::string& secret) override;
    bool HasRouteTo(std::string_view) override { return online; }
};

/// Create it before the world, whose services save into the data folder when they end.
class TestEnvironment {
public:
    explicit TestEnvironment(const Platform::Path& packageFolder = ContentFolder() / "package");
    ~TestEnvironment();

    TestMachine& Machine() { return *m_machine; }

private:
    TemporaryFolder m_dataFolder;
    std::shared_ptr<TestMachine> m_machine = std::make_shared<TestMachine>();
    Platform::Environment m_previous = Platform::CurrentEnvironment();
};

}  // namespace Testing
