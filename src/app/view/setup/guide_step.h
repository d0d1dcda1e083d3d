#pragma once

#include <QWidget>

class QLabel;

// One numbered step of a guidance page: "1. " and its wrapped text in a row, an optional picture
// centred below. A dimmed step is one the user has done.
class GuideStep : public QWidget {
    Q_OBJECT
public:
    GuideStep(int number, const QString& text, QWidget* picture = nullptr, QWidget* parent = nullptr,
              bool dimmed = false);

    // The number and the text as the user reads them.
    [[nodiscard]] QString text() const { return text_; }

private:
    QString text_;
};

// A wrapped paragraph of a guidance page; a dimmed one tells of a step the user has done.
[[nodiscard]] QLabel* guideParagraph(const QString& text, QWidget* parent, bool dimmed = false);
