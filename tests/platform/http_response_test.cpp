/*
 * Checks HttpResponse's reading of its Content-Type: the media type and the charset are matched
 * without case, and text() decodes the body by that charset.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>

TEST(HttpResponse, TextIsDecodedByTheNamedCharset) {
    // "é" as UTF-8 bytes; read as Latin-1 it becomes two characters.
    const QByteArray utf8 = "caf\xC3\xA9";
    struct Case {
        QByteArray contentType;
        QByteArray body;
        std::optional<QString> text;
    };
    // With no charset, application/json reads as UTF-8, while text/plain and an empty type read as
    // Latin-1 and give two characters for é. Invalid UTF-8 or an unknown charset gives no text.
    const Case cases[] = {
        {"application/json", utf8, QStringLiteral("café")},
        {"Application/JSON", utf8, QStringLiteral("café")},
        {"application/json; charset=utf-8", utf8, QStringLiteral("café")},
        {"text/plain; Charset=\"UTF-8\"", utf8, QStringLiteral("café")},
        {"text/plain", utf8, QStringLiteral("cafÃ©")},
        {"", utf8, QStringLiteral("cafÃ©")},
        {"application/json; charset=iso-8859-1", utf8, QStringLiteral("cafÃ©")},
        {"text/plain; charset=utf-8", "caf\xE9", std::nullopt},  // not UTF-8 at all
        {"application/json; charset=no-such-charset", utf8, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentType.toStdString());
        HttpResponse response;
        response.status = 200;
        response.contentType = c.contentType;
        response.body = c.body;
        EXPECT_EQ(response.text(), c.text);
    }
}

TEST(HttpResponse, MediaTypeAndCharsetAreReadWithoutCase) {
    HttpResponse response;
    // Spaces around the type, around '=' and around the parameters are ignored, and other
    // parameters are skipped. The parameter name matches in any case, and both results come back
    // in lower case.
    response.contentType = " Application/Json ; foo=bar; CHARSET = Shift_JIS ";
    EXPECT_EQ(response.mediaType(), "application/json");
    EXPECT_EQ(response.charset(), "shift_jis");
}
