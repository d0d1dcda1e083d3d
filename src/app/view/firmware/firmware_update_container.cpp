#include "view/firmware/firmware_update_container.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/consent/test_server_banner.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The card: its upper part in the card colour, the button bar in the colour of the lower half.
class FirmwareCard : public QWidget {
public:
    FirmwareCard(QWidget* bar, QWidget* parent = nullptr) : QWidget(parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        painter.setClipPath(clip);
        painter.fillRect(rect(), QColor::fromRgba(myColorCardBackground()));
        painter.fillRect(bar_->geometry(), QColor::fromRgba(myColorCardBottomHalfBackground()));
    }

private:
    QWidget* bar_;
};

// The body's area: the page's height for it, and more where the window's width leaves its texts more
// lines than that height holds (a narrow window, a refusal of two lines), so that none is cut or runs up
// to the button bar.
class BodyArea : public QWidget {
public:
    explicit BodyArea(double designHeight) : designHeight_(designHeight) {
        followScale(this, [this] { fitHeight(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The width decides the lines of its texts; the height follows them.
        fitHeight();
    }
    // A text shown, hidden or changed asks for another layout.
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::LayoutRequest) fitHeight();
        return handled;
    }

private:
    void fitHeight() {
        int needed = wMaxPx(designHeight_);
        if (layout() != nullptr) {
            const int least = layout()->hasHeightForWidth() ? layout()->totalMinimumHeightForWidth(width())
                                                            : layout()->totalMinimumSize().height();
            needed = std::max(needed, least);
        }
        if (minimumHeight() != needed || maximumHeight() != needed) setFixedHeight(needed);
    }

    double designHeight_;
};

QWidget* slotOrSpacer(QWidget* control) {
    if (control) return control;
    auto* spacer = new QWidget;
    spacer->setObjectName(QStringLiteral("emptySlot"));
    return spacer;
}

}  // namespace

int firmwareSlotHeight() {
    return wMaxPx(38);
}

QWidget* firmwareUpdateContainer(QWidget* body, QWidget* left, QWidget* right, double height) {
    const bool phone = isPhoneLayoutActive();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TestServerBanner);
    column->addSpacing(50);

    auto* bar = new QWidget;
    auto* card = new FirmwareCard(bar);
    card->setObjectName(QStringLiteral("firmwareCard"));
    if (!phone) card->setFixedWidth(wMaxPx(540));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);

    auto* area = new BodyArea(height);
    auto* areaLayout = new QVBoxLayout(area);
    // A body that fills its area still ends a margin above the button bar.
    areaLayout->setContentsMargins(16, 16, 16, 16);
    areaLayout->addWidget(body);
    cardColumn->addWidget(area);

    bar->setFixedHeight(wMaxPx(80));
    auto* buttons = new QHBoxLayout(bar);
    const int side = phone ? 16 : 24;
    buttons->setContentsMargins(side, 0, side, 0);
    buttons->setSpacing(16);
    for (QWidget* control : {slotOrSpacer(left), slotOrSpacer(right)}) {
        control->setFixedHeight(firmwareSlotHeight());
        control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(control, 1);
    }
    cardColumn->addWidget(bar);

    column->addWidget(card, 0, phone ? Qt::Alignment{} : Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

namespace {

// A slot button whose label shrinks, a pixel at a time, until it fits one line. The text styles size
// their fonts in pixels, so the font has no point size to shrink.
class FittingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        if (!base_) base_ = QFontInfo(font()).pixelSize();
        const int room = width() - 8;
        const QFont fitted = fittedFont(font(), *base_, [this, room](const QFont& font) {
            return QFontMetrics(font).horizontalAdvance(text()) <= room;
        });
        if (fitted != font()) setFont(fitted);
    }

private:
    std::optional<int> base_;
};

QPushButton* slotButton(const QString& label, std::function<void()> onPressed, const ButtonStyle& style,
                        const TextStyle& text) {
    auto* button = new FittingButton(label);
    style.applyTo(*button);
    text.applyTo(*button);
    QObject::connect(button, &QPushButton::clicked, button, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
    return button;
}

}  // namespace

QPushButton* firmwarePrimaryButton(const QString& label, std::function<void()> onPressed) {
    QPushButton* button = slotButton(label, std::move(onPressed),
                                     MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())),
                                     MyTextStyles::firmwareUpdatePositive());
    // The key is filled with the primary colour, which a colour dot changes while the section shows.
    followPrimaryColour(button, [button] {
        MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    });
    return button;
}

QPushButton* firmwareSecondaryButton(const QString& label, std::function<void()> onPressed) {
    // The size of the primary key's label: the two stand side by side in the bar.
    return slotButton(label, std::move(onPressed), MyElevatedButtonStyles::negative(),
                      MyTextStyles::firmwareUpdatePositive().withColor(MyTextStyles::baseTextStyle().color));
}

QVBoxLayout* firmwareBodyColumn(QWidget*& body, int spacing) {
    body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(spacing);
    return column;
}
