#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class QLabel;
class QPushButton;

// The end of pairing: what became of it. "OK" closes the flow.
class PairingGuidancePairingResult : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidancePairingResult(bool result, QWidget* parent = nullptr);

    [[nodiscard]] bool result() const { return result_; }
    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] QLabel* headline() const { return headline_; }
    // The link to the operating instructions, on success only.
    [[nodiscard]] QPushButton* manualLink() const { return manualLink_; }

private:
    bool result_;
    GuidanceBaseScreen* frame_ = nullptr;
    QLabel* headline_ = nullptr;
    QPushButton* manualLink_ = nullptr;
};
