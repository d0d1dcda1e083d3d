/*
 * Builds the placeholder widgets of the notification section: a faint grey disc with a grey icon,
 * an icon over centred text, the page shown without privacy consent, and the page shown when no
 * notice is active. Each builder returns a new widget owned by the given parent. A QVBoxLayout's
 * stretches set where the content sits vertically. Each label takes its bilingual string through
 * BilingualText::text() when the page is built, so a built page keeps the text it was made with.
 */
#include "view/notifications/notification_placeholders.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/consent/test_server_banner.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/color_roles.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr BilingualText kConsentNeeded{
    "You must agree to the privacy policy to view the latest announcements.",
    "最新のお知らせを表示するためには、\nプライバシーポリシーへの同意が必要です。"};
constexpr BilingualText kViewPolicy{"View privacy policy", "プライバシーポリシーを確認する"};
constexpr BilingualText kNoneActive{"There are no active notifications", "配信中のお知らせはありません。"};
constexpr BilingualText kWillAppear{"New notifications will appear here.",
                                    "お知らせが配信されるとここに表示されます。"};

class CircularIcon : public QWidget {
public:
    CircularIcon(PaintedIconShape icon, double size, QWidget* parent)
        : QWidget(parent), icon_(icon), size_(size) {
        // Rounded up so a fractional size still holds the whole disc: 40.5 gives a 41 by 41
        // widget.
        const int side = static_cast<int>(std::ceil(size));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The disc is the standard grey at alpha 77 of 255, about 30% opaque. The icon is drawn
        // over it in the same grey at full strength.
        painter.setBrush(QColor::fromRgba(withAlpha(kStandardGrey, 77)));
        painter.drawEllipse(QRectF(0, 0, size_, size_));
        // Centred by moving the icon in on both axes by half the leftover: at size 140 the icon is
        // 93.33 across, drawn 23.33 in from the top left.
        const double inner = size_ * 2 / 3;
        painter.drawPixmap(QPointF((size_ - inner) / 2, (size_ - inner) / 2),
                           paintedIcon(icon_, inner, QColor::fromRgba(kStandardGrey), devicePixelRatioF()));
    }

private:
    PaintedIconShape icon_;
    double size_;
};

// Every text on these pages goes through here: centred and wrapping, so a long line breaks inside
// the column instead of widening it.
QLabel* centredText(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

QWidget* circularIcon(PaintedIconShape icon, double size, QWidget* parent) {
    return new CircularIcon(icon, size, parent);
}

QWidget* iconWithText(PaintedIconShape icon, double iconSize, const QString& text, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setSpacing(wMaxPx(16));
    // The icon is centred on its own, while the text spans the column and centres its lines inside
    // it.
    column->addWidget(circularIcon(icon, iconSize, block), 0, Qt::AlignHCenter);
    column->addWidget(centredText(text, MyTextStyles::displayMediumClip(), block));
    return block;
}

QWidget* privacyBlockedContent(QWidget* context, const QList<QWidget*>& leading) {
    auto* page = new QWidget(context);
    page->setObjectName(QStringLiteral("privacyBlockedContent"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Adding the leading widgets to this page's layout reparents them to the page.
    for (QWidget* item : leading) column->addWidget(item);
    // A stretch of 1 here and 2 at the end puts a third of the spare height above the message and
    // button, and two thirds below them.
    column->addStretch(1);
    auto* text = centredText(kConsentNeeded.text(), MyTextStyles::displayMediumClip(), page);
    text->setFixedWidth(wMaxPx(320));
    // A fixed-width label is not asked for its height at that width; give it the lines it needs.
    text->setMinimumHeight(text->heightForWidth(wMaxPx(320)));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addSpacing(wMaxPx(24));
    auto* button = new QPushButton(kViewPolicy.text(), page);
    button->setObjectName(QStringLiteral("viewPrivacyPolicy"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(wMaxPx(38));
    MyTextStyles::displayDialogOk().applyTo(*button);
    // The button is restyled with the positive style in the current primary colour each time that
    // colour changes.
    followPrimaryColour(button, [button] {
        MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    });
    // The width is at least 240 scaled units, or the text's advance plus 40 units of room,
    // whichever is wider.
    button->setMinimumWidth(
        std::max(wMaxPx(240), button->fontMetrics().horizontalAdvance(button->text()) + wMaxPx(40)));
    // The navigator is looked up from the page at click time. Without one, the click does nothing.
    QObject::connect(button, &QPushButton::clicked, page, [page] {
        if (Navigator* navigator = navigatorOf(page))
            navigator->pushNamed(QStringLiteral("/home/privacy_policy"));
    });
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return page;
}

QWidget* noNotificationsPlaceholder(QWidget* context, double iconSize) {
    auto* page = new QWidget(context);
    page->setObjectName(QStringLiteral("noNotificationsPlaceholder"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TestServerBanner(page));
    // The spare height splits 1 to 3 between this stretch and the last one, so the bell and its
    // two lines sit high on the page.
    column->addStretch(1);
    column->addWidget(circularIcon(PaintedIconShape::bellOutline, iconSize, page), 0, Qt::AlignHCenter);
    column->addSpacing(wMaxPx(20));
    column->addWidget(centredText(kNoneActive.text(), MyTextStyles::titleMedium(), page));
    column->addSpacing(wMaxPx(8));
    column->addWidget(centredText(kWillAppear.text(), MyTextStyles::displayHint(), page));
    column->addStretch(3);
    return page;
}
