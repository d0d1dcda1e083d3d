/*
 * Fills a combo box from the view model's sound-mode order and keeps it in step on every changed
 * signal. A choice made by the user sends that mode to the view model. refresh rebuilds the items
 * only when the list of mode numbers differs, and otherwise only renames them. It then selects the
 * current mode with signals blocked.
 */
#include "view/home/select_sound_mode_menu.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

SelectSoundModeMenu::SelectSoundModeMenu(QWidget* parent) : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    openByKeys(*this);
    MyTextStyles::displayMedium().applyTo(*this);
    setStyleSheet(QStringLiteral("QComboBox { background: transparent; color: white; border: none;"
                                 " border-bottom: 1px solid rgba(255,255,255,140); padding: %1px 2px; }"
                                 "QComboBox QAbstractItemView { background: #212121; color: white;"
                                 " selection-background-color: #424242; selection-color: white; outline: none; }")
                      .arg(wMaxPx(4)));
    refresh();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // activated fires only on a user's choice, not on setCurrentIndex, so refresh never sends a
    // mode back to the set.
    connect(this, &QComboBox::activated, this, [this](int index) {
        ZebControlViewModel& viewModel = zebControlViewModelProvider();
        // The item data is the mode number stored by refresh.
        const qint64 modeNo = itemData(index).toLongLong();
        viewModel.updateSoundMode(viewModel.state().getSoundMode(modeNo), true);
    });
}

QList<qint64> SelectSoundModeMenu::modeNumbers() const {
    QList<qint64> numbers;
    for (int i = 0; i < count(); ++i) numbers.append(itemData(i).toLongLong());
    return numbers;
}

void SelectSoundModeMenu::refresh() {
    // Applying the set's state is not a choice of the user.
    const QSignalBlocker quiet(this);
    const ZebControlViewModel& viewModel = zebControlViewModelProvider();
    const TavrionModel& state = viewModel.state();
    const QList<qint64>& order = state.soundModeOrder();
    // The numbers are compared in order. A reorder, addition or removal rebuilds the list; a
    // change of names alone keeps the existing items.
    if (modeNumbers() != order) {
        clear();
        for (const qint64 modeNo : order) addItem(viewModel.getSoundModeName(modeNo), QVariant::fromValue(modeNo));
    } else {
        for (int i = 0; i < count(); ++i) setItemText(i, viewModel.getSoundModeName(order[i]));
    }
    // With no current mode, or one missing from the order (indexOf gives -1), nothing is selected.
    setCurrentIndex(state.soundMode() ? static_cast<int>(order.indexOf(state.soundMode()->modeNo())) : -1);
}
