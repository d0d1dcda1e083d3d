/*
 * Reads the media type and charset out of a response's Content-Type header and decodes the body
 * strictly by that charset, refusing an unknown name or malformed bytes.
 */
#include "platform/http_client.h"

#include <QList>
#include <QStringDecoder>

namespace {
// "text/html; Charset=\"UTF-8\"" → the trimmed parameter value of `name`, unquoted.
QByteArray contentTypeParameter(const QByteArray& contentType, const QByteArray& name) {
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type, so only the parameters after it are searched.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype equals = part.indexOf('=');
        // Parameter names are compared lower-cased, so `name` must be given in lower case.
        if (equals < 0 || part.left(equals).trimmed().toLower() != name) continue;
        QByteArray value = part.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed();
    }
    return {};
}
}  // namespace

QByteArray HttpResponse::mediaType() const {
    return contentType.split(';').first().trimmed().toLower();
}

QByteArray HttpResponse::charset() const {
    return contentTypeParameter(contentType, "charset").toLower();
}

std::optional<QString> HttpResponse::text() const {
    QByteArray name = charset();
    if (name.isEmpty())
        name = mediaType() == "application/json" ? QByteArray("utf-8") : QByteArray("iso-8859-1");
    QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
    // An unknown charset name leaves the decoder invalid, and a decoding error also gives none.
    if (!decoder.isValid()) return std::nullopt;
    QString decoded = decoder.decode(body);
    if (decoder.hasError()) return std::nullopt;
    return decoded;
}
