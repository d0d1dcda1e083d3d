/*
 * Builds and registers the "look" gallery sheet, one picture for each gallery edition. For each
 * edition, drawLooks selects it and asks lookSheet for a fresh widget tree. The tree holds the
 * text styles, the elevated button styles, the volume and battery icons, the wallpaper thumbnails
 * and the themed buttons. Everything sits in one grid over the wallpaper frame, and each tree is
 * saved and then deleted before the next edition is drawn.
 */
#include "gallery_sheet.h"

#include "repositories/app_settings_repository.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view_model/color_roles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// One sheet of the shared look: every text style, the button styles, the icons and the wallpapers.
// The sheet lies over the set's wallpaper, on the page background of the theme in force.
QWidget* lookSheet(QSize view, const TavrionModel& record) {
    // wallpaperFrame gives the outer widget that is returned and saved, and the inner sheet that
    // the grid lays out.
    const auto [frame, sheet] = wallpaperFrame(view, record);
    auto* grid = new QGridLayout(sheet);
    // Each entry pairs a printable name with the style function, so one loop can label and style
    // every row.
    const std::pair<const char*, TextStyle (*)()> styles[] = {
        {"displayHint", MyTextStyles::displayHint},
        {"displayUrl", MyTextStyles::displayUrl},
        {"displaySubtitle", MyTextStyles::displaySubtitle},
        {"displayMedium", MyTextStyles::displayMedium},
        {"displayLinkManualUrl", MyTextStyles::displayLinkManualUrl},
        {"displaySettingAddDeviceHyperLink", MyTextStyles::displaySettingAddDeviceHyperLink},
        {"newFirmwareFound", MyTextStyles::newFirmwareFound},
        {"titleMedium", MyTextStyles::titleMedium},
        {"displayScreenTitle", MyTextStyles::displayScreenTitle},
        {"displayLarge", MyTextStyles::displayLarge},
        {"titleBarTitle", MyTextStyles::titleBarTitle},
    };
    int row = 0;
    for (const auto& [name, style] : styles) {
        // Each sample carries the style name plus CJK and Latin text, so one line shows how the
        // style renders both scripts.
        auto* label = new QLabel(QString::fromLatin1(name) + QStringLiteral(" 音量 Aa"), sheet);
        style().applyTo(*label);
        // Each style label spans all three grid columns, which the button block below uses.
        grid->addWidget(label, row++, 0, 1, 3);
    }
    // The primary colour is read once and passed to every style that takes it.
    const QColor primary = QColor::fromRgba(myColorPrimary());
    // Buttons filled with the primary colour carry dark text, the others light text, as the pages do.
    const std::tuple<const char*, ButtonStyle, TextStyle> buttons[] = {
        {"positive", MyElevatedButtonStyles::positive(primary), MyTextStyles::displayDialogOk()},
        {"positiveSub", MyElevatedButtonStyles::positiveSub(primary), MyTextStyles::displayMedium()},
        {"negative", MyElevatedButtonStyles::negative(), MyTextStyles::displayMedium()},
        {"normal", MyElevatedButtonStyles::normal(), MyTextStyles::displayMedium()},
        {"selectorActive", MyElevatedButtonStyles::selectorActive(primary), MyTextStyles::selectorActive()},
        {"selectorInactive", MyElevatedButtonStyles::selectorInactive(), MyTextStyles::selectorInactive()},
    };
    int column = 0;
    for (const auto& [name, style, text] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(name), sheet);
        style.applyTo(*button);
        text.applyTo(*button);
        button->setFixedHeight(wMaxPx(38));
        // The six buttons fill two rows of three: column / 3 picks the row and column % 3 the
        // cell. For example, column 4 lands at row + 1, cell 1.
        grid->addWidget(button, row + column / 3, column % 3);
        ++column;
    }
    // This skips the two button rows, which the loop left unaccounted for in row.
    row += 2;
    auto* icons = new QWidget(sheet);
    auto* iconRow = new QHBoxLayout(icons);
    // The volume icons and battery icons are shown at four levels each, side by side in one row.
    for (int level : {0, 3, 8, 15}) iconRow->addWidget(ZebWidget::volumeIconImage(level, icons));
    for (int level : {255, 50, 10, 3}) iconRow->addWidget(ZebWidget::batteryIconImage(level, icons));
    iconRow->addStretch(1);
    grid->addWidget(icons, row++, 0, 1, 3);
    auto* walls = new QWidget(sheet);
    auto* wallRow = new QHBoxLayout(walls);
    for (const char* asset : {"images/802_004_wallpaper_teal.png", "images/802_001_wallpaper_blue.png",
                              "images/802_002_wallpapaer_green.png", "images/802_003_wallpaper_red.png",
                              "images/901_001_cn_wallpaper.png", "images/902_003_cn_button003.png",
                              "images/902_004_cn_button004.png.png"}) {
        auto* label = new QLabel(walls);
        // Seven thumbnails share the width less 80 px, capped at 80 px. At a width of 400 each is
        // (400 - 80) / 7 = 45 px wide and 45 * 3 / 4 = 33 px tall.
        const int thumbWidth = std::min(80, (view.width() - 80) / 7);
        label->setPixmap(
            AssetImage::pixmap(QString::fromLatin1(asset), QSize(thumbWidth, thumbWidth * 3 / 4)));
        wallRow->addWidget(label);
    }
    wallRow->addStretch(1);
    grid->addWidget(walls, row++, 0, 1, 3);
    auto* themed = new QWidget(sheet);
    auto* themedRow = new QHBoxLayout(themed);
    // A transparent 24 px pixmap with a centred 12 px dot, in the theme's icon colour, stands in
    // as the sound-mode icon.
    QPixmap note(24, 24);
    note.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting on note has ended before the pixmap
        // becomes an icon.
        QPainter painter(&note);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ThemedButtons::getThemedIconColor(record));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(6, 6, 12, 12));
    }
    themedRow->addWidget(ThemedButtons::circularSoundModeButton(QIcon(note), {}, record, themed));
    auto* label = ThemedButtons::themedButton(QStringLiteral("Movie"), {}, record, 160, themed);
    // The themed text style chooses between the normal and the inverted displayMedium style for
    // this record and is applied over the button.
    ThemedButtons::getThemedTextStyle(record, MyTextStyles::displayMedium(),
                                      MyTextStyles::displayMediumInverted())
        .applyTo(*label);
    themedRow->addWidget(label);
    themedRow->addStretch(1);
    grid->addWidget(themed, row++, 0, 1, 3);
    // Stretching the row below the last one keeps all rows packed at the top of the sheet.
    grid->setRowStretch(row, 1);
    return frame;
}

// The shared look under the common theme and the two edition themes, with a ready set.
void drawLooks(GallerySheet& sheet) {
    // Test server mode is set and pending settings are completed before any edition is selected.
    AppSettingsRepository::instance().setTestServerMode(true);
    sheet.app.settings->completeAll();
    // Each edition gives a file-name suffix and a record, and the record is selected before its
    // sheet is built so the theme in force matches it.
    for (const auto& [suffix, record] : galleryEditions()) {
        selectGalleryEdition(sheet, record);
        // look owns the widget tree and deletes it after the save, so no edition's sheet outlives
        // its picture.
        std::unique_ptr<QWidget> look(lookSheet(sheet.view, record));
        sheet.save(QStringLiteral("look") + QString::fromLatin1(suffix), *look);
    }
}

// The call runs during static initialisation of this file, and the constant only keeps its result.
const bool lookSheetRegistered = registerGallerySheet("look", drawLooks);

}  // namespace
