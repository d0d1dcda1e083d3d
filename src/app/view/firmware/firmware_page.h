#pragma once

#include "view_model/firmware/firmware_update_state.h"

#include <QPointer>
#include <QWidget>

// A firmware page: built once for its page kind, brought up to date with the firmware state on every
// change while it is shown. It replaces the content of its section, so it opens as a dialog does, with a
// key focused and ringed: Return answers it at once.
class FirmwarePage : public QWidget {
    Q_OBJECT
public:
    FirmwarePage(FirmwareUpdateScreenType kind, QWidget* parent = nullptr);
    ~FirmwarePage() override;

    [[nodiscard]] FirmwareUpdateScreenType kind() const { return kind_; }

    // The key the page opens with: its primary key while that takes the focus, else its first key that
    // does, else its first Tab stop; none while it has none (an update running).
    [[nodiscard]] QWidget* openingKey() const;
    // Gives the opening key the focus with the ring around it. A page without a key holds the focus
    // itself, so that the key it shows later takes it.
    void takeFocus();

protected:
    // Reads the state into the page's parts; called once the page's parts exist and on every change.
    virtual void refresh(const FirmwareUpdateState& state) = 0;
    // Builds the frame around `body` and starts following the state.
    void setContent(QWidget* body, QWidget* left, QWidget* right, double height = 220);
    // The key the page is for. A key made in the place of the one that held the focus takes it over.
    void setPrimaryKey(QWidget* key);

private:
    // The primary key, once it takes the focus, takes it from the page or from the key the page opened
    // with in its place, while the user left the focus there; never from anything else.
    void primaryTakesWaitingFocus();

    FirmwareUpdateScreenType kind_;
    QPointer<QWidget> primary_;
    // The key the page opened with while its primary key took no focus, until the user moves on from it.
    QPointer<QWidget> openedOn_;
    // Ends with the page itself: the focus moving while its widgets go is no move of the user's.
    QMetaObject::Connection focusWatch_;
};
