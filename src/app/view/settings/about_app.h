#pragma once

#include "platform/scheduler.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

class AnimatedBlink;
class MySwitchListTile;
class QLabel;
class QVBoxLayout;
class TapRow;

// The about page's body: the application's name and version, the language, the application-wide
// switches, the licence and privacy pages and the reset. Tapping the name exactly `kUnlockTaps` times
// within `kUnlockWindow` unlocks the developer page for the rest of the run.
class AboutApp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUnlockTaps = 7;
    static constexpr std::chrono::seconds kUnlockWindow{3};

    explicit AboutApp(QWidget* parent = nullptr);
    ~AboutApp() override;

    // One tap on the application's name.
    void _handleAppNameTap();
    [[nodiscard]] int tapCount() const { return tapCount_; }

    // The parts a user taps, as built now; a switch row is null while its condition does not hold.
    [[nodiscard]] QWidget* appNameValue() const { return appName_; }
    [[nodiscard]] QLabel* languageValue() const { return languageValue_; }
    [[nodiscard]] TapRow* languageRow() const { return languageRow_; }
    [[nodiscard]] bool languageExpanded() const { return languageExpanded_; }
    // The option of "ja" or "en"; null while the language row is collapsed.
    [[nodiscard]] TapRow* languageOption(const QString& code) const;
    [[nodiscard]] MySwitchListTile* noticeSwitch() const { return notice_; }
    [[nodiscard]] MySwitchListTile* periodicCheckSwitch() const { return periodicCheck_; }
    [[nodiscard]] MySwitchListTile* plimbAppearanceSwitch() const { return plimbAppearance_; }
    [[nodiscard]] MySwitchListTile* plimbAnimationSwitch() const { return plimbAnimation_; }
    [[nodiscard]] bool plimbRowsBlinking() const;
    [[nodiscard]] TapRow* licenseRow() const { return license_; }
    [[nodiscard]] TapRow* privacyPolicyRow() const { return privacy_; }
    [[nodiscard]] TapRow* initAppRow() const { return initApp_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void buildIdentityRows(QVBoxLayout* column, QWidget* content);
    void buildLanguageRows(QVBoxLayout* column, QWidget* content);
    void buildSwitchRows(QVBoxLayout* column, QWidget* content);
    void buildLinkRows(QVBoxLayout* column, QWidget* content);
    void refreshSwitches();
    void onTapWindowEnded();
    void pushRoute(const QString& route);
    void startReset();

    Scheduler* scheduler_;
    int tapCount_ = 0;
    TimerId tapTimer_ = kNoTimer;
    bool languageExpanded_ = false;

    QPointer<QWidget> content_;
    QWidget* appName_ = nullptr;
    QLabel* languageValue_ = nullptr;
    TapRow* languageRow_ = nullptr;
    TapRow* japaneseOption_ = nullptr;
    TapRow* englishOption_ = nullptr;
    MySwitchListTile* notice_ = nullptr;
    MySwitchListTile* periodicCheck_ = nullptr;
    MySwitchListTile* plimbAppearance_ = nullptr;
    MySwitchListTile* plimbAnimation_ = nullptr;
    AnimatedBlink* plimbAppearanceBlink_ = nullptr;
    AnimatedBlink* plimbAnimationBlink_ = nullptr;
    TapRow* license_ = nullptr;
    TapRow* privacy_ = nullptr;
    TapRow* initApp_ = nullptr;
};
