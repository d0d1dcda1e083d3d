#include "view/dialogs/frameless_dialog.h"

#include <QWidgetItem>

FramelessDialog::FramelessDialog(QWidget* content, QString kind, QWidget* parent)
    : MyDialog(content, FramelessForm{}, parent), content_(content), kind_(std::move(kind)) {
    if (kind_.isEmpty() && content_ != nullptr)
        kind_ = QString::fromLatin1(content_->metaObject()->className());
    if (kind_.isEmpty()) kind_ = QString::fromLatin1(metaObject()->className());
}

QSize FramelessDialog::sizeHint() const {
    if (content_ == nullptr) return MyDialog::sizeHint();
    // Measured as a layout measures the content, and not by its bare hint: content of a fixed size (a
    // busy indicator) gives no hint at all, only its least and largest size, which are the same.
    return QWidgetItem(content_).sizeHint();
}
