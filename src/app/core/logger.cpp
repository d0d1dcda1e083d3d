/*
 * Provides the single process logger, which swaps its sink and writes each message to the sink and
 * to stderr. The silent-log build compiles the writing out.
 */
#include "core/logger.h"

#include <QDateTime>

#include <cstdio>

Logger& Logger::instance() {
    // Function-local static: made on the first call, with thread-safe initialisation.
    static Logger logger;
    return logger;
}

Logger::Sink Logger::setSink(Sink sink) {
    // After the swap the argument holds the old sink, which is returned so the caller can restore
    // it.
    std::swap(sink_, sink);
    return sink;
}

QString Logger::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return QStringLiteral("D");
        case LogLevel::info:
            return QStringLiteral("I");
        case LogLevel::warning:
            return QStringLiteral("W");
        case LogLevel::error:
            return QStringLiteral("E");
    }
    // Reached only for a value outside the four named levels, such as an integer cast to the enum.
    return QStringLiteral("?");
}

void Logger::write([[maybe_unused]] LogLevel level, [[maybe_unused]] const QString& message) {
#ifndef TAVRION_SILENT_LOG
    if (sink_) sink_(level, message);
    if (console_) {
        const QString line = QStringLiteral("%1 %2 %3\n")
                                 .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")),
                                      levelName(level), message);
        // A line looks like "12:07:03.456 W message", with the time, the level letter and the
        // text.
        std::fputs(line.toUtf8().constData(), stderr);
    }
#endif
}
