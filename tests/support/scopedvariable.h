// Sets an environment variable for as long as this object lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace frostfin {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : pName(name) {
        if (const char* before = std::getenv(name)) pBefore = before;
        ::setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { pBefore ? ::setenv(pName, pBefore->c_str(), 1) : ::unsetenv(pName); }

private:
    const char* pName;
    std::optional<std::string> pBefore;
};

}  // namespace frostfin
