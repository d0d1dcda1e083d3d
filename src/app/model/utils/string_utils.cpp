#include "model/utils/string_utils.h"

#include <QStringDecoder>

namespace {

// UTF-8 length of the character that starts at `i`, and how many UTF-16 units it takes. A lone
// surrogate counts as three bytes: it is written as the replacement character U+FFFD.
struct Character {
    qsizetype units;
    qsizetype bytes;
};

Character characterAt(const QString& text, qsizetype i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text.at(i + 1).unicode()))
        return {2, 4};
    if (unit < 0x80) return {1, 1};
    if (unit < 0x800) return {1, 2};
    return {1, 3};
}

}  // namespace

QByteArray StringUtils::encodeAndTruncate(const QString& name) {
    qsizetype units = 0;
    qsizetype bytes = 0;
    while (units < name.size()) {
        const Character next = characterAt(name, units);
        if (bytes + next.bytes > presetNameBytes) break;
        units += next.units;
        bytes += next.bytes;
    }
    QString kept = name.left(units);
    // The UTF-8 encoder would write a lone surrogate as a single "?", which the count above did not
    // expect; the replacement character is what it counted and what a reader shows for a bad character.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (!kept[i].isSurrogate()) continue;
        if (kept[i].isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate()) {
            ++i;
        } else {
            kept[i] = QChar::ReplacementCharacter;
        }
    }
    QByteArray encoded = kept.toUtf8();
    encoded.append(presetNameBytes - encoded.size(), '\0');
    return encoded;
}

std::optional<QString> StringUtils::strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}
