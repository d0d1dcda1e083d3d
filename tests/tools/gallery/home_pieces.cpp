/*
 * Draws the home page's pieces away from the page: the setting cards, equalizer sliders, equalizer
 * graphs, and the bus reset and loading veils, on a wallpaper frame for each gallery edition. It
 * also draws a snack bar over the home page. For each edition the set is selected first, so the
 * theme in force matches the wallpaper. Loading is switched on at 37 % before the pieces are built
 * and switched off after the save.
 */
#include "gallery_sheet.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/controls/labeled_my_slider.h"
#include "view/common/controls/my_slider.h"
#include "view/common/layout/expanded_spacer.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/loading_overlay.h"
#include "view/common/pictures/usb_bus_reset_overlay.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/custom_eq/compact_eq_graph.h"
#include "view/custom_eq/eq_graph_background.h"
#include "view/custom_eq/eq_graph_blocks.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// Texts of the home pieces sheet.
const BilingualText kVolumeTitle{"Volume", "音量"};
const BilingualText kSurroundTitle{"Virtual surround", "バーチャルサラウンド"};
const BilingualText kSurroundTooltip{"Widens the sound around you.", "音の広がりを強めます。"};
// Long in both languages, so the switch card's title must shrink to fit.
const BilingualText kChatTitle{"Chat mix, a title long enough to shrink",
                               "チャットミックス（縮むほど長い見出し）"};
const BilingualText kOverallLabel{"Overall", "全体"};
const BilingualText kSnackBarMessage{"The equalizer can only be adjusted in a custom mode. (Movie)",
                                     "イコライザーはカスタムモードでのみ調整できます。(Movie)"};
const BilingualText kSnackBarButton{"Custom Registration", "カスタム登録"};

// A panel of `height` with a few controls on it, for a veil to lie over.
QWidget* veiledPanel(QWidget* parent, int height, bool desktop) {
    // The fixed height gives the veil, added later as a child of this panel, a known area to
    // cover. The panel's one volume card at 9 is pushed to the top by the stretch.
    auto* panel = new QWidget(parent);
    panel->setFixedHeight(height);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SliderCard(
        kVolumeTitle.text(), 9, [](double) {}, {}, ZebWidget::volumeIconImage(9), desktop, panel));
    column->addStretch(1);
    return panel;
}

// One sheet of the home pieces in the theme in force: the setting cards, the equalizer sliders, the
// graphs and the two veils (the bus reset and loading at 37 %).
QWidget* homePiecesSheet(QSize view, bool desktop, const TavrionModel& record) {
    // The frame owns the sheet, so returning the frame hands over every widget made here.
    const auto [frame, sheet] = wallpaperFrame(view, record);
    // The desktop sheet has two columns, the phone sheet one.
    auto* outer = new QHBoxLayout(sheet);
    outer->setContentsMargins(wMaxPx(8), wMaxPx(8), wMaxPx(8), wMaxPx(8));
    outer->setSpacing(wMaxPx(12));
    auto* column = new QVBoxLayout;
    column->setSpacing(wMaxPx(4));
    // On the phone `second` is the same layout as `column`, so everything flows into one column.
    // On the desktop it is a second column, and the two share the width 1:1.
    auto* second = desktop ? new QVBoxLayout : column;
    second->setSpacing(wMaxPx(4));
    outer->addLayout(column, 1);
    // Adding the aliased layout twice would reparent it, so it is added only when it is a separate
    // column.
    if (second != column) outer->addLayout(second, 1);
    // On the desktop the switch cards get a row of their own, as wide as on the sound page.
    auto* cards = new QHBoxLayout;
    // The volume card has stretch 2 against 1 for each switch card. On the phone all three share
    // one row, splitting the width 2:1:1.
    cards->addWidget(
        new SliderCard(
            kVolumeTitle.text(), 7.5, [](double) {}, {}, ZebWidget::volumeIconImage(8), desktop, sheet),
        2);
    // On the phone `switches` is the `cards` row; on the desktop it becomes a row of its own under
    // the volume card.
    auto* switches = desktop ? new QHBoxLayout : cards;
    switches->addWidget(
        new SwitchCard(kSurroundTitle.text(), true, {}, desktop, kSurroundTooltip.text(), sheet), 1);
    switches->addWidget(new SwitchCard(kChatTitle.text(), false, {}, desktop, QString(), sheet), 1);
    column->addLayout(cards);
    if (switches != cards) column->addLayout(switches);
    auto* sliders = new QHBoxLayout;
    sliders->addWidget(new LabeledMySlider(
                           kOverallLabel.text(), 6, [](double) {}, {}, sheet),
                       1);
    // A second slider with no label and no callback, at -9.
    sliders->addWidget(new LabeledMySlider(std::nullopt, -9, {}, {}, sheet), 1);
    column->addLayout(sliders);

    // Twelve upright bands over the band grid, the look of the layout, then the graphs.
    const int bandsHeight = wMaxPx(desktop ? 160 : 102);
    auto* bands = new QWidget(sheet);
    bands->setFixedHeight(bandsHeight);
    // The band grid is a child of `bands` but not in its layout. It is placed by setGeometry after
    // the sliders are laid out, so it sits under them.
    auto* grid = new EqGraphBackground(AssetImages::a026015EqualizerBackgroundAreaFront.path(),
                                       EqGraphBackground::Fit::stretch, bands);
    auto* bandRow = new QHBoxLayout(bands);
    bandRow->setContentsMargins(wMaxPx(26), 0, 0, 0);
    bandRow->setSpacing(0);
    // Twelve values, one per band, all within the sliders' 0 to 24 range.
    const int curve[] = {16, 15, 14, 13, 12, 12, 11, 10, 12, 14, 18, 20};
    const int sliderLength = wMaxPx(desktop ? 130 : 80);
    for (int band = 0; band < 12; ++band) {
        // Bands 0 to 5 get a no-op callback and bands 6 to 11 get none, so both kinds are drawn
        // side by side.
        auto* slider = new MySlider(curve[band], band < 6 ? MySlider::ValueCallback([](double) {}) : nullptr,
                                    {}, 0, 24, 1, true, bands);
        slider->setOrientation(Qt::Vertical);
        slider->setLook(desktop ? tabletEqSliderThemeData : phoneEqSliderThemeData);
        // Twelve sliders take 12 × 27.5 = 330 scaled pixels on the phone and 12 × 46 = 552 on the
        // desktop, plus the 26-pixel left margin.
        slider->setFixedSize(wMaxPx(desktop ? 46 : 27.5), sliderLength);
        bandRow->addWidget(slider, 0, Qt::AlignVCenter);
    }
    // The spacer takes the remaining width, keeping the sliders packed against the left margin.
    bandRow->addWidget(new ExpandedSpacer(1, bands));
    column->addWidget(bands);
    // On the desktop the grid spans half the view, the width of one of the two columns, ignoring
    // margins and spacing.
    grid->setGeometry(0, 0, desktop ? view.width() / 2 : view.width(), bandsHeight);

    // Twenty-four values, two runs of twelve, shared by both graphs below.
    std::vector<double> values{14, 15, 16, 15, 13, 12, 11, 10, 11, 13, 16, 18,
                               10, 11, 12, 12, 12, 11, 10, 10, 11, 12, 13, 14};
    auto* graphs = new QHBoxLayout;
    graphs->addWidget(eqGraphWithMemoryBackground(values, wMax(80), sheet), 1);
    graphs->addWidget(eqGraphCompact(values, wMax(50), sheet), 0, Qt::AlignTop);
    second->addLayout(graphs);
    auto* compact = new QHBoxLayout;
    compact->addWidget(new CompactEqGraph(std::vector<int>{16, 15, 14, 13, 12, 12, 11, 10, 12, 14, 18, 20},
                                          std::vector<int>{12, 12, 11, 10, 9, 8, 8, 9, 10, 11, 12, 13},
                                          OperationTarget::front, sheet),
                       1);
    // The rear graph is given no values at all, next to the front graph with two curves.
    compact->addWidget(new CompactEqGraph(std::nullopt, std::nullopt, OperationTarget::rear, sheet), 1);
    second->addLayout(compact);

    auto* veils = new QHBoxLayout;
    const int veilHeight = wMaxPx(desktop ? 130 : 80);
    QWidget* resetPanel = veiledPanel(sheet, veilHeight, desktop);
    // The bus reset veil is a child of the panel but outside its layout, and is given true.
    new UsbBusResetOverlay(true, resetPanel);
    QWidget* loadingPanel = veiledPanel(sheet, veilHeight, desktop);
    new LoadingOverlay(loadingPanel);
    veils->addWidget(resetPanel, 1);
    veils->addWidget(loadingPanel, 1);
    second->addLayout(veils);
    column->addStretch(1);
    if (second != column) second->addStretch(1);
    return frame;
}

// The home pieces under the common theme and the two edition themes, with loading at 37 % for the
// loading veil.
void drawHomePieces(GallerySheet& sheet) {
    // The desktop layout is the only one given two columns and the larger sizes.
    const bool desktop = sheet.layout == QLatin1String("desktop");
    for (const auto& [name, record] : galleryEditions()) {
        selectGalleryEdition(sheet, record);
        // Loading is switched on at 37 % before the sheet is built, so the loading veil shows that
        // progress when it is created.
        loadingProvider().update(true);
        loadingProgressProvider().update(37);
        std::unique_ptr<QWidget> pieces(homePiecesSheet(sheet.view, desktop, record));
        pieces->show();
        // 400 ms lets the new theme and the veils settle before the save.
        sheet.app.advance(std::chrono::milliseconds(400));
        sheet.save(QStringLiteral("home_pieces") + QString::fromLatin1(name), *pieces);
        // Loading is switched off after each edition; the next pass switches it on again.
        loadingProvider().update(false);
    }
}

// A message with a button along the bottom of the home page.
void drawSnackBar(GallerySheet& sheet) {
    SnackBarHost& messages = AppContext::current().service<SnackBarHost>();
    // Shown for five seconds, but written at once without a clock advance and then hidden right
    // away.
    messages.showSnackBar({kSnackBarMessage.text(), SnackBarAction{kSnackBarButton.text(), [] {}}},
                          std::chrono::seconds(5));
    sheet.save(QStringLiteral("snackbar"));
    messages.hideCurrentSnackBar();
}

const bool registeredPieces = registerGallerySheet("home_pieces", drawHomePieces);
const bool registeredSnackBar = registerGallerySheet("snackbar", drawSnackBar);

}  // namespace
