#pragma once

#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "view/dialogs/frameless_dialog.h"
#include "view_model/color_roles.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AnimatedVisibility;

class MySlider;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RollingCounter;
class SharedBaseline;
class SelfDiagnosticConnectivityGuardScreen;
class UsbGameSpeakerCheckRun;

// How to make the set the PC's playback device, with an automatic diagnosis that plays a test tone
// and tells whether the set received it. An XV-Q50 on another input is led to switch to USB first.
// "Done" (only after a passed diagnosis) closes the page with true.
class UsbGameSpeakerCheckScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLoadingDialogTime{5000};

    explicit UsbGameSpeakerCheckScreen(QWidget* parent = nullptr);
    ~UsbGameSpeakerCheckScreen() override;

    [[nodiscard]] SelfDiagnosticConnectivityGuardScreen* guard() const { return guard_; }
    [[nodiscard]] UsbGameSpeakerCheckRun& run() const { return *run_; }
    [[nodiscard]] QWidget* selectorStep() const { return selectorStep_; }
    [[nodiscard]] QPushButton* selectorButton() const { return selectorButton_; }
    [[nodiscard]] AnimatedVisibility* mainBlock() const { return mainBlock_; }
    [[nodiscard]] QPushButton* runButton() const { return runButton_; }
    [[nodiscard]] MySlider* volumeSlider() const { return slider_; }
    [[nodiscard]] QLabel* resultText() const { return result_; }
    // The step texts of the main table with their number cells, top to bottom.
    [[nodiscard]] QStringList stepNumbers() const;
    [[nodiscard]] QStringList stepTexts() const;
    [[nodiscard]] QString selectorStepText() const;
    [[nodiscard]] bool loadingDialogShown() const { return loadingDialog_ != nullptr; }
    // The selector step is drawn at half opacity once the selector is USB.
    [[nodiscard]] double selectorStepOpacity() const;

    // The page's label of the PC playback device, in the active language.
    [[nodiscard]] static QString formatAudioDeviceLabel();
    // "1. " for the first step, "" for an empty step text.
    [[nodiscard]] static QString guideNumber(const QString& text, int index);

signals:
    // "Done" was pressed: the page leaves with this result.
    void closedWithResult(bool result);

private:
    QWidget* buildBody();
    void refresh();
    void onRecordChanged();
    void startSineToneTest();
    void scrollToEnd();
    void openSelectorLoadingDialog();
    void closeSelectorLoadingDialog();

    Scheduler* scheduler_ = nullptr;
    std::unique_ptr<UsbGameSpeakerCheckRun> run_;
    SelfDiagnosticConnectivityGuardScreen* guard_ = nullptr;
    QLabel* intro_ = nullptr;
    QWidget* picture_ = nullptr;
    QWidget* selectorStep_ = nullptr;
    QLabel* selectorNumber_ = nullptr;
    QLabel* selectorText_ = nullptr;
    QPushButton* selectorButton_ = nullptr;
    AnimatedVisibility* mainBlock_ = nullptr;
    QGridLayout* steps_ = nullptr;
    // Each number on the first line of its text: the selector step's, then the table's.
    std::vector<SharedBaseline*> numberBaselines_;
    QPushButton* runButton_ = nullptr;
    // Whether the run button looked runnable, in which theme colour, when its look was last given.
    std::optional<std::pair<bool, Argb>> runButtonLook_;
    QWidget* progressBar_ = nullptr;
    QHBoxLayout* volumeRow_ = nullptr;
    QLabel* volumeIcon_ = nullptr;
    MySlider* slider_ = nullptr;
    RollingCounter* counter_ = nullptr;
    QLabel* result_ = nullptr;
    bool selectorStepLatched_ = false;
    bool pictureJapanese_ = false;
    QString doneLabel_;
    std::optional<TavrionModel> previous_;
    TimerId loadingTimer_ = kNoTimer;
    TimerId loadingOpen_ = kNoTimer;
    TimerId scrollTimer_ = kNoTimer;
    QPointer<FramelessDialog> loadingDialog_;
};
