/*
 * Builds two pages that stand in for real ones. PlaceholderPage shows a page name, its route name
 * and a bilingual not-yet note in three centred, wrapping, selectable labels between two
 * stretches. The constructor calls retranslate once, and every language change calls it again, so
 * the note follows the active language. RouteErrorPage shows an invalid-route message over a dark
 * red field. Both pages paint their own background.
 */
#include "view/app/placeholder_page.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/color_roles.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kNotYet{"This page is not available yet.", "このページは準備中です。"};

// A page name is one long word; on the phone layout it is wider than the page. A zero-width space
// before each inner capital lets it wrap between its words instead of being cut off.
QString wrappableName(const QString& name) {
    QString text;
    text.reserve(name.size() * 2);
    for (qsizetype i = 0; i < name.size(); ++i) {
        // For "SpeakerCheck" the break goes before the C at index 7, since the k before it is
        // lower case, giving "Speaker", break, "Check". A run of capitals such as "URL" gets no
        // break inside it, because the character before each capital is upper case.
        if (i > 0 && name[i].isUpper() && name[i - 1].isLower()) text.append(QChar(0x200B));
        text.append(name[i]);
    }
    return text;
}

}  // namespace

PlaceholderPage::PlaceholderPage(QString routeName, QString pageName, QWidget* parent)
    : QWidget(parent), routeName_(std::move(routeName)), pageName_(std::move(pageName)) {
    setObjectName(pageName_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(wMaxPx(24), wMaxPx(24), wMaxPx(24), wMaxPx(24));
    layout->setSpacing(wMaxPx(12));
    layout->addStretch(1);
    title_ = new QLabel(this);
    route_ = new QLabel(this);
    note_ = new QLabel(this);
    for (QLabel* label : {title_, route_, note_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    // The styles are applied here together with the texts, so each language change sets them again
    // as well.
    retranslate();
}

void PlaceholderPage::retranslate() {
    MyTextStyles::displayLarge().applyTo(*title_);
    MyTextStyles::displayUrl().scaledCopy(16, QColor::fromRgba(myColorPrimary())).applyTo(*route_);
    MyTextStyles::displaySubtitle().scaledCopy(14, QColor(0x9E, 0x9E, 0x9E)).applyTo(*note_);
    title_->setText(wrappableName(pageName_));
    route_->setText(routeName_);
    note_->setText(kNotYet.text());
}

void PlaceholderPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void PlaceholderPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The opaque fill hides whatever lies behind the page, which shows while a page slides in over
    // another.
    painter.fillRect(rect(), QColor::fromRgba(myColorMainBackgroundBase()));
}

RouteErrorPage::RouteErrorPage(QString routeName, QWidget* parent)
    : QWidget(parent), routeName_(std::move(routeName)) {
    setObjectName(QStringLiteral("RouteErrorPage"));
    auto* layout = new QVBoxLayout(this);
    // The text is set once and the page has no language-change handling, so the English message
    // stays as it is.
    auto* label = new QLabel(message(), this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    TextStyle style = MyTextStyles::titleMedium();
    style.color = QColor(0xFF, 0xD5, 0x4F);
    style.applyTo(*label);
    layout->addWidget(label);
}

QString RouteErrorPage::message() const {
    return QStringLiteral("Invalid route: ") + routeName_;
}

void RouteErrorPage::paintEvent(QPaintEvent*) {
    // The toolkit's error page look: a dark red field behind the message.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x5A, 0x10, 0x10));
}
