/*
 * Opens the advanced custom dialog in its phone form, across several window sizes, models, regions
 * and languages. On each of its tabs and states it collects layout faults as readable strings.
 * formFaults combines the checks: the content's width against the dialog's margin, overlaps found
 * through the box layouts, controls that wholeOnScreen rejects, and texts that cutText reports.
 * One test walks every page and expects an empty list each time.
 */
#include "app_bench.h"
#include "layout_faults.h"
#include "whole_on_screen.h"

#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/mobile_steps.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The widgets that the row or column `layout` and the rows and columns nested in it place one beside
// the other. (A grid may stack a picture and its graph in one cell on purpose.)
void collectLaidOut(QLayout* layout, QList<QWidget*>& widgets) {
    // Recurses only into nested row and column layouts. A grid's cells are skipped, because there
    // two widgets may share a cell on purpose.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget()) widgets << widget;
        if (auto* inner = qobject_cast<QBoxLayout*>(item->layout())) collectLaidOut(inner, widgets);
    }
}

// Two visible widgets that one row or column places side by side, yet share pixels.
void findOverlaps(QWidget* widget, QStringList& faults) {
    // A hidden widget's subtree is skipped entirely, since nothing in it is shown.
    if (!widget->isVisible()) return;
    if (auto* layout = qobject_cast<QBoxLayout*>(widget->layout())) {
        QList<QWidget*> placed;
        collectLaidOut(layout, placed);
        // Hidden or zero-sized neighbours are dropped, so a collapsed widget at the same spot is
        // not reported as an overlap.
        placed.removeIf([](QWidget* each) { return !each->isVisible() || each->geometry().isEmpty(); });
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                if (placed[i]->geometry().intersects(placed[j]->geometry()))
                    faults
                        << QStringLiteral("%1 overlaps %2").arg(widgetName(placed[i]), widgetName(placed[j]));
    }
    // Every direct child is then checked the same way, so nested layouts anywhere in the dialog
    // are covered.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        findOverlaps(child, faults);
}

bool isControl(QWidget* widget) {
    // Scroll bars are left out, since they bring the other widgets into view and are not
    // themselves scrolled to.
    if (qobject_cast<QScrollBar*>(widget) != nullptr) return false;
    return qobject_cast<QAbstractButton*>(widget) != nullptr ||
           qobject_cast<QAbstractSlider*>(widget) != nullptr || qobject_cast<QTabBar*>(widget) != nullptr ||
           qobject_cast<MobileListItem*>(widget) != nullptr ||
           qobject_cast<ContinueActionRow*>(widget) != nullptr;
}

// What is wrong with the phone form as it shows now: a tab strip or page narrower than the dialog's
// content, laid-out neighbours that overlap, a control that no scrolling brings wholly into view, a
// text shown cut.
QStringList formFaults(AdvancedCustomDialog& dialog) {
    // Layout is settled first, so the geometry read below is the one the user would see.
    settleWidgets();
    QStringList faults;
    QWidget* box = dialog.mobileTabsBox();
    const QRect boxPlace(box->mapTo(&dialog, QPoint(0, 0)), box->size());
    // The content keeps the dialog's side margin and no more.
    constexpr int kMargin = 20;
    // Either side may be at most 20 px from the dialog's edge. For example, a box spanning 20..779
    // of an 800 px dialog passes, while a box starting at x = 30 fails.
    if (boxPlace.left() > kMargin || dialog.width() - 1 - boxPlace.right() > kMargin)
        faults << QStringLiteral("the form spans %1..%2 of %3")
                      .arg(boxPlace.left())
                      .arg(boxPlace.right())
                      .arg(dialog.width());
    // Every visible direct child of the tabs box must be exactly as wide as the box.
    for (QWidget* part : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part->isVisible() && part->width() != box->width())
            faults << QStringLiteral("%1 is %2 of %3 wide")
                          .arg(widgetName(part))
                          .arg(part->width())
                          .arg(box->width());
    findOverlaps(&dialog, faults);
    // Searches all descendants, not only direct children, so controls and texts inside scroll
    // areas are included.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (isControl(widget) && !wholeOnScreen(widget))
            faults << QStringLiteral("%1 cannot be scrolled into view").arg(widgetName(widget));
        if (const auto text = cutText(widget)) faults << QStringLiteral("\"%1\" is cut").arg(*text);
    }
    return faults;
}

}  // namespace

TEST(AdvancedCustomDialogPhoneForm, EveryPageFillsTheDialogWithNothingOverlappingCutOrOutOfReach) {
    struct Case {
        const char* what;
        QSize view;
        Model model;
        Region region;
        const char* language;
    };
    // Two desktop sizes and a phone size, each tried with both regions and with both languages.
    const Case cases[] = {
        {"800x600, common, English", {800, 600}, Model::xvq50, Region::common, "en"},
        {"800x600, Cindral, Japanese", {800, 600}, Model::xvq20s, Region::cindral, "ja"},
        {"900x700, common, Japanese", {900, 700}, Model::xvq50, Region::common, "ja"},
        {"900x700, Cindral, English", {900, 700}, Model::xvq20s, Region::cindral, "en"},
        {"phone, common, English", AppBench::phone, Model::xvq50, Region::common, "en"},
        {"phone, Cindral, Japanese", AppBench::phone, Model::xvq20s, Region::cindral, "ja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppBench app({.view = c.view, .language = QString::fromLatin1(c.language)});
        ASSERT_TRUE(reachHomeWithASet(app, c.model, c.region));
        // The half second lets the dialog's opening animation finish before it is looked up.
        openAdvancedCustomDialog(app.page());
        app.advance(500ms);
        const auto dialogs = app.host.findChildren<AdvancedCustomDialog*>();
        ASSERT_EQ(dialogs.size(), 1u);
        AdvancedCustomDialog& dialog = *dialogs.front();
        ASSERT_TRUE(dialog.isPhoneForm());
        // Each page gets its own trace and half a second to settle before its faults are
        // collected.
        const auto expectWhole = [&](const char* page) {
            SCOPED_TRACE(page);
            app.advance(500ms);
            const QStringList faults = formFaults(dialog);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        };

        // Tab 0 is registration, 2 is swap and 1 is the equalizer. Registration is checked before
        // and after both choices are made, since choosing changes what it shows.
        dialog.mobileTabs()->setCurrentIndex(0);
        expectWhole("registration, first step open");
        dialog.mobileSteps()->chooseRegSource(1);
        dialog.mobileSteps()->chooseRegSlot(0);
        expectWhole("registration, both chosen");
        dialog.mobileTabs()->setCurrentIndex(2);
        expectWhole("swap, first step open");
        dialog.mobileTabs()->setCurrentIndex(1);
        // The equalizer starts in a preset mode with three quick-adjust keys. Clicking the first
        // one opens the band editor, which is checked closed and then with its advanced sliders
        // expanded.
        ASSERT_EQ(dialog.quickAdjustButtons().size(), 3u) << "a preset mode at first";
        expectWhole("equalizer, a preset mode");
        app.click(dialog.quickAdjustButtons()[0]);
        app.advance(500ms);
        ASSERT_NE(dialog.eqEditor(), nullptr);
        expectWhole("equalizer, the band editor");
        dialog.eqEditor()->setAdvancedExpanded(true);
        expectWhole("equalizer, the band editor with its advanced sliders");
    }
}
