#pragma once

#include "platform/window_controller.h"
#include "view_model/firmware/firmware_update_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The text of the top page's path field, kept by the section so that it outlives the page.
struct TextEditingController {
    QString text;
};

class FirmwarePage;
class QScrollArea;

// The home window's firmware section: the page of the firmware state's page kind in a vertical scroll
// view, created anew whenever the kind changes. While it exists it answers the window's close requests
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

private:
    void showPage(FirmwareUpdateScreenType kind);

    TextEditingController editingPathController_;
    QScrollArea* scroll_ = nullptr;
    QPointer<FirmwarePage> page_;
    WindowController* window_ = nullptr;
};
