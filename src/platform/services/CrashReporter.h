#pragma once

#include <string_view>

namespace Platform {

// The cloud backend's collector of errors. Custom keys go along with every later report.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUncaughtErrorsFatal(bool areFatal) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void ReportNonFatal(std::string_view message) = 0;
};

} // namespace Platform
