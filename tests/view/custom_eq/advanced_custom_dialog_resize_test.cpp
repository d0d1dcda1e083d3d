#include "app_bench.h"
#include "edition_sets.h"
#include "emulated_device.h"

#include "view/common/controls/labeled_my_slider.h"
#include "view/common/controls/my_slider.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/home/home_equalizer.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto kEachSizeHeld = 500ms;

// The custom-registration dialog open over the sound page.
AdvancedCustomDialog* customRegistration(AppBench& app) {
    for (auto* backdrop : app.host.findChildren<DialogBackdrop*>()) {
        auto* dialog = qobject_cast<AdvancedCustomDialog*>(backdrop->dialog());
        if (dialog != nullptr && !dialog->isFinished()) return dialog;
    }
    return nullptr;
}

// Opens custom registration on its equalizer tab with the set in its first custom mode, so the band
// editor shows.
AdvancedCustomDialog* openOnTheBandEditor(AppBench& app) {
    openAdvancedCustomDialog(app.page());
    app.advance(50ms);
    AdvancedCustomDialog* dialog = customRegistration(app);
    if (dialog == nullptr) return nullptr;
    dialog->tabletTabs()->setCurrentIndex(1);
    dialog->mobileTabs()->setCurrentIndex(1);
    app.advance(50ms);
    zebControlViewModelProvider().updateSoundMode(
        zebControlViewModelProvider().state().getSoundMode(SoundMode::firstCustomModeNo), true);
    app.advance(kEachSizeHeld);
    return dialog;
}

// Gives the window each size in turn, as a user dragging its edge.
void resizeThrough(AppBench& app, const std::vector<QSize>& sizes) {
    for (const QSize& size : sizes) {
        app.resize(size);
        app.advance(kEachSizeHeld);
    }
}

// Where an upright band slider draws its knob at `value`, in the slider's own coordinates.
QRect knobAt(const MySlider* slider, double value) {
    const QSizeF thumb = slider->theme().thumbSize;
    const QPointF centre(slider->width() / 2.0, slider->height() - slider->positionOf(value));
    // Drawn lying across and turned upright: its length runs across the slider.
    return QRectF(centre.x() - thumb.height() / 2, centre.y() - thumb.width() / 2, thumb.height(),
                  thumb.width())
        .toAlignedRect();
}

// Whether the knob of the slider at `value` shows whole where the user sees the dialog, with nothing
// scrolled, so it can be grabbed.
bool knobShowsWhole(MySlider* slider, double value) {
    const QRect knob = knobAt(slider, value);
    return slider->isVisible() && (slider->visibleRegion() & knob) == QRegion(knob);
}

// Whether `widget` lies in a scroll area.
bool insideAList(const QWidget* widget) {
    // The dialog's body, which scrolls only in a window lower than the dialog, is no list.
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
        if (qobject_cast<const QScrollArea*>(up) != nullptr &&
            up->objectName() != QStringLiteral("dialogBody"))
            return true;
    return false;
}

// Whether every knob of the band columns of `dialog` shows at both ends of its slider without scrolling;
// `combined` when front and rear share one set of columns.
void expectEveryKnobWhole(AdvancedCustomDialog* dialog, bool combined) {
    // The layouts asked for have run.
    settleWidgets();
    AdvancedEqEdit* editor = dialog->eqEditor();
    ASSERT_NE(editor, nullptr);
    int knobs = 0;
    for (HomeEqualizer* equalizer : editor->equalizers()) {
        for (MySlider* slider : equalizer->sliders()) {
            EXPECT_TRUE(knobShowsWhole(slider, slider->minimum())) << "band " << knobs << " at its lowest";
            EXPECT_TRUE(knobShowsWhole(slider, slider->maximum())) << "band " << knobs << " at its highest";
            ++knobs;
        }
    }
    EXPECT_EQ(knobs, combined ? 12 : 24);
}

}  // namespace

// In every edition's face and both languages, with front and rear together or apart, every knob of the
// band columns shows at both ends of its slider without scrolling, in a window opened at the size or
// resized to it: the columns never run under the dialog's footer. Each walk checks where it opens, where
// it ends, or both, so that one application serves two of the window's histories: opened at 1024, at
// 1100 and at 1366; 1366 then 1024; 1024 then 900 then 1366; 1366 then 1100.
TEST(AdvancedCustomDialogResize, EveryBandKnobStaysInsideItsColumn) {
    struct Step {
        QSize size;
        bool checked;
    };
    const std::vector<std::vector<Step>> walks{
        {{{1024, 768}, true}, {{900, 700}, false}, {{1366, 768}, true}},
        {{{1366, 768}, true}, {{1024, 768}, true}},
        {{{1100, 768}, true}},
        {{{1366, 768}, false}, {{1100, 768}, true}},
    };
    for (const EditionSet& set : kEditionSets) {
        for (const char* language : {"en", "ja"}) {
            for (const bool combined : {true, false}) {
                for (const auto& walk : walks) {
                    AppBench app({.view = walk.front().size, .language = QString::fromLatin1(language)});
                    ASSERT_TRUE(reachHomeWithASet(app, set.model, set.region));
                    app.host.show();
                    zebControlViewModelProvider().updateDisplayBothFrontRearEq(combined);
                    AdvancedCustomDialog* dialog = openOnTheBandEditor(app);
                    ASSERT_NE(dialog, nullptr);
                    for (size_t step = 0; step < walk.size(); ++step) {
                        if (step > 0) resizeThrough(app, {walk[step].size});
                        if (!walk[step].checked) continue;
                        SCOPED_TRACE(QStringLiteral("%1, %2, %3, opened at %4, after %5 size(s) at %6x%7")
                                         .arg(QLatin1String(set.name), QLatin1String(language),
                                              combined ? QStringLiteral("front and rear together")
                                                       : QStringLiteral("front and rear apart"))
                                         .arg(walk.front().size.width())
                                         .arg(step + 1)
                                         .arg(walk[step].size.width())
                                         .arg(walk[step].size.height())
                                         .toStdString());
                        expectEveryKnobWhole(dialog, combined);
                    }
                }
            }
        }
    }
}

// The side the user chose in the band editor outlives every change between the narrow and the desktop
// form, and a drag afterwards writes that side to the set: the rear bands change, the front ones stay.
TEST(AdvancedCustomDialogResize, TheChosenSideOutlivesEveryChangeOfFormAndADragEditsIt) {
    AppBench app({.view = QSize(1366, 768)});
    speakerSettingNoticeProvider().update(false);
    const std::shared_ptr<EmulatedDevice> tx = app.emulator->plugSet(Model::xvq50);
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    app.advance(5s);
    ASSERT_EQ(app.route(), QStringLiteral("/home"));
    app.host.show();
    zebControlViewModelProvider().updateDisplayBothFrontRearEq(false);
    AdvancedCustomDialog* dialog = openOnTheBandEditor(app);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->eqEditor(), nullptr);
    app.click(dialog->eqEditor()->selectorButtons()[2]);  // Rear EQ
    ASSERT_EQ(dialog->eqEditor()->adjustments().actingTarget(), OperationTarget::rear);
    for (const QSize view : {QSize(900, 700), QSize(1366, 768), QSize(800, 600), QSize(1100, 768)}) {
        SCOPED_TRACE(view.width());
        resizeThrough(app, {view});
        AdvancedEqEdit* editor = dialog->eqEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->isPhoneForm(), view.width() < 1024);
        EXPECT_EQ(editor->adjustments().actingTarget(), OperationTarget::rear);
    }
    const QList<double> before = zebControlViewModelProvider().state().customEq()[0]->eqValues();
    const size_t from = tx->requests().size();
    // A drag on the Overall level, from its middle one step to the right.
    MySlider* overall = dialog->eqEditor()->overallSlider()->slider();
    const QPoint middle(static_cast<int>(overall->positionOf(0)), overall->height() / 2);
    const QPoint oneStep(static_cast<int>(overall->positionOf(1)), overall->height() / 2);
    QTest::mousePress(overall, Qt::LeftButton, {}, middle);
    QTest::mouseMove(overall, oneStep);
    QTest::mouseRelease(overall, Qt::LeftButton, {}, oneStep);
    app.advance(100ms);
    std::optional<QByteArray> written;
    for (size_t i = from; i < tx->requests().size(); ++i)
        if (tx->requests()[i].command == commandId(EnmCommand::setPresetParameterRequest))
            written = tx->requests()[i].payload;
    ASSERT_TRUE(written.has_value()) << "the drag wrote nothing";
    ASSERT_GE(written->size(), 25);
    EXPECT_EQ(static_cast<std::uint8_t>(written->at(0)), 1) << "the first custom slot";
    for (int band = 0; band < 24; ++band) {
        SCOPED_TRACE(band);
        const int sent = static_cast<std::uint8_t>(written->at(1 + band));
        const int was = static_cast<int>(std::lround(before[band]));
        if (band < 12)
            EXPECT_EQ(sent, was) << "a front band changed";
        else
            EXPECT_EQ(sent, std::min(24, was + 1)) << "a rear band did not follow the drag";
    }
}

// The Swap with app tab's header shows its texts whole, in every edition's face, at 1366×768 after the
// window came there through the narrow layout.
TEST(AdvancedCustomDialogResize, TheSwapHeaderShowsItsTextsWholeAfterAResize) {
    const std::vector<std::vector<QSize>> runs{
        {{900, 700}, {1366, 768}},
        {{1024, 768}, {900, 700}, {1366, 768}},
    };
    for (const EditionSet& set : kEditionSets) {
        for (const auto& sizes : runs) {
            SCOPED_TRACE(QStringLiteral("%1, opened at %2")
                             .arg(QLatin1String(set.name))
                             .arg(sizes.front().width())
                             .toStdString());
            AppBench app({.view = sizes.front()});
            ASSERT_TRUE(reachHomeWithASet(app, set.model, set.region));
            app.host.show();
            openAdvancedCustomDialog(app.page());
            app.advance(50ms);
            AdvancedCustomDialog* dialog = customRegistration(app);
            ASSERT_NE(dialog, nullptr);
            resizeThrough(app, std::vector<QSize>(sizes.begin() + 1, sizes.end()));
            dialog->tabletTabs()->setCurrentIndex(2);
            app.advance(kEachSizeHeld);
            settleWidgets();
            int texts = 0;
            for (QLabel* label : dialog->swapTab()->findChildren<QLabel*>()) {
                // The header's texts: those of the lists' rows scroll.
                if (!label->isVisible() || label->text().isEmpty() || insideAList(label)) continue;
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
                EXPECT_TRUE(label->visibleRegion().boundingRect() == label->rect()) << "cut by what holds it";
                ++texts;
            }
            EXPECT_GE(texts, 3) << "the unit, the action and the application";
        }
    }
}

// Each form has its own tab bar: the tab the user chose in one is the tab the other shows when the
// window crosses 1024, both ways.
TEST(AdvancedCustomDialogResize, TheTabChosenInOneFormOutlivesTheChangeOfForm) {
    AppBench app({.view = QSize(1366, 768)});
    ASSERT_TRUE(reachHomeWithASet(app));
    app.host.show();
    openAdvancedCustomDialog(app.page());
    app.advance(50ms);
    AdvancedCustomDialog* dialog = customRegistration(app);
    ASSERT_NE(dialog, nullptr);
    struct Step {
        int tab;
        QSize from;
        QSize to;
    };
    const Step steps[] = {
        {2, QSize(1366, 768), QSize(800, 600)},
        {1, QSize(800, 600), QSize(1100, 768)},
        {0, QSize(1100, 768), QSize(414, 896)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to.width());
        const bool fromPhone = step.from.width() < 1024;
        QTabBar* before = fromPhone ? dialog->mobileTabs() : dialog->tabletTabs();
        ASSERT_TRUE(before->isVisible());
        QTest::mouseClick(before, Qt::LeftButton, {}, before->tabRect(step.tab).center());
        app.advance(kEachSizeHeld);
        ASSERT_EQ(before->currentIndex(), step.tab);
        resizeThrough(app, {step.to});
        QTabBar* after = fromPhone ? dialog->tabletTabs() : dialog->mobileTabs();
        ASSERT_TRUE(after->isVisible());
        EXPECT_EQ(after->currentIndex(), step.tab);
    }
}
