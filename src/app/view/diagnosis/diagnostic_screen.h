#pragma once

#include "model/state/target_type.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DeviceSelectDropdownButtonMenu;
class LedColorPicker;
class MySwitchListTile;
class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TestServerBanner;

// The developer page: the selected set's versions to read and copy, the published firmware, a notice
// refresh, the test server, the transmitter's device log saved to a file, the audio-output warning, the
// self-diagnosis debug tools, free lamp colours and forced firmware components. Most labels are
// Japanese in both languages: the page is for the maker's developers. `phone` tells which layout
// placed it; the page looks the same in both.
class DiagnosticScreen : public QWidget {
    Q_OBJECT
public:
    explicit DiagnosticScreen(bool phone, QWidget* parent = nullptr);

    [[nodiscard]] bool phone() const { return phone_; }

    // "RRGGBB" of a lamp colour.
    [[nodiscard]] static QString _colorToHex6(const QColor& color);
    // The picker's change: the colour goes to the selected lamps, the other keeps its own.
    void _onLedColorChanged(const QColor& color);

    // The parts, for tests and pictures.
    [[nodiscard]] TestServerBanner* banner() const { return banner_; }
    // "label|value" of every info row shown, a blank row as "|".
    [[nodiscard]] QStringList shownInfoRows() const;
    [[nodiscard]] QAbstractButton* copyVersionButton() const { return copyVersion_; }
    [[nodiscard]] QAbstractButton* copyDebugButton() const { return copyDebug_; }
    [[nodiscard]] QPushButton* refreshNoticesButton() const { return refreshNotices_; }
    [[nodiscard]] MySwitchListTile* testServerSwitch() const { return testServer_; }
    // Only for a set with a device log; none otherwise.
    [[nodiscard]] QPushButton* downloadLogButton() const { return downloadLog_; }
    [[nodiscard]] QWidget* gameSpeakerMonitorRow() const { return monitorRow_; }
    [[nodiscard]] MySwitchListTile* debugSwitch() const { return debug_; }
    [[nodiscard]] QAbstractButton* ledSectionHeader() const { return ledHeader_; }
    [[nodiscard]] QAbstractButton* firmwareSectionHeader() const { return firmwareHeader_; }
    [[nodiscard]] bool ledSectionOpen() const;
    [[nodiscard]] bool firmwareSectionOpen() const;
    [[nodiscard]] MySwitchListTile* leftLedSwitch() const { return leftLed_; }
    [[nodiscard]] MySwitchListTile* rightLedSwitch() const { return rightLed_; }
    [[nodiscard]] QLabel* leftLedHex() const { return leftHex_; }
    [[nodiscard]] QLabel* rightLedHex() const { return rightHex_; }
    [[nodiscard]] LedColorPicker* colorPicker() const { return picker_; }
    [[nodiscard]] bool leftLedSelected() const { return leftSelected_; }
    [[nodiscard]] bool rightLedSelected() const { return rightSelected_; }
    // The firmware section's rows: "label|value" of the server and the published versions; empty while
    // the section is closed.
    [[nodiscard]] QStringList firmwareInfoRows() const;
    // None while the firmware section is closed.
    [[nodiscard]] MySwitchListTile* firmwareButtonSwitch() const { return firmwareButton_; }
    // The force switches of the transmitter, then those of the neck speaker, with their components.
    struct ForceSwitchRow {
        TargetType target;
        bool transmitter;
        MySwitchListTile* tile;
    };
    [[nodiscard]] const QList<ForceSwitchRow>& forceSwitchRows() const { return forceRows_; }
    [[nodiscard]] QString transmitterForceTitle() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildBody(QVBoxLayout* body);
    QAbstractButton* buildSectionHeader(const QString& title, QWidget* content, QVBoxLayout* body);
    QWidget* buildLedSection();
    void refresh();
    void refreshInfoRows();
    void refreshFirmwareSection();
    void refreshLeds();
    void syncPickerColor();
    void showSnackBar(const QString& text, int seconds);
    void onLeftLedToggled(bool on);
    void onRightLedToggled(bool on);
    void onTestServerToggled(bool on);
    void downloadDeviceLog();
    void onLedSectionToggled(bool open);

    bool phone_;
    // A change of the set came while the page was out of sight.
    bool stale_ = false;
    bool leftSelected_ = true;
    bool rightSelected_ = true;

    TestServerBanner* banner_ = nullptr;
    DeviceSelectDropdownButtonMenu* dropdown_ = nullptr;
    QVBoxLayout* infoRows_ = nullptr;
    QAbstractButton* copyVersion_ = nullptr;
    QAbstractButton* copyDebug_ = nullptr;
    QPushButton* refreshNotices_ = nullptr;
    MySwitchListTile* testServer_ = nullptr;
    QPushButton* downloadLog_ = nullptr;
    QWidget* monitorRow_ = nullptr;
    MySwitchListTile* debug_ = nullptr;
    QAbstractButton* ledHeader_ = nullptr;
    QWidget* ledContent_ = nullptr;
    MySwitchListTile* leftLed_ = nullptr;
    MySwitchListTile* rightLed_ = nullptr;
    QLabel* leftHex_ = nullptr;
    QLabel* rightHex_ = nullptr;
    LedColorPicker* picker_ = nullptr;
    QAbstractButton* firmwareHeader_ = nullptr;
    QWidget* firmwareContent_ = nullptr;
    QVBoxLayout* firmwareRows_ = nullptr;
    MySwitchListTile* firmwareButton_ = nullptr;
    QList<ForceSwitchRow> forceRows_;
    QStringList firmwareInfo_;
    QStringList shownInfo_;
};
