#pragma once

#include <QString>

// One user-visible text in both languages, English first. Pages keep their pairs together at the
// top of their file and resolve them when they show them, so a language change needs no new data.
class BilingualText {
public:
    // Both forms are UTF-8 literals (or any UTF-8 text that outlives the object).
    constexpr BilingualText(const char* english, const char* japanese)
        : english_(english), japanese_(japanese) {}

    [[nodiscard]] QString english() const { return QString::fromUtf8(english_); }
    [[nodiscard]] QString japanese() const { return QString::fromUtf8(japanese_); }
    [[nodiscard]] QString text(bool japanese) const { return japanese ? this->japanese() : english(); }
    // The form of the language that is active now.
    [[nodiscard]] QString text() const;

private:
    const char* english_;
    const char* japanese_;
};

// The active language is Japanese. The root application sets the language; before that, English.
[[nodiscard]] bool activeLanguageIsJapanese();
