// Named events for the analytics service of the store editions. Without that service they are only logged.
#pragma once

#include <map>
#include <string>

namespace frostfin {

void startAnalytics();
void analyticsLog(const std::string& name, const std::map<std::string, std::string>& params = {});

}  // namespace frostfin
