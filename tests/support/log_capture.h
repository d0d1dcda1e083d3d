/*
 * Routes every log line to its own list while it lives and puts the previous sink back when it
 * ends, so captures stack when they end in reverse order. Copies are barred because the sink holds
 * this object's address.
 */
#pragma once

#include "core/logger.h"

#include <QStringList>

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = logger().setSink([this](LogLevel, const QString& line) { lines_.append(line); });
    }
    ~LogCapture() { logger().setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const QStringList& lines() const { return lines_; }
    [[nodiscard]] bool contains(const QString& fragment) const {
        for (const auto& line : lines_)
            if (line.contains(fragment)) return true;
        return false;
    }
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
    Logger::Sink previous_;
};
