#pragma once

#include "view/firmware/firmware_page.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct TextEditingController;

// The address of the firmware web page of a model; the second-generation model's while no set is
// registered.
[[nodiscard]] QString getFirmwareDownloadUrl(Model model);

// The top page: choose a package file on disk, then go on to the part it updates.
class FirmwareUpdateScreenPortal : public FirmwarePage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreenPortal(TextEditingController& pathController, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* pathField() const { return field_; }
    [[nodiscard]] QPushButton* selectButton() const { return select_; }
    [[nodiscard]] QPushButton* nextButton() const { return next_; }
    [[nodiscard]] QLabel* link() const { return link_; }
    // Why the file picked last was not taken; hidden while there is nothing to say.
    [[nodiscard]] QLabel* refusal() const { return refusal_; }

    // "Select files": one open dialog at a time, the busy veil while it is up.
    void _pickFile();

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    // The address as a link in the present primary colour.
    void showLink(const QString& url);

    TextEditingController& pathController_;
    QLineEdit* field_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* link_ = nullptr;
    QLabel* refusal_ = nullptr;
};
