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
