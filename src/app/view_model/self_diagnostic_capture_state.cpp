#include "view_model/self_diagnostic_capture_state.h"

#include <QStringDecoder>

SelfDiagnosticCaptureState SelfDiagnosticCaptureState::copyWithFinished(
    const QByteArray& bytes, MemoryDiagnosticEndReason reason) const {
    SelfDiagnosticCaptureState next = *this;
    const bool cut = bytes.size() > kWholeUpTo;
    const QByteArray kept = cut ? bytes.first(kKeptWhenLonger) : bytes;

    // A log cut inside a multi-byte sequence still decodes: invalid sequences, and an incomplete one
    // at the end, become U+FFFD instead of being held back for bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    next.decodedText = utf8.decode(kept);

    next.hexLines.clear();
    for (qsizetype at = 0; at < kept.size(); at += kBytesPerLine)
        next.hexLines.append(QString::fromLatin1(kept.mid(at, kBytesPerLine).toHex(' ')));

    next.rawBytes = bytes;
    next.truncated = cut;
    next.endReason = reason;
    return next;
}
