#pragma once

#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "view_model/app_theme.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class SliderCard;
class SoundSliderCard;
class SwitchCard;

// What the sound page of both layouts shares: a scrolling column on the page background with the
// test-server banner and the layout's header at its top, then the main content while the selected set
// is connected (else the disconnected screen). The page keeps no setting of its own: it draws the
// record and hands every change to the control view model. The main content is built again only when
// the set or the controls it offers change; new values update the controls in place, so a drag in
// progress is never disturbed and a value from the device never comes back as an edit.
class ControlScreenBase : public QWidget {
    Q_OBJECT
public:
    ~ControlScreenBase() override;

    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    // The main content while connected; none otherwise.
    [[nodiscard]] QWidget* mainContent() const { return main_; }
    // The edition licensor's line; none when it does not show.
    [[nodiscard]] QLabel* copyright() const { return copyright_; }

    // The setting cards of the main content; none while it is not built or the set lacks the card.
    struct Cards {
        SliderCard* volume = nullptr;
        SoundSliderCard* speakerBalance = nullptr;
        SoundSliderCard* bassLevel = nullptr;
        SwitchCard* virtualSurround = nullptr;
        SoundSliderCard* chatVolume = nullptr;
        SoundSliderCard* volumeBalance = nullptr;
    };
    [[nodiscard]] const Cards& cards() const { return cards_; }
    // The disconnected screen while the set is not connected; none otherwise.
    [[nodiscard]] QWidget* disconnectedScreen() const { return disconnected_; }
    [[nodiscard]] QWidget* deviceDropdown() const { return dropdown_; }
    [[nodiscard]] QWidget* powerKey() const { return powerKey_; }
    [[nodiscard]] QWidget* micTestCard() const { return micTest_; }

protected:
    explicit ControlScreenBase(QWidget* parent);

    // Builds the header into the column with the urgent notice below it; called once by the variant's
    // constructor, before `refresh`.
    void buildPage();
    // A new header for the present scale, with the set drop-down and the power key in it.
    [[nodiscard]] virtual QWidget* buildHeader() = 0;
    // The disconnected screen's form and the variant's layout.
    [[nodiscard]] virtual bool desktopLayout() const = 0;
    // Applies the record in force to the whole page.
    void refresh();
    void refreshCards(const TavrionModel& record);

    virtual void refreshHeader(const TavrionModel& record) = 0;
    // A new main content for the record, with its parts in place.
    virtual QWidget* buildMainContent(const TavrionModel& record, QWidget* parent) = 0;
    // `inner` framed to take the place across the page that the main content's column takes, at every
    // later scale too: the urgent notice stands above the main content as wide as its banners.
    [[nodiscard]] virtual QWidget* inContentColumn(QWidget* inner, QWidget* parent) = 0;
    virtual void refreshMainContent(const TavrionModel& record) = 0;
    virtual void retranslate();

    // Makes the cards the set offers, each handing its changes to the control view model; the variant
    // places them.
    void makeCards(const TavrionModel& record, bool desktopVolume, bool desktopCards, QWidget* parent);
    // The set drop-down, present while at least one set is known, and the power key, present while the
    // set is connected; the variants place them in their headers.
    [[nodiscard]] QWidget* makeDeviceDropdown(QWidget* parent);
    [[nodiscard]] QWidget* makePowerKey(double size, QWidget* parent);
    // The microphone test card, and the input selector bar for a set that has one (none otherwise).
    [[nodiscard]] QWidget* makeMicTestCard(bool desktopStyle, double height, QWidget* parent);
    [[nodiscard]] static QWidget* makeSelectorBar(const TavrionModel& record, QWidget* parent);
    // A row of equal cards, `gap` apart; absent cards leave no gap.
    static void addCardRow(QVBoxLayout* layout, std::initializer_list<QWidget*> cards, double gap);
    // The notice banners at the head of the main content; each decides itself whether it shows.
    static void addNoticeButtons(QVBoxLayout* layout, QWidget* parent, const TavrionModel& record);
    // The licensor's line at the right end, for the main content to place.
    [[nodiscard]] QLabel* makeCopyrightRow(QWidget* parent);
    [[nodiscard]] QVBoxLayout* column() const { return column_; }

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's scale changed: the header is made again at once, the main content once the window
    // has kept its size for a moment.
    void followScale();
    // Replaces the header by one built for the present scale and theme.
    void rebuildHeader();

    Scheduler* scheduler_ = nullptr;
    TimerId firstFrame_ = kNoTimer;
    TimerId languageRebuild_ = kNoTimer;
    TimerId relayout_ = kNoTimer;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QPointer<QWidget> main_;
    QPointer<QWidget> disconnected_;
    QLabel* copyright_ = nullptr;
    QWidget* header_ = nullptr;
    Cards cards_;
    QWidget* dropdown_ = nullptr;
    QWidget* powerKey_ = nullptr;
    QPointer<QWidget> micTest_;
    int volumeIconLevel_ = -1;
    QString structure_;
    bool hadMain_ = false;
    // The length scale and the edition's face the content was built with.
    double builtScale_ = 0;
    FontMode builtFontMode_ = FontMode::notoSans;
};
