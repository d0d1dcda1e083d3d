#pragma once

#include <QWidget>

class MyCheckBox;
class QLabel;

// The consent row of the privacy-policy page opened from the settings: a check box and its text. A
// tap on either inverts the consent, shows it at once and stores it; agreeing also starts the
// firmware version download.
class PrivacyPolicyAgreement : public QWidget {
    Q_OBJECT
public:
    explicit PrivacyPolicyAgreement(bool firstRun, QWidget* parent = nullptr);

    [[nodiscard]] bool value() const { return value_; }
    [[nodiscard]] MyCheckBox* checkBox() const { return box_; }
    [[nodiscard]] QLabel* label() const { return label_; }

    // Inverts the consent.
    void updateAgreement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool firstRun_;
    bool value_;
    MyCheckBox* box_ = nullptr;
    QLabel* label_ = nullptr;
};
