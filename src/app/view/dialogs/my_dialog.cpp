#include "view/dialogs/my_dialog.h"

#include "view/common/input/tab_stops.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/thin_scroll_bars.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/blurred_beneath.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view_model/color_roles.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr QRgb kDialogBackground = 0xFF262626;
constexpr QRgb kButtonBarBackground = 0xFF202020;
constexpr double kCornerRadius = 5;

QWidget* cell(QWidget* content, QMargins padding, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(padding);
    if (content != nullptr) {
        // A minimum of the content's own beyond a key's height stays; a key's height follows the scale.
        const int own = content->minimumHeight() > MyDialog::keyHeight() ? content->minimumHeight() : 0;
        followScale(content,
                    [content, own] { content->setMinimumHeight(std::max(own, MyDialog::keyHeight())); });
        layout->addWidget(content);
    } else {
        addSpacingAtEachScale(layout, [] { return MyDialog::keyHeight(); });
    }
    return box;
}

// The dialog's body: as high as its content asks while the window has the room, and scrolling
// when the window is lower than the dialog, so that the title and the keys stay in view and no text
// is squeezed into less height than its lines need.
class DialogBody : public QScrollArea {
public:
    explicit DialogBody(QWidget* content, QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("dialogBody"));
        // Not a stop of its own: Tab goes through its keys and fields, and the area follows them.
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        setWidget(content);
        // The card's colour shows through, as it did under the body before it scrolled.
        content->setAutoFillBackground(false);
        verticalScrollBar()->setStyleSheet(thinScrollBarStyleSheet());
    }

    [[nodiscard]] QSize sizeHint() const override { return widget()->sizeHint(); }
    // Any height down to none: the scrolling holds what does not show.
    [[nodiscard]] QSize minimumSizeHint() const override { return {widget()->minimumSizeHint().width(), 0}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return widget()->hasHeightForWidth(); }
    [[nodiscard]] int heightForWidth(int width) const override { return widget()->heightForWidth(width); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Content that asks for another size asks the dialog: the area alone would only scroll it.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

}  // namespace

// The opening, drawn as a picture of the dialog that fades in while it grows from 98 % about its centre,
// over the veil beneath as it is now. The dialog's own widgets carry no effect: under an opacity
// effect, a child that paints itself opaque (a scroll area's page) lets the page behind the veil show
// through on screen while its widgets there still take clicks. The picture takes no input, so a click
// during the opening reaches the dialog under it.
class MyDialog::OpeningPicture : public QWidget {
public:
    explicit OpeningPicture(MyDialog& dialog) : QWidget(&dialog), dialog_(dialog) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Layouts still pending would leave the picture with its rows piled at the top.
        flushPendingLayouts();
        picture_ = dialog.grab();
        // Not marked opaque, though it covers the dialog whole: the dialog's widgets stay visible to
        // the toolkit, and are laid out and drawn beneath as always.
        setGeometry(dialog.rect());
        raise();
        show();
    }

    void setValue(double t) {
        if (t == t_) return;
        t_ = t;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintBeneath(painter);
        const QRectF place(QPointF(0, 0), QSizeF(picture_.size()) / picture_.devicePixelRatio());
        const double scale = 0.98 + 0.02 * t_;
        painter.setOpacity(t_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(place.center());
        painter.scale(scale, scale);
        painter.translate(-place.center());
        painter.drawPixmap(QPointF(0, 0), picture_);
    }

private:
    // What the dialog covers: the veil as it is now, or whatever else lies under a dialog without one.
    void paintBeneath(QPainter& painter) {
        QWidget* below = dialog_.parentWidget();
        if (below == nullptr) return;
        if (BlurredBeneath* veil = BlurredBeneath::of(below)) {
            painter.save();
            painter.translate(-dialog_.pos());
            veil->paintArea(painter, dialog_.geometry());
            painter.restore();
            return;
        }
        QPixmap beneath(size() * devicePixelRatioF());
        beneath.setDevicePixelRatio(devicePixelRatioF());
        beneath.fill(Qt::transparent);
        below->render(&beneath, QPoint(), QRegion(dialog_.geometry()), QWidget::DrawWindowBackground);
        painter.drawPixmap(0, 0, beneath);
    }

    MyDialog& dialog_;
    QPixmap picture_;
    double t_ = 0.0;
};

MyDialog::MyDialog(QWidget* title, QWidget* content, QWidget* leftButton, QWidget* rightButton,
                   QWidget* parent)
    : QFrame(parent), wide_(isTablet(ScreenScaling::instance().viewSize())) {
    setObjectName(QStringLiteral("MyDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (title != nullptr) {
        auto* titleBox = new QWidget(this);
        auto* titleLayout = new QVBoxLayout(titleBox);
        titleLayout->setContentsMargins(wide_ ? 16 : 8, 24, wide_ ? 16 : 8, 24);
        titleLayout->addWidget(title);
        layout->addWidget(titleBox);
    }
    if (content != nullptr) {
        auto* contentBox = new QWidget;
        auto* contentLayout = new QVBoxLayout(contentBox);
        const int side = wide_ ? 20 : 8;
        contentLayout->setContentsMargins(side, 0, side, 0);
        contentLayout->addWidget(content);
        layout->addWidget(new DialogBody(contentBox, this), 1);
    }
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("buttonBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    leftCell_ = cell(leftButton, wide_ ? QMargins(16, 32, 8, 24) : QMargins(8, 24, 8, 24), bar);
    rightCell_ = cell(rightButton, wide_ ? QMargins(8, 32, 16, 24) : QMargins(8, 24, 8, 24), bar);
    barLayout->addWidget(leftCell_, 1);
    barLayout->addWidget(rightCell_, 1);
    layout->addWidget(bar);
}

MyDialog::MyDialog(QWidget* content, FramelessForm, QWidget* parent)
    : QFrame(parent), wide_(isTablet(ScreenScaling::instance().viewSize())), frameless_(true) {
    setObjectName(QStringLiteral("MyDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content != nullptr) layout->addWidget(content);
}

MyDialog::~MyDialog() = default;

int MyDialog::keyHeight() {
    return wMaxPx(32);
}

MyDialog* MyDialog::of(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = holderOf(w)) {
        if (auto* dialog = qobject_cast<MyDialog*>(w)) return dialog;
    }
    return nullptr;
}

QWidget* MyDialog::openingKey() const {
    const auto takesFocus = [this](const QWidget* key) {
        return key != nullptr && key->isEnabled() && key->isVisibleTo(this) &&
               (key->focusPolicy() & Qt::TabFocus);
    };
    if (takesFocus(openingKey_)) return openingKey_;
    if (focusProxy() != nullptr) return focusProxy();
    for (const QWidget* cell : {leftCell_, rightCell_}) {
        if (cell == nullptr) continue;
        for (QAbstractButton* key : cell->findChildren<QAbstractButton*>())
            if (takesFocus(key)) return key;
    }
    const std::vector<QWidget*> stops = tabStopsInReadingOrder(*this);
    if (stops.empty()) return nullptr;
    // Keys shown turned are stops within the view that shows them.
    if (const auto* view = qobject_cast<const QuarterTurnView*>(stops.front())) {
        const std::vector<QWidget*> turned = tabStopsInReadingOrder(*view->content());
        if (!turned.empty()) return turned.front();
    }
    return stops.front();
}

QString MyDialog::shortDescription() const {
    QString description = QString::fromLatin1(metaObject()->className());
    if (!key_.isEmpty()) description += QStringLiteral("-[") + key_ + QLatin1Char(']');
    return description;
}

void MyDialog::finish(const DialogResult& result) {
    if (finished_) return;
    finished_ = true;
    if (animation_) animation_->stop();
    DialogDone done = std::move(onFinished_);
    onFinished_ = {};
    if (done) done(result);
    emit closed();
}

void MyDialog::playOpening() {
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        applyOpening(1.0);
        return;
    }
    animation_ = std::make_unique<FrameAnimationController>(*scheduler);
    animation_->setDuration(std::chrono::milliseconds(kOpeningMilliseconds));
    animation_->onValue = [this](double t) { applyOpening(t); };
    delete std::exchange(picture_, nullptr);
    picture_ = new OpeningPicture(*this);
    applyOpening(0.0);
    animation_->forward();
}

void MyDialog::applyOpening(double t) {
    opening_ = t;
    if (picture_ == nullptr) return;
    if (t < 1.0) {
        picture_->setValue(t);
        return;
    }
    // The dialog's own widgets take over, drawn as they are now.
    delete picture_;
    picture_ = nullptr;
}

void MyDialog::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A picture taken at the old size would show the dialog stretched: the opening ends at once.
    if (picture_ != nullptr) {
        if (animation_) animation_->stop();
        applyOpening(1.0);
    }
}

void MyDialog::paintEvent(QPaintEvent*) {
    if (frameless_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, QColor::fromRgba(kDialogBackground));
    // The button bar has its own colour, with the two lower corners rounded.
    if (const QWidget* bar = findChild<QWidget*>(QStringLiteral("buttonBar"))) {
        QPainterPath barPath;
        barPath.addRect(QRectF(bar->geometry()));
        painter.fillPath(barPath.intersected(card), QColor::fromRgba(kButtonBarBackground));
    }
}

MySimpleDialog::MySimpleDialog(const QString& title, const QString& message, QWidget* parent)
    : MyDialog(
          [&] {
              auto* label = new QLabel(title);
              label->setWordWrap(true);
              MyTextStyles::displayMedium().applyTo(*label);
              return label;
          }(),
          [&] {
              auto* box = new QWidget;
              auto* layout = new QVBoxLayout(box);
              layout->setContentsMargins(8, 0, 8, 24);
              auto* label = new QLabel(message, box);
              label->setWordWrap(true);
              MyTextStyles::displayMediumClip().applyTo(*label);
              layout->addWidget(label);
              return box;
          }(),
          [&] {
              auto* ok = new QPushButton(QStringLiteral("OK"));
              MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*ok);
              MyTextStyles::displayDialogOk().applyTo(*ok);
              ok->setCursor(Qt::PointingHandCursor);
              return ok;
          }(),
          nullptr, parent) {
    ok_ = leftCell()->findChild<QPushButton*>();
    connect(ok_, &QAbstractButton::clicked, this, [this] { finish(QVariant(true)); });
}
