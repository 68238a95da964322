/*
 * Logs each event, then forwards it only if the platform reported that analytics started and the
 * configuration allows it.
 */
#include "core/analytics.h"

#include "core/config.h"
#include "core/libs/tablehelper.h"
#include "engine/data/json.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

struct Analytics {
    bool isStarted = false;
};

}  // namespace

void startAnalytics() {
    appState<Analytics>().isStarted = engine().platform().services.startAnalytics();
}

void analyticsLog(const std::string& name, const std::map<std::string, std::string>& params) {
    logLine("[ANALYTICS LOG] - Try to register event {} {}", name,
            tableToString(Json::Object(params.begin(), params.end())));
    // isStarted is tested first, so gConfig is not read before analytics has started.
    if (appState<Analytics>().isStarted && gConfig->pAnalyticsEnabled)
        engine().platform().services.logAnalytics(name, params);
    else
        logLine("[ANALYTICS LOG] - Not initialized");
}

}  // namespace frostfin
