#include "view/dialogs/page_in_place.h"

#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"

#include <QPointer>

struct PageInPlace::Follow {
    QPointer<QWidget> widget;
    QMetaObject::Connection rebuilt;

    ~Follow() { QObject::disconnect(rebuilt); }
};

PageInPlace::PageInPlace(QWidget* widget) : follow_(std::make_shared<Follow>()) {
    follow_->widget = widget;
    Navigator* navigator = navigatorOf(widget);
    if (navigator == nullptr) return;
    Follow* follow = follow_.get();
    // Told while the old page still stands, so whether it held the widget can still be asked. The
    // connection goes with `follow`, before it is freed.
    follow->rebuilt = QObject::connect(
        navigator, &Navigator::pageRebuilt, navigator, [follow](QWidget* before, QWidget* after) {
            if (!follow->widget || before == nullptr) return;
            if (before == follow->widget || before->isAncestorOf(follow->widget)) follow->widget = after;
        });
}

QWidget* PageInPlace::widget() const {
    return follow_ ? follow_->widget.data() : nullptr;
}
