/*
 * Builds a card with a title, a `MySlider` and the labels for its value, laid out one way for
 * phones and another for desktops. The constructor takes the range from the kind and makes the
 * slider first; one of the two builders then places it in its rows. `retranslate` applies the
 * styles and texts and ends with `refreshLabels`, which derives the label index from `value_` and
 * shows the matching label. `setValue` pushes an outside value into the slider and the labels
 * without rebuilding anything, and a language change runs `retranslate` again.
 */
#include "view/home/sound_slider_card.h"

#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr BilingualText kSpeakerBalance{"Speaker Balance", "スピーカーバランス"};
constexpr BilingualText kBassLevel{"Bass Level", "バスレベル"};
constexpr BilingualText kChatVolume{"Chat Volume", "チャット音量"};
constexpr BilingualText kVolumeBalance{"Volume balance", "音量バランス"};
constexpr BilingualText kFront{"Front", "フロント"};
constexpr BilingualText kRear{"Rear", "リア"};
constexpr BilingualText kVolumeBalanceHint{
    "You can adjust the volume level of the other person's voice and music during voice chat. You can change the balance between chat volume and speaker volume. The settings will be initialized by switching the selector.",
    "音声チャット時に相手の音声と音楽の音量レベルを調整できます。チャット音量とスピーカー音量のバランスを変更できます。セレクター切替で設定は初期化されます。"};

constexpr const char* kFrontPicture = "images/016_010_balance_front_icon.png";
constexpr const char* kRearPicture = "images/017_011_balance_surround_icon.png";

// The switch covers all four kinds; the return after it only gives an out-of-range value a defined
// result.
const BilingualText& titleOf(SoundSliderCard::Kind kind) {
    switch (kind) {
    case SoundSliderCard::Kind::speakerBalance: return kSpeakerBalance;
    case SoundSliderCard::Kind::bassLevel: return kBassLevel;
    case SoundSliderCard::Kind::chatVolume: return kChatVolume;
    case SoundSliderCard::Kind::volumeBalance: return kVolumeBalance;
    }
    return kSpeakerBalance;
}

SliderRange rangeOf(SoundSliderCard::Kind kind) {
    switch (kind) {
    case SoundSliderCard::Kind::speakerBalance: return kSpeakerBalanceRange;
    case SoundSliderCard::Kind::bassLevel: return kBassLevelRange;
    case SoundSliderCard::Kind::chatVolume: return kChatVolumeRange;
    case SoundSliderCard::Kind::volumeBalance: return kVolumeBalanceRange;
    }
    return kSpeakerBalanceRange;
}

}  // namespace

SoundSliderCard::SoundSliderCard(Kind kind, double value, MySlider::ValueCallback onChanged,
                                 MySlider::ValueCallback onChangeEnd, bool desktopStyle, QWidget* parent)
    : CardFrame(desktopStyle ? wMaxPx(5) : wMaxPx(4), parent),
      kind_(kind),
      desktop_(desktopStyle),
      range_(rangeOf(kind)),
      value_(value) {
    setObjectName(QStringLiteral("SoundSliderCard"));
    // The height is fixed at 120 design pixels on desktop and 80 on phone, and each builder's rows
    // must fit inside it.
    setFixedHeight(wMaxPx(desktop_ ? 120 : 80));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The slider is made before either builder runs, because `buildSliderRow` puts `slider_` into
    // its row.
    slider_ = new MySlider(value, std::move(onChanged), std::move(onChangeEnd), range_.min, range_.max, 1, true, this);
    if (kind_ != Kind::bassLevel) slider_->setTrackShape(MySlider::TrackShape::centre);
    // Only Volume balance gets the info icon; both builders check `info_` for null before placing
    // it.
    if (kind_ == Kind::volumeBalance) info_ = myTooltipInfoIcon(kVolumeBalanceHint.text(), this);
    if (desktop_)
        buildDesktop();
    else
        buildPhone();
    // This runs after building because it styles and fills the labels the builders created and
    // then picks the visible one.
    retranslate();
}

QWidget* SoundSliderCard::buildSliderRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(wMaxPx(10));
    // For every kind except Speaker Balance, the slider fills the row on its own.
    if (kind_ != Kind::speakerBalance) {
        layout->addWidget(slider_, 1);
        return row;
    }
    // The pictures stand over their words at both ends: position 0 favours the front, 6 the rear.
    const auto end = [&](const char* picture, QLabel*& word) {
        auto* column = new QWidget(row);
        auto* v = new QVBoxLayout(column);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        // The pictures are 24 design pixels square on desktop and 17 on phone.
        const int side = wMaxPx(desktop_ ? 24 : 17);
        auto* image = new QLabel(column);
        image->setPixmap(AssetImage::pixmap(QString::fromLatin1(picture), QSize(side, side), devicePixelRatioF()));
        image->setAlignment(Qt::AlignCenter);
        v->addWidget(image);
        word = new QLabel(column);
        word->setAlignment(Qt::AlignCenter);
        v->addWidget(word);
        if (desktop_) column->setFixedWidth(wMaxPx(50));
        return column;
    };
    // `word` is taken by reference, so each call stores its new label in `front_` or `rear_`,
    // which `retranslate` later fills with text.
    layout->addWidget(end(kFrontPicture, front_));
    layout->addWidget(slider_, 1);
    layout->addWidget(end(kRearPicture, rear_));
    return row;
}

QWidget* SoundSliderCard::buildLabelRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Volume balance has two halves instead of stepped labels: the left is the sound's cut and the
    // right, aligned right, is the chat's cut. `refreshLabels` fills both from the value.
    if (kind_ == Kind::volumeBalance) {
        soundCut_ = new QLabel(row);
        chatCut_ = new QLabel(row);
        chatCut_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(soundCut_, 1);
        layout->addWidget(chatCut_, 1);
        return row;
    }
    const QStringList labels = labelTable();
    if (kind_ == Kind::speakerBalance) {
        // Seven equal cells between two empty ones as wide as the pictures' columns.
        layout->addSpacing(wMaxPx(48));
        for (const QString& text : labels) {
            auto* label = new QLabel(text, row);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label, 1);
            rowLabels_.push_back(label);
        }
        layout->addSpacing(wMaxPx(48));
        return row;
    }
    // The end labels take one share each, aligned outward, the inner ones two shares, centred: each
    // stands over its thumb position.
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = new QLabel(labels[i], row);
        const bool first = i == 0;
        const bool last = i == labels.size() - 1;
        label->setAlignment((first ? Qt::AlignLeft : last ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
        layout->addWidget(label, first || last ? 1 : 2);
        rowLabels_.push_back(label);
    }
    return row;
}

void SoundSliderCard::buildPhone() {
    const int outer = wMaxPx(4);
    const int inset = titleInset();
    auto* column = new QVBoxLayout(this);
    // Top and bottom get the outer margin plus the title inset; the sides get the inset only.
    column->setContentsMargins(inset, outer + inset, inset, outer + inset);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(wMaxPx(4));
    // The title shrinks down to size 8 to stay on one line.
    phoneTitle_ = new AutoSizeLabel(QString(), MyTextStyles::displayMedium(), 1, 8, this);
    phoneTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(phoneTitle_, 1);
    if (info_ != nullptr) {
        // The card's height is fixed and its three rows fill it: the icon stands centred on the title's
        // line without the room above it that lines it up with a taller title elsewhere, so its lowest
        // pixels are not cut.
        if (QLayout* box = info_->layout()) box->setContentsMargins(0, 0, 0, 0);
        top->addWidget(info_, 0, Qt::AlignVCenter);
    }
    // On phone the current label sits at the right of the title, except for Volume balance, which
    // shows its cut labels under the slider instead.
    if (kind_ != Kind::volumeBalance) {
        titleValue_ = new QLabel(this);
        titleValue_->setObjectName(QStringLiteral("titleValue"));
        top->addWidget(titleValue_, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addLayout(top);
    // The stretch pushes the slider row to the bottom of the fixed-height card.
    column->addStretch(1);
    column->addWidget(buildSliderRow());
    if (kind_ == Kind::volumeBalance) column->addWidget(buildLabelRow());
}

void SoundSliderCard::buildDesktop() {
    const int outer = wMaxPx(5);
    const int inset = titleInset();
    auto* column = new QVBoxLayout(this);
    // The bottom margin uses a fixed 8 design pixels in place of the title inset, unlike the phone
    // form.
    column->setContentsMargins(inset, outer + inset, inset, outer + wMaxPx(8));
    column->setSpacing(wMaxPx(2));
    auto* top = new QHBoxLayout;
    top->setSpacing(wMaxPx(4));
    desktopTitle_ = new QLabel(this);
    top->addWidget(desktopTitle_, 0, Qt::AlignTop);
    if (info_ != nullptr) top->addWidget(info_, 0, Qt::AlignTop);
    top->addStretch(1);
    column->addLayout(top);
    column->addStretch(1);
    // On desktop the stepped labels go above the slider, and only Volume balance puts its cut
    // labels below it.
    if (kind_ != Kind::volumeBalance) column->addWidget(buildLabelRow());
    column->addWidget(buildSliderRow());
    if (kind_ == Kind::volumeBalance) column->addWidget(buildLabelRow());
}

QStringList SoundSliderCard::labelTable() const {
    switch (kind_) {
    case Kind::speakerBalance: return speakerBalanceLabels();
    case Kind::bassLevel: return bassLevelLabels();
    case Kind::chatVolume: return chatVolumeLabels();
    // Volume balance has no stepped labels, so it gets an empty list; its builders and
    // `refreshLabels` branch off before using this table.
    case Kind::volumeBalance: break;
    }
    return {};
}

int SoundSliderCard::labelIndex() const {
    // Subtracting `range_.min` turns the drawn position into an index from 0. For example, a range
    // starting at -3 with the thumb drawn at 1 gives index 4.
    return drawnSliderPosition(value_, range_) - static_cast<int>(range_.min);
}

void SoundSliderCard::setValue(double value) {
    // The value is stored first because `refreshLabels` reads `value_`, not the slider.
    value_ = value;
    slider_->setValue(value);
    refreshLabels();
}

void SoundSliderCard::refreshLabels() {
    if (kind_ == Kind::volumeBalance) {
        soundCut_->setText(volumeBalanceSoundLabel(value_));
        chatCut_->setText(volumeBalanceChatLabel(value_));
        return;
    }
    const int index = labelIndex();
    // Only the phone form has `titleValue_`; there it shows the label at the thumb's index.
    if (titleValue_ != nullptr) titleValue_->setText(labelTable().at(index));
    // Hidden labels keep their place, so the visible one stays over its thumb position.
    for (size_t i = 0; i < rowLabels_.size(); ++i) {
        QPalette palette = rowLabels_[i]->palette();
        QColor color = palette.color(QPalette::WindowText);
        color.setAlpha(static_cast<int>(i) == index ? 255 : 0);
        palette.setColor(QPalette::WindowText, color);
        rowLabels_[i]->setPalette(palette);
        // The `shown` property records which label is visible for `visibleLabels`, since every
        // label keeps its text and differs only by alpha.
        rowLabels_[i]->setProperty("shown", static_cast<int>(i) == index);
    }
}

QStringList SoundSliderCard::visibleLabels() const {
    QStringList shown;
    // The order is: the title's value, then the one visible row label, then the sound's and the
    // chat's cut.
    if (titleValue_ != nullptr) shown << titleValue_->text();
    for (QLabel* label : rowLabels_)
        if (label->property("shown").toBool()) shown << label->text();
    // The two cut labels are always made together, so checking one of them is enough.
    if (soundCut_ != nullptr) shown << soundCut_->text() << chatCut_->text();
    return shown;
}

void SoundSliderCard::retranslate() {
    const QString title = titleOf(kind_).text();
    if (phoneTitle_ != nullptr) phoneTitle_->setText(title);
    if (desktopTitle_ != nullptr) {
        // The style is applied again on each call, before the text is set.
        MyTextStyles::displayPhoneEditLabel().applyTo(*desktopTitle_);
        desktopTitle_->setText(title);
    }
    if (titleValue_ != nullptr) MyTextStyles::displayMedium().applyTo(*titleValue_);
    // Row labels and cut labels share one style per form.
    const TextStyle rowStyle = desktop_ ? MyTextStyles::displaySpeakerBalanceFrontRearTablet()
                                        : MyTextStyles::displayFrontRearPhone();
    for (QLabel* label : rowLabels_) rowStyle.applyTo(*label);
    for (QLabel* label : {soundCut_, chatCut_})
        if (label != nullptr) rowStyle.applyTo(*label);
    if (front_ != nullptr) {
        const TextStyle wordStyle =
            desktop_ ? MyTextStyles::displaySpeakerBalanceFrontRearTablet() : MyTextStyles::displaySpeakerBalanceFrontRear();
        wordStyle.applyTo(*front_);
        wordStyle.applyTo(*rear_);
        front_->setText(kFront.text());
        rear_->setText(kRear.text());
    }
    // Ending here keeps the texts and the visible label in step with `value_` in the new language.
    refreshLabels();
}

void SoundSliderCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The base class still receives every change event, including the language change.
    CardFrame::changeEvent(event);
}
