/// The package configuration: one record for each distribution package. Pointing the client at other servers takes
/// nothing but another such file.
#pragma once

#include "resources/update/PackageInfo.h"

class PackageConfig {
public:
    static constexpr const char* kPackagedFile = "Config/PackageConfig.json";

    /// Loaded on first use, from the file that the environment names or else from the package. Throws when that fails.
    static PackageConfig& Singleton();
    /// The running package's record.
    static PackageInfo& Current() { return Singleton().GetPackageInfo(); }
    /// The running package's review state; false when there is no configuration.
    static bool IsUnderReview();

    PackageConfig();

    /// Throws when the list has no record of the running package.
    PackageInfo& GetPackageInfo();

    std::vector<PackageInfo> list;
    FIELDS(list)

private:
    void Init();

    PackageInfo* currentPackageInfo = nullptr;
};
