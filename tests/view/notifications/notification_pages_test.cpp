/*
 * Tests for the notification section's list page, detail page and wide screen with a detail pane,
 * run over a running application that SectionBench seeds with a cached notice list and stored read
 * marks. Each test places a page on the navigator, then drives it with taps and button clicks.
 * Before it reads rows, read marks, the selected index or the badge count, it finishes the pending
 * settings writes with completeAll and deletes replaced widgets with settle. The last tests check
 * layout across window sizes: ellipses on whole letters, judged from rendered pixels, and long
 * words that break inside while no widget runs past its room.
 */
#include "app_bench.h"
#include "dominant_colour.h"
#include "fixed_wall_clock.h"
#include "layout_faults.h"
#include "notification_cache_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/text/selectable_breaking_text.h"
#include "view/common/text/word_breaking_label.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notifications_detail_page.h"
#include "view/notifications/notifications_filter_toggle.h"
#include "view/notifications/notifications_list_page.h"
#include "view/notifications/notifications_screen.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds a plain notice whose fields come from its id, so info("c") has title "Tc" and message
// "Mc\nmore", whose first line is "Mc". The date is empty unless one is given.
DisplayedNotification info(const QString& id, const QString& date = {}) {
    return {{"id", id},     {"title", "T" + id}, {"message", "M" + id + "\nmore"},
            {"date", date}, {"url", ""},         {"priority", "Info"}};
}

// The running application over a stored notification cache and read marks, on 10 March 2025 at noon
// UTC; the section's pages are placed over its home page.
struct SectionBench {
    // The settings store is seeded before the app is built, so the app's first read sees the cache
    // and the marks. The fixed clock and the consent state are set after that, and the 100 ms
    // advance runs before any page is placed.
    explicit SectionBench(const QList<DisplayedNotification>& cache, const QStringList& seenIds = {},
                          bool agreed = true, QSize view = AppBench::phone)
        : app({.view = view, .settings = seeded(cache, seenIds)}) {
        app.context.provide<WallClock>(
            std::make_shared<FixedWallClock>(QDateTime({2025, 3, 10}, {12, 0}, QTimeZone(0)), QTimeZone(0)));
        // The agreement is withdrawn only when a test asks for it, so pages show the consent gate
        // instead of the notices.
        if (!agreed) privacyPolicyAgreementNotifier().update(false);
        app.advance(std::chrono::milliseconds(100));
    }

    template <class Page>
    Page* place(Page* page) {
        // The page is pushed under the section's route with no transition, so it is current at
        // once. The same pointer is returned so the test keeps its concrete type.
        app.navigator().push(Route{{QStringLiteral("/home/notifications"), {}}, page, RouteTransition::none});
        return page;
    }
    // The section as the main window shows it at this width: with its detail pane when the window is
    // wide, the list page otherwise.
    NotificationsSection* placeSectionOfWidth(int width) {
        NotificationsSection* section = nullptr;
        // 1024 is the first width that gets the two-pane screen: the 1024-wide views get
        // NotificationsScreen, and the 900 and 800 views get the list page.
        if (width >= 1024)
            section = place(new NotificationsScreen);
        else
            section = place(new NotificationsListPage);
        // The extra 100 ms runs before the caller reads the section's rows.
        app.advance(std::chrono::milliseconds(100));
        return section;
    }
    [[nodiscard]] QStringList seen() const {
        // The read marks as stored, or an empty list when none were ever written.
        return app.settings->getStringList("seen_push_notify_message_ids").value_or(QStringList());
    }
    [[nodiscard]] QWidget* currentPage() const { return app.navigator().currentPage(); }

    static std::shared_ptr<MemorySettingsStore> seeded(const QList<DisplayedNotification>& cache,
                                                       const QStringList& seenIds) {
        auto store = std::make_shared<MemorySettingsStore>();
        store->setValue("push_notify_cache", notificationCacheText(cache), {});
        // The key is written only for a non-empty list, so a bench without marks starts with no
        // stored entry at all.
        if (!seenIds.isEmpty()) store->setValue("seen_push_notify_message_ids", seenIds, {});
        // The seeded writes are finished here, so the values are in the store before the app is
        // built.
        store->completeAll();
        return store;
    }

    AppBench app;
};

void tap(QWidget* row) {
    // Clicks 5 pixels in from the row's top-left corner, a point that lies inside the row.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
}

void settle() {
    // Delivers only the DeferredDelete events Qt has posted, which deletes the objects given to
    // deleteLater, such as replaced rows, before the test looks at the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The row titles in the order the section shows them.
QStringList titles(const NotificationsSection& section) {
    QStringList shown;
    for (auto* row : section.rows()) shown << row->title();
    return shown;
}

}  // namespace

TEST(NotificationsListPage, ARowTapMarksItReadAndOpensItsDetailWithThePositions) {
    // The clock stands at 2025-03-10, so "b", dated 2099-01-01, is left out. That leaves a, c and
    // d, which is why the count reads "3 items".
    SectionBench bench({info("a"), info("b", "2099-01-01"), info("c"), info("d")});
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(titles(*page), QStringList({"Ta", "Tc", "Td"})) << "a notice whose day has not come waits";
    EXPECT_EQ(page->countText(), "3 items");
    EXPECT_EQ(page->rows().at(1)->firstLine(), "Mc");

    // Row 1 is "c" because "b" is not listed.
    tap(page->rows().at(1));
    // bench.seen() reads the store, so the read mark written by the tap must be completed first.
    bench.app.settings->completeAll();
    EXPECT_EQ(bench.seen(), QStringList({"c"}));
    auto* detail = qobject_cast<NotificationsDetailPage*>(bench.currentPage());
    ASSERT_NE(detail, nullptr);
    // "2/3" is the one-based place of "c" among the three shown rows, while the selected index
    // keeps the zero-based 1.
    EXPECT_EQ(detail->title(), "Notifications(2/3)");
    EXPECT_EQ(detail->noticeTitle(), "Tc");
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), 1);
    EXPECT_TRUE(detail->previousButton()->isEnabled());
    EXPECT_TRUE(detail->nextButton()->isEnabled());
    // The notice's url is empty, so the detail page has no details button.
    EXPECT_EQ(detail->detailsButton(), nullptr);

    detail->nextButton()->click();
    bench.app.settings->completeAll();
    EXPECT_EQ(detail->title(), "Notifications(3/3)");
    // Next is disabled on the last of the three rows. Stepping onto "d" also marks "d" read.
    EXPECT_FALSE(detail->nextButton()->isEnabled());
    EXPECT_EQ(bench.seen(), QStringList({"c", "d"}));
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), 2);
}

TEST(NotificationsListPage, ARowNoLongerActiveIsMarkedReadAndOpensNothing) {
    SectionBench bench({info("a"), info("b")});
    auto* page = bench.place(new NotificationsListPage);
    // The cache loses "b" while the page keeps its rows.
    pushNotifyCacheProvider().setState({info("a")});
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Ta", "Tb"}));
    tap(page->rows().at(1));
    bench.app.settings->completeAll();
    EXPECT_EQ(bench.seen(), QStringList({"b"}));
    // The navigator stays on the list page: no detail page is pushed.
    EXPECT_EQ(bench.currentPage(), page);
}

TEST(NotificationsDetailPage, TitlesItsPlaceAndStepsOnlyThroughTheUnreadRows) {
    // "b" starts read, so the unread filter drops it from the list.
    SectionBench bench({info("a"), info("b"), info("c"), info("d")}, {"b"});
    {
        // Given a list holding only 2, the page shows the cached notice "c" as 1 of 1, so both
        // step buttons are disabled.
        NotificationsDetailPage single(0, {2});
        EXPECT_EQ(single.title(), "Notifications(1/1)");
        EXPECT_FALSE(single.previousButton()->isEnabled());
        EXPECT_FALSE(single.nextButton()->isEnabled());
        EXPECT_EQ(single.noticeTitle(), "Tc");
    }
    auto* page = bench.place(new NotificationsListPage);
    // Pressing the toggle with true switches the list to unread only.
    page->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Ta", "Tc", "Td"}));
    tap(page->rows().at(0));
    bench.app.settings->completeAll();
    auto* detail = qobject_cast<NotificationsDetailPage*>(bench.currentPage());
    ASSERT_NE(detail, nullptr);
    QStringList seenTitles{detail->noticeTitle()};
    // Next is clicked until it turns disabled, so the visited titles are the whole sequence from
    // the first row to the last.
    while (detail->nextButton()->isEnabled()) {
        detail->nextButton()->click();
        seenTitles << detail->noticeTitle();
    }
    // The read "b" is never visited: stepping goes only through the rows the filter showed.
    EXPECT_EQ(seenTitles, QStringList({"Ta", "Tc", "Td"}));
    EXPECT_EQ(detail->title(), "Notifications(3/3)");
}

TEST(NotificationsListPage, AfterMarkAllUnderUnreadTheRowsStayUntilTheToggleIsPressed) {
    // "a" starts read, so under the unread filter only "b" and "c" are listed.
    SectionBench bench({info("a"), info("b"), info("c")}, {"a"});
    auto* page = bench.place(new NotificationsListPage);
    page->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Tb", "Tc"}));

    auto* markAll = page->findChild<MarkAllAsReadButton*>();
    ASSERT_NE(markAll, nullptr);
    ASSERT_TRUE(markAll->button()->isEnabled());
    markAll->button()->click();
    auto* dialog = bench.app.host.findChild<MarkAllAsReadDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->markButton()->click();
    bench.app.settings->completeAll();
    // The dialog finishes only after the settings write completes.
    EXPECT_TRUE(dialog->isFinished());
    settle();
    // The rows stay although both are now read. The filtered list is not rebuilt until the toggle
    // is pressed again.
    EXPECT_EQ(titles(*page), QStringList({"Tb", "Tc"}));
    for (auto* row : page->rows()) EXPECT_TRUE(row->isRead());
    markAll = page->findChild<MarkAllAsReadButton*>();
    // The button is fetched again before it is checked, because the page may have rebuilt it. With
    // nothing left unread, it is disabled.
    EXPECT_FALSE(markAll->button()->isEnabled());

    page->pressToggle(true);
    settle();
    EXPECT_TRUE(page->rows().isEmpty());
    // With no rows, the count text is empty rather than "0 items".
    EXPECT_EQ(page->countText(), "");
}

TEST(NotificationsListPage, AFailedMarkAllWriteStillClosesTheDialog) {
    SectionBench bench({info("a"), info("b")});
    auto* page = bench.place(new NotificationsListPage);
    page->findChild<MarkAllAsReadButton*>()->button()->click();
    auto* dialog = bench.app.host.findChild<MarkAllAsReadDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Every later settings write fails, so marking all as read cannot be stored.
    bench.app.settings->completions().failWritesWith(QStringLiteral("disk full"));
    dialog->markButton()->click();
    bench.app.settings->completeAll();
    EXPECT_TRUE(dialog->isFinished());
    // The badge still counts both unread notices, because the failed write changed no read marks.
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
}

TEST(NotificationsListPage, APageFirstBuiltWithoutNoticesKeepsItsEmptyList) {
    // An empty cache makes the page start in its empty view.
    SectionBench bench({});
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(page->view(), NotificationsSection::View::empty);
    pushNotifyCacheProvider().setState({info("a")});
    settle();
    // The view turns to list when a notice arrives, but the rows are not built until the toggle is
    // pressed.
    EXPECT_EQ(page->view(), NotificationsSection::View::list);
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_EQ(page->countText(), "");
    // Pressing the toggle with false shows all notices, and this rebuilds the rows from the new
    // cache.
    page->pressToggle(false);
    settle();
    EXPECT_EQ(titles(*page), QStringList({"Ta"}));
}

TEST(NotificationsListPage, TheConsentGatePushesThePrivacyPolicy) {
    // The third argument false withdraws the privacy-policy agreement, so the page shows its
    // consent gate.
    SectionBench bench({info("a")}, {}, false);
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(page->view(), NotificationsSection::View::consentGate);
    auto* button = page->findChild<QPushButton*>(QStringLiteral("viewPrivacyPolicy"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(bench.app.route(), QStringLiteral("/home/privacy_policy"));
}

TEST(NotificationsScreen, ThePaneFollowsTheSelectionAndTheToggleClearsIt) {
    SectionBench bench({info("a"), info("b"), info("c")}, {"a"}, true, AppBench::desktop);
    auto* screen = bench.place(new NotificationsScreen);
    // On the wide screen the pane holds a placeholder until a row is selected.
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::placeholder);

    screen->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*screen), QStringList({"Tb", "Tc"}));
    tap(screen->rows().at(1));
    bench.app.settings->completeAll();
    settle();
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::notice);
    EXPECT_EQ(screen->paneTitle(), "Tc");
    // The pane shows the whole message, both lines, while a list row shows only its first line.
    EXPECT_EQ(screen->paneMessage(), "Mc\nmore");
    EXPECT_TRUE(screen->rows().at(1)->isSelected());

    screen->pressToggle(true);
    settle();
    // Pressing the toggle again clears the selected index, and the pane goes back to its
    // placeholder.
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), std::nullopt);
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::placeholder) << "b is still unread";

    // Marking every notice read behind the page does not reach it by itself. The badge count is
    // invalidated so the screen re-reads it, and the pane then shows its empty state.
    bench.app.settings->setValue("seen_push_notify_message_ids", QStringList{"a", "b", "c"}, {});
    notificationsBadgeCountProvider().invalidate();
    settle();
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::empty) << "unread only, and nothing is unread";
}

TEST(NotificationsScreen, DetailsHereStandsAtTheRightAndOpensTheLinkAsStored) {
    DisplayedNotification linked = info("a");
    // The only notice with a link, so the pane offers a details button.
    linked["url"] = QStringLiteral("https://news.example/a");
    SectionBench bench({linked}, {}, true, AppBench::desktop);
    auto* screen = bench.place(new NotificationsScreen);
    tap(screen->rows().at(0));
    bench.app.settings->completeAll();
    settle();
    ASSERT_NE(screen->detailsButton(), nullptr);
    // At the right end of the pane's column, as on the narrow page; its mark after it.
    settleWidgets();
    QPushButton* details = screen->detailsButton();
    QWidget* column = details->parentWidget();
    ASSERT_TRUE(details->isVisible());
    // The space left for the column's children: its contents rect less the layout's own margins.
    const QRect room = column->contentsRect() - column->layout()->contentsMargins();
    EXPECT_EQ(details->geometry().right(), room.right());
    // The button lies in the right half of the column, not just with its right edge at the
    // column's end.
    EXPECT_GT(details->x(), room.center().x());
    details->click();
    // The browser receives the url exactly as it is stored in the cache.
    EXPECT_EQ(bench.app.browser->opened, QStringList({"https://news.example/a"}));
}

TEST(NotificationsListPage, ANoticeWithoutIdStaysUnreadAndKeepsMarkAllEnabled) {
    // The first notice has an empty id, and only "a" is marked read.
    SectionBench bench({info(""), info("a")}, {"a"});
    auto* page = bench.place(new NotificationsListPage);
    ASSERT_EQ(page->rows().size(), 2);
    // A notice with an empty id is never shown as read, so one unread notice remains and Mark all
    // stays enabled.
    EXPECT_FALSE(page->rows().at(0)->isRead());
    EXPECT_TRUE(page->rows().at(1)->isRead());
    auto* markAll = page->findChild<MarkAllAsReadButton*>();
    EXPECT_TRUE(markAll->button()->isEnabled());
    EXPECT_EQ(markAll->tooltip()->message(), "Mark all notifications as read.");
}

TEST(NotificationListTile, ALongTitleAndMessageEndTheirLineWithAnEllipsisAfterAWholeLetter) {
    DisplayedNotification wordy = info("a");
    wordy["title"] = QStringLiteral(
        "Firmware update for the wireless neck speaker and its transmitter: better HDMI stability, a steadier "
        "Bluetooth link and a longer battery life");
    wordy["message"] = QStringLiteral(
        "The new firmware improves the stability of the HDMI connection, shortens the time the transmitter needs to "
        "find the neck speaker after it was switched on and lowers the noise heard between two tracks\nmore");
    // The wide window shows the section with its detail pane, the narrower one the list page.
    for (const QSize view : {QSize(1024, 768), QSize(900, 700)}) {
        SCOPED_TRACE(view.width());
        // Both views share the same notices. The wordy one is row 0, so it is the one measured.
        SectionBench bench({wordy, info("b")}, {}, true, view);
        NotificationsSection* section = bench.placeSectionOfWidth(view.width());
        ASSERT_FALSE(section->rows().isEmpty());
        const NotificationListTile* row = section->rows().at(0);
        struct Line {
            const char* what;
            QLabel* label;
            QString full;
            QString shown;
        };
        const Line lines[] = {
            {"title", row->titleLabel(), row->title(), row->shownTitle()},
            {"message", row->messageLabel(), row->firstLine(), row->shownFirstLine()},
        };
        for (const Line& line : lines) {
            SCOPED_TRACE(line.what);
            ASSERT_TRUE(line.label->isVisible());
            // U+2026 is the horizontal ellipsis that ends a shortened line.
            EXPECT_TRUE(line.shown.endsWith(QChar(0x2026))) << line.shown.toStdString();
            // chopped(1) drops the ellipsis. What remains must be the start of the full text, so
            // the line is cut only at its end.
            EXPECT_TRUE(line.full.startsWith(line.shown.chopped(1))) << line.shown.toStdString();
            const int lineHeight = line.label->fontMetrics().lineSpacing();
            // The label is exactly one line tall, so no half-drawn second line shows.
            EXPECT_EQ(line.label->height(), lineHeight) << "one whole line, never a part of one";
            // The ink ends before the label's right edge: the last letter is whole, and the line is used.
            const QImage picture = line.label->grab().toImage();
            // Ink: pixels well apart from the background, the colour most of the line has.
            const QRgb background = dominantColour(picture).rgba();
            // Each pixel whose grey level differs from the background's by more than 48 counts as
            // ink, and rightmostInk keeps the largest column where ink was found.
            int rightmostInk = -1;
            for (int x = 0; x < picture.width(); ++x)
                for (int y = 0; y < picture.height(); ++y)
                    if (std::abs(qGray(picture.pixel(x, y)) - qGray(background)) > 48) rightmostInk = x;
            // The last column is free of ink, so no letter is cut at the edge. For a 400-pixel
            // label, the ink must end between columns 301 and 398.
            EXPECT_LT(rightmostInk, picture.width() - 1);
            EXPECT_GT(rightmostInk, picture.width() * 3 / 4);
        }
    }
}

TEST(NotificationPages, AWordLongerThanItsLineBreaksInsideAndTheDateStays) {
    QString word;
    while (word.size() < 120) word += QStringLiteral("Firmwareupdate");
    // "Firmwareupdate" has 14 letters, so the loop stops at 126 letters after nine copies, and
    // truncate cuts the word back to 120.
    word.truncate(120);
    const QString spaced = QStringLiteral(
        "Firmware update for the wireless neck speaker and its transmitter with better HDMI stability");
    // A message holds a long link on a line of its own after a line of words.
    const QString link = QStringLiteral("https://news.tavrion-companion.example/") + word;
    const QString message = spaced + QLatin1Char('\n') + link;
    // Both dates fall before the fixed 2025-03-10, so both notices are listed in cache order.
    DisplayedNotification oneWord = info("a", "2025-03-01");
    oneWord["title"] = word;
    oneWord["message"] = message;
    DisplayedNotification words = info("b", "2025-03-02");
    words["title"] = spaced;
    words["message"] = word;
    // The row's lines end in "…" where they are shortened on purpose; the fault check reads a label's
    // whole text, so those two are judged by the row's own test.
    const auto faultsIn = [](SectionBench& bench) {
        // The label text is placed into the same wording the fault list uses, so only the intended
        // ellipsis faults of the row lines are removed. Other faults of those labels stay.
        QStringList faults = widgetsPastTheirRoom(&bench.app.host);
        for (auto* row : bench.app.host.findChildren<NotificationListTile*>())
            for (QLabel* line : {row->titleLabel(), row->messageLabel()})
                faults.removeAll(QStringLiteral("%1 shows \"%2\" cut").arg(widgetName(line), line->text()));
        return faults;
    };
    // The wide window shows the section with its detail pane, the narrower ones the list page and the
    // detail page over it.
    for (const QSize view : {QSize(1024, 768), QSize(800, 600), QSize(320, 480)}) {
        // 1024 gets the two-pane screen, while 800 and 320 get the list page, with detail pages
        // pushed over it.
        SCOPED_TRACE(view.width());
        SectionBench bench({oneWord, words}, {}, true, view);
        NotificationsSection* section = bench.placeSectionOfWidth(view.width());
        settleWidgets();
        ASSERT_EQ(section->rows().size(), 2);
        EXPECT_EQ(section->rows().at(0)->date(), "2025-03-01");
        EXPECT_EQ(section->rows().at(1)->date(), "2025-03-02");
        // The 120-letter title cannot fit on one row line, so it is shortened with an ellipsis.
        EXPECT_TRUE(section->rows().at(0)->shownTitle().endsWith(QChar(0x2026)));
        QStringList faults = faultsIn(bench);
        EXPECT_TRUE(faults.isEmpty()) << "the list:\n" << faults.join(QLatin1Char('\n')).toStdString();

        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(shown);
            const QString title = shown == 0 ? word : spaced;
            // The first notice is opened with a tap. On the wide screen the second is tapped too,
            // but on narrow views the detail page is already current, so its Next button steps to
            // the second.
            if (shown == 0 || view.width() >= 1024) {
                tap(section->rows().at(shown));
            } else {
                auto* detail = qobject_cast<NotificationsDetailPage*>(bench.currentPage());
                ASSERT_NE(detail, nullptr);
                detail->nextButton()->click();
            }
            bench.app.settings->completeAll();
            settle();
            // The clock advance and settleWidgets both run after the write and the deletions,
            // before the page's geometry is read.
            bench.app.advance(std::chrono::milliseconds(100));
            settleWidgets();
            // On the wide screen the current page stays the section, while on narrow views it is
            // the detail page, so the labels are looked up under whichever page is current.
            QWidget* page = bench.currentPage();
            faults = faultsIn(bench);
            EXPECT_TRUE(faults.isEmpty()) << "the notice:\n" << faults.join(QLatin1Char('\n')).toStdString();
            auto* titleLabel = page->findChild<QLabel*>(QStringLiteral("noticeTitle"));
            auto* dateLabel = page->findChild<QLabel*>(QStringLiteral("noticeDate"));
            ASSERT_NE(titleLabel, nullptr);
            ASSERT_NE(dateLabel, nullptr);
            EXPECT_EQ(titleLabel->text(), title);
            EXPECT_TRUE(dateLabel->isVisible());
            EXPECT_EQ(dateLabel->text(), shown == 0 ? "2025-03-01" : "2025-03-02");
            // The date label is at least as wide as its text, so the long title never squeezes the
            // date.
            EXPECT_GE(dateLabel->width(), dateLabel->fontMetrics().horizontalAdvance(dateLabel->text()));
            EXPECT_LT(titleLabel->geometry().right(), dateLabel->geometry().left()) << "side by side";
            // Every line fits the title's width; the long word breaks inside, the words at blanks.
            const auto* breaking = dynamic_cast<const WordBreakingLabel*>(titleLabel);
            ASSERT_NE(breaking, nullptr);
            const QStringList lines = breaking->shownLines();
            // Joining the shown lines gives back the title unchanged, so breaking neither drops
            // nor adds a character.
            EXPECT_EQ(lines.join(QString()), title);
            EXPECT_GT(lines.size(), 1);
            for (const QString& line : lines) {
                // Trailing blanks are trimmed before measuring, so the blank a line of words ends
                // with is not counted against the width.
                EXPECT_LE(titleLabel->fontMetrics().horizontalAdvance(line.trimmed()),
                          titleLabel->contentsRect().width())
                    << line.toStdString();
                // Only the spaced title must break at blanks. The 120-letter word has none, so it
                // breaks inside.
                if (shown == 1) {
                    EXPECT_TRUE(line.endsWith(QLatin1Char(' ')) || line == lines.back())
                        << "a line of words ends at a blank: " << line.toStdString();
                }
            }
            // The message too: whole, inside the page, each of its lines inside its width, and selectable.
            auto* messageText = dynamic_cast<SelectableBreakingText*>(
                page->findChild<QWidget*>(QStringLiteral("noticeMessage")));
            ASSERT_NE(messageText, nullptr);
            // For the first notice the message is the spaced line, a newline and the link. For the
            // second it is the bare long word.
            EXPECT_EQ(messageText->text(), shown == 0 ? message : word);
            EXPECT_TRUE(messageText->textInteractionFlags() & Qt::TextSelectableByMouse);
            EXPECT_LE(messageText->mapTo(page, QPoint(messageText->width(), 0)).x(), page->width());
            // The widget is at least as tall as its text needs at its width, so no line is hidden.
            EXPECT_GE(messageText->height(), messageText->heightForWidth(messageText->width()))
                << "every line";
            for (QTextBlock block = messageText->document()->begin(); block.isValid(); block = block.next()) {
                // Every laid-out line of every paragraph fits the viewport width, so nothing
                // scrolls sideways. The last paragraph, the link or the long word, must then take
                // more than one line.
                for (int i = 0; i < block.layout()->lineCount(); ++i)
                    EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), messageText->viewport()->width());
            }
            // The long word, or the link, is the last paragraph: it takes more than a line.
            EXPECT_GT(messageText->document()->lastBlock().layout()->lineCount(), 1);
        }
    }
}
