/*
 * Shows one EqGraphPainter as a widget that lets mouse events through. setValues builds a new
 * painter and swaps it in, with a repaint, only when shouldRepaint finds the values changed.
 */
#include "view/custom_eq/eq_graph.h"

#include <QPainter>

EqGraph::EqGraph(std::vector<double> values, QWidget* parent) : QWidget(parent), painter_(std::move(values)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool EqGraph::setValues(std::vector<double> values) {
    EqGraphPainter next(std::move(values));
    if (!next.shouldRepaint(painter_)) return false;
    painter_ = std::move(next);
    update();
    return true;
}

void EqGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.paint(painter, QSizeF(size()));
}
