#include "view/frames/guidance_base_screen.h"

#include "core/snack_bar_host.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view_model/color_roles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr QRgb kPageBackground = 0xFF191919;

// The strip under the button: the page colour at half strength above, full below.
class ButtonStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor::fromRgba(withAlpha(kPageBackground, 128)));
        gradient.setColorAt(1, QColor::fromRgba(kPageBackground));
        painter.fillRect(rect(), gradient);
    }
};

}  // namespace

int GuidanceBaseScreen::columnMaxWidth() {
    return static_cast<int>(ScreenScaling::instance().w(414));
}

int GuidanceBaseScreen::buttonAreaHeight() {
    return wMaxPx(52) + wMaxPx(38) + buttonBottomMargin();
}

int GuidanceBaseScreen::buttonBottomMargin() {
    return wMaxPx(50);
}

GuidanceBaseScreen::GuidanceBaseScreen(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("GuidanceBaseScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new MyAppBar(options_.title, options_.onBack, options_.showBackButton, this);
    appBar_->setTitleMaxLines(2);
    layout->addWidget(appBar_);
    if (options_.header != nullptr) layout->addWidget(options_.header);
    scroll_ = pageScrollArea(this);
    layout->addWidget(scroll_, 1);
    body_ = options_.body;
    buildColumn();
    buildButton();
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        column_->setMaximumWidth(columnMaxWidth());
        applyButtonScale();
    });
}

void GuidanceBaseScreen::buildColumn() {
    auto* holder = new QWidget;
    column_ = new QWidget(holder);
    auto* columnLayout = new QVBoxLayout(column_);
    columnLayout->setContentsMargins(20, 0, 20, 0);
    columnLayout->setSpacing(0);
    // A body that asks for height (the error body centres itself) takes the free height of the page.
    const bool fills = body_ && body_->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
    if (body_) {
        columnLayout->addWidget(body_, fills ? 1 : 0);
        body_->show();
    }
    if (!fills) columnLayout->addStretch(1);
    holder->setLayout(centredColumn(column_, columnMaxWidth()));
    scroll_->setWidget(holder);
}

void GuidanceBaseScreen::buildButton() {
    delete buttonArea_;
    buttonArea_ = nullptr;
    button_ = nullptr;
    if (options_.buttonLabel) {
        buttonArea_ = new ButtonStrip(this);
        buttonArea_->setObjectName(QStringLiteral("buttonArea"));
        button_ = new QPushButton(*options_.buttonLabel, buttonArea_);
        button_->setObjectName(QStringLiteral("guidanceButton"));
        button_->setCursor(Qt::PointingHandCursor);
        connect(button_, &QPushButton::clicked, this, [this] { onButtonTapped(); });
        // Its font follows the scale by itself; the colour stays as the page first drew it.
        const bool strong = options_.emphasis || !options_.onPressed;
        (strong ? MyTextStyles::firmwareUpdatePositive() : MyTextStyles::displaySettingAddDevice())
            .applyTo(*button_);
        // Its ground or border is the primary colour, which a colour dot changes while the page shows.
        followPrimaryColour(button_, [this] { applyButtonStyle(); });
        buttonArea_->show();
    }
    applyButtonScale();
}

void GuidanceBaseScreen::applyButtonScale() {
    // The scrolling part ends where the button area begins: no line of the body is ever left half
    // hidden, or dimmed by the area's fade, behind the button.
    layout()->setContentsMargins(0, 0, 0, options_.buttonLabel ? buttonAreaHeight() : 0);
    if (button_ == nullptr) return;
    applyButtonStyle();
    placeButtonArea();
}

void GuidanceBaseScreen::applyButtonStyle() {
    const QColor primary = QColor::fromRgba(myColorPrimary());
    const bool strong = options_.emphasis || !options_.onPressed;
    ButtonStyle style =
        strong ? MyElevatedButtonStyles::positive(primary) : MyElevatedButtonStyles::positiveSub(primary);
    style.applyTo(*button_);
    if (!options_.onPressed) {
        // The disabled look, but still tappable so that it can say why it is disabled.
        button_->setProperty("disabledLook", true);
        button_->setStyleSheet(button_->styleSheet() +
                               QStringLiteral(" QPushButton { background: #4d4d4d; color: #8a8a8a; }"));
    }
}

void GuidanceBaseScreen::setContent(QWidget* body, std::optional<QString> buttonLabel,
                                    std::function<void()> onPressed) {
    // The old body is kept aside (hidden, still owned by the page): a caller may show it again.
    if (body_ && body_ != body) {
        body_->hide();
        body_->setParent(this);
    }
    body_ = body;
    options_.buttonLabel = std::move(buttonLabel);
    options_.onPressed = std::move(onPressed);
    const int position = scroll_->verticalScrollBar() ? scroll_->verticalScrollBar()->value() : 0;
    buildColumn();
    buildButton();
    if (scroll_->verticalScrollBar()) scroll_->verticalScrollBar()->setValue(position);
}

void GuidanceBaseScreen::onButtonTapped() {
    if (options_.onPressed) {
        options_.onPressed();
        return;
    }
    if (!options_.disabledHint) return;
    SnackBarHost* host = snackBarHostFor(this);
    if (host == nullptr) return;
    // A second tap replaces the hint rather than queueing another.
    host->hideCurrentSnackBar();
    host->showSnackBar(SnackBarContent{*options_.disabledHint, {}}, std::chrono::seconds(5));
}

void GuidanceBaseScreen::placeButtonArea() {
    if (buttonArea_ == nullptr) return;
    const int areaHeight = buttonAreaHeight();
    const int areaWidth = std::min(width(), columnMaxWidth());
    buttonArea_->setGeometry((width() - areaWidth) / 2, height() - areaHeight, areaWidth, areaHeight);
    const int buttonWidth = std::min(wMaxPx(382), std::max(0, areaWidth - 2 * kButtonSideInset));
    button_->setGeometry((areaWidth - buttonWidth) / 2, wMaxPx(38), buttonWidth, wMaxPx(52));
    buttonArea_->raise();
}

void GuidanceBaseScreen::resizeEvent(QResizeEvent*) {
    placeButtonArea();
}

void GuidanceBaseScreen::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(kPageBackground));
}
