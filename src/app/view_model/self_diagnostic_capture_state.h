#pragma once

#include "model/state/memory_diagnostic_end_reason.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The device log captured for the self-diagnosis, with the text and hexadecimal views of what was kept.
struct SelfDiagnosticCaptureState {
    // Captures up to this size are kept whole for the views; a longer one keeps only kKeptWhenLonger.
    static constexpr qsizetype kWholeUpTo = 20'480;
    static constexpr qsizetype kKeptWhenLonger = 8'192;
    static constexpr qsizetype kBytesPerLine = 16;

    QByteArray rawBytes;  // every byte captured, untruncated
    QString decodedText;
    QStringList hexLines;
    bool truncated = false;
    std::optional<MemoryDiagnosticEndReason> endReason;  // none while the capture runs
    int progress = 0;

    [[nodiscard]] SelfDiagnosticCaptureState copyWithProgress(int value) const {
        SelfDiagnosticCaptureState next = *this;
        next.progress = value;
        return next;
    }
    // The ended capture of `bytes`, keeping this state's progress.
    [[nodiscard]] SelfDiagnosticCaptureState copyWithFinished(const QByteArray& bytes,
                                                              MemoryDiagnosticEndReason reason) const;

    friend bool operator==(const SelfDiagnosticCaptureState&, const SelfDiagnosticCaptureState&) = default;
};
