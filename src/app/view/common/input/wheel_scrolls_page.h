#pragma once

#include <QObject>

class QWidget;

// A wheel turn scrolls the page under the pointer and never edits a value on its way: over a closed
// drop-down, a slider, a spin box or a tab bar, the turn goes on to the nearest scrolling area that
// holds the control, as if the control took no wheel turns; with no such area it does nothing. An open
// drop-down's list, scroll areas and their scroll bars still take the wheel. One instance watches every
// widget of the application for as long as it lives.
class WheelScrollsPage : public QObject {
    Q_OBJECT
public:
    explicit WheelScrollsPage(QObject* parent = nullptr);
    ~WheelScrollsPage() override;

    // A control whose value a wheel turn would change.
    [[nodiscard]] static bool isValueControl(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
