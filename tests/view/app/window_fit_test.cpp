#include "app_bench.h"
#include "app_fonts_in_force.h"
#include "dialog_kinds.h"
#include "layout_faults.h"
#include "whole_on_screen.h"

#include "view/common/controls/my_slider.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/word_breaking_label.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/dialogs/dialog_parts.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/notifications/notice_banner_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view/settings/expandable_setting_row.h"
#include "view/setup/step_progress_header.h"
#include "view_model/navigation_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The window sizes every piece here is tried at: the smallest the program allows, just above it, the
// narrow layout, a low desktop window and a 4K screen.
const QSize kSizes[] = {{320, 480}, {336, 489}, {800, 600}, {1024, 500}, {3840, 2160}};

// Cuts that are known and left for later, each with its reason; a line of a fault that contains one of
// these texts is not counted.
const QStringList kKnownCuts = {
    // The phone equalizer strip lies under the sound-mode row laid over its card, which covers the
    // strip's lower edge on purpose.
    QStringLiteral("runs past HomeEqualizer"),
    // The lines of custom registration's rows slide their text in and out through a clipping box, so
    // the text's own label is wider than the box on purpose.
    QStringLiteral("runs past QWidget#sourceLine"),
    QStringLiteral("runs past QWidget#nameLine"),
    // The compact graph lays its grid picture 8 to the left on purpose, so its scale sits beside the
    // curves.
    QStringLiteral("runs past CompactEqGraph"),
};

QStringList unknownFaults(const QStringList& faults) {
    QStringList left;
    for (const QString& fault : faults)
        if (std::none_of(kKnownCuts.begin(), kKnownCuts.end(),
                         [&](const QString& known) { return fault.contains(known); }))
            left << fault;
    return left;
}

// The two smallest window sizes, where texts run out of room first.
const QSize kSmallest[] = {{320, 480}, {336, 489}};

// The least size a text is drawn at unless its own design lets it shrink further; none of the pieces
// tried with it here is such a text.
constexpr int kLeastReadablePixels = 9;

// The texts under `root` drawn smaller than a text reads at: a label, a key (a dialog's key in the size
// its bar draws) or a label that fits its font to its room.
QStringList textsBelowReadable(QWidget* root) {
    QStringList small;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        std::optional<int> pixels;
        if (auto* fitted = qobject_cast<AutoSizeLabel*>(widget); fitted && !fitted->text().isEmpty())
            pixels = static_cast<int>(std::lround(fitted->fittedFontSize()));
        else if (auto* key = qobject_cast<QPushButton*>(widget); key && !key->text().isEmpty())
            pixels = QFontInfo(dialogKeyLabelFont(*key)).pixelSize();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            pixels = QFontInfo(label->font()).pixelSize();
        if (pixels && *pixels < kLeastReadablePixels)
            small << QStringLiteral("%1 drawn at %2 px").arg(widgetName(widget)).arg(*pixels);
    }
    return small;
}

// Everything wrong with `root` as it shows now: a part cut or out of the window, a text drawn too small.
QStringList cutOrTooSmall(QWidget* root) {
    settleWidgets();
    return unknownFaults(widgetsPastTheirRoom(root)) + textsBelowReadable(root);
}

const DialogKind& kindNamed(const char* name) {
    const auto& kinds = dialogKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const DialogKind& each) { return std::string(each.name) == name; });
    if (kind == kinds.end()) {
        ADD_FAILURE() << "no dialog kind " << name;
        return kinds.front();
    }
    return *kind;
}

QString sizeName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Opens every expandable row of the settings page shown, so their bodies are seen too.
void expandEverySettingRow(AppBench& app) {
    for (auto* row : app.host.findChildren<ExpandableSettingRow*>())
        if (row->isVisible() && !row->isExpanded()) row->toggle();
    app.advance(500ms);
}

// The audio-delay row's three tracks start and end at the same places, and a thumb at either end of
// each lies whole inside its slider.
void expectTheDelayTracksLineUp(AppBench& app) {
    for (auto* row : app.host.findChildren<ExpandableSettingRow*>()) {
        const auto sliders = row->findChildren<MySlider*>();
        if (!row->isVisible() || sliders.size() != 3) continue;
        for (MySlider* slider : sliders) {
            EXPECT_EQ(slider->mapTo(row, QPoint(0, 0)).x(), sliders.front()->mapTo(row, QPoint(0, 0)).x());
            EXPECT_EQ(slider->width(), sliders.front()->width());
            const double halfThumb = slider->theme().thumbSize.width() / 2.0;
            EXPECT_GE(slider->positionOf(slider->minimum()) - halfThumb, 0);
            EXPECT_LE(slider->positionOf(slider->maximum()) + halfThumb, slider->length());
        }
        return;
    }
    ADD_FAILURE() << "no audio-delay row";
}

// The step labels of the guide's header stand apart from each other and inside the header.
void expectTheStepLabelsApart(AppBench& app) {
    const auto headers = app.host.findChildren<StepProgressHeader*>();
    ASSERT_EQ(headers.size(), 1u);
    const QList<QRectF> labels = headers.front()->labelBounds();
    ASSERT_EQ(labels.size(), 4);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(QRectF(headers.front()->rect()).contains(labels[i])) << "label " << i;
        if (i > 0) {
            EXPECT_LT(labels[i - 1].right(), labels[i].left()) << "labels " << i - 1 << " and " << i;
        }
    }
}

struct SetCase {
    const char* name;
    Model model;
    Region region;
    const char* language;
};

const SetCase kSets[] = {{"XV-Q50, English", Model::xvq50, Region::common, "en"},
                         {"Cindral, Japanese", Model::xvq20s, Region::cindral, "ja"},
                         // Its page ends with the licensor's one-line notice, which the others lack.
                         {"Morvith, English", Model::xvq20s, Region::morvith, "en"}};

}  // namespace

// From the smallest window up, every control of the sound and settings pages (their rows opened) and
// of the pairing guide's first page lies whole inside the window and inside every box it stands in; a
// page scrolls up and down only, and no text is shown cut.
TEST(WindowFit, ThePagesShowEveryControlWholeFromTheSmallestWindowUp) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const SetCase& set : kSets) {
        for (const QSize view : kSizes) {
            SCOPED_TRACE(std::string(set.name) + ", " + sizeName(view).toStdString());
            AppBench app({.view = view, .language = QString::fromLatin1(set.language)});
            ASSERT_TRUE(reachHomeWithASet(app, set.model, set.region));
            for (const auto section : {NavigationSection::control, NavigationSection::settings}) {
                SCOPED_TRACE(section == NavigationSection::control ? "sound" : "settings");
                navigationProvider().setState(section);
                app.advance(500ms);
                if (section == NavigationSection::settings) expandEverySettingRow(app);
                settleWidgets();
                if (section == NavigationSection::settings && set.model == Model::xvq50)
                    expectTheDelayTracksLineUp(app);
                if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                    app.picture().save(QStringLiteral("%1/home_%2_%3_%4.png")
                                           .arg(keep, sizeName(view), QString::fromLatin1(set.language))
                                           .arg(static_cast<int>(section)));
                const QStringList faults = unknownFaults(widgetsPastTheirRoom(&app.host));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
            // The pages behind the settings rows: the product information, the program's own and its
            // privacy policy.
            for (const char* route : {"/home/product_info", "/home/about_app", "/home/privacy_policy"}) {
                SCOPED_TRACE(route);
                app.push(QString::fromLatin1(route));
                app.advance(1s);
                settleWidgets();
                const QStringList faults = unknownFaults(widgetsPastTheirRoom(&app.host));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                // A key that keeps its text on one line takes the room its block gives it, up to its text's.
                if (auto* key = app.host.findChild<QPushButton*>(QStringLiteral("checkLatest"))) {
                    const int room = key->parentWidget()->contentsRect().width() -
                                     key->parentWidget()->layout()->contentsMargins().left() -
                                     key->parentWidget()->layout()->contentsMargins().right();
                    const int natural =
                        QFontMetrics(MyTextStyles::displayMedium().font()).horizontalAdvance(key->text());
                    EXPECT_GE(key->width(), std::min(natural, room)) << "not shrunk below its room";
                }
                app.navigator().pop();
                app.advance(1s);
            }
            app.push(QStringLiteral("/home/pairing_guidance/top"));
            app.advance(1s);
            settleWidgets();
            expectTheStepLabelsApart(app);
            if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                app.picture().save(QStringLiteral("%1/pairing_%2_%3.png")
                                       .arg(keep, sizeName(view), QString::fromLatin1(set.language)));
            const QStringList faults = unknownFaults(widgetsPastTheirRoom(&app.host));
            EXPECT_TRUE(faults.isEmpty()) << "pairing guide:\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The rename dialog fits the window at every size; its field starts where its title's text starts and
// ends inside the dialog, so a long name's end and the caret can be seen.
TEST(WindowFit, TheRenameDialogsFieldLinesUpWithItsTitleAndEndsInsideIt) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const QSize view : kSizes) {
        SCOPED_TRACE(sizeName(view).toStdString());
        const char* kindName = view.width() < 1024
                                   ? "rename a custom mode from the narrow sound-mode editing page"
                                   : "rename a custom mode";
        const auto& kinds = dialogKinds();
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const DialogKind& each) {
            return std::string(each.name) == kindName;
        });
        ASSERT_NE(kind, kinds.end());
        DialogKindBench app(view);
        ASSERT_TRUE(app.ready);
        auto* dialog = qobject_cast<EditCustomNameDialog*>(openKind(app, *kind));
        ASSERT_NE(dialog, nullptr);
        dialog->field()->setText(QString(60, QLatin1Char('W')));
        app.advance(500ms);
        settleWidgets();
        auto* title = dialog->findChildren<QLabel*>().value(0);
        ASSERT_NE(title, nullptr);
        const QRect dialogPlace(dialog->mapTo(&app.host, QPoint(0, 0)), dialog->size());
        EXPECT_TRUE(app.host.rect().contains(dialogPlace));
        const int titleLeft = title->mapTo(dialog, title->contentsRect().topLeft()).x();
        const QRect field(dialog->field()->mapTo(dialog, QPoint(0, 0)), dialog->field()->size());
        EXPECT_LE(std::abs(field.left() - titleLeft), 4)
            << "the field starts where the title's text starts, within the dialog's own side margins";
        EXPECT_EQ(dialog->width() - 1 - field.right(), field.left())
            << "the field ends as far in as it starts";
        const QStringList faults = unknownFaults(widgetsPastTheirRoom(dialog));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Custom registration at every size: each tab shows its controls whole or scrolls to them (the undo
// key of "Swap with app" in a low window among them), and its tab labels grow with the title.
TEST(WindowFit, CustomRegistrationShowsEveryTabWholeAndScalesItsTabLabels) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    std::optional<double> labelToTitle;
    std::vector<QSize> views(std::begin(kSizes), std::end(kSizes));
    // The lowest window of the desktop layout: its tab area is lower than the swap tab's four keys.
    views.push_back({1024, 480});
    for (const QSize view : views) {
        SCOPED_TRACE(sizeName(view).toStdString());
        AppBench app({.view = view});
        ASSERT_TRUE(reachHomeWithASet(app, Model::xvq20s, Region::cindral));
        openAdvancedCustomDialog(app.page());
        app.advance(500ms);
        auto* dialog = app.host.findChild<AdvancedCustomDialog*>();
        ASSERT_NE(dialog, nullptr);
        QTabBar* tabs = dialog->isPhoneForm() ? dialog->mobileTabs() : dialog->tabletTabs();
        const double ratio = static_cast<double>(QFontInfo(tabs->font()).pixelSize()) /
                             QFontInfo(dialog->titleLabel()->font()).pixelSize();
        if (!labelToTitle) labelToTitle = ratio;
        EXPECT_NEAR(ratio, *labelToTitle, 0.08) << "the tab labels keep their size to the title's";
        // A strip too narrow for its labels shows its scroll keys: dark, their arrows light, in every
        // edition's palette.
        for (auto* key : tabs->findChildren<QToolButton*>()) {
            if (!key->isVisible()) continue;
            const QImage picture = key->grab().toImage();
            int light = 0;
            int dark = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const int grey = qGray(picture.pixel(x, y));
                    light += grey > 150;
                    dark += grey < 80;
                }
            EXPECT_GT(light, 0) << "the arrow is seen";
            EXPECT_GT(dark, picture.width() * picture.height() / 2) << "on a dark key";
        }
        for (int tab : {0, 1, 2}) {
            SCOPED_TRACE(tab);
            tabs->setCurrentIndex(tab);
            app.advance(500ms);
            settleWidgets();
            const QStringList faults = unknownFaults(widgetsPastTheirRoom(dialog));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                app.picture().save(QStringLiteral("%1/custom_%2_%3.png").arg(keep, sizeName(view)).arg(tab));
        }
        if (!dialog->isPhoneForm()) {
            EXPECT_TRUE(wholeOnScreen(dialog->swapTab()->undoButton()));
        }
    }
}

namespace {

// A common set and a Cindral set, whose typewriter face is the widest, in both languages.
const SetCase kSmallWindowSets[] = {{"XV-Q50, English", Model::xvq50, Region::common, "en"},
                                    {"Cindral, English", Model::xvq20s, Region::cindral, "en"},
                                    {"Cindral, Japanese", Model::xvq20s, Region::cindral, "ja"}};

// Runs `look` with home reached on each of those sets in each of the two smallest windows.
void onEverySetInTheSmallestWindows(const std::function<void(AppBench&)>& look) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const SetCase& set : kSmallWindowSets) {
        for (const QSize view : kSmallest) {
            SCOPED_TRACE(std::string(set.name) + ", " + sizeName(view).toStdString());
            AppBench app({.view = view, .language = QString::fromLatin1(set.language)});
            ASSERT_TRUE(reachHomeWithASet(app, set.model, set.region));
            look(app);
        }
    }
}

}  // namespace

// In the two smallest windows, in both languages, the question that removes a set wraps its body
// inside the dialog, the failure editor's column stays inside it and the transfer panel shows its
// Cancel whole: opened fresh, and again after the window was widened and narrowed back.
TEST(WindowFit, DialogsKeepTheirTextsInsideTheSmallestWindows) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const QSize view : kSmallest) {
        for (const char* language : {"en", "ja"}) {
            // Each kind with the short name its picture is saved under.
            for (const auto& [kindName, shortName] :
                 {std::pair{"remove a registered set from the narrow list page", "remove"},
                  std::pair{"a transfer between the set and the application", "transfer"},
                  std::pair{"choose the failures the self-diagnosis reports", "failures"},
                  std::pair{"the game-speaker warning from the developer page", "game_speaker"},
                  std::pair{"closing the window during a firmware update", "close_during_update"}}) {
                SCOPED_TRACE(sizeName(view).toStdString() + ", " + language + ", " + kindName);
                DialogKindBench app(view, {}, QString::fromLatin1(language));
                ASSERT_TRUE(app.ready);
                MyDialog* dialog = openKind(app, kindNamed(kindName));
                ASSERT_NE(dialog, nullptr);
                // The transfer panel closes itself 3 s after it opened: every look here comes before.
                app.advance(400ms);
                QStringList faults = cutOrTooSmall(dialog);
                EXPECT_TRUE(faults.isEmpty()) << "fresh:\n" << faults.join(QLatin1Char('\n')).toStdString();
                app.resize({800, 600});
                app.advance(100ms);
                app.resize(view);
                app.advance(100ms);
                ASSERT_FALSE(dialog->isFinished());
                faults = cutOrTooSmall(dialog);
                EXPECT_TRUE(faults.isEmpty()) << "after a resize:\n"
                                              << faults.join(QLatin1Char('\n')).toStdString();
                if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                    app.picture().save(QStringLiteral("%1/%2_%3_%4.png")
                                           .arg(keep, QString::fromLatin1(shortName), sizeName(view),
                                                QString::fromLatin1(language)));
                // What is checked is seen: the dialog lies in the window with its text in it.
                EXPECT_TRUE(
                    app.host.rect().contains(QRect(dialog->mapTo(&app.host, QPoint(0, 0)), dialog->size())));
            }
        }
    }
}

// The narrow sound-mode page's "Custom Registration" key draws its label inside its edges, in a face
// a text reads at, on a common set and on a Cindral set with its wider typewriter face.
TEST(WindowFit, TheCustomRegistrationKeyHoldsItsLabelInsideItsEdges) {
    onEverySetInTheSmallestWindows([](AppBench& app) {
        showEditSoundMode(app.page());
        app.advance(500ms);
        auto* page = app.host.findChild<EditSoundMode*>();
        ASSERT_NE(page, nullptr);
        const QStringList faults = cutOrTooSmall(page);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        QPushButton* key = page->customRegistrationButton();
        ASSERT_TRUE(key->isVisible());
        const int label = QFontMetrics(key->font()).horizontalAdvance(key->text());
        EXPECT_GT(label, 0);
        // Not touching its edges: a few pixels of the key on either side of the label.
        EXPECT_LE(label + 2 * 4, key->width())
            << "label " << label << " in a key " << key->width() << " wide";
        EXPECT_GE(QFontInfo(key->font()).pixelSize(), kLeastReadablePixels);
    });
}

// In the smallest windows the narrow custom registration's band editor shows at least a row of what
// it scrolls as soon as it opens, and the tab strip's scroll keys are keys to hit, with arrows to see.
TEST(WindowFit, TheNarrowBandEditorShowsARowAndTheTabStripsScrollKeysAreKeysToHit) {
    onEverySetInTheSmallestWindows([](AppBench& app) {
        openAdvancedCustomDialog(app.page());
        app.advance(500ms);
        auto* dialog = app.host.findChild<AdvancedCustomDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isPhoneForm());
        QTabBar* tabs = dialog->mobileTabs();
        int keys = 0;
        for (auto* key : tabs->findChildren<QToolButton*>()) {
            if (!key->isVisible()) continue;
            ++keys;
            EXPECT_GE(key->width(), 16);
            EXPECT_GE(key->height(), 16);
            // The arrow is a mark to see, not a few pixels: its light pixels span 10 or more.
            const QImage picture = key->grab().toImage();
            QRect arrow;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qGray(picture.pixel(x, y)) > 150) arrow |= QRect(x, y, 1, 1);
            EXPECT_GE(arrow.height(), 10 * picture.devicePixelRatio())
                << "arrow " << arrow.width() << "x" << arrow.height();
        }
        EXPECT_EQ(keys, 2) << "the three labels need more than the strip's width";
        tabs->setCurrentIndex(1);
        app.advance(500ms);
        ASSERT_FALSE(dialog->quickAdjustButtons().empty());
        app.click(dialog->quickAdjustButtons()[0]);
        app.advance(500ms);
        settleWidgets();
        AdvancedEqEdit* editor = dialog->eqEditor();
        ASSERT_NE(editor, nullptr);
        QScrollArea* area = editor->scrollArea();
        ASSERT_NE(area->widget(), nullptr);
        QLayoutItem* firstRow = area->widget()->layout()->itemAt(0);
        ASSERT_NE(firstRow, nullptr);
        const int row = firstRow->geometry().height();
        EXPECT_GT(row, 0);
        // Seen in the page that holds the editor, before that page is scrolled.
        auto* page = dialog->findChild<QScrollArea*>(QStringLiteral("mobileEqScroll"));
        ASSERT_NE(page, nullptr);
        const QRect seen =
            QRect(area->mapTo(page->viewport(), QPoint(0, 0)), area->size()) & page->viewport()->rect();
        EXPECT_GE(seen.height(), row) << "of the scroll area " << area->height() << " high";
        const QStringList faults = cutOrTooSmall(dialog);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    });
}

namespace {

// `piece` repeated to `length` characters: a title with no blank to break at.
QString unbroken(const QString& piece, int length) {
    QString text;
    while (text.size() < length) text += piece;
    text.truncate(length);
    return text;
}

struct UnbrokenTitle {
    const char* language;
    QString title;
};

// One long word in English, one run without blanks in Japanese (which breaks between its characters).
std::vector<UnbrokenTitle> unbrokenTitles(int length) {
    return {{"en", unbroken(QStringLiteral("Importantannouncement"), length)},
            {"ja", unbroken(QStringLiteral(u"重要なお知らせ今週の日曜日午前中はメンテナンス"), length)}};
}

// The top of `widget` in its window's coordinates.
int topInWindow(const QWidget* widget) {
    return widget->mapTo(widget->window(), QPoint(0, 0)).y();
}

}  // namespace

// A notice whose title is 120 characters without a blank, in either language: its page (the narrow
// layout's detail page, the desktop's pane) lays every line of the title out in the title's box, cut by
// no box above it, and the message starts below the title, never over its last lines.
TEST(WindowFit, ANoticeTitleWithoutBlanksIsLaidOutWholeAboveItsMessage) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const UnbrokenTitle& notice : unbrokenTitles(120)) {
        for (const QSize view : {QSize(320, 480), QSize(336, 489), QSize(1024, 768)}) {
            SCOPED_TRACE(std::string(notice.language) + ", " + sizeName(view).toStdString());
            AppBench app({.view = view, .language = QString::fromLatin1(notice.language)});
            ASSERT_TRUE(reachHomeWithASet(app));
            // Dated, as most notices are: the date beside the title leaves it the narrowest column.
            pushNotifyCacheProvider().setState({{{"id", "n1"},
                                                 {"title", notice.title},
                                                 {"message", "The message.\nIts second line."},
                                                 {"date", "2025-03-01"},
                                                 {"url", ""},
                                                 {"priority", "Info"}}});
            navigationProvider().setState(NavigationSection::notifications);
            app.advance(500ms);
            settleWidgets();
            auto* row = app.host.findChild<NotificationListTile*>();
            ASSERT_NE(row, nullptr);
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
            app.advance(500ms);
            settleWidgets();
            WordBreakingLabel* title = nullptr;
            for (auto* label : app.host.findChildren<WordBreakingLabel*>(QStringLiteral("noticeTitle")))
                if (label->isVisible()) title = label;
            auto* message = app.host.findChild<QWidget*>(QStringLiteral("noticeMessage"));
            ASSERT_NE(title, nullptr);
            ASSERT_NE(message, nullptr);
            if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                app.picture().save(QStringLiteral("%1/notice_%2_%3.png")
                                       .arg(keep, sizeName(view), QString::fromLatin1(notice.language)));
            EXPECT_EQ(title->shownLines().join(QString()), notice.title) << "every character laid out";
            EXPECT_GT(title->shownLines().size(), 2);
            EXPECT_GE(title->height(), title->heightForWidth(title->width())) << "the box holds every line";
            const QStringList faults = widgetsPastTheirRoom(title) + widgetsPastTheirRoom(message);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_GE(topInWindow(message), topInWindow(title) + title->height())
                << "the message under the title";
        }
    }
}

// An urgent banner whose title is one long word, or a long run of Japanese, on the sound page of the two
// smallest windows: at its least size the title breaks inside the word, every line drawn lies within the
// banner, and the last line ends in "…" after whole letters.
TEST(WindowFit, AnUrgentBannerTooLongForItsLinesEndsInAnEllipsisWithNoLetterCut) {
    // The faces the program draws with, whose widths decide what fits.
    const AppFontsInForce faces;
    for (const UnbrokenTitle& notice : unbrokenTitles(240)) {
        for (const QSize view : kSmallest) {
            SCOPED_TRACE(std::string(notice.language) + ", " + sizeName(view).toStdString());
            AppBench app({.view = view, .language = QString::fromLatin1(notice.language)});
            ASSERT_TRUE(reachHomeWithASet(app));
            pushNotifyCacheProvider().setState({{{"id", "u1"},
                                                 {"title", notice.title},
                                                 {"message", "m"},
                                                 {"url", ""},
                                                 {"priority", "Urgent"}}});
            app.advance(1s);
            settleWidgets();
            PriorityPushNotifyButton* urgent = nullptr;
            for (auto* banner : app.host.findChildren<PriorityPushNotifyButton*>())
                if (banner->level() == PriorityLevel::urgent && banner->isVisible() && banner->height() > 0)
                    urgent = banner;
            ASSERT_NE(urgent, nullptr);
            auto* text = urgent->banner()->findChild<AutoSizeLabel*>();
            ASSERT_NE(text, nullptr);
            if (const QString keep = qEnvironmentVariable("WINDOW_FIT_PICTURES"); !keep.isEmpty())
                app.picture().save(QStringLiteral("%1/urgent_%2_%3.png")
                                       .arg(keep, sizeName(view), QString::fromLatin1(notice.language)));
            const QStringList lines = text->shownLines();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.size(), 3) << "the banner's three lines, all used";
            EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();
            QString shown = lines.join(QString());
            shown.chop(1);
            EXPECT_TRUE(notice.title.startsWith(shown)) << "the text up to the ellipsis, nothing left out";
            EXPECT_GE(text->height(), text->heightForWidth(text->width()))
                << "the banner holds the three lines";
            const QFontMetricsF metrics(text->shownFont());
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), text->width()) << line.toStdString();
            const QStringList faults = widgetsPastTheirRoom(urgent);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}
