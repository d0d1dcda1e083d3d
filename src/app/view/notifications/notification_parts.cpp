#include "view/notifications/notification_parts.h"

#include "core/bilingual_text.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/selectable_breaking_text.h"
#include "view/common/text/word_breaking_label.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view_model/color_roles.h"
#include "view_model/notifications/notification_actions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr BilingualText kDetails{"Details here", "詳細はコチラ"};

}  // namespace

QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent) {
    QScrollArea* scroll = pageScrollArea(parent);
    scroll->setWidget(content);
    return scroll;
}

QHBoxLayout* noticeTitleRow(const QString& title, const QString& dateText, QWidget* parent) {
    auto* row = new QHBoxLayout;
    // A title may be one word longer than the column: it breaks inside the word rather than push the
    // date out of the row or run past the page's edge.
    auto* titleLabel = new WordBreakingLabel(title, parent);
    titleLabel->setObjectName(QStringLiteral("noticeTitle"));
    MyTextStyles::titleMedium().applyTo(*titleLabel);
    row->addWidget(titleLabel, 1);
    if (!dateText.isEmpty()) {
        auto* date = new QLabel(dateText, parent);
        date->setObjectName(QStringLiteral("noticeDate"));
        TextStyle style = MyTextStyles::baseTextStyle();
        style.weight = 400;
        style.applyTo(*date);
        row->addWidget(date, 0, Qt::AlignTop);
    }
    return row;
}

SelectableBreakingText* noticeMessageLabel(const QString& message, QWidget* parent) {
    // A message may hold a word or a link longer than its line: it breaks inside it.
    auto* label = new SelectableBreakingText(message, parent);
    label->setObjectName(QStringLiteral("noticeMessage"));
    TextStyle style = MyTextStyles::displayMediumClip();
    style.weight = 400;
    style.applyTo(*label);
    return label;
}

QPushButton* detailsHereButton(const QString& url, bool withMark, QWidget* parent) {
    auto* button = new QPushButton(kDetails.text(), parent);
    button->setObjectName(QStringLiteral("detailsHere"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    MyTextStyles::displayMedium().applyTo(*button);
    const auto colour = [button, withMark] {
        const QColor primary = myColorPrimaryText();
        if (withMark) {
            button->setLayoutDirection(Qt::RightToLeft);
            button->setIcon(
                QIcon(paintedIcon(PaintedIconShape::openInNew, 16, primary, button->devicePixelRatioF())));
            button->setIconSize(QSize(16, 16));
        }
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; color: %1; padding: 6px; }")
                .arg(primary.name()));
    };
    // The key is drawn in the theme's primary colour, which a colour dot changes while the section shows.
    followPrimaryColour(button, colour);
    // An address that does not parse, or a browser that does not start, leaves the page as it is.
    QObject::connect(button, &QPushButton::clicked, button, [url] { (void)openNotificationUrl(url); });
    return button;
}
