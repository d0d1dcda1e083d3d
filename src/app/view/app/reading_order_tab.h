#pragma once

#include <QObject>

// Tab and Shift+Tab go through the window's controls in reading order, however and whenever its pages
// were built or rebuilt (the order the toolkit keeps is the order the widgets were made in), and pass
// over scrolled pages, which do nothing of their own. While a dialog is open, the dialog walks its own
// controls. One instance watches the whole application; the focus ring, which must see the Tab first,
// is installed after it.
class ReadingOrderTab : public QObject {
    Q_OBJECT
public:
    explicit ReadingOrderTab(QObject* parent = nullptr);
    ~ReadingOrderTab() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
