/*
 * Builds the home page's equalizer displays in phone and tablet sizes from HomeEqualizer. The
 * phone set keeps one front display and hides or shows the rear one inside an animated box. The
 * tablet set holds a tall combined display and a pair of separate ones, and shows one or the
 * other. Both read the combined-display flag when built and again on every change of the view
 * model. Each display starts from a band range, gets its size options, and may have them changed
 * by the caller's adjust function before the HomeEqualizer is made.
 */
#include "view/home/equalizer_displays.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kCombinedTitle{"Front EQ・Rear EQ", "フロントEQ・リアEQ"};
constexpr BilingualText kFrontTitle{"Front EQ", "フロントEQ"};
constexpr BilingualText kRearTitle{"Rear EQ", "リアEQ"};

// Front bands run from 0 to 12 and rear bands from 12 to 24, so the end of the front range is the
// start of the rear one.
constexpr int kFrontBegin = 0;
constexpr int kRearBegin = 12;
constexpr int kRearEnd = 24;

bool combinedNow() {
    return zebControlViewModelProvider().state().displayBothFrontRearEq();
}

HomeEqualizer::Options bandRange(int startIndex, int endIndex, const QString& title,
                                 bool useFrontRearMethod) {
    HomeEqualizer::Options options;
    options.title = title;
    options.startIndex = startIndex;
    options.endIndex = endIndex;
    options.useFrontRearMethod = useFrontRearMethod;
    return options;
}

HomeEqualizer* made(HomeEqualizer::Options options, const EqualizerAdjust& adjust, QWidget* parent) {
    // The adjust function runs last, so it overrides any option set before it; an empty one leaves
    // the options as they are.
    if (adjust) adjust(options);
    return new HomeEqualizer(options, parent);
}

QVBoxLayout* column(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

HomeEqualizer* MobileEqualizerDisplays::_mobileEqualizer(int startIndex, int endIndex, const QString& title,
                                                         bool useFrontRearMethod, QWidget* parent,
                                                         const EqualizerAdjust& adjust) {
    HomeEqualizer::Options options = bandRange(startIndex, endIndex, title, useFrontRearMethod);
    options.backgroundImagePath = AssetImages::a026015EqualizerBackgroundAreaFront.path();
    options.containerWidth = 351;
    options.containerHeight = 102;
    options.coverBackground = false;
    options.leftMargin = 26;
    options.sliderWidth = 80;
    options.sliderHeight = 27.5;
    options.sliderTheme = phoneEqSliderThemeData;
    // The gap of 5 + 8 matches the rear label's bottom margin below, so the front title and the
    // rear label stand the same distance above their bands.
    options.titleGap = 5 + 8;
    return made(options, adjust, parent);
}

MobileEqualizerDisplays::MobileEqualizerDisplays(QWidget* parent) : QWidget(parent) {
    // The flag is read once for the first title and the rear box's first visibility; later changes
    // arrive through applyFlag.
    const bool combined = combinedNow();
    QVBoxLayout* layout = column(this);
    // When combined, the front display carries the combined title and uses the front-rear method.
    front_ = _mobileEqualizer(kFrontBegin, kRearBegin, combined ? kCombinedTitle.text() : kFrontTitle.text(),
                              combined, this);
    layout->addWidget(front_);
    auto* rearBox = new QWidget;
    QVBoxLayout* rearLayout = column(rearBox);
    auto* rearLabel = new QLabel(kRearTitle.text(), rearBox);
    MyTextStyles::displayMedium().applyTo(*rearLabel);
    rearLabel->setContentsMargins(0, wMaxPx(8), 0, wMaxPx(5 + 8));
    rearLayout->addWidget(rearLabel);
    // The rear display has no title of its own. The label above it takes that role, and because it
    // sits in the same box, it hides along with it.
    rear_ = _mobileEqualizer(kRearBegin, kRearEnd, QString(), false, rearBox);
    rearLayout->addWidget(rear_);
    // The rear box starts shown only when the displays are not combined.
    rearVisibility_ = new AnimatedVisibility(!combined, rearBox, this);
    layout->addWidget(rearVisibility_);
    layout->addSpacing(wMaxPx(20));
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this,
            [this] { applyFlag(combinedNow()); });
}

void MobileEqualizerDisplays::fitWidth(int width) {
    front_->stretchToWidth(width);
    rear_->stretchToWidth(width);
    // The strip is sized from these displays at once, in the same turn: the sizes their layouts keep
    // from before the stretch are dropped now, not when the layouts next run.
    for (QWidget* display : {static_cast<QWidget*>(front_), static_cast<QWidget*>(rear_),
                             rear_->parentWidget(), static_cast<QWidget*>(rearVisibility_)}) {
        // The layouts are invalidated from the innermost display out to the animated box, so each
        // one recomputes from the stretched sizes below it.
        if (QLayout* own = display->layout()) own->invalidate();
        display->updateGeometry();
    }
}

void MobileEqualizerDisplays::applyFlag(bool combined) {
    front_->setTitle(combined ? kCombinedTitle.text() : kFrontTitle.text());
    front_->setUseFrontRearMethod(combined);
    // setShown is called only when the flag differs from what is shown. Changes to other parts of
    // the state leave the box untouched.
    if (rearVisibility_->isShown() == combined) rearVisibility_->setShown(!combined);
}

HomeEqualizer* TabletEqualizerDisplays::_tabletEqualizer(int startIndex, int endIndex, const QString& title,
                                                         bool useFrontRearMethod, QWidget* parent,
                                                         const EqualizerAdjust& adjust) {
    HomeEqualizer::Options options = bandRange(startIndex, endIndex, title, useFrontRearMethod);
    options.backgroundImagePath = AssetImages::a026015EqualizerBackgroundAreaFront.path();
    options.containerWidth = 590;
    options.containerHeight = 160;
    // Unlike the phone displays, the tablet ones cover their background.
    options.coverBackground = true;
    options.backgroundShift = -15;
    options.leftMargin = kLeftMargin;
    options.sliderWidth = 130;
    options.sliderHeight = 46;
    options.sliderTheme = tabletEqSliderThemeData;
    options.titleIndent = 20;
    options.titleGap = 9;
    return made(options, adjust, parent);
}

// All three displays exist from the start; applyFlag decides which set is visible.
TabletEqualizerDisplays::TabletEqualizerDisplays(QWidget* parent, double leftMargin) : QWidget(parent) {
    QVBoxLayout* layout = column(this);
    // The combined display changes the common options to a taller container (348), another
    // background, wider sliders and a gap of 8. It takes the caller's left margin like the others.
    combined_ = _tabletEqualizer(kFrontBegin, kRearBegin, kCombinedTitle.text(), true, this,
                                 [leftMargin](HomeEqualizer::Options& options) {
                                     options.backgroundImagePath =
                                         AssetImages::a013007EqualizerBackgroundArea.path();
                                     options.containerHeight = 348;
                                     options.sliderWidth = 320;
                                     options.titleGap = 8;
                                     options.leftMargin = leftMargin;
                                 });
    layout->addWidget(combined_);
    separate_ = new QWidget(this);
    QVBoxLayout* separateLayout = column(separate_);
    // The separate front and rear displays only take the caller's left margin.
    const auto margin = [leftMargin](HomeEqualizer::Options& options) { options.leftMargin = leftMargin; };
    front_ = _tabletEqualizer(kFrontBegin, kRearBegin, kFrontTitle.text(), false, separate_, margin);
    separateLayout->addWidget(front_);
    separateLayout->addSpacing(wMaxPx(8));
    rear_ = _tabletEqualizer(kRearBegin, kRearEnd, kRearTitle.text(), false, separate_, margin);
    separateLayout->addWidget(rear_);
    layout->addWidget(separate_);
    // The first applyFlag runs before the connection, so only one set is visible from the start.
    applyFlag(combinedNow());
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this,
            [this] { applyFlag(combinedNow()); });
}

// Here the swap is a plain visibility change with no animation, and it runs on every change
// notice.
void TabletEqualizerDisplays::applyFlag(bool combined) {
    combined_->setVisible(combined);
    separate_->setVisible(!combined);
}
