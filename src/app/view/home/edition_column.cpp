#include "view/home/edition_column.h"

#include "model/state/device_feature_config.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/plimb_animation_widget.h"
#include "view/common/pictures/asset_image.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr std::chrono::milliseconds kTooltipWait{1000};
constexpr double kDisc = 14;
constexpr double kRing = 5;
// Between the mascot and the pieces below it.
constexpr double kMascotGap = 48;
// The part of the mascot's box above the figure's head.
constexpr double kMascotHeadroom = 1.0 / 8;

// A picture that is pressed like a button.
class PictureButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

    void setAsset(const QString& asset) {
        asset_ = asset;
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        const int w = wMaxPx(44);
        return {w, static_cast<int>(std::round(w * 40.0 / 44.0))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (asset_.isEmpty()) return;
        QPainter painter(this);
        painter.drawPixmap(rect(), AssetImage::pixmap(asset_, size(), devicePixelRatioF()));
    }

private:
    QString asset_;
};

// The column lies over the navigation strip: its hints show beside it, clear of the strip's buttons.
MyTooltip* besideTooltip(QWidget* widget, const QString& message) {
    auto* tooltip = new MyTooltip(widget, message, kTooltipWait);
    tooltip->setPlacement(MyTooltip::Placement::beside);
    return tooltip;
}

}  // namespace

ThemeSelectIconButton::ThemeSelectIconButton(ThemeButtonSpec spec, QWidget* parent)
    : QAbstractButton(parent), spec_(spec) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this,
            [this] { zebControlViewModelProvider().updateLedIndex(spec_.ledIndex(), true); });
}

QSize ThemeSelectIconButton::sizeHint() const {
    const int side = wMaxPx(kDisc + 2 * kRing);
    return {side, side};
}

void ThemeSelectIconButton::setSetLedIndex(qint64 ledIndex) {
    const bool ringed = spec_.isSelected(ledIndex);
    if (ringed == ringed_) return;
    ringed_ = ringed;
    update();
}

void ThemeSelectIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (ringed_) {
        painter.setPen(QPen(QColor::fromRgba(withAlpha(spec_.color, 51)), 1));
        painter.setBrush(QColor::fromRgba(withAlpha(spec_.color, 128)));
        painter.drawEllipse(box);
    }
    const double disc = wMax(kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(spec_.color));
    painter.drawEllipse(box.center(), disc / 2, disc / 2);
}

EditionColumn::EditionColumn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("editionColumn"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { applyScale(); });
}

void EditionColumn::setRecord(const TavrionModel& record) {
    const bool mascot = DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::plimbDisplay);
    const bool morvith = DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::morvithTheme);
    const bool cindral = DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::cindralTheme);
    if (!built_ || mascot != hasMascot_ || morvith != hasMorvith_ || cindral != hasCindral_)
        rebuild(mascot, morvith, cindral);
    if (ledIndex_ == record.ledIndex()) return;
    ledIndex_ = record.ledIndex();
    for (ThemeSelectIconButton* button : themeButtons_) button->setSetLedIndex(ledIndex_);
    if (cindralPicture_ != nullptr) {
        cindralAsset_ = cindralNeckSpeakerPicture(ledIndex_).value_or(QString());
        static_cast<PictureButton*>(cindralPicture_)->setAsset(cindralAsset_);
    }
}

QWidget* EditionColumn::themePanel(const std::vector<ThemeButtonSpec>& specs) {
    auto* panel = new QWidget(this);
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(panel);
    for (const ThemeButtonSpec& spec : specs) {
        auto* button = new ThemeSelectIconButton(spec, panel);
        button->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
        column->addWidget(button, 0, Qt::AlignHCenter);
        themeButtons_.push_back(button);
    }
    return panel;
}

void EditionColumn::scalePanel(QWidget* panel, double gap) {
    if (panel == nullptr) return;
    const int width = wMaxPx(kDisc + 2 * kRing) + wMaxPx(12);
    panel->setFixedWidth(width);
    panel->setStyleSheet(
        QStringLiteral("background: rgba(0, 0, 0, 150); border: 1px solid rgba(255, 255, 255, 40); "
                       "border-radius: %1px;")
            .arg(width / 2));
    panel->layout()->setContentsMargins(0, wMaxPx(8), 0, wMaxPx(8));
    panel->layout()->setSpacing(wMaxPx(gap));
}

void EditionColumn::rebuild(bool mascot, bool morvith, bool cindral) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    mascot_ = nullptr;
    themeButtons_.clear();
    cindralPicture_ = nullptr;
    cindralAsset_.clear();
    morvithPanel_ = cindralPanel_ = nullptr;
    morvithTooltip_ = nullptr;
    cindralTooltips_.clear();
    built_ = true;
    hasMascot_ = mascot;
    hasMorvith_ = morvith;
    hasCindral_ = cindral;
    ledIndex_ = -1;

    const auto spacing = [layout] {
        auto* space = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->addItem(space);
        return space;
    };
    topSpace_ = spacing();
    layout->addStretch(1);
    if (mascot) {
        mascot_ = new PlimbAnimationWidget(this);
        layout->addWidget(mascot_);
    }
    mascotGap_ = spacing();
    pictureGap_ = nullptr;
    if (morvith) {
        morvithPanel_ = themePanel(morvithThemeButtons());
        layout->addWidget(morvithPanel_, 0, Qt::AlignHCenter);
        morvithTooltip_ = besideTooltip(morvithPanel_, morvithPanelTooltip().text());
    }
    if (cindral) {
        auto* picture = new PictureButton(this);
        picture->setObjectName(QStringLiteral("cindralPicture"));
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &QAbstractButton::clicked, this, [this] {
            zebControlViewModelProvider().updateLedIndex(nextCindralLedIndex(ledIndex_), true);
        });
        cindralPicture_ = picture;
        layout->addWidget(picture, 0, Qt::AlignHCenter);
        pictureGap_ = spacing();
        cindralPanel_ = themePanel(cindralThemeButtons());
        layout->addWidget(cindralPanel_, 0, Qt::AlignHCenter);
        cindralTooltips_ = {besideTooltip(picture, cindralPanelTooltip().text()),
                            besideTooltip(cindralPanel_, cindralPanelTooltip().text())};
    }
    applyScale();
    // Pieces made while the column shows must be shown themselves.
    for (QWidget* piece : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) piece->show();
}

// Every length of the column, read again in place: the mascot keeps its run when the window's scale
// changes.
void EditionColumn::applyScale() {
    if (!built_) return;
    topSpace_->changeSize(0, wMaxPx(160), QSizePolicy::Minimum, QSizePolicy::Fixed);
    mascotGap_->changeSize(0, wMaxPx(kMascotGap), QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (pictureGap_ != nullptr)
        pictureGap_->changeSize(0, wMaxPx(8), QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (mascot_ != nullptr) mascot_->updateGeometry();
    scalePanel(morvithPanel_, 4);
    scalePanel(cindralPanel_, 12);
    for (ThemeSelectIconButton* button : themeButtons_) button->setFixedSize(button->sizeHint());
    if (cindralPicture_ != nullptr) cindralPicture_->setFixedSize(cindralPicture_->sizeHint());
    layout()->invalidate();
}

void EditionColumn::retranslate() {
    if (morvithTooltip_ != nullptr) morvithTooltip_->setMessage(morvithPanelTooltip().text());
    for (MyTooltip* tooltip : cindralTooltips_) tooltip->setMessage(cindralPanelTooltip().text());
}

void EditionColumn::placePieces(int clearTop) {
    clearTop_ = clearTop;
    layout()->activate();
    fitMascot();
    updateMask();
}

// In a window too low for the whole column the mascot would stand over the navigation buttons. The
// mask keeps the buttons free in any case, which costs the mascot the top of its box, where the figure
// leaves room above its head; when the buttons would take more than that, the mascot is left out, its
// runs held, until the window has room for it again. The pieces below it stand at the column's foot;
// only in a column too short for them do they move up once the mascot is out, which leaves even less
// room, so the choice does not flip back and forth.
void EditionColumn::fitMascot() {
    if (mascot_ == nullptr) return;
    const QWidget* below = morvithPanel_ != nullptr ? morvithPanel_ : cindralPicture_;
    const int foot = below != nullptr ? below->y() : height();
    const int box = mascot_->presentHeight(width());
    const int covered = clearTop_ - (foot - wMaxPx(kMascotGap) - box);
    const bool fits = covered <= box * kMascotHeadroom;
    if (fits == mascot_->isHidden()) mascot_->setVisible(fits);
}

// The column takes the pointer, and shows, where its pieces are, and where the mascot stands between
// its runs: a mask that gave the mascot's place up and took it back would have the whole strip beneath
// repainted twice a run, for nothing that changed there.
void EditionColumn::updateMask() {
    QRegion region = childrenRegion();
    if (mascot_ != nullptr) {
        if (const std::optional<QRect> place = mascot_->reservedPlace()) region += *place;
    }
    setMask(region - QRect(0, 0, width(), clearTop_));
}

bool EditionColumn::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The layout has just placed the pieces anew: the mask follows.
    if (event->type() == QEvent::LayoutRequest) {
        fitMascot();
        updateMask();
    }
    return handled;
}

void EditionColumn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}
