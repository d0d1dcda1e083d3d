#pragma once

#include <QObject>
#include <QPointer>

class QLabel;

// Pads two labels set side by side (a step's number and its text, a name and a note in one row) so
// that their first lines share one line box, and so one baseline. A line's box reaches as high and as
// low as the tallest face that draws a part of it: a number in the typewriter face alone has a lower
// line box than a Japanese text beside it, so top-aligned it stood above the text's first line and
// centred it stood off the text's middle. The padding follows a new font at once; after a new text the
// owner calls update().
class SharedBaseline : public QObject {
    Q_OBJECT
public:
    SharedBaseline(QLabel* first, QLabel* second);
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> first_;
    QPointer<QLabel> second_;
};
