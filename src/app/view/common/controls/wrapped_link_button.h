#pragma once

#include <QPushButton>

struct TextStyle;

// A web address to click, written out in full: where its column is narrower than the address, the
// address breaks onto more lines (anywhere, an address has no blanks) instead of being cut at the
// column's edge. Its text() is the address.
class WrappedLinkButton : public QPushButton {
public:
    WrappedLinkButton(const QString& address, const TextStyle& style, QWidget* parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kPaddingX = 6;
    static constexpr int kPaddingY = 4;
    static constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
};
