/*
 * Pins three ServerDocument helpers: which links count as web addresses, how a JSON value reads as
 * text and which bodies parse as a JSON object.
 */
#include "services/server_document.h"

#include <gtest/gtest.h>

TEST(ServerDocument, OnlyWebAddressesAreFollowed) {
    // Only http and https are followed, with the scheme in any case and a host required; a bare
    // scheme, a scheme-relative or relative path and other schemes are refused, while non-ASCII
    // path text is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"https://news.tavrion-companion.example/1", true},
        {"http://127.0.0.1:8081/files/a.bin", true},
        {"HTTPS://files.tavrion-companion.example/a.bin", true},
        {"https://www.tavrion-companion.example/ja/お知らせ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://files.tavrion-companion.example/a.bin", false},
        {"//files.tavrion-companion.example/a.bin", false},
        {"/relative/a.bin", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [address, followed] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ServerDocument::isWebAddress(QString::fromUtf8(address)), followed);
    }
}

TEST(ServerDocument, ValuesReadAsTheirTextForm) {
    const auto object = nlohmann::ordered_json::parse(
        R"({"text":" a b ","int":42,"negative":-7,"real":1.5,"whole":2.0,"yes":true,"no":false,"null":null,
            "list":["x",1]})");
    // Strings keep their spaces, numbers keep their JSON text so 2.0 stays 2.0, booleans read true
    // or false, null and an absent key both read empty, and lists come back as compact JSON.
    const std::pair<const char*, const char*> cases[] = {
        {"text", " a b "}, {"int", "42"},   {"negative", "-7"}, {"real", "1.5"}, {"whole", "2.0"},
        {"yes", "true"},   {"no", "false"}, {"null", ""},       {"absent", ""},  {"list", R"(["x",1])"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ServerDocument::textAt(object, key), QString::fromUtf8(text));
    }
}

TEST(ServerDocument, OnlyJsonObjectsAreDocuments) {
    // Only a complete JSON object counts; other JSON values, truncated text, an empty body, HTML
    // and bytes that are not UTF-8 give no value.
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"a":"b"})", true},
        {"{}", true},
        {"[]", false},
        {R"("text")", false},
        {"42", false},
        {"{\"a\":", false},
        {"", false},
        {"<html></html>", false},
        {"{\"a\":\"\xFF\"}", false},  // not UTF-8
    };
    for (const auto& [body, isObject] : cases) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_EQ(ServerDocument::parseObject(body).has_value(), isObject);
    }
}
