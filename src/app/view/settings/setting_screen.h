#pragma once

#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "view_model/app_theme.h"
#include "view_model/settings/system_setting_rows.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class AnimatedVisibility;
class ExpandableSettingRow;
class MySlider;
class MySwitchListTile;
class QLabel;
class QVBoxLayout;
class SettingEntryRow;

// The settings page: the notice banners and the entries that add, switch and pair sets; the selected
// set's own settings while it is connected; help, product information and about. In the phone layout
// its entries open their pages as routes; in the desktop layout those with a page beside the list
// choose that page, and the entry of the page shown is highlighted.
class SettingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kLampReRequestDelay{1};
    static constexpr std::chrono::seconds kNoticeDuration{5};

    enum class Entry {
        registerDevice,
        useAnotherDevice,
        pairing,
        selfDiagnostic,
        audioOutputCheck,
        helpWebsite,
        productInfo,
        aboutApp,
    };
    enum class Row {
        autoOff,
        timedAutoOff,
        lighting,
        selectorIndication,
        startupSound,
        notificationVolume,
        lampAdjustment,
        audioDelay,
        btAutoConnect,
        chatSelector,
        hdmiControl,
    };
    static constexpr int kRowCount = static_cast<int>(Row::hdmiControl) + 1;
    static constexpr int kEntryCount = static_cast<int>(Entry::aboutApp) + 1;

    explicit SettingScreen(QWidget* parent = nullptr);
    ~SettingScreen() override;

    [[nodiscard]] SettingEntryRow* entry(Entry which) const;
    // The row while the System section holds it; null for a row the set does not offer.
    [[nodiscard]] QWidget* row(Row which) const;
    [[nodiscard]] AnimatedVisibility* systemSection() const { return system_; }
    // The switch of a switch row, the sliders of a slider row (left to right, or USB, HDMI, TV).
    [[nodiscard]] MySwitchListTile* switchRow(Row which) const;
    [[nodiscard]] std::vector<MySlider*> sliders(Row which) const;
    // The value text of an open slider row (rows with one slider) or of the audio-delay line `index`.
    [[nodiscard]] QLabel* valueLabel(Row which, int index = 0) const;
    // The choice lines of the voice-chat row: USB(Chat), Bluetooth.
    [[nodiscard]] std::vector<QWidget*> chatChoices() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Expanded {
        bool audioDelay = false;
        bool timedAutoOff = false;
        bool notificationVolume = false;
        bool lamp = false;
    };
    // What the System section was built for; a change builds it anew.
    struct SystemShape {
        SystemSettingRows rows;
        bool phone = false;
        friend bool operator==(const SystemShape&, const SystemShape&) = default;
    };
    struct SystemWidgets {
        std::array<QPointer<QWidget>, kRowCount> rows{};
        std::array<QPointer<MySwitchListTile>, kRowCount> switches{};
        std::array<std::vector<QPointer<MySlider>>, kRowCount> sliders{};
        std::array<std::vector<QPointer<QLabel>>, kRowCount> values{};
        std::vector<QPointer<QWidget>> chatChoices;
        std::vector<QPointer<QLabel>> chatMarks;
    };

    void build();
    void buildActionSection(QVBoxLayout* column, QWidget* content);
    void buildHelpSection(QVBoxLayout* column, QWidget* content);
    void buildSystemSection(const TavrionModel& record);
    QWidget* buildSwitchRow(Row which, const QString& title, const QString& help, bool value,
                            std::function<void(bool)> update, QWidget* parent);
    QWidget* buildSliderRow(Row which, const TavrionModel& record, QWidget* parent);
    QWidget* buildAudioDelayRow(const TavrionModel& record, QWidget* parent);
    QWidget* buildLampRow(const TavrionModel& record, QWidget* parent);
    QWidget* buildChatSelectorRow(const TavrionModel& record, QWidget* parent);
    QWidget* expandable(Row which, const QString& title, const QString& help, bool* flag,
                        bool summaryWhileExpanded, QWidget* parent);

    void onRecordChanged();
    void refresh(const TavrionModel& record);
    void refreshSystemValues(const TavrionModel& record);
    void refreshHighlight();
    void refreshFirmwareBanner(const TavrionModel& record);

    // Entry actions.
    void pushResettingSubPage(const char* route);
    void openPanelPage(SettingSubDisplay page, const char* route);
    static void resetSubPage();

    Scheduler* scheduler_ = nullptr;
    Expanded expanded_;
    bool chatRowOpen_ = false;
    bool builtInJapanese_ = false;
    // The edition's face the rows were made in.
    FontMode builtFontMode_ = FontMode::notoSans;
    TimerId lampReRequest_ = kNoTimer;
    TimerId languageRebuild_ = kNoTimer;
    std::optional<TavrionModel> last_;

    QPointer<QWidget> content_;
    QWidget* firmwareBannerSlot_ = nullptr;
    QPointer<QWidget> firmwareBanner_;
    QString firmwareBannerUuid_;
    std::array<SettingEntryRow*, kEntryCount> entries_{};
    AnimatedVisibility* system_ = nullptr;
    QVBoxLayout* systemColumn_ = nullptr;
    QPointer<QWidget> systemContent_;
    std::optional<SystemShape> systemShape_;
    SystemWidgets systemWidgets_;
};
