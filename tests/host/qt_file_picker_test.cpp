#include "host/qt_file_picker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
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
