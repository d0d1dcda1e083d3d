#pragma once

#include <QString>

#include <functional>

enum class LogLevel { debug, info, warning, error };

// The process-wide leveled logger. The release build passes nothing; other builds print to stderr.
// A sink can be attached to see every line (tests read the exact lines the device core writes).
class Logger {
public:
    using Sink = std::function<void(LogLevel, const QString&)>;

    static Logger& instance();

    void debug(const QString& message) { write(LogLevel::debug, message); }
    void info(const QString& message) { write(LogLevel::info, message); }
    void warning(const QString& message) { write(LogLevel::warning, message); }
    void error(const QString& message) { write(LogLevel::error, message); }

    // Returns the previous sink so that a scoped capture can put it back.
    Sink setSink(Sink sink);
    void setConsoleEnabled(bool enabled) { console_ = enabled; }

    static QString levelName(LogLevel level);

    // False in the release build, which logs nothing: a caller that formats an expensive line (a hex
    // dump of every frame on the HID read path) asks first, so no work is done for nobody.
    static constexpr bool enabled() {
#ifdef TAVRION_SILENT_LOG
        return false;
#else
        return true;
#endif
    }

private:
    void write(LogLevel level, const QString& message);

    Sink sink_;
    bool console_ = true;
};

inline Logger& logger() {
    return Logger::instance();
}
