/*
 * Builds one row of equalizer sliders, one per band in [startIndex, endIndex), over a box with a
 * background picture and under an optional title. Each slider passes moves and releases to the
 * view model's equalizer callbacks for its band, and every view-model change resets the sliders'
 * values and whether they can move. Lengths pass through length(); stretchToWidth can widen the
 * box, after which placeSliders spreads the columns again.
 */
#include "view/home/home_equalizer.h"

#include "model/utils/sound_mode_utils.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/home/not_custom_mode_snack_bar.h"
#include "view_model/home/eq_slider_callbacks.h"
#include "view_model/home/home_logic.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The box of bands with its background picture.
class EqualizerArea : public QWidget {
public:
    // shift moves the picture sideways from centre in pixels; cover fills the box instead of
    // fitting its width.
    EqualizerArea(QString picture, bool cover, double shift, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), cover_(cover), shift_(shift) {}

    // A box widened beyond its design width spreads the picture over its whole width, so that the
    // picture's columns stay under the spread bands.
    void setStretched(bool stretched) {
        stretched_ = stretched;
        update();
    }

protected:
    // Without cover the picture fits the box's width, with its height set by its aspect ratio: a
    // 200 × 100 picture in a 351 × 102 box is drawn 351 × 175.5 at y = −36.75, and the clip crops
    // the overflow. When stretched, it takes the box's size exactly.
    void paintEvent(QPaintEvent*) override {
        // An empty path, or an asset whose size is empty, draws nothing.
        if (picture_.isEmpty()) return;
        const QSize natural = AssetImage::naturalSize(picture_);
        if (natural.isEmpty()) return;
        QSizeF drawn =
            QSizeF(natural).scaled(size(), cover_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        if (!cover_)
            drawn = QSizeF(width(), width() * natural.height() / static_cast<double>(natural.width()));
        if (stretched_) drawn = QSizeF(size());
        const QSize pixels(static_cast<int>(std::ceil(drawn.width())),
                           static_cast<int>(std::ceil(drawn.height())));
        QPainter painter(this);
        painter.setClipRect(rect());
        const QPointF origin((width() - drawn.width()) / 2 + shift_, (height() - drawn.height()) / 2);
        painter.drawPixmap(origin, AssetImage::pixmap(picture_, pixels, devicePixelRatioF()));
    }

private:
    QString picture_;
    bool cover_;
    double shift_;
    bool stretched_ = false;
};

}  // namespace

HomeEqualizer::HomeEqualizer(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    title_ = new QLabel(options_.title, this);
    (options_.scale >= 1 ? MyTextStyles::displayMedium() : MyTextStyles::displayHint()).applyTo(*title_);
    title_->setContentsMargins(static_cast<int>(std::lround(length(options_.titleIndent))), 0, 0,
                               static_cast<int>(std::lround(length(options_.titleGap))));
    title_->setVisible(!options_.title.isEmpty());
    column->addWidget(title_);

    area_ = new EqualizerArea(options_.backgroundImagePath, options_.coverBackground,
                              length(options_.backgroundShift), this);
    const QSize box(static_cast<int>(std::lround(length(options_.containerWidth))),
                    static_cast<int>(std::lround(length(options_.containerHeight))));
    area_->setFixedSize(box);
    column->addWidget(area_, 0, Qt::AlignLeft);

    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    for (int band = options_.startIndex; band < options_.endIndex; ++band) {
        auto* slider = new MySlider(
            12,
            [this, band](double value) {
                eqOnChangedCallback(zebControlViewModelProvider(), band, options_.useFrontRearMethod)(value);
            },
            [this, band](double value) {
                ZebControlViewModel& vm = zebControlViewModelProvider();
                // The end callback may be empty, and then a release does nothing more.
                if (auto end = eqOnChangeEndCallback(vm, vm.state(), band, options_.useFrontRearMethod))
                    end(value);
            },
            0, 24, 1, true, area_);
        slider->setOrientation(Qt::Vertical);
        slider->setLook(options_.sliderTheme);
        // The track keeps its place and length; the slider reaches half a thumb beyond both of its
        // ends, so a band at 0 or 24 shows its whole thumb.
        slider->setEndInset(slider->theme().thumbSize.width() / 2);
        // A tap on a band that does not move explains why.
        slider->installEventFilter(this);
        sliders_.push_back(slider);
    }
    // Sliders are placed before the first state is applied; the two connections keep values,
    // enablement and colours current afterwards.
    placeSliders();
    applyState(viewModel.state());
    connect(&viewModel, &StateNotifierBase::changed, this,
            [this] { applyState(zebControlViewModelProvider().state()); });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] {
        for (MySlider* slider : sliders_) slider->update();
    });
}

void HomeEqualizer::stretchToWidth(int width) {
    // The box never gets narrower than its design width, and a width equal to the present one
    // changes nothing.
    const int natural = static_cast<int>(std::lround(length(options_.containerWidth)));
    const int target = std::max(natural, width);
    if (area_->width() == target) return;
    area_->setFixedWidth(target);
    static_cast<EqualizerArea*>(area_)->setStretched(target > natural);
    placeSliders();
}

// Each column is sliderHeight across and sliderWidth long, centred vertically and reaching its end
// inset past both ends. With unscaled lengths, no padding, a leftMargin of 26 and a thickness of
// 27.5, the first slider sits at x = 26 and each next one 27.5 further. At twice the width, the
// step is 55 and the first slider sits at 52 + 13.75 = 65.75, centred in its wider column.
void HomeEqualizer::placeSliders() {
    // Widened beyond its design width, the box spreads the band columns evenly over its width.
    const double stretch = area_->width() / length(options_.containerWidth);
    const double thickness = length(options_.sliderHeight);
    const double sliderLength = length(options_.sliderWidth);
    const QMarginsF padding(length(options_.contentPadding.left()), length(options_.contentPadding.top()),
                            length(options_.contentPadding.right()),
                            length(options_.contentPadding.bottom()));
    const double inner = area_->height() - padding.top() - padding.bottom();
    // A slider longer than the padded height starts at the top padding, never above it; a height
    // of 102 with a length of 80 gives a top of 11.
    const double top = padding.top() + std::max(0.0, (inner - sliderLength) / 2);
    const double step = thickness * stretch;
    double x = (padding.left() + length(options_.leftMargin)) * stretch + (step - thickness) / 2;
    for (MySlider* slider : sliders_) {
        const double inset = slider->endInset();
        slider->setGeometry(QRectF(x, top - inset, thickness, sliderLength + 2 * inset).toRect());
        x += step;
    }
}

double HomeEqualizer::length(double design) const {
    // Design units go through the window's scale when scaled is set, then through the row's own
    // scale; 80 with scaled off and a scale of 0.5 gives 40.
    return (options_.scaled ? wMax(design) : design) * options_.scale;
}

void HomeEqualizer::setTitle(const QString& title) {
    options_.title = title;
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void HomeEqualizer::applyState(const TavrionModel& state) {
    // Sliders move only when the row is enabled and the state allows editing; each shows the
    // display value of its own band, startIndex + i.
    const bool editable = options_.enabled && HomeLogic::isEqEditable(state);
    for (size_t i = 0; i < sliders_.size(); ++i) {
        MySlider* slider = sliders_[i];
        slider->setValue(HomeLogic::eqDisplayValue(state, options_.startIndex + static_cast<int>(i)));
        slider->setEnabled(editable);
    }
}

void HomeEqualizer::tapped() {
    const TavrionModel& state = zebControlViewModelProvider().state();
    // The snack bar, named after the current sound mode, appears only for a state in which a tap
    // should explain the preset.
    if (!HomeLogic::explainsPresetOnTap(state)) return;
    showNotCustomModeSnackBar(this, SoundModeUtils::getCurrentSoundModeName(state));
}

bool HomeEqualizer::eventFilter(QObject* watched, QEvent* event) {
    // A slider that takes no input lets its clicks through to here; one that moves keeps them.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        !static_cast<QWidget*>(watched)->isEnabled())
        tapped();
    // The release is never held back here, so the slider still receives it.
    return QWidget::eventFilter(watched, event);
}
