#pragma once

#include <QObject>

class QScrollArea;

// Makes a long text that a scroll area shows (a licence, an agreement) a stop of Tab, ringed as every
// stop is, that the keys of a reader scroll: Up and Down by a step, Page Up and Page Down by what the
// area shows, Home and End to either end. The stop is the area's visible part, so the ring stands around
// what is seen of the text; the keys scroll it too while a text inside it has the focus after a click.
// A text shown whole is no stop. The keys move the area's scroll bar and nothing else; the watcher lives
// as long as the area.
class ScrolledTextKeys : public QObject {
    Q_OBJECT
public:
    explicit ScrolledTextKeys(QScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea& area_;
};

// Gives the text `area` shows the focus of Tab and the reader's keys.
void scrollTextByKeys(QScrollArea& area);
