/*
 * Builds the sound page's microphone test card from a title, a hint icon, a progress display and
 * the two test keys, laid out as a column in the desktop style or as one row otherwise. The card
 * reads its values from the mic test service and the zebControl view model and calls refresh
 * whenever either reports a change. Refresh updates the progress on every call but gives the keys
 * new actions only when the stage or the set's edition changes. The keys' actions call
 * onMicRecordPressed and onMicPlayStopPressed with this card as the dialog context.
 */
#include "view/home/mic_test_card.h"

#include "core/bilingual_text.h"
#include "services/mic_test_service.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/home/mic_test_widgets.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Microphone Test", "マイクテスト"};
constexpr BilingualText kHint{
    "You can record and playback microphone input on the main unit. \nData will be deleted when the app is closed.",
    "ワイヤレスネックスピーカーのマイク入力を録音し、\n再生してマイク入力を確認できます。\n録音データはアプリ終了時に削除されます。"};

}  // namespace

// The value passed to CardFrame here is the same one used below as `outer` in the layout margins.
MicTestCard::MicTestCard(bool desktopStyle, double height, QWidget* parent)
    : CardFrame(desktopStyle ? wMaxPx(5) : wMaxPx(4), parent) {
    setObjectName(QStringLiteral("MicTestCard"));
    // `height` is in design pixels; wMaxPx scales it, and the fixed vertical size policy keeps
    // layouts from stretching the card.
    setFixedHeight(wMaxPx(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const MicTestState& state = micTestServiceProvider().state();
    const TavrionModel& set = zebControlViewModelProvider().state();
    if (desktopStyle) {
        auto* title = new QLabel(kTitle.text(), this);
        MyTextStyles::displayPhoneEditLabel().applyTo(*title);
        title_ = title;
    } else {
        // Beside the two keys of the narrowest window the title's font shrinks down to 8 to stay on its
        // line, as the other cards' titles do.
        auto* title = new AutoSizeLabel(kTitle.text(), MyTextStyles::displayMedium(), 1, 8, this);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title_ = title;
    }
    QWidget* info = myTooltipInfoIcon(kHint.text(), this);
    // progressIndicator creates the widget without a parent, so it is given this card as parent on
    // the next line.
    progress_ = MicTestWidgets::progressIndicator(state.progressMiliseconds());
    progress_->setParent(this);
    // Both keys start with an empty action, so they are disabled until the refresh at the end of
    // the constructor gives them actions.
    record_ = MicTestWidgets::micTestButton(MicTestButtonType::record, this, state.stage(), {}, set);
    playStop_ = MicTestWidgets::micTestButton(MicTestButtonType::playStop, this, state.stage(), {}, set);

    const int outer = desktopStyle ? wMaxPx(5) : wMaxPx(4);
    const int inset = titleInset();
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(wMaxPx(4));
    titleRow->addWidget(title_);
    titleRow->addWidget(info, 0, Qt::AlignTop);
    titleRow->addStretch(1);
    auto* keys = new QHBoxLayout;
    keys->setSpacing(wMaxPx(10));
    keys->addWidget(record_);
    keys->addWidget(playStop_);
    if (desktopStyle) {
        // The title on top; the progress and both keys in one row below it.
        auto* column = new QVBoxLayout(this);
        // The desktop column gets a larger bottom margin than its side margins, so the key row
        // sits above the card's lower edge.
        column->setContentsMargins(inset, outer + inset, inset, outer + wMaxPx(8));
        column->addLayout(titleRow);
        column->addStretch(1);
        auto* row = new QHBoxLayout;
        row->setSpacing(wMaxPx(10));
        row->addWidget(progress_, 1);
        row->addLayout(keys);
        column->addLayout(row);
    } else {
        // Title and progress on the left, the keys at the right.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(inset, outer, inset, outer);
        auto* left = new QVBoxLayout;
        left->addLayout(titleRow);
        left->addWidget(progress_);
        row->addLayout(left, 1);
        row->addLayout(keys);
    }
    // With `this` as the context object, both connections end when the card is destroyed.
    connect(&micTestServiceProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // keysFor_ is still empty and the key string always contains slashes, so this first refresh
    // always sets the keys' actions.
    refresh();
}

void MicTestCard::refresh() {
    const MicTestState& state = micTestServiceProvider().state();
    const TavrionModel& set = zebControlViewModelProvider().state();
    progress_->setProgress(state.progressMiliseconds());
    // The keys change with the stage and with the set's edition only, not with every slider step.
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(static_cast<int>(state.stage()))
                            .arg(set.uuid())
                            .arg(static_cast<int>(set.region()))
                            .arg(set.ledIndex());
    // For example, a slider change that leaves the stage, uuid, region and ledIndex as they were
    // builds the same key, so the keys keep their current actions and look.
    if (key == keysFor_) return;
    keysFor_ = key;
    // The actions hold a guarded pointer, so a press reaches the handlers only while this card
    // still exists.
    QPointer<MicTestCard> self(this);
    const bool busy = state.stage() == ProcessingState::recording || state.stage() == ProcessingState::playing;
    // An empty std::function disables the record key while a recording or playback runs.
    record_->setState(state.stage(), busy ? std::function<void()>() : [self] {
        if (self) onMicRecordPressed(self);
    }, set);
    // The play/stop key has no action in the initial stage, because nothing has been recorded yet.
    playStop_->setState(state.stage(), state.stage() == ProcessingState::initial ? std::function<void()>() : [self] {
        if (self) onMicPlayStopPressed(self);
    }, set);
}
