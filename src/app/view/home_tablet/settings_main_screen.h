#pragma once

#include "platform/scheduler.h"
#include "view_model/home/settings_sub_page_offset.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace home_tablet {

// The settings section of the desktop layout: the settings page on the left and, on the right, the
// sub-page it chose, kept near the part of the page the user looks at.
class SettingsMainScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRemeasureDelay{500};
    // How long the window keeps a new size before the page is made again for its scale.
    static constexpr std::chrono::milliseconds kRelayoutWait{150};
    // How long the page keeps its length after a change of language, while its lists are made anew.
    static constexpr std::chrono::milliseconds kLanguageHold{500};

    explicit SettingsMainScreen(QWidget* parent = nullptr);
    ~SettingsMainScreen() override;

    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    [[nodiscard]] QWidget* header() const { return header_; }
    // The set drop-down of the header, present while at least one set is known.
    [[nodiscard]] QWidget* deviceDropdown() const { return dropdown_; }
    // The blank above the sub-page, as laid out now.
    [[nodiscard]] int subPageOffset() const;
    [[nodiscard]] double headerHeight() const { return offset_.headerHeight(); }
    // The sub-page shown now.
    [[nodiscard]] QWidget* subPage() const { return subPage_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildContent();
    void buildHeader(QWidget* content);
    void buildColumns(QWidget* content);
    void showSubPage();
    void onSubDisplayChanged();
    void onScrolled();
    void measureHeaderAfterFrame();
    void applyOffset();
    void retranslate();
    void holdLengthForLanguage();

    Scheduler* scheduler_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* header_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* dropdown_ = nullptr;
    QWidget* blank_ = nullptr;
    QWidget* rightColumn_ = nullptr;
    QPointer<QWidget> subPage_;
    SettingSubDisplay shown_ = SettingSubDisplay::init;
    SettingsSubPageOffset offset_;
    QString lastUuid_;
    bool hadState_ = false;
    TimerId measure_ = kNoTimer;
    TimerId remeasure_ = kNoTimer;
    TimerId relayout_ = kNoTimer;
    TimerId languageHold_ = kNoTimer;
    // The page whose length is held, and its own least height before.
    QPointer<QWidget> held_;
    int heldMinimum_ = 0;
    double builtScale_ = 0;
};

}  // namespace home_tablet
