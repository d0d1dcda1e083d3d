#pragma once

#include "platform/window_controller.h"
#include "view/firmware/firmware_page.h"
#include "view_model/firmware/firmware_update_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The text of the top page's path field, kept by the section so that it outlives the page.
struct TextEditingController {
    QString text;
};

class QScrollArea;

// The home window's firmware section: the page of the firmware state's page kind in a vertical scroll
// view, created anew whenever the kind changes. A page opens with its key focused when the keyboard is
// free for it (see `openPageFocused`). While the section exists it answers the window's close requests
// (closing is prevented during an update) with the window-close dialog.
class FirmwareUpdateScreen : public QWidget, public WindowListener {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreen(QWidget* parent = nullptr);
    ~FirmwareUpdateScreen() override;

    [[nodiscard]] FirmwarePage* page() const { return page_; }
    // The top page's path field; it lives with the section, so it keeps its text between pages.
    [[nodiscard]] TextEditingController& editingPathController() { return editingPathController_; }

    void onWindowClose() override;

    // The page of a kind; every kind without a page of its own gets the error page.
    [[nodiscard]] static FirmwarePage* pageFor(FirmwareUpdateScreenType kind, TextEditingController& pathController);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(FirmwareUpdateScreenType kind);
    // Gives the page shown its opening key when the section is the one shown and the keyboard is free
    // for it: the page it replaced held the focus (`pageHeldFocus`), or no control holds it, or what holds
    // it is hidden or lies in a section leaving the screen. Focus the user put on a control elsewhere (the
    // navigation, the title bar, a dialog) stays there.
    void openPageFocused(bool pageHeldFocus);

    TextEditingController editingPathController_;
    QScrollArea* scroll_ = nullptr;
    QPointer<FirmwarePage> page_;
    WindowController* window_ = nullptr;
};
