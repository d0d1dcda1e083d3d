#pragma once

#include "view/firmware/firmware_page.h"

class AutoSizeLabel;
class QButtonGroup;
class QLabel;
class QPushButton;

// The thin progress bar of the updating page: a track under a bar in the primary colour.
class FirmwareProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit FirmwareProgressBar(QWidget* parent = nullptr);
    void setPercent(int percent);
    [[nodiscard]] int percent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
};

// A running update: the part, its step and percent; once the part is complete, the way on.
class FirmwareUpdateScreenUpdating : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenUpdating(QWidget* parent = nullptr);

    [[nodiscard]] AutoSizeLabel* headline() const { return headline_; }
    [[nodiscard]] QLabel* hint() const { return hint_; }
    [[nodiscard]] FirmwareProgressBar* bar() const { return bar_; }
    [[nodiscard]] QLabel* stepLabel() const { return step_; }
    [[nodiscard]] QLabel* percentLabel() const { return percent_; }
    // Null while the part runs.
    [[nodiscard]] QPushButton* button() const { return button_; }

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    AutoSizeLabel* headline_ = nullptr;
    QLabel* hint_ = nullptr;
    FirmwareProgressBar* bar_ = nullptr;
    QLabel* step_ = nullptr;
    QLabel* percent_ = nullptr;
    QWidget* rightSlot_ = nullptr;
    QPushButton* button_ = nullptr;
};

// Nothing in the package is newer than the part.
class FirmwareUpdateScreenUpToDate : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenUpToDate(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* headline() const { return headline_; }
    [[nodiscard]] QLabel* hint() const { return hint_; }
    [[nodiscard]] QPushButton* button() const { return button_; }

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    QLabel* headline_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* button_ = nullptr;
};

// The update did not complete; the only way on ends the application.
class FirmwareUpdateScreenError : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenError(FirmwareUpdateScreenType kind = FirmwareUpdateScreenType::error,
                                       QWidget* parent = nullptr);

    [[nodiscard]] QLabel* text() const { return text_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* close_ = nullptr;
};

// A set linked over Bluetooth has its neck speaker updated from a computer.
class FirmwareUpdateScreenNeckspeakerLeadPcUpdate : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenNeckspeakerLeadPcUpdate(QWidget* parent = nullptr);
    [[nodiscard]] QPushButton* closeButton() const { return close_; }

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    QPushButton* close_ = nullptr;
};

// Choose the transmitter to update among the registered sets.
class FirmwareUpdateScreenBleTransmitter : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenBleTransmitter(QWidget* parent = nullptr);
    [[nodiscard]] QPushButton* startButton() const { return start_; }

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    void startUpdate();

    QButtonGroup* rows_ = nullptr;
    QList<QLabel*> statusLines_;
    QPushButton* start_ = nullptr;
    int chosen_ = 0;
};
