/*
 * Shared helpers for server documents: the checksum prefix, fixed by a build macro without which
 * compilation stops, an MD5 hex digest, strict JSON object parsing, the text form of values that
 * both checksums and display use, and a check that a link is an absolute http or https address.
 */
#include "services/server_document.h"

#include "model/utils/external_json.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QUrl>

#include <cmath>

#ifndef TAVRION_CHECKSUM_PREFIX
#error "TAVRION_CHECKSUM_PREFIX must be set by the build"
#endif

QByteArray ServerDocument::checksumPrefix() {
    // sizeof of a string literal counts its terminating NUL, so 9 means eight characters; any
    // other length fails to compile.
    static_assert(sizeof(TAVRION_CHECKSUM_PREFIX) == 9, "the checksum prefix has eight characters");
    return QByteArrayLiteral(TAVRION_CHECKSUM_PREFIX);
}

QString ServerDocument::md5Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

std::optional<nlohmann::ordered_json> ServerDocument::parseObject(const QByteArray& utf8) {
    auto parsed =
        ExternalJson::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // Arrays and scalars at the top level are rejected like undecodable input.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

QString ServerDocument::textOf(const nlohmann::ordered_json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_number_integer() || value.is_number_unsigned()) return QString::fromStdString(value.dump());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Shortest round-trip form, then ".0" for whole values: 2.0 prints "2" and becomes "2.0".
        // "1e+20", infinities and NaN stay unchanged.
        QString text = QString::number(number, 'g', QLocale::FloatingPointShortest);
        // A whole real keeps its decimal point, as the server's own tools write it ("1.0").
        if (std::isfinite(number) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        return text;
    }
    // Arrays and objects become their compact JSON text.
    return QString::fromStdString(value.dump());
}

QString ServerDocument::textAt(const nlohmann::ordered_json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? QString() : textOf(*found);
}

bool ServerDocument::isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::TolerantMode);
    // Addresses with no host, such as a mailto address, are refused even though they are absolute.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
