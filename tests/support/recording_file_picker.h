#pragma once

#include "platform/file_picker.h"

#include <QStringList>

#include <optional>

// The open dialog of the tests: records what was asked and holds the request until the test answers
// it as the user would, with a file or a cancel.
class RecordingFilePicker final : public FilePicker {
public:
    void pickFile(const QString& extension, Picked done) override {
        requests.append(extension);
        pending_ = std::move(done);
    }

    // The user chose `path` (or cancelled, with none). Does nothing while no dialog is up.
    void answer(std::optional<QString> path) {
        Picked done = std::move(pending_);
        pending_ = nullptr;
        if (done) done(std::move(path));
    }
    [[nodiscard]] bool open() const { return static_cast<bool>(pending_); }

    // The extensions asked for, one per dialog opened.
    QStringList requests;

private:
    Picked pending_;
};
