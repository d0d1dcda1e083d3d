#pragma once

#include "view/firmware/firmware_page.h"

#include <functional>
#include <memory>
#include <optional>

class FrameAnimationController;
class QLabel;
class QPushButton;

// Whether a part was found: the detected side (front) or the not-detected side (back). It turns over
// horizontally in 500 ms; touching it does nothing.
class FirmwareStatusCard : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTurn{500};

    explicit FirmwareStatusCard(bool detected, QWidget* parent = nullptr);
    ~FirmwareStatusCard() override;

    [[nodiscard]] bool showsDetected() const { return detected_; }
    [[nodiscard]] int turns() const { return turns_; }
    void turnOver();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool detected_;
    int turns_ = 0;
    double progress_ = 1.0;
    std::unique_ptr<FrameAnimationController> animation_;
};

// The pages that ask for a part to be connected by USB before its update starts; the status card turns
// over whenever the part's connection becomes ready or stops being ready.
class FirmwareConnectPage : public FirmwarePage {
    Q_OBJECT
public:
    [[nodiscard]] FirmwareStatusCard* statusCard() const { return card_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QPushButton* startButton() const { return start_; }
    [[nodiscard]] QLabel* instruction() const { return text_; }

protected:
    FirmwareConnectPage(FirmwareUpdateScreenType kind, ZebDeviceType part, std::function<QString()> instruction,
                        QWidget* parent);
    void refresh(const FirmwareUpdateState& state) override;
    [[nodiscard]] ZebConnectionState watched(const FirmwareUpdateState& state) const;

private:
    ZebDeviceType part_;
    std::function<QString()> instruction_;
    QLabel* text_ = nullptr;
    FirmwareStatusCard* card_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* start_ = nullptr;
    std::optional<bool> wasReady_;
};

class FirmwareUpdateScreenTransmitter : public FirmwareConnectPage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenTransmitter(QWidget* parent = nullptr);
};

class FirmwareUpdateScreenNeckspeaker : public FirmwareConnectPage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenNeckspeaker(QWidget* parent = nullptr);
};
