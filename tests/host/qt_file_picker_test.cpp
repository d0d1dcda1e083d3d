#include "host/qt_file_picker.h"

#include "app_context.h"
#include "app_fonts_in_force.h"
#include "dominant_colour.h"
#include "view/common/theme/app_theme_data.h"
#include "view/common/theme/selected_row.h"
#include "view_model/app_theme.h"
#include "view_model/color_roles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {
struct PickerBench {
    QWidget window;
    QtFilePicker picker{window};
    QTemporaryDir dir;
    int answers = 0;
    std::optional<QString> picked;

    void pick() {
        picker.pickFile(QStringLiteral("bin"), [this](std::optional<QString> path) {
            ++answers;
            picked = std::move(path);
        });
    }
    static void runEvents() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QString makeFile(const QString& name) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return file.fileName();
    }
};
}  // namespace

TEST(QtFilePicker, OpensOneBinFileDialogOverTheWindowWithoutBlocking) {
    PickerBench bench;
    bench.pick();
    // The call came back with the dialog up: nothing waited inside it.
    QFileDialog* dialog = bench.picker.openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &bench.window);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("*.bin")});
    EXPECT_EQ(bench.answers, 0);

    const QString path = bench.makeFile(QStringLiteral("package.bin"));
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // what the dialog's Open button does
    bench.runEvents();
    EXPECT_EQ(bench.answers, 1);
    EXPECT_EQ(bench.picked, path);
    EXPECT_EQ(bench.picker.openDialog(), nullptr);
}

TEST(QtFilePicker, CancelGivesNoFileAndASecondRequestWhileOpenIsCancelled) {
    PickerBench bench;
    bench.pick();
    QFileDialog* dialog = bench.picker.openDialog();
    ASSERT_NE(dialog, nullptr);

    bool secondAnswered = false;
    std::optional<QString> second = QStringLiteral("unset");
    bench.picker.pickFile(QStringLiteral("bin"), [&](std::optional<QString> path) {
        secondAnswered = true;
        second = std::move(path);
    });
    EXPECT_FALSE(secondAnswered);  // never inside the call
    bench.runEvents();
    EXPECT_TRUE(secondAnswered);
    EXPECT_EQ(second, std::nullopt);
    EXPECT_EQ(bench.picker.openDialog(), dialog);

    dialog->reject();
    bench.runEvents();
    EXPECT_EQ(bench.answers, 1);
    EXPECT_EQ(bench.picked, std::nullopt);
}

TEST(QtFilePicker, SaveDialogProposesTheNameUnderItsTitleAndAnswersThePathWithoutBlocking) {
    PickerBench bench;
    std::optional<QString> chosen;
    int answers = 0;
    bench.picker.saveFile(QStringLiteral("Save your file"), QStringLiteral("q50_log20250114093005.txt"),
                          [&](std::optional<QString> path) {
                              ++answers;
                              chosen = std::move(path);
                          });
    QFileDialog* dialog = bench.picker.openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &bench.window);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowTitle(), "Save your file");
    EXPECT_EQ(answers, 0);

    const QString target = bench.dir.filePath(QStringLiteral("device.txt"));
    dialog->selectFile(target);
    static_cast<QDialog*>(dialog)->accept();
    bench.runEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(chosen, target);
    EXPECT_EQ(bench.picker.openDialog(), nullptr);

    // A cancelled save gives no path.
    bench.picker.saveFile(QStringLiteral("Save your file"), QStringLiteral("x.txt"),
                          [&](std::optional<QString> path) {
                              ++answers;
                              chosen = std::move(path);
                          });
    ASSERT_NE(bench.picker.openDialog(), nullptr);
    bench.picker.openDialog()->reject();
    bench.runEvents();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(chosen, std::nullopt);
}

namespace {

// How well the ink of a label stands out: the strongest contrast of any pixel of `area` (where the
// label lies, with no frame, icon or arrow) against the colour the label stands on; 1 where nothing is
// drawn but the ground.
double inkContrast(QWidget* control, const QRect& area) {
    const QImage inside = control->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    const QColor ground = dominantColour(inside);
    double strongest = 1;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            strongest = std::max(strongest, contrastRatio(QColor::fromRgb(inside.pixel(x, y)), ground));
    return strongest;
}

// Where the text of a box lies: inside its frame, right of its icon and left of its arrow.
QRect textArea(QWidget* box, int iconWidth, int arrowWidth) {
    return box->rect().adjusted(4 + iconWidth, 4, -4 - arrowWidth, -4);
}

}  // namespace

// The file chooser belongs to the system, not to the edition: whatever theme the set's edition gives
// the pages, the chooser's roles read against each other and every label of it (the path, the column
// headers, the file name, the file type and both keys) is drawn in ink that stands out from its ground,
// in a face of the system.
TEST(QtFilePicker, TheChooserIsReadableUnderEveryEditionsTheme) {
    const AppFontsInForce faces;
    struct Case {
        const char* name;
        AppTheme theme;
        FontMode fonts;
    };
    const Case cases[] = {
        {"common", AppTheme::normal, FontMode::notoSans},
        {"Morvith", AppTheme::mv_1, FontMode::notoSans},
        {"Cindral", AppTheme::cn, FontMode::mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppContext context;
        applyThemeColors(themeColorSetOf(c.theme));
        const AppThemeData theme = buildLightTheme(QColor::fromRgba(myColorPrimary()), c.fonts);
        AppThemeData::apply(theme);

        PickerBench bench;
        bench.window.resize(900, 600);
        bench.pick();
        QFileDialog* dialog = bench.picker.openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->resize(700, 450);
        // With a file chosen both keys are live.
        dialog->selectFile(bench.makeFile(QStringLiteral("package.bin")));
        bench.runEvents();

        const QPalette palette = dialog->palette();
        const QColor window = palette.color(QPalette::Window);
        const auto readsOn = [&window](const QColor& text, const QColor& ground) {
            return contrastRatio(composedOver(text, window), composedOver(ground, window));
        };
        EXPECT_EQ(window.alpha(), 255);
        EXPECT_GE(readsOn(palette.color(QPalette::WindowText), window), kTextContrast);
        EXPECT_GE(readsOn(palette.color(QPalette::Text), palette.color(QPalette::Base)), kTextContrast);
        EXPECT_GE(readsOn(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)),
                  kTextContrast);

        struct Label {
            const char* what;
            QWidget* control;
            QRect area;
        };
        QList<Label> labels;
        auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* fileType = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* keyRow = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(lookIn != nullptr && fileName != nullptr && fileType != nullptr && keyRow != nullptr);
        labels.append({"look in", lookIn, textArea(lookIn, lookIn->iconSize().width() + 4, 24)});
        labels.append({"file name", fileName, textArea(fileName, 0, 0)});
        labels.append({"file type", fileType, textArea(fileType, 0, 24)});
        for (QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
            if (!header->isVisible()) continue;
            // The first column's title, left of its sort mark.
            const QRect first(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                              header->height());
            labels.append({"column header", header->viewport(), first.adjusted(4, 3, -20, -3)});
        }
        for (QAbstractButton* key : keyRow->buttons()) labels.append({"a key", key, textArea(key, 0, 0)});
        // The edition's typewriter face stays with its pages.
        EXPECT_NE(QFontInfo(fileName->font()).family().toStdString(), "Special Elite");
        EXPECT_EQ(labels.size(), 6) << "the path, the file name and type, a column title, Open and Cancel";
        for (const Label& label : labels) {
            SCOPED_TRACE(label.what);
            EXPECT_GE(inkContrast(label.control, label.area), kTextContrast);
        }
        dialog->reject();
        bench.runEvents();
    }
}
