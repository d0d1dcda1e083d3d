#include "view/firmware/firmware_page.h"

#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/stand_in.h"
#include "view/common/input/tab_stops.h"
#include "view/dialogs/dialog_keyboard.h"
#include "view/firmware/firmware_update_container.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>

namespace {

bool takesFocus(const QWidget& key, const QWidget& page) {
    return key.isEnabled() && key.isVisibleTo(&page) && (key.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

FirmwarePage::FirmwarePage(FirmwareUpdateScreenType kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // The user moving the focus on from the key the page opened with leaves it where they put it; the
    // focus going to another window (a file dialog) is no such move.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ =
            connect(application, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
                if (old != nullptr && old == openedOn_ && now != nullptr && now->window() == window())
                    openedOn_ = nullptr;
            });
}

FirmwarePage::~FirmwarePage() {
    disconnect(focusWatch_);
}

void FirmwarePage::setContent(QWidget* body, QWidget* left, QWidget* right, double height) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(firmwareUpdateContainer(body, left, right, height));
    auto& controller = firmwareUpdateServiceProvider();
    connect(&controller, &StateNotifierBase::changed, this, [this] {
        const bool primaryHeldFocus = primary_ && primary_->hasFocus();
        refresh(firmwareUpdateServiceProvider().state());
        // A primary key turned off under the focus (a download that failed) hands it to the key the page
        // would open with now, rather than to whatever the toolkit passes it on to.
        if (primaryHeldFocus && primary_ && !primary_->hasFocus() && openingKey() != primary_) {
            takeFocus();
            return;
        }
        primaryTakesWaitingFocus();
    });
    refresh(controller.state());
}

QWidget* FirmwarePage::openingKey() const {
    if (primary_ && takesFocus(*primary_, *this)) return primary_;
    const std::vector<QWidget*> stops = tabStopsInReadingOrder(*this);
    for (QWidget* stop : stops)
        if (qobject_cast<QAbstractButton*>(stop) != nullptr) return stop;
    return stops.empty() ? nullptr : stops.front();
}

void FirmwarePage::takeFocus() {
    QWidget* key = openingKey();
    if (key == nullptr) {
        setFocus(Qt::OtherFocusReason);
        openedOn_ = nullptr;
        return;
    }
    KeyboardFocusRing::offer(*key);
    openedOn_ = key != primary_ ? key : nullptr;
}

void FirmwarePage::setPrimaryKey(QWidget* key) {
    QWidget* old = primary_;
    primary_ = key;
    if (old == nullptr || old == key) return;
    if (key != nullptr) markStandIn(*old, *key);
    if (!old->hasFocus()) return;
    if (key == nullptr) {
        setFocus(Qt::OtherFocusReason);
    } else if (KeyboardFocusRing::rings(*old)) {
        KeyboardFocusRing::offer(*key);
    } else {
        key->setFocus(Qt::OtherFocusReason);
    }
}

void FirmwarePage::primaryTakesWaitingFocus() {
    if (!primary_ || primary_->hasFocus() || !isVisible() || !takesFocus(*primary_, *this)) return;
    if (DialogKeyboard::ownerOf(window()) != nullptr) return;
    const QWidget* focused = window()->focusWidget();
    if (focused != nullptr && focused != this && focused != openedOn_) return;
    KeyboardFocusRing::offer(*primary_);
    openedOn_ = nullptr;
}
