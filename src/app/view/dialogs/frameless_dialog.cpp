#include "view/dialogs/frameless_dialog.h"

FramelessDialog::FramelessDialog(QWidget* content, QString kind, QWidget* parent)
    : MyDialog(content, FramelessForm{}, parent), content_(content), kind_(std::move(kind)) {
    if (kind_.isEmpty() && content_ != nullptr)
        kind_ = QString::fromLatin1(content_->metaObject()->className());
    if (kind_.isEmpty()) kind_ = QString::fromLatin1(metaObject()->className());
}

QSize FramelessDialog::sizeHint() const {
    return content_ != nullptr ? content_->sizeHint() : MyDialog::sizeHint();
}
