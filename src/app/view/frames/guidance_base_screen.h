#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class MyAppBar;
class QPushButton;
class QScrollArea;

// The frame of every step-by-step guidance page: a title bar, an optional step header, a scrolling
// centred column, and an optional button laid over the foot of the page on a fading strip. A button
// without an action looks disabled and, when tapped, explains why in a snack bar.
class GuidanceBaseScreen : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QWidget* body = nullptr;
        QWidget* header = nullptr;
        std::optional<QString> buttonLabel;
        std::optional<QString> disabledHint;
        std::function<void()> onPressed;
        std::function<void()> onBack;
        bool showBackButton = true;
        bool emphasis = false;
    };

    explicit GuidanceBaseScreen(Options options, QWidget* parent = nullptr);

    [[nodiscard]] MyAppBar* appBar() const { return appBar_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    // None when the page has no button.
    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] QWidget* buttonArea() const { return buttonArea_; }
    [[nodiscard]] QWidget* body() const { return body_; }

    // Replaces the body and the button (the header, title and scroll position stay).
    void setContent(QWidget* body, std::optional<QString> buttonLabel, std::function<void()> onPressed);

    // The column's greatest width: 414 scaled by the plain width factor.
    [[nodiscard]] static int columnMaxWidth();
    // `wMax`(52) + `wMax`(38) + `wMax`(50).
    [[nodiscard]] static int buttonAreaHeight();
    // Where a page's bottom key stands: `wMax`(50) above the page's foot and 20 in from the column's
    // sides. Every page that ends in a key keeps it there, clear of the window's rounded corners.
    [[nodiscard]] static int buttonBottomMargin();
    static constexpr int kButtonSideInset = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildColumn();
    void buildButton();
    // The button's look and the room it takes, for the present scale.
    void applyButtonScale();
    void applyButtonStyle();
    void placeButtonArea();
    void onButtonTapped();

    Options options_;
    MyAppBar* appBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QPointer<QWidget> body_;
    QWidget* buttonArea_ = nullptr;
    QPushButton* button_ = nullptr;
};
