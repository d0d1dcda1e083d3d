/*
 * Tests the AdvancedEqEdit band editor through EditorBench, which starts an emulated set with
 * every preset's bands filled and then sets the combined view, screen width, theme faces and
 * locale before it builds the editor. Each test drives the editor with mouse clicks or with direct
 * calls into its adjustments object, then runs the event loop. It then checks the widgets, the
 * requests recorded on the emulated set, and the curve the set reported back through slotValues.
 * The bench's destructor puts the width and faces back to the desktop defaults so each case starts
 * the same way. The last test checks UnderlinedClickableLabel on its own: its hover underline and
 * its click action.
 */
#include "view/custom_eq/advanced_eq_edit.h"

#include "app_fonts_in_force.h"
#include "edition_sets.h"
#include "model/state/custom_eq.h"
#include "view/common/controls/labeled_my_slider.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/app_theme_data.h"
#include "view/custom_eq/compact_eq_graph.h"
#include "view/custom_eq/registered_source_dialog.h"
#include "view/custom_eq/underlined_clickable_label.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/home_equalizer.h"
#include "view/home/home_view_bench.h"
#include "view_model/app_theme.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A ready set in Custom 1, whose slot 0 holds `front` then `rear` (the same when `rear` is 0) and was
// registered from Cinema, with the band editor on the home page in the form of `width`, the faces of
// `fonts` and `language`.
struct EditorBench : HomeViewBench {
    // Created with new under page(), which as its Qt parent holds it. It stays nullptr only until
    // the constructor body runs.
    AdvancedEqEdit* editor = nullptr;

    // The defaults give a combined view over a flat curve of 12 in the desktop form. For example,
    // EditorBench(false, 15, 9) gives separate views with bands 0 to 11 at 15 and bands 12 to 23
    // at 9.
    explicit EditorBench(bool combined = true, int front = 12, int rear = 0, double width = 1024,
                         FontMode fonts = FontMode::notoSans,
                         const QLocale& language = QLocale(QLocale::English))
        : HomeViewBench([&](EmulatedDevice& tx) {
              tx.settings.soundMode = 6;
              tx.settings.soundModeOrder = QByteArray::fromHex("030006010704080502");
              for (auto& preset : tx.settings.presets) {
                  // Fills all 24 bands with `front` first. The next line then overwrites the rear
                  // half from index 12 on, only when `rear` is not 0.
                  preset.bands.fill(static_cast<std::uint8_t>(front));
                  if (rear != 0) std::fill(preset.bands.begin() + 12, preset.bands.end(), static_cast<std::uint8_t>(rear));
                  // The first reset-key test expects this registered mode number to read as
                  // Cinema.
                  preset.baseModeNo = 3;
              }
          }) {
        // The combined view is set before the editor exists, so the editor is built in that form.
        vm.updateDisplayBothFrontRearEq(combined);
        (void)isPhoneScreenMain(QSizeF(width, 768));
        // The theme and locale are also applied before the editor is built. The font test relies
        // on this to get each edition's face.
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fonts));
        AppLocalizations::setActiveLocale(language);
        editor = new AdvancedEqEdit(page());
        // Sizing to the hint gives the sliders a real width. The drag test asserts this before it
        // maps values to pixels.
        editor->resize(editor->sizeHint());
        editor->show();
        // Lets the queued reports and layout settle before any test reads the editor.
        run(50ms);
    }
    // Restores width 1024 and the Noto Sans theme so a later bench does not inherit a phone form
    // or another face.
    ~EditorBench() {
        (void)isPhoneScreenMain(QSizeF(1024, 768));
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans));
    }

    void click(QWidget* widget) {
        // Clicks the widget's centre, then runs 50 ms so the requests and reports it causes are in
        // before the checks.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        run(50ms);
    }
    // Counts every preset-parameter request sent so far. Tests take a difference around one action
    // to count the writes it made.
    [[nodiscard]] int presetRequests() const { return tx->requestCount(EnmCommand::setPresetParameterRequest); }
};

}  // namespace

TEST(AdvancedEqEdit, TakesThePhoneFormBelowAWidthOf1024) {
    // 1023 and 1024 straddle the threshold, so each side is checked and each is then flipped once.
    for (const double width : {1023.0, 1024.0}) {
        SCOPED_TRACE(width);
        EditorBench bench(true, 12, 0, width);
        const bool phone = width < 1024;
        EXPECT_EQ(bench.editor->isPhoneForm(), phone);
        EXPECT_EQ(bench.editor->compactGraph() != nullptr, phone) << "the compact graph on the phone";
        // The desktop shows one band-column equalizer while combined; the phone shows none and has
        // the compact graph instead.
        EXPECT_EQ(bench.editor->equalizers().size(), phone ? 0u : 1u) << "the band columns on the desktop";
        // Both rows start at the left edge on the phone and 14 in on the desktop.
        EXPECT_EQ(bench.editor->nameRow()->layout()->contentsMargins().left(), phone ? 0 : wMaxPx(14));
        // Crossing 1024 while it is up changes the form.
        (void)isPhoneScreenMain(QSizeF(phone ? 1024 : 1023, 768));
        // Changing the screen size alone does not switch the form; relayout() has to be called for
        // the editor to re-read it.
        bench.editor->relayout();
        EXPECT_EQ(bench.editor->isPhoneForm(), !phone);
        EXPECT_EQ(bench.editor->compactGraph() != nullptr, !phone);
    }
}

TEST(AdvancedEqEdit, TheTargetButtonsFollowTheCombinedViewAndShowTheActingSide) {
    EditorBench bench(true);
    ASSERT_EQ(bench.editor->equalizers().size(), 1u);
    EXPECT_EQ(bench.editor->equalizers()[0]->options().useFrontRearMethod, true);
    // Selector index 0 is both sides, 1 is front and 2 is rear. Picking one side ends the combined
    // view.
    bench.click(bench.editor->selectorButtons()[2]);  // rear
    EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq());
    const auto columns = bench.editor->equalizers();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_FALSE(columns[0]->sliders()[0]->isEnabled()) << "the front columns rest while the rear is edited";
    EXPECT_TRUE(columns[1]->sliders()[0]->isEnabled());
    // The rear's Overall level shows on the slider; the front keeps its own.
    bench.editor->adjustments()._onOverallSliderChanged(OperationTarget::rear, 5);
    bench.run(50ms);
    EXPECT_EQ(bench.editor->overallSlider()->slider()->value(), 5);
    // Band 12 is the first rear band, so 12 + 5 = 17.
    EXPECT_EQ(bench.slotValues(0)[12], 17);
    bench.click(bench.editor->selectorButtons()[1]);  // front
    // Switching to the front shows the front's own level of 0, not the rear's 5.
    EXPECT_EQ(bench.editor->overallSlider()->slider()->value(), 0);
    // Flatten turns into Undo, and a target button turns it back.
    bench.click(bench.editor->flattenButton());
    EXPECT_EQ(bench.editor->flattenButton()->text(), QStringLiteral("Undo"));
    // Changing the target turns Undo back into Flatten, so an undo never crosses sides.
    bench.click(bench.editor->selectorButtons()[2]);
    EXPECT_EQ(bench.editor->flattenButton()->text(), QStringLiteral("Flatten all bands to 0"));
}

TEST(AdvancedEqEdit, FrontAndRearTogetherOverDifferingHalvesAsksFirst) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Separate view with halves 15 and 9, so pressing Both must ask before it combines.
        EditorBench bench(false, 15, 9);
        bench.click(bench.editor->selectorButtons()[0]);
        const auto asked = bench.dialogs<ConfirmToCombineFrontRearDialog>();
        ASSERT_EQ(asked.size(), 1u);
        bench.click(ok ? asked[0]->okButton() : asked[0]->cancelButton());
        EXPECT_EQ(bench.vm.state().displayBothFrontRearEq(), ok);
        // OK copies the front onto the rear, so band 12 becomes 15; Cancel leaves it at 9.
        EXPECT_EQ(bench.slotValues(0)[12], ok ? 15 : 9);
        EXPECT_EQ(bench.editor->equalizers().size(), ok ? 1u : 2u);
    }
}

TEST(AdvancedEqEdit, AFarClickOnTheOverallTrackMovesOneStepAndWritesOnce) {
    EditorBench bench(true);
    MySlider* overall = bench.editor->overallSlider()->slider();
    const int before = bench.presetRequests();
    // Presses 2 px from the right end, far from the thumb, then moves 2 px further in before the
    // release.
    const QPoint farRight(overall->width() - 2, overall->height() / 2);
    QTest::mousePress(overall, Qt::LeftButton, {}, farRight);
    QTest::mouseMove(overall, QPoint(overall->width() - 4, overall->height() / 2));
    QTest::mouseRelease(overall, Qt::LeftButton, {}, farRight);
    bench.run(50ms);
    EXPECT_EQ(bench.presetRequests() - before, 1);
    // The far click moves one step, to 1, not to the end of the track, and writes once.
    EXPECT_EQ(overall->value(), 1);
    // 12 + 1 = 13 on all 24 bands, because the combined view moves both halves.
    EXPECT_EQ(bench.slotValues(0), QList<double>(24, 13)) << "both halves, as the view is combined";
}

// A drag of Overall level or Sound balance by the thumb sends the curve as it stands at the press, each
// step, and the curve again at the release; the set reports every frame after the drag has ended. The
// slider keeps showing where it was let go, and the set holds that curve.
TEST(AdvancedEqEdit, ADragOfALevelSliderShowsWhatTheSetHoldsOnceItHasReported) {
    struct Slider {
        const char* name;
        // A member pointer to the getter, so the same loop can test either slider.
        LabeledMySlider* (AdvancedEqEdit::*find)() const;
        // Band i of a half over the flat 12 with the slider at `v`.
        int (*band)(int i, int v);
    };
    // Overall adds `v` to every band. Sound balance adds a per-band offset taken from _tiltOffset,
    // so its expected curve follows that function.
    const Slider sliders[] = {
        {"overall level", &AdvancedEqEdit::overallSlider, [](int, int v) { return 12 + v; }},
        {"sound balance", &AdvancedEqEdit::tiltSlider,
         [](int i, int v) { return 12 + AdvancedEqAdjustments::_tiltOffset(i, v); }},
    };
    struct Drag {
        const char* name;
        // The values the thumb passes after the press, the last where it is let go.
        std::vector<int> path;
    };
    // "out and back" ends at 0, so the last frame must be the flat curve again.
    const Drag drags[] = {{"one step", {1}}, {"three steps", {1, 2, 3}}, {"out and back", {1, 0}}};
    for (const Slider& row : sliders) {
        for (const Drag& drag : drags) {
            SCOPED_TRACE(std::string(row.name) + ", " + drag.name);
            EditorBench bench(true);
            MySlider* slider = (bench.editor->*row.find)()->slider();
            ASSERT_GT(slider->width(), 0);
            ASSERT_EQ(slider->value(), 0);
            const int y = slider->height() / 2;
            // Maps a slider value to its pixel through positionOf, so the drag lands on exact
            // steps at any width.
            const auto at = [&](int value) { return QPoint(qRound(slider->positionOf(value)), y); };
            // Requests before this index belong to building the bench and are skipped.
            const size_t before = bench.tx->requests().size();
            QTest::mousePress(slider, Qt::LeftButton, {}, at(0));
            for (int value : drag.path) QTest::mouseMove(slider, at(value));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, at(drag.path.back()));
            // The set's reports of the press, the steps and the release.
            bench.run(200ms);
            const int end = drag.path.back();
            QList<double> expected;
            // Both halves are expected to be equal because the view is combined.
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < 12; ++i) expected.append(row.band(i, end));
            QByteArray last;
            int frames = 0;
            // Keeps only preset-parameter frames and holds the payload of the last one.
            for (size_t i = before; i < bench.tx->requests().size(); ++i) {
                const auto& request = bench.tx->requests()[i];
                if (request.command != commandId(EnmCommand::setPresetParameterRequest)) continue;
                last = request.payload;
                ++frames;
            }
            // For example, three steps make 3 + 2 = 5 frames.
            EXPECT_EQ(frames, static_cast<int>(drag.path.size()) + 2) << "the press, each step and the release";
            QList<double> held;
            // Bands are read from payload bytes 1 to 24. The size bound means a short payload
            // gives a shorter list, and the comparison then fails.
            for (int band = 0; band < 24 && 1 + band < last.size(); ++band)
                held.append(static_cast<std::uint8_t>(last.at(1 + band)));
            EXPECT_EQ(held, expected) << "the last frame sent";
            EXPECT_EQ(bench.slotValues(0), expected) << "the curve the set reported";
            EXPECT_EQ(slider->value(), end) << "the slider where it was let go";
        }
    }
}

TEST(AdvancedEqEdit, TheResetKeyNamesTheRegisteredMode) {
    EditorBench bench;
    EXPECT_EQ(bench.editor->resetButton()->text(), QStringLiteral("Reset all bands to Cinema"));
    // A registered mode with an empty name and 24 flat bands turns the key to its generic wording.
    bench.vm.updateCustomEq(0, bench.slotValues(0), SoundMode::preset(QString(), QList<int>(24, 12), 3));
    EXPECT_EQ(bench.editor->resetButton()->text(), QStringLiteral("Reset to registered equalizer"));
    AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese));
    // Mode 3 is taken back from the state, so the name Cinema returns, now in Japanese.
    bench.vm.updateCustomEq(0, bench.slotValues(0), bench.vm.state().getSoundMode(3));
    EXPECT_EQ(bench.editor->resetButton()->text(), QStringLiteral("全バンドを Cinema でリセットする"));
}

// The two ends of Sound balance keep the size of their style in every edition's face, in both languages
// and both forms, in a box that holds their line: a Japanese line beside the typewriter face is as tall
// as its Japanese face makes it.
TEST(AdvancedEqEdit, TheSoundBalanceEndsKeepTheSizeOfTheirStyleInEveryEdition) {
    // Without the typewriter face fetched, the editions that use it would be measured in a
    // fallback face.
    ASSERT_TRUE(AppFontsInForce::typewriterFaceFetched());
    const AppFontsInForce faces;
    struct Language {
        QLocale locale;
        QString bass, treble;
    };
    const Language languages[] = {
        {QLocale(QLocale::English), QStringLiteral("Bass emphasis"), QStringLiteral("Treble emphasis")},
        {QLocale(QLocale::Japanese), QStringLiteral(u"低音重視"), QStringLiteral(u"高音重視")},
    };
    for (const EditionSet& edition : kEditionSets) {
        for (const Language& language : languages) {
            for (const double width : {1024.0, 1023.0}) {
                SCOPED_TRACE(std::string(edition.name) + ", " + language.locale.name().toStdString() + ", " +
                             std::to_string(static_cast<int>(width)));
                EditorBench bench(true, 12, 0, width, fontModeFor(edition.record()), language.locale);
                int found = 0;
                // Searches every AutoSizeLabel under the editor and keeps only the two ends in the
                // active language.
                for (AutoSizeLabel* label : bench.editor->findChildren<AutoSizeLabel*>()) {
                    if (label->text() != language.bass && label->text() != language.treble) continue;
                    ++found;
                    SCOPED_TRACE(label->text().toStdString());
                    // The fitted size equals the style's size, so neither end was shrunk to fit.
                    EXPECT_DOUBLE_EQ(label->fittedFontSize(), MyTextStyles::displayHint().size);
                    // The box is at least as tall as its text needs at its own width.
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                }
                EXPECT_EQ(found, 2);
            }
        }
    }
}

TEST(AdvancedEqEdit, OpeningAdvancedAdjustmentScrollsItsSlidersIntoViewAfter220ms) {
    // Phone width, where the advanced column sits below the graph and needs scrolling.
    EditorBench bench(true, 12, 0, 1023);
    QScrollBar* bar = bench.editor->scrollArea()->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    bench.click(bench.editor->advancedHeader());
    ASSERT_TRUE(bench.editor->advancedColumn()->isVisible());
    // 150 ms is short of the 220 ms delay.
    bench.run(150ms);
    EXPECT_EQ(bar->value(), 0) << "nothing moves before 220 ms";
    bench.run(500ms);
    ASSERT_GT(bar->maximum(), 0);
    // The column's top, mapped into the viewport's coordinates.
    const int top = bench.editor->advancedColumn()->mapTo(bench.editor->scrollArea()->viewport(), QPoint(0, 0)).y();
    // 8 below the top of the scroll area, unless the range ends before.
    if (bar->value() < bar->maximum())
        EXPECT_EQ(top, wMaxPx(8));
    else
        EXPECT_GE(top, wMaxPx(8));
    EXPECT_GT(bar->value(), 0);
    // The High, Mid and Low sliders move the groups of the acting side.
    const int before = bench.presetRequests();
    // Sets Low to 24 for both sides through the handler.
    bench.editor->adjustments()._onBandSliderChanged(AdvancedEqAdjustments::BandKind::low, OperationTarget::both, 24);
    bench.run(50ms);
    EXPECT_EQ(bench.editor->bandSlider(AdvancedEqAdjustments::BandKind::low)->value(), 24);
    EXPECT_EQ(bench.presetRequests() - before, 1);
    EXPECT_EQ(bench.slotValues(0)[0], 24);
    // Band 11 ends at 14, not 24, so Low does not move every band by the same amount.
    EXPECT_EQ(bench.slotValues(0)[11], 14);
}

TEST(AdvancedEqEdit, TheSourceChooserOffersThePresetsAndRegistersTheChoice) {
    EditorBench bench;
    QList<double> values = bench.slotValues(0);
    // An off-step value that the write must round.
    values[4] = 12.5;
    bench.vm.updateCustomEq(0, values);
    bench.run(50ms);
    const int before = bench.presetRequests();

    // Cancel: nothing.
    bench.click(bench.editor->swapButton());
    auto shown = bench.dialogs<RegisteredSourceDialog>();
    ASSERT_EQ(shown.size(), 1u);
    bench.click(shown[0]->cancelButton());
    EXPECT_EQ(bench.presetRequests(), before);

    // The order's presets only, in the user's order, the registered one checked.
    bench.click(bench.editor->sourceLabel());
    shown = bench.dialogs<RegisteredSourceDialog>();
    ASSERT_EQ(shown.size(), 1u);
    QStringList names;
    for (QAbstractButton* row : shown[0]->rows()) names << row->text();
    QStringList expected;
    // The second-generation model keeps its newer modes after the first nine.
    for (int modeNo : {3, 0, 1, 4, 5, 2, 9, 10, 11}) expected << bench.vm.state().getSoundMode(modeNo)->name();
    EXPECT_EQ(names, expected);
    // The set reports other values while the chooser is open; the choice keeps them.
    values[5] = 20.5;
    bench.vm.updateCustomEq(0, values);
    bench.click(shown[0]->rows()[3]);  // Music
    EXPECT_EQ(bench.presetRequests() - before, 1);
    const auto slot = bench.vm.state().customEq()[0];
    EXPECT_EQ(slot->baseSoundMode()->name(), QStringLiteral("Music"));
    // 12.5 rounds to 13 and 20.5 to 21.
    EXPECT_EQ(slot->eqValues()[4], 13);
    EXPECT_EQ(slot->eqValues()[5], 21);
    EXPECT_EQ(bench.editor->sourceLabel()->text(), QStringLiteral("Music"));
    EXPECT_EQ(bench.editor->resetButton()->text(), QStringLiteral("Reset all bands to Music"));
}

TEST(AdvancedEqEdit, RenamingSendsOnlyANameThatIsNotEmpty) {
    struct Case {
        const char* what;
        const char* typed;  // none: Cancel
        bool sent;
    };
    // A null `typed` means Cancel; an empty name must send nothing, like Cancel.
    const Case cases[] = {{"Cancel", nullptr, false}, {"an empty name", "", false}, {"a new name", "Film night", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorBench bench;
        const QString before = bench.vm.state().customEq()[0]->name();
        bench.click(bench.editor->editButton());
        ASSERT_TRUE(bench.answerNameEditor(c.typed));
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetNameRequest) > 0, c.sent);
        EXPECT_EQ(bench.editor->nameLabel()->text(), c.sent ? QString::fromUtf8(c.typed) : before);
    }
}

TEST(AdvancedEqEdit, OutsideTheCustomModesEveryControlRests) {
    EditorBench bench;
    // Leaves the custom modes for mode 3.
    bench.selectMode(3);
    EXPECT_FALSE(bench.editor->overallSlider()->slider()->isEnabled());
    EXPECT_FALSE(bench.editor->flattenButton()->isEnabled());
    EXPECT_FALSE(bench.editor->selectorButtons()[1]->isEnabled());
    EXPECT_FALSE(bench.editor->sourceRow()->isVisibleTo(bench.editor));
    EXPECT_FALSE(bench.editor->nextButton()->isEnabled());
    const int before = bench.presetRequests();
    // Neither click may open a dialog or send a write.
    bench.click(bench.editor->nameLabel());
    bench.click(bench.editor->resetButton());
    EXPECT_TRUE(bench.dialogs().empty());
    EXPECT_EQ(bench.presetRequests(), before);
}

TEST(UnderlinedClickableLabel, UnderlinesUnderThePointerAndRunsItsActionOnAClick) {
    HomeViewBench bench;
    int taps = 0;
    UnderlinedClickableLabel tappable(QStringLiteral("Cinema"), [&] { ++taps; }, bench.page());
    // An empty action: the label still points and underlines, but a click does nothing.
    UnderlinedClickableLabel plain(QStringLiteral("Custom1"), {}, bench.page());
    for (UnderlinedClickableLabel* label : {&tappable, &plain}) {
        label->resize(label->sizeHint());
        label->show();
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // The image without hover, to compare after enter and after leave.
        const QImage bare = label->grab().toImage();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(label, &enter);
        EXPECT_TRUE(label->isHovered());
        EXPECT_NE(label->grab().toImage(), bare) << "the line under the text";
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        EXPECT_FALSE(label->isHovered());
        EXPECT_EQ(label->grab().toImage(), bare);
        // Both labels are clicked, but only the tappable one counts, so taps ends at 1.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    }
    EXPECT_EQ(taps, 1);
}
