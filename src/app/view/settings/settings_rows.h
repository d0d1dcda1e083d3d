#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;

// The building blocks of the about, product-information and help-link pages: rows of a title with a
// value or a chevron, titles with an information icon, and dividers.

// A row that runs its action when clicked anywhere on it, or by Space or Return while it has the focus;
// the pointer turns into the clicking hand.
class TapRow : public QWidget {
    Q_OBJECT
public:
    explicit TapRow(std::function<void()> onTap, QWidget* parent = nullptr);

    // Clicks the row as the user would.
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

// A label in the row-title style (16, white).
[[nodiscard]] QLabel* rowTitle(const QString& text, QWidget* parent = nullptr);
// The title and, right after its last word, an information icon whose tooltip is `help`; a long title
// wraps.
[[nodiscard]] QWidget* titleWithHelp(const QString& text, const QString& help, QWidget* parent = nullptr);
// A row of `title` at the left and `value` right-aligned at the right.
[[nodiscard]] QWidget* titleValueRow(const QString& title, QWidget* value, QWidget* parent = nullptr);
// A row of the title and a chevron at its end that runs `onTap`.
[[nodiscard]] TapRow* chevronRow(const QString& title, std::function<void()> onTap, QWidget* parent = nullptr);
// A full-width grey line: 1 high, or `thin` a faint 0.5-looking line.
[[nodiscard]] QFrame* settingsDivider(bool thin = false, QWidget* parent = nullptr);

// Puts `next` in the place of `content` at the end of `body`'s column. The old content leaves the page
// at once but is deleted only after the event that asked for the new one, which may come from it. A
// control of the old content that had the keyboard hands it to its namesake in the new one.
void replaceBodyContent(QWidget* body, QPointer<QWidget>& content, QWidget* next);
