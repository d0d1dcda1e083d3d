#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

// Counts the paint events a widget gets while this lives; with `area`, only those that reach into it.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget, std::optional<QRect> area = std::nullopt)
        : widget_(widget), area_(area) {
        widget->installEventFilter(this);
    }
    ~PaintCount() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            (!area_ || static_cast<QPaintEvent*>(event)->rect().intersects(*area_)))
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::optional<QRect> area_;
};
