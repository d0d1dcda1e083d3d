#include "view/common/layout/centred_column.h"

#include "view/common/layout/screen_scaling.h"

#include <QHBoxLayout>
#include <QWidget>

QHBoxLayout* centredColumn(QWidget* column, int maxWidth) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    column->setMaximumWidth(maxWidth);
    // The column's weight dwarfs the stretches, so they only take what its maximum leaves over.
    row->addStretch(1);
    row->addWidget(column, 1000);
    row->addStretch(1);
    return row;
}

QHBoxLayout* scaledCentredColumn(QWidget* column, double designMaxWidth) {
    QHBoxLayout* row = centredColumn(column, wMaxPx(designMaxWidth));
    followScale(column, [column, designMaxWidth] { column->setMaximumWidth(wMaxPx(designMaxWidth)); });
    return row;
}
