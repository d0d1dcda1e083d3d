#pragma once

#include <QList>
#include <QWidget>

class GuidanceBaseScreen;
class PairingWait;
class QRadioButton;

// Pairing, step 3 from the application: with the original transmitter plugged in, "Next" tells it to
// pair and waits for it to report the second neck speaker. On a phone the transmitter is first chosen
// among the registered sets.
class PairingGuidanceTransmitter : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceTransmitter(QWidget* parent = nullptr);
    ~PairingGuidanceTransmitter() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] PairingWait& wait() const { return *wait_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    // The phone body's rows, one per registered set in list order; none on a computer.
    [[nodiscard]] const QList<QRadioButton*>& setRows() const { return radios_; }
    [[nodiscard]] const QString& selectedUuid() const { return selectedUuid_; }

private:
    void rebuild();
    void startPairing();
    [[nodiscard]] QWidget* buildSetList();
    void onChanged(const QString& uuid);

    GuidanceBaseScreen* frame_ = nullptr;
    PairingWait* wait_ = nullptr;
    bool phone_;
    QString selectedUuid_;
    QList<QRadioButton*> radios_;
    bool ready_ = false;
    int countAtBuild_ = 0;
};
