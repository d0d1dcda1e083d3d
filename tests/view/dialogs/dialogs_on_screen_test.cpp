#include "app_bench.h"
#include "dialog_keyboard_checks.h"
#include "dialog_kinds.h"
#include "dialog_seen.h"
#include "paint_count.h"

#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/pictures/blurred_beneath.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/power_off_button.h"
#include "view/home/sound_mode_item.h"
#include "view/settings/init_app_dialog.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr QSize kNarrow{800, 600};

template <class T>
T* openDialog(AppBench& app) {
    const auto shown = openDialogs(app);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (auto* dialog = qobject_cast<T*>(*it)) return dialog;
    return nullptr;
}

// What the screen holds now: the window's backing store, as painted, not as a fresh render would draw it.
QImage onScreen(AppBench& app) {
    settleWidgets();
    return app.host.screen()->grabWindow(app.host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same area drawn afresh from the widget tree.
QImage drawnAfresh(AppBench& app) {
    return app.picture().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `area` differ between the two pictures.
int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

QRect placeInWindow(AppBench& app, QWidget* widget) {
    return QRect(widget->mapTo(&app.host, QPoint(0, 0)), widget->size()) & app.host.rect();
}

// What the veil of the topmost dialog shows over `area` when it shows the widgets below it as they are
// now: they are drawn afresh, blurred and dimmed.
QImage veilOverThePageNow(AppBench& app, const QRect& area) {
    const auto backdrops = app.host.findChildren<DialogBackdrop*>(Qt::FindDirectChildrenOnly);
    QImage below(app.host.size(), QImage::Format_ARGB32_Premultiplied);
    below.fill(0xFF191919);
    app.host.render(&below, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QObject* child : app.host.children()) {
        if (!backdrops.isEmpty() && child == backdrops.back()) break;
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && widget->isVisible())
            widget->render(&below, widget->pos(), QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QImage veil = blurredArea(below, area);
    QPainter(&veil).fillRect(veil.rect(), QColor(0, 0, 0, 26));
    return veil.convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the screen outside `dialog` differ from the veil over the page as it is now.
int staleVeilPixels(AppBench& app, MyDialog* dialog) {
    const QRect band(0, 0, app.host.width(), app.host.height());
    const QImage screen = onScreen(app);
    const QImage veil = veilOverThePageNow(app, band);
    const QRect covered = placeInWindow(app, dialog);
    int differing = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            differing += !covered.contains(x, y) && screen.pixel(x, y) != veil.pixel(x, y);
    return differing;
}

// A custom mode's row of the sound-mode list on the page shown (or in the dialog over it).
SoundModeItem* customRow(AppBench& app, int slot) {
    for (auto* row : app.host.findChildren<SoundModeItem*>()) {
        if (row->isVisible() && row->mode() && SoundMode::isCustomModeNo(row->mode()->modeNo()) &&
            row->mode()->customNo() == slot)
            return row;
    }
    return nullptr;
}

struct DialogCase {
    const char* name;
    QSize view;
    // Opens the dialog the way the user does, from the page shown.
    std::function<void(AppBench&)> open;
    // The dialog it opened.
    std::function<MyDialog*(AppBench&)> dialog;
    // What the user does in it before closing it (the steps that made it reopen wrongly).
    std::function<void(AppBench&, MyDialog*)> use = [](AppBench&, MyDialog*) {};
    // What the user typed or chose in it, as text.
    std::function<QString(MyDialog*)> state = [](MyDialog*) { return QString(); };
    // A narrow layout's page shown as a dialog, which gives way to its place's desktop form in a wide
    // window (the route-resize table follows it there).
    bool narrowPage = false;
};

// Whether `dialog` is a narrow layout's page, which a wide window takes down.
bool isNarrowPage(const MyDialog* dialog) {
    return dialog->findChild<EditSoundMode*>() != nullptr;
}

// The tab is the one the form shown shows: each form has a tab bar of its own.
QString customRegistrationState(MyDialog* dialog) {
    const auto* custom = qobject_cast<AdvancedCustomDialog*>(dialog);
    const auto& state = custom->state();
    return QStringLiteral("tab %1, source %2, slot %3")
        .arg((custom->isPhoneForm() ? custom->mobileTabs() : custom->tabletTabs())->currentIndex())
        .arg(state._regPresetIndex)
        .arg(state._regSlotIndex);
}

QString typedName(MyDialog* dialog) {
    return qobject_cast<EditCustomNameDialog*>(dialog)->field()->text();
}

void typeAName(AppBench&, MyDialog* dialog) {
    qobject_cast<EditCustomNameDialog*>(dialog)->field()->setText(QStringLiteral("Typed name"));
}

std::vector<DialogCase> dialogCases() {
    const auto customRegistrationOn = [](int tab) {
        return DialogCase{"custom registration",
                          AppBench::desktop,
                          [](AppBench& app) {
                              openAdvancedCustomDialog(app.page());
                              app.advance(50ms);
                          },
                          [](AppBench& app) -> MyDialog* { return openDialog<AdvancedCustomDialog>(app); },
                          [tab](AppBench& app, MyDialog* dialog) {
                              auto* custom = qobject_cast<AdvancedCustomDialog*>(dialog);
                              custom->tabletTabs()->setCurrentIndex(tab);
                              app.advance(50ms);
                              // On the equalizer tab the user picks Custom1, so the editor shows there next
                              // time.
                              if (tab == 1 && !custom->quickAdjustButtons().empty())
                                  app.click(custom->quickAdjustButtons().front());
                              if (tab == 0 && custom->sourceRows().size() > 2)
                                  app.click(custom->sourceRows()[2]);
                              app.advance(500ms);
                          },
                          customRegistrationState};
    };
    std::vector<DialogCase> cases{customRegistrationOn(0), customRegistrationOn(1), customRegistrationOn(2)};
    cases.push_back({"custom registration, narrow form", kNarrow,
                     [](AppBench& app) {
                         openAdvancedCustomDialog(app.page());
                         app.advance(50ms);
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<AdvancedCustomDialog>(app); },
                     [](AppBench& app, MyDialog* dialog) {
                         qobject_cast<AdvancedCustomDialog*>(dialog)->mobileTabs()->setCurrentIndex(1);
                         app.advance(500ms);
                     },
                     customRegistrationState});
    cases.push_back({"rename", AppBench::desktop,
                     [](AppBench& app) {
                         if (SoundModeItem* row = customRow(app, 0)) app.click(row->renameButton());
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<EditCustomNameDialog>(app); },
                     typeAName, typedName});
    cases.push_back({"rename from the narrow sound-mode editing page", kNarrow,
                     [](AppBench& app) {
                         showEditSoundMode(app.page());
                         app.advance(400ms);
                         if (SoundModeItem* row = customRow(app, 1)) app.click(row->renameButton());
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<EditCustomNameDialog>(app); },
                     typeAName, typedName});
    cases.push_back(
        {"power off", AppBench::desktop,
         [](AppBench& app) {
             showConfirmPowerOffAndDisconnect(app.page(), zebControlViewModelProvider());
             app.advance(50ms);
         },
         [](AppBench& app) -> MyDialog* {
             const auto shown = openDialogs(app);
             return shown.empty() ? nullptr : shown.back();
         }});
    cases.push_back(
        {"speaker notice", AppBench::desktop,
         [](AppBench& app) {
             showCenteredModalDialogWithBackdrop(app.page(), new WindowsSpeakerSettingGuidanceDialog);
             app.advance(50ms);
         },
         [](AppBench& app) -> MyDialog* { return openDialog<WindowsSpeakerSettingGuidanceDialog>(app); }});
    cases.push_back({"Init App", AppBench::desktop,
                     [](AppBench& app) {
                         showCenteredModalDialogWithBackdrop(app.page(), new InitAppDialog);
                         app.advance(50ms);
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<InitAppDialog>(app); }});
    cases.push_back({"simple", AppBench::desktop,
                     [](AppBench& app) {
                         showCenteredModalDialogWithBackdrop(
                             app.page(), new MySimpleDialog(QStringLiteral("A title"),
                                                            QStringLiteral("A message of a few words.")));
                         app.advance(50ms);
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<MySimpleDialog>(app); }});
    // A busy indicator is a dialog without a card, of the indicator's own fixed size.
    cases.push_back({"the power-off waiting indicator, narrow", kNarrow,
                     [](AppBench& app) {
                         showLoadingFor5Seconds(app.page());
                         app.advance(50ms);
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<FramelessDialog>(app); }});
    cases.push_back({"narrow sound-mode editing page", kNarrow,
                     [](AppBench& app) {
                         showEditSoundMode(app.page());
                         app.advance(50ms);
                     },
                     [](AppBench& app) -> MyDialog* { return openDialog<FramelessDialog>(app); }});
    cases.back().narrowPage = true;
    return cases;
}

// What the user sees of a dialog: its size, and every widget shown in it with its place, the pixel size of
// its font and its text. A text cut short shows as a narrower box for the same text and font.
QStringList dialogGeometry(MyDialog* dialog) {
    settleWidgets();
    QStringList parts{QStringLiteral("dialog %1x%2").arg(dialog->width()).arg(dialog->height())};
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // The keyboard's ring stands only in the window that has the keyboard, and of the windows
        // compared here only one has it.
        if (!widget->isVisibleTo(dialog) || widget->objectName() == QLatin1String("keyboardFocusRing"))
            continue;
        const QRect place(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                text +=
                    tabs->tabText(i) +
                    QStringLiteral(" %1x%2 ").arg(tabs->tabRect(i).width()).arg(tabs->tabRect(i).height());
        }
        parts << QStringLiteral("%1 %2 %3,%4 %5x%6 %7px %8")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(QFontInfo(widget->font()).pixelSize())
                     .arg(text);
    }
    // Rows made anew after a resize come later in the tree than the same rows of a fresh dialog.
    std::sort(parts.begin() + 1, parts.end());
    return parts;
}

// The lines of `a` that `b` lacks, one a line, for a readable failure.
std::string missingFrom(const QStringList& a, const QStringList& b) {
    QStringList missing;
    for (const QString& line : a)
        if (!b.contains(line)) missing << line;
    return missing.join(QLatin1Char('\n')).toStdString();
}

// Reaches home with a set, opens the case's dialog as the user does and uses it; none when home or the
// dialog never came.
MyDialog* openAndUse(AppBench& app, const DialogCase& c) {
    if (!reachHomeWithASet(app)) return nullptr;
    app.host.show();
    c.open(app);
    MyDialog* dialog = c.dialog(app);
    if (dialog != nullptr) c.use(app, dialog);
    return dialog;
}

bool isNarrow(QSize view) {
    return view.width() < 1024;
}

}  // namespace

// Every dialog, opened at one size and left open while the window is dragged through others, ends as the
// same dialog opened at the last size: whatever it scaled from the window follows the size it ends in.
// Both windows live through the same virtual time; one dialog opened at a last size serves every run
// that ends there, read after as long as each of them lasts.
TEST(DialogResize, ADialogResizedEqualsOneOpenedAtTheLastSize) {
    const std::vector<std::vector<QSize>> runs{
        {{1024, 768}, {1366, 768}},
        {{1366, 768}, {1024, 768}},
        {{1280, 900}, {1440, 900}},
        {{1366, 768}, {800, 600}, {1100, 768}},
        {{1100, 768}, {900, 700}, {1280, 800}, {1366, 768}},
        {{800, 600}, {1366, 768}, {900, 700}},
    };
    constexpr auto kPerSize = 500ms;
    for (const DialogCase& c : dialogCases()) {
        // The dialog opens the way the user opens it at the first and at the last size.
        std::vector<const std::vector<QSize>*> taken;
        for (const auto& sizes : runs) {
            const bool throughWide =
                std::any_of(sizes.begin(), sizes.end(), [](QSize s) { return !isNarrow(s); });
            if (c.narrowPage && throughWide) continue;
            if (isNarrow(sizes.front()) == isNarrow(c.view) && isNarrow(sizes.back()) == isNarrow(c.view))
                taken.push_back(&sizes);
        }
        // The fresh dialog's geometry by the last size (width, height) and the number of sizes of the run.
        std::map<std::pair<int, int>, std::map<size_t, QStringList>> fresh;
        for (const auto* sizes : taken) fresh[{sizes->back().width(), sizes->back().height()}][sizes->size()];
        for (auto& [last, byLength] : fresh) {
            SCOPED_TRACE(QStringLiteral("%1, opened at %2x%3")
                             .arg(QLatin1String(c.name))
                             .arg(last.first)
                             .arg(last.second)
                             .toStdString());
            AppBench app({.view = QSize(last.first, last.second)});
            MyDialog* dialog = openAndUse(app, c);
            ASSERT_NE(dialog, nullptr);
            size_t lived = 0;
            for (auto& [length, geometry] : byLength) {
                for (; lived < length; ++lived) app.advance(kPerSize);
                geometry = dialogGeometry(dialog);
                // Two dialogs alike are no proof unless the user sees them: the resized one is seen below,
                // and this one has its size.
                EXPECT_FALSE(dialog->size().isEmpty()) << geometry.first().toStdString();
            }
        }
        for (const auto* run : taken) {
            const std::vector<QSize>& sizes = *run;
            SCOPED_TRACE(QStringLiteral("%1, from %2 to %3x%4")
                             .arg(QLatin1String(c.name))
                             .arg(sizes.front().width())
                             .arg(sizes.back().width())
                             .arg(sizes.back().height())
                             .toStdString());
            const QStringList& opened = fresh[{sizes.back().width(), sizes.back().height()}][sizes.size()];
            AppBench app({.view = sizes.front()});
            const QPointer<MyDialog> dialog = openAndUse(app, c);
            ASSERT_NE(dialog, nullptr);
            app.advance(kPerSize);
            for (size_t i = 1; i < sizes.size(); ++i) {
                app.resize(sizes[i]);
                app.advance(kPerSize);
            }
            ASSERT_TRUE(dialog && !dialog->isFinished());
            const QStringList resized = dialogGeometry(dialog);
            expectSeen(app, dialog);
            EXPECT_EQ(resized.first().toStdString(), opened.first().toStdString()) << "the dialog's size";
            EXPECT_EQ(missingFrom(resized, opened), "") << "shown after the resizes only";
            EXPECT_EQ(missingFrom(opened, resized), "") << "shown when opened fresh only";
        }
    }
}

// Every dialog, opened once, used, closed and opened again, is on screen as its widgets draw it: nothing
// of the page behind shows through a part of it that still takes clicks.
TEST(DialogsOnScreen, ADialogOpenedAgainIsDrawnWholeWhereItTakesClicks) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        AppBench app({.view = c.view});
        ASSERT_TRUE(reachHomeWithASet(app));
        app.host.show();
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            c.open(app);
            MyDialog* dialog = c.dialog(app);
            ASSERT_NE(dialog, nullptr);
            app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
            const QRect area = placeInWindow(app, dialog);
            const QImage screen = onScreen(app);
            const QImage afresh = drawnAfresh(app);
            EXPECT_EQ(differingPixels(screen, afresh, area), 0)
                << "the screen shows something else than the dialog's widgets";
            // Where the screen shows the dialog, a click lands on one of its widgets.
            for (const QPoint point :
                 {area.center(), area.topLeft() + QPoint(area.width() / 3, area.height() / 2)}) {
                QWidget* under = app.host.childAt(point);
                EXPECT_TRUE(under != nullptr && (under == dialog || dialog->isAncestorOf(under)));
            }
            c.use(app, dialog);
            dialog->finish();
            app.advance(100ms);
            const auto left = openDialogs(app);
            EXPECT_EQ(std::count(left.begin(), left.end(), dialog), 0);
        }
    }
}

// A dialog open over the home page stays open when the window crosses between the desktop and the
// narrow layout and back, with what the user typed or chose; custom registration takes the form of the
// layout. A narrow layout's page shown as a dialog gives way to its desktop form in a wide window (the
// route-resize table checks it), and a dialog opened over it stays.
TEST(DialogsOnScreen, ADialogStaysOpenThroughALayoutSwitchWithWhatTheUserChose) {
    for (const DialogCase& c : dialogCases()) {
        if (c.narrowPage) continue;
        SCOPED_TRACE(c.name);
        AppBench app({.view = c.view});
        const QPointer<MyDialog> dialog = openAndUse(app, c);
        ASSERT_NE(dialog, nullptr);
        const QString chosen = c.state(dialog);
        auto before = openDialogs(app);
        std::erase_if(before, [](const MyDialog* open) { return isNarrowPage(open); });
        const QSize other = c.view.width() >= 1024 ? kNarrow : AppBench::desktop;
        for (const QSize view : {other, c.view, other}) {
            SCOPED_TRACE(view.width());
            app.resize(view);
            EXPECT_EQ(staleVeilPixels(app, dialog), 0) << "at once, the veil shows the page of the new size";
            app.advance(500ms);
            ASSERT_TRUE(dialog && !dialog->isFinished() && dialog->isVisible()) << "the dialog went";
            EXPECT_EQ(openDialogs(app), before) << "every dialog open before is open still";
            EXPECT_EQ(c.state(dialog), chosen);
            EXPECT_TRUE(app.host.rect().contains(placeInWindow(app, dialog)));
            if (auto* custom = qobject_cast<AdvancedCustomDialog*>(dialog.data())) {
                EXPECT_EQ(custom->isPhoneForm(), view.width() < 1024);
            }
            const QImage screen = onScreen(app);
            EXPECT_EQ(differingPixels(screen, drawnAfresh(app), app.host.rect()), 0)
                << "the window shows what its widgets draw, the veil over the page of this layout";
        }
    }
}

// While a dialog is up the page below goes on changing, and the veil shows it as it is now; while
// nothing changes, neither the veil nor the page is painted.
TEST(DialogsOnScreen, TheVeilShowsThePageBelowAsItChangesAndPaintsNothingWhileItIsStill) {
    struct PageChange {
        const char* name;
        std::function<void(AppBench&)> change;
    };
    const PageChange changes[] = {
        {"a custom mode renamed",
         [](AppBench& app) { app.vm.updateCustomEqName(0, QStringLiteral("Renamed")); }},
        {"another mode chosen",
         [](AppBench& app) { app.vm.updateSoundMode(app.vm.state().getSoundMode(3)); }},
    };
    for (const PageChange& c : changes) {
        SCOPED_TRACE(c.name);
        AppBench app;
        ASSERT_TRUE(reachHomeWithASet(app));
        app.host.show();
        showConfirmPowerOffAndDisconnect(app.page(), zebControlViewModelProvider());
        app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
        const auto shown = openDialogs(app);
        ASSERT_EQ(shown.size(), 1u);
        MyDialog* dialog = shown.front();
        const QImage before = onScreen(app);
        {
            PaintCount veil(dialog->parentWidget());
            PaintCount page(app.page());
            app.advance(2s);
            settleWidgets();
            EXPECT_EQ(veil.paints, 0) << "nothing below changed";
            EXPECT_EQ(page.paints, 0);
        }
        c.change(app);
        app.advance(100ms);
        const QImage after = onScreen(app);
        EXPECT_GT(differingPixels(before, after, app.host.rect()), 0) << "the change shows through the veil";
        EXPECT_EQ(differingPixels(after, drawnAfresh(app), app.host.rect()), 0);
        EXPECT_EQ(staleVeilPixels(app, dialog), 0);
        EXPECT_EQ(openDialogs(app), shown);
    }
}

// The first-connection notice opens by itself over the sound page; a layout switch leaves it up until
// it is answered.
TEST(DialogsOnScreen, TheFirstConnectionNoticeOutlivesALayoutSwitch) {
    AppBench app;
    ASSERT_TRUE(reachHomeWithASet(app, Model::xvq50, Region::common, true));
    app.host.show();
    const QPointer<MyDialog> notice = openDialog<WindowsSpeakerSettingGuidanceDialog>(app);
    ASSERT_NE(notice, nullptr);
    for (const QSize view : {kNarrow, AppBench::desktop}) {
        app.resize(view);
        app.advance(500ms);
        ASSERT_TRUE(notice && !notice->isFinished() && notice->isVisible());
    }
    app.click(qobject_cast<WindowsSpeakerSettingGuidanceDialog*>(notice.data())->okButton());
    app.advance(500ms);
    EXPECT_TRUE(openDialogs(app).empty());
}

// Every kind of dialog is seen when it opens: inside the window at a size that is not empty, its content
// drawn over the veil, a busy indicator turning (after a crossing to the other layout, the walk of the
// answers checks it again). While it is open the keyboard stays in it, over the page and over another
// dialog alike, and no widget of the window carries the toolkit's plain tooltip. One walk of the kinds
// checks all of this, as each kind's window costs the most here.
TEST(DialogKinds, EveryKindIsSeenWhenItOpensAndKeepsTheKeyboard) {
    for (const DialogKind& kind : dialogKinds()) {
        SCOPED_TRACE(kind.name);
        DialogKindBench app(kind.view, kind.prepare);
        ASSERT_TRUE(app.ready) << "home with a set never came";
        app.takeKeyboard();
        const QPointer<MyDialog> dialog = openKind(app, kind);
        ASSERT_NE(dialog, nullptr);
        app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
        expectSeen(app, dialog);
        expectTheKeyboardStaysIn(app, dialog);
        // Every tooltip of the window, the dialog's and the page's under it, is the program's own.
        for (const QWidget* part : app.host.findChildren<QWidget*>()) {
            EXPECT_TRUE(part->toolTip().isEmpty())
                << part->metaObject()->className() << " " << qPrintable(part->objectName()) << ": "
                << qPrintable(part->toolTip());
            if (const auto* tabs = qobject_cast<const QTabBar*>(part)) {
                for (int i = 0; i < tabs->count(); ++i) EXPECT_TRUE(tabs->tabToolTip(i).isEmpty());
            }
        }
    }
}

// The rename dialog opens with its field focused: what the user types goes into the name. Opened over
// the narrow sound-mode page it owns the keyboard, and when it closes the focus is back on the key that
// opened it, in the page under it, which owns the keyboard again.
TEST(DialogKeyboard, ANestedDialogTakesTheKeyboardAndGivesItBack) {
    AppBench app({.view = kNarrow});
    ASSERT_TRUE(reachHomeWithASet(app));
    app.takeKeyboard();
    showEditSoundMode(app.page());
    app.advance(400ms);
    auto* page = openDialog<FramelessDialog>(app);
    ASSERT_NE(page, nullptr);
    SoundModeItem* row = customRow(app, 1);
    ASSERT_NE(row, nullptr);
    row->renameButton()->setFocus();
    app.type(Qt::Key_Return);
    auto* rename = openDialog<EditCustomNameDialog>(app);
    ASSERT_NE(rename, nullptr) << "Return on the focused key opened the rename dialog";
    EXPECT_EQ(QApplication::focusWidget(), rename->field());
    const QString name = rename->field()->text();
    ASSERT_FALSE(name.isEmpty());
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("Xy"));
    EXPECT_EQ(rename->field()->text(), name + QStringLiteral("Xy"));
    expectTheKeyboardStaysIn(app, rename);

    rename->cancelButton()->setFocus();
    app.type(Qt::Key_Return);
    app.advance(100ms);
    EXPECT_EQ(openDialog<EditCustomNameDialog>(app), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), row->renameButton());
    expectTheKeyboardStaysIn(app, page);
}

// Power off from the sound page: the neck speaker's indicator covers the window for its five seconds, seen
// and turning, while the page under it turns to the neck-speaker view; then it goes.
TEST(DialogsOnScreen, ThePowerOffIndicatorStaysItsFiveSecondsWhileThePageBelowTurns) {
    for (const QSize view : {AppBench::desktop, kNarrow}) {
        SCOPED_TRACE(view.width());
        DialogKindBench app(view);
        ASSERT_TRUE(app.ready);
        QAbstractButton* key = nullptr;
        for (auto* shown : app.host.findChildren<QAbstractButton*>(QStringLiteral("powerOffButton")))
            if (shown->isVisible()) key = shown;
        ASSERT_NE(key, nullptr);
        app.click(key);
        app.clickKey(app.openDialog(QStringLiteral("ConfirmPowerOffDialog")), QStringLiteral("OK"));
        const QPointer<MyDialog> indicator = app.openDialog(QStringLiteral("FramelessDialog"));
        ASSERT_NE(indicator, nullptr);
        app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
        expectSeen(app, indicator);
        const auto pageSays = [&app](const QString& text) {
            for (auto* label : app.page()->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == text) return true;
            return false;
        };
        // 700 ms after the answer; seen again at 4.2 s, gone at 5.1 s.
        bool turned = false;
        for (auto at = 1200ms; at <= 4200ms; at += 500ms) {
            app.advance(500ms);
            ASSERT_TRUE(indicator && !indicator->isFinished()) << "gone at " << at.count() << " ms";
            turned = turned || pageSays(QStringLiteral("Could not find the wireless neck speaker."));
        }
        EXPECT_TRUE(turned) << "the page below turned to the neck-speaker view";
        expectSeen(app, indicator);
        app.advance(600ms);
        EXPECT_TRUE(!indicator || indicator->isFinished()) << "it goes after five seconds";
    }
}
