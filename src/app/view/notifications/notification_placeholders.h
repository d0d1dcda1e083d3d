#pragma once

#include "view/common/pictures/painted_icon.h"

#include <QList>
#include <QWidget>

class QPushButton;

// An icon, two thirds of `size`, in grey on a faint grey disc `size` across.
[[nodiscard]] QWidget* circularIcon(PaintedIconShape icon, double size, QWidget* parent = nullptr);

// What the notification section shows without the privacy agreement: the leading items, then the
// reason and a button that opens the privacy policy on `context`'s navigator.
[[nodiscard]] QWidget* privacyBlockedContent(QWidget* context, const QList<QWidget*>& leading);

// What the notification section shows while nothing is active: the test-server banner and an empty
// bell `iconSize` across with two lines of explanation.
[[nodiscard]] QWidget* noNotificationsPlaceholder(QWidget* context, double iconSize);

// A circular icon over a centred text, e.g. the list's "no unread notifications" block.
[[nodiscard]] QWidget* iconWithText(PaintedIconShape icon, double iconSize, const QString& text,
                                    QWidget* parent);
