#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// A one-line text in the primary colour, cut with an ellipsis, that a click runs an action from. The
// pointer turns into the clicking hand over it, and a line appears under the text while it is there,
// also when there is no action. With an action, Tab stops at it and Space or Return runs it.
class UnderlinedClickableLabel : public QWidget {
    Q_OBJECT
public:
    UnderlinedClickableLabel(QString text, std::function<void()> onTap, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] const QString& text() const { return text_; }
    void setOnTap(std::function<void()> onTap);
    [[nodiscard]] bool isHovered() const { return _isHovered; }
    // The hover flag; a repaint only when it changes.
    void _setHover(bool hovered);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::function<void()> onTap_;
    bool _isHovered = false;
};
