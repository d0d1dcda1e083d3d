/*
 * Builds a two-segment row: the left segment stands for all notices and the right one for unread
 * only, and the segment matching the given flag is filled. Pressing either segment only calls
 * `onChanged` with that segment's value. The toggle has no way to change its own flag, so the
 * filled segment changes only when a toggle is made with the new flag.
 */
#include "view/notifications/notifications_filter_toggle.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

NotificationsFilterToggle::NotificationsFilterToggle(bool unreadOnly, std::function<void(bool)> onChanged,
                                                     double fillOpacity, const QString& firstLabel,
                                                     const QString& secondLabel, QWidget* parent)
    : QWidget(parent), unreadOnly_(unreadOnly) {
    setObjectName(QStringLiteral("NotificationsFilterToggle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // A white border at alpha 90 of 255, written as #AARRGGBB so the style sheet keeps the
    // transparency.
    const QString border = QColor::fromRgba(withAlpha(0xFFFFFFFF, 90)).name(QColor::HexArgb);
    // Captures by reference only while the constructor runs. The lambdas it creates copy what they
    // use, and `corners` points at a string literal, which lives for the whole run of the program.
    const auto segment = [&](const QString& label, bool value, const char* corners) {
        auto* button = new QPushButton(label, this);
        button->setObjectName(value ? QStringLiteral("unreadSegment") : QStringLiteral("allSegment"));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(wMaxPx(64), wMaxPx(28));
        // Expanding vertically, so both segments fill the height the row is given.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        MyTextStyles::displayMedium().applyTo(*button);
        const bool selected = value == unreadOnly_;
        // The selected segment is filled with the primary colour, which a colour dot changes while the
        // page shows.
        followPrimaryColour(button, [button, selected, fillOpacity, border, corners] {
            const QColor fill = QColor::fromRgba(
                withAlpha(myColorPrimary(), static_cast<int>(std::lround(fillOpacity * 255))));
            button->setStyleSheet(
                QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %2; %3 "
                               "padding: 0 %4px; }")
                    .arg(selected ? fill.name(QColor::HexArgb) : QStringLiteral("transparent"), border,
                         QString::fromLatin1(corners))
                    .arg(wMaxPx(12)));
        });
        connect(button, &QPushButton::clicked, this, [onChanged, value] {
            if (onChanged) onChanged(value);
        });
        row->addWidget(button);
        return button;
    };
    all_ = segment(firstLabel, false, "border-top-left-radius: 8px; border-bottom-left-radius: 8px;");
    // The right segment drops its left border, so the edge the two segments share is drawn once.
    unread_ = segment(secondLabel, true,
                      "border-top-right-radius: 8px; border-bottom-right-radius: 8px; border-left: none;");
}
