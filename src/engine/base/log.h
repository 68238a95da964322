// The log, and the report of faults that the app survives but that tests and the driver count as failures.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace frostfin {

/// Where log lines go: standard error at first, nowhere when empty. Returns the sink that it replaces.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);
void writeLog(const std::string& line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

struct Fault {
    /// `unsavedFile`: a save that the disk did not take, which the app tells the user of even when it logs nothing
    /// else.
    enum class Kind {
        unhandledError,
        missingFile,
        corruptFile,
        missingAnimation,
        missingGlyph,
        badContent,
        unsavedFile
    };
    Kind kind;
    std::string message;
};

/// Logs the fault and tells the running engine's `faults` listeners.
void reportFault(Fault::Kind kind, std::string message);

/// Runs a callback so that an exception ends only the callback and is reported as an unhandled error.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportFault(Fault::Kind::unhandledError, error.what());
    }
}

}  // namespace frostfin
