#include "view/firmware/firmware_update_screen.h"

#include "app_context.h"
#include "view/app/navigator.h"
#include "view/common/input/stand_in.h"
#include "view/dialogs/dialog_keyboard.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen_portal.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/firmware/firmware_section_flags.h"
#include "view/firmware/on_window_close_dialog.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

FirmwareUpdateScreen::FirmwareUpdateScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FirmwareUpdateScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Widget-resizable with the horizontal bar off, so a page is stretched to the viewport's width
    // and can only scroll vertically; transparent so the window's background shows behind the
    // pages.
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_);

    auto& controller = firmwareUpdateServiceProvider();
    // The page is rebuilt only when the kind differs, so other state changes leave the page shown,
    // with its focus and field text, in place.
    connect(&controller, &StateNotifierBase::changed, this, [this] {
        const auto kind = firmwareUpdateServiceProvider().state().updateScreen;
        if (!page_ || page_->kind() != kind) showPage(kind);
    });
    // Shows the page for the state as it stands now, without waiting for a change notice.
    showPage(controller.state().updateScreen);

    AppContext& context = AppContext::current();
    // Without a WindowController, window_ stays null, so the section never hears close requests
    // and the destructor has nothing to remove.
    if (context.hasService<WindowController>()) {
        window_ = &context.service<WindowController>();
        window_->addListener(this);
    }
}

FirmwareUpdateScreen::~FirmwareUpdateScreen() {
    if (window_) window_->removeListener(this);
}

// The error page is given the requested kind itself, so its kind() equals the state's kind and the
// change handler does not rebuild it on every notice; only the top page receives the path
// controller.
FirmwarePage* FirmwareUpdateScreen::pageFor(FirmwareUpdateScreenType kind, TextEditingController& pathController) {
    switch (kind) {
    case FirmwareUpdateScreenType::top:
        return new FirmwareUpdateScreenPortal(pathController);
    case FirmwareUpdateScreenType::transmitter:
        return new FirmwareUpdateScreenTransmitter;
    case FirmwareUpdateScreenType::neckspeaker:
        return new FirmwareUpdateScreenNeckspeaker;
    case FirmwareUpdateScreenType::updating:
        return new FirmwareUpdateScreenUpdating;
    case FirmwareUpdateScreenType::upToDate:
        return new FirmwareUpdateScreenUpToDate;
    case FirmwareUpdateScreenType::download:
        return new FirmwareUpdateDownloadScreen;
    case FirmwareUpdateScreenType::transmitterSelect:
        return new FirmwareUpdateScreenBleTransmitter;
    case FirmwareUpdateScreenType::neckspeakerLeadPcUpdate:
        return new FirmwareUpdateScreenNeckspeakerLeadPcUpdate;
    case FirmwareUpdateScreenType::error:
        break;
    }
    return new FirmwareUpdateScreenError(kind);
}

void FirmwareUpdateScreen::showPage(FirmwareUpdateScreenType kind) {
    // Measured before the old page is taken out, because afterwards the focused control would no
    // longer lie inside page_.
    const QWidget* focused = window()->focusWidget();
    const bool held = page_ && focused != nullptr && (focused == page_ || page_->isAncestorOf(focused));
    // The control of the old page that last had the focus; a dialog it opened gives the focus back to it.
    const QPointer<QWidget> opener = page_ ? page_->focusWidget() : nullptr;
    // The page that asked for the change may still be running: it goes once control returns.
    // Kept as the section's child until then, so it never outlives the section.
    if (QWidget* old = scroll_->takeWidget()) {
        // takeWidget hands the page back without a parent; hiding it and reparenting it to the
        // section keeps it off screen and owned until deleteLater removes it.
        old->hide();
        old->setParent(this);
        old->deleteLater();
    }
    // page_ is a QPointer, so it reads as null if the page is destroyed elsewhere, and every check
    // on page_ covers that case.
    page_ = pageFor(kind, editingPathController_);
    scroll_->setWidget(page_);
    // If the old focused control is already gone, nothing is marked; a page without an opening key
    // uses the page itself as the target.
    if (opener) {
        QWidget* key = page_->openingKey();
        markStandIn(*opener, key != nullptr ? *key : static_cast<QWidget&>(*page_));
    }
    // Passing held lets focus follow from the old page to the new one even though the control that
    // held it is now hidden.
    openPageFocused(held);
}

void FirmwareUpdateScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On showing, the page takes focus only when the keyboard is free, never just because a page
    // was replaced.
    openPageFocused(false);
}

void FirmwareUpdateScreen::openPageFocused(bool pageHeldFocus) {
    // Nothing happens unless a page exists, the section is visible, and navigation currently shows
    // the firmware section.
    if (!page_ || !isVisible() || navigationProvider().state() != NavigationSection::firmwareUpdate) return;
    QWidget* window = this->window();
    // While a dialog owns the keyboard for this window, focus is left with it.
    if (DialogKeyboard::ownerOf(window) != nullptr) return;
    const QWidget* focused = window->focusWidget();
    // Focus already inside the page is kept as it is, unless the replaced page held it and the new
    // page must take it.
    if (!pageHeldFocus && focused != nullptr && (focused == page_ || page_->isAncestorOf(focused))) return;
    // The sections' holder: what lies in it outside this section leaves the screen as this one comes.
    const QWidget* sections = parentWidget();
    const bool free = pageHeldFocus || focused == nullptr || !focused->isVisible() ||
                      (sections != nullptr && sections->isAncestorOf(focused));
    if (free) page_->takeFocus();
}

void FirmwareUpdateScreen::onWindowClose() {
    // The flag lives in the shared FirmwareSectionFlags, so a repeated close request while the
    // dialog is up returns here; the dialog callback clears the flag whatever the result.
    auto& flags = FirmwareSectionFlags::instance();
    if (flags.closeDialogOpen) return;
    flags.closeDialogOpen = true;
    showCenteredModalDialogWithBackdrop(this, new OnWindowCloseDialog, [](const DialogResult&) {
        FirmwareSectionFlags::instance().closeDialogOpen = false;
    });
}
