/*
 * Builds the desktop sound-mode card once, in its constructor: a title row whose switch toggles
 * the combined equalizer view on the page, then a row with two parts. On the left is a column
 * holding the reorderable list, the custom-registration key and the sound-mode button; on the
 * right are the equalizer displays. The page is held only through a QPointer, so the switch and
 * the key do nothing once the page is gone. setCombined later moves the switch without rebuilding
 * anything.
 */
#include "view/home_tablet/sound_mode_card.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/home/eq_display_toggle.h"
#include "view/home/equalizer_displays.h"
#include "view/home/sound_mode_button_widget.h"
#include "view/home/sound_mode_card_title_row.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace home_tablet {

namespace {

constexpr BilingualText kSoundMode{"Sound Mode", "サウンドモード"};
constexpr BilingualText kShowTogether{"Show front and rear together", "フロントとリアをまとめて表示"};
constexpr BilingualText kCustomRegistration{"Custom Registration", "カスタム登録"};
constexpr BilingualText kCustomRegistrationTooltip{
    "You can register preset sound modes to the device's \"Custom Sound Modes (3),\" adjust the equalizer, and swap or copy custom sound modes saved in the app.",
    "プリセットのサウンドモードを、本体の「カスタム サウンドモード（3つ）」に登録したり、イコライザーを調整したり、アプリに保存したカスタム サウンドモードと入れ替えや相互にコピーすることができます。"};

// The list's column: a grey line runs down its right edge, stopping 16 above its bottom.
class ListColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The line ends wMaxPx(16) short of the bottom, the same amount as the left column's bottom
    // margin, so it stops level with the column's content; std::max keeps the rect non-negative
    // when the column is shorter than that.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(width() - 1, 0, 1, std::max(0, height() - wMaxPx(16))), QColor::fromRgba(0xFF707070));
    }
};

}  // namespace

SoundModeCard::SoundModeCard(bool combined, QWidget* page, QWidget* parent) : CardFrame(wMaxPx(5), parent) {
    setObjectName(QStringLiteral("SoundModeCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, wMaxPx(5) + wMaxPx(12), 0, wMaxPx(5));
    column->setSpacing(wMaxPx(8));
    // Both callbacks capture this guard rather than the raw page, so a tap after the page is
    // destroyed is ignored instead of reaching a dangling pointer.
    QPointer<QWidget> context(page);
    title_ = new SoundModeCardTitleRow(kSoundMode.text(), kShowTogether.text(), combined, [context](bool value) {
        if (context) toggleEqDisplay(context, value);
    }, this);
    column->addWidget(title_);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* left = new ListColumn(this);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, wMaxPx(16));
    leftColumn->setSpacing(wMaxPx(8));
    list_ = new SoundModeReorderableList(page, 0, 8, left);
    leftColumn->addWidget(list_);
    auto* keys = new QHBoxLayout;
    keys->setContentsMargins(wMaxPx(16), 0, wMaxPx(16), 0);
    keys->setSpacing(wMaxPx(12));
    // The theme state is read once here; both the key and its inverted-label rule take it at
    // construction.
    const TavrionModel& record = zebControlViewModelProvider().state();
    customRegistration_ = ThemedButtons::themedButton(
        kCustomRegistration.text(),
        [context] {
            if (context) openAdvancedCustomDialog(context);
        },
        record, std::nullopt, left);
    ThemedButtons::keepThemedLabelInside(customRegistration_, record, MyTextStyles::displayMedium,
                                         MyTextStyles::displayMediumInverted);
    // Expanding width with stretch 1 lets the key take whatever the round button at its right
    // leaves of the row.
    customRegistration_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new MyTooltip(customRegistration_, kCustomRegistrationTooltip.text(), std::chrono::seconds(1));
    keys->addWidget(customRegistration_, 1);
    keys->addWidget(new SoundModeButtonWidget(left));
    leftColumn->addLayout(keys);
    // The trailing stretch keeps the list and keys at the top when the equalizer side makes the
    // row taller.
    leftColumn->addStretch(1);
    // Stretch 1 against the displays' 2 splits the spare width in thirds: a 900-pixel row gives
    // the list about 300 and the displays about 600, before any size limits.
    columns->addWidget(left, 1);
    displays_ = new TabletEqualizerDisplays(this);
    // AlignTop keeps the displays at their own height at the top instead of growing to the height
    // of the list column.
    columns->addWidget(displays_, 2, Qt::AlignTop);
    column->addLayout(columns);
}

void SoundModeCard::setCombined(bool combined) {
    title_->switchControl()->setValue(combined);
}

}  // namespace home_tablet
