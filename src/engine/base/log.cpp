/*
 * Routes log lines through one replaceable sink, kept in a function-local static so that it exists
 * before its first use, even during start-up.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace frostfin {
namespace {

LogSink& currentSink() {
    static LogSink sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void writeLog(const std::string& line) {
    if (const auto& sink = currentSink()) sink(line);
}

}  // namespace frostfin
