#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

// Shows a widget turned a quarter turn clockwise, still taking input: on a phone held upright, a
// wide piece reads as if the phone lay on its side. The view asks to be as large as the turned widget
// and shows it smaller where it gets less room.
class QuarterTurnView : public QGraphicsView {
    Q_OBJECT
public:
    // Takes `content`.
    explicit QuarterTurnView(QWidget* content, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QWidget* content_;
    QGraphicsProxyWidget* proxy_ = nullptr;
};

// The widget that holds `widget` on screen: its parent, or for a widget shown turned, the view that
// shows it.
[[nodiscard]] QWidget* holderOf(const QWidget* widget);
