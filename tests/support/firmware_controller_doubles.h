#pragma once

#include "app_context.h"
#include "firmware_package_builder.h"
#include "recording_file_picker.h"
#include "recording_process_exit.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QTemporaryDir>

#include <memory>

// What the firmware controller needs of the platform in a test: the open dialog and the process exit
// as recording doubles, and a folder for the packages the user picks.
struct FirmwareControllerDoubles {
    std::shared_ptr<RecordingFilePicker> picker = std::make_shared<RecordingFilePicker>();
    std::shared_ptr<RecordingProcessExit> exit = std::make_shared<RecordingProcessExit>();
    QTemporaryDir packages;

    explicit FirmwareControllerDoubles(AppContext& context) {
        context.provide<FilePicker>(picker);
        context.provide<ProcessExit>(exit);
    }

    static FirmwareUpdateService& controller() { return firmwareUpdateServiceProvider(); }

    // The user picks the package, written as `name`, on the top page.
    QString pick(const FirmwarePackageBuilder& package, const QString& name = QStringLiteral("fw.bin")) {
        const QString path = package.writeTo(packages.path(), name);
        controller().onPressedSelectFile();
        picker->answer(path);
        return path;
    }
};
