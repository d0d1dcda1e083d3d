#pragma once

#include "platform/file_picker.h"

#include <QStringList>

#include <optional>
#include <vector>

// The file dialogs of the tests: records what was asked and holds the request until the test answers
// it as the user would, with a file or a cancel.
class RecordingFilePicker final : public FilePicker {
public:
    // One save dialog as it was opened.
    struct SaveRequest {
        QString title;
        QString proposedName;
    };

    void pickFile(const QString& extension, Picked done) override {
        requests.append(extension);
        pending_ = std::move(done);
    }
    void saveFile(const QString& title, const QString& proposedName, Picked done) override {
        saveRequests.push_back({title, proposedName});
        pending_ = std::move(done);
    }

    // The user chose `path` (or cancelled, with none). Does nothing while no dialog is up.
    void answer(std::optional<QString> path) {
        Picked done = std::move(pending_);
        pending_ = nullptr;
        if (done) done(std::move(path));
    }
    [[nodiscard]] bool open() const { return static_cast<bool>(pending_); }

    // The extensions asked for, one per open dialog opened.
    QStringList requests;
    // The save dialogs opened, in order.
    std::vector<SaveRequest> saveRequests;

private:
    Picked pending_;
};
