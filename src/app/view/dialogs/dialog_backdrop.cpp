#include "view/dialogs/dialog_backdrop.h"

#include "app_context.h"
#include "core/logger.h"
#include "view/app/navigator.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/pictures/blurred_beneath.h"
#include "view/dialogs/dialog_keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <memory>

DialogOpenFlags& DialogOpenFlags::instance() {
    return AppContext::current().single<DialogOpenFlags>();
}

bool DialogOpenFlags::isOpen(const QString& key) const {
    const auto found = flags_.find(key);
    return found != flags_.end() && found->second;
}

DialogBackdrop::DialogBackdrop(Navigator& navigator, MyDialog* dialog)
    : QWidget(navigator.window()),
      navigator_(&navigator),
      pageBelow_(navigator.currentPage()),
      dialog_(dialog),
      beneath_(new BlurredBeneath(*this)) {
    setObjectName(QStringLiteral("DialogBackdrop"));
    QWidget* window = navigator.window();
    setGeometry(window->rect());
    dialog->setParent(this);
    window->installEventFilter(this);
    connect(&navigator, &Navigator::routesChanged, this, [this] { onRoutesChanged(); });
    // The home page is made anew when the window crosses between the narrow and the desktop layout:
    // the dialog stays, over the page that took its place.
    connect(&navigator, &Navigator::pageRebuilt, this, [this](QWidget* before, QWidget* after) {
        if (before == pageBelow_) pageBelow_ = after;
    });
    // The dialog's answer removes the backdrop after the opener has been told.
    connect(dialog, &MyDialog::closed, this, [this] {
        hide();
        keyboard_->handBack();
        deleteLater();
    });
    placeDialog();
    show();
    raise();
    dialog->show();
    // The dialog takes the keyboard from the page: modal for keys as for clicks.
    keyboard_ = new DialogKeyboard(*this);
    keyboard_->enter();
}

void DialogBackdrop::setBelowTitleBar(bool below) {
    belowTitleBar_ = below;
    placeDialog();
}

QRect DialogBackdrop::coveredArea() const {
    QWidget* window = parentWidget();
    if (window == nullptr) return geometry();
    if (!belowTitleBar_ || !navigator_) return window->rect();
    // The title bar keeps its height whatever the window's size, so the navigator's top holds also while
    // the window has its new size and its children not yet.
    const int top = navigator_->mapTo(window, QPoint(0, 0)).y();
    return window->rect().adjusted(0, std::clamp(top, 0, window->height()), 0, 0);
}

void DialogBackdrop::placeDialog() {
    // What it does not cover is neither veiled nor blocked.
    if (geometry() != coveredArea()) setGeometry(coveredArea());
    if (!dialog_) return;
    // At least `wMax`(16) from every edge of the area it covers.
    const int margin = wMaxPx(16);
    const QRect room = rect().adjusted(margin, margin, -margin, -margin);
    // A card is at least 280 wide; frameless content keeps its own size.
    const int least = dialog_->isFrameless() ? 0 : std::min(280, room.width());
    QSize size = dialog_->sizeHint().expandedTo(QSize(least, 0));
    size.setWidth(std::min(size.width(), room.width()));
    if (dialog_->hasHeightForWidth()) size.setHeight(dialog_->heightForWidth(size.width()));
    size.setHeight(std::min(size.height(), room.height()));
    QRect place(QPoint(0, 0), size);
    place.moveCenter(rect().center());
    dialog_->setGeometry(place);
}

void DialogBackdrop::onRoutesChanged() {
    if (!dialog_ || !navigator_) return;
    const auto& routes = navigator_->routes();
    const bool stillThere = std::any_of(routes.begin(), routes.end(),
                                        [this](const Route& route) { return route.page == pageBelow_; });
    if (!stillThere || !pageBelow_) {
        dialog_->finish();
        return;
    }
    // A page opened from the dialog shows above it; the dialog waits underneath until its page is on
    // top again.
    const bool covered = navigator_->currentPage() != pageBelow_;
    setVisible(!covered);
    if (!covered) raise();
}

bool DialogBackdrop::event(QEvent* event) {
    // The dialog asks for another size (content that grew, another form): it is placed again.
    if (event->type() == QEvent::LayoutRequest) placeDialog();
    return QWidget::event(event);
}

bool DialogBackdrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) placeDialog();
    return QWidget::eventFilter(watched, event);
}

bool DialogBackdrop::focusNextPrevChild(bool next) {
    if (keyboard_ != nullptr && keyboard_->moveFocus(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void DialogBackdrop::mousePressEvent(QMouseEvent* event) {
    // Taken, so that its release comes back here.
    if (dismissible_) event->accept();
}

void DialogBackdrop::mouseReleaseEvent(QMouseEvent* event) {
    if (!dismissible_ || !dialog_ || event->button() != Qt::LeftButton) return;
    if (!dialog_->geometry().contains(event->position().toPoint()) && !dialog_->isFinished())
        dialog_->finish();
}

void DialogBackdrop::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    beneath_->paint(painter, event->region());
}

bool showCenteredDialogWithBackdrop(Navigator& navigator, MyDialog* dialog, QString* error) {
    try {
        if (navigator.window() == nullptr) {
            if (error != nullptr) *error = QStringLiteral("the navigator has no window");
            return false;
        }
        (void)new DialogBackdrop(navigator, dialog);
        dialog->playOpening();
        return true;
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = QString::fromUtf8(failure.what());
        return false;
    }
}

void showCenteredModalDialogWithBackdrop(QWidget* context, MyDialog* dialog, DialogDone done) {
    const auto answerNone = [&] {
        if (done) done(std::nullopt);
    };
    if (dialog == nullptr) {
        answerNone();
        return;
    }
    const QString key = dialog->shortDescription();
    DialogOpenFlags& flags = DialogOpenFlags::instance();
    if (flags.isOpen(key)) {
        logger().info(QStringLiteral("Dialog with key \"") + key + QStringLiteral("\" is already open."));
        dialog->deleteLater();
        answerNone();
        return;
    }
    flags.set(key, true);
    Navigator* navigator = navigatorOf(context);
    if (navigator == nullptr) {
        logger().warning(QStringLiteral("No navigator to show the dialog \"") + key +
                         QStringLiteral("\" in."));
        flags.set(key, false);
        dialog->deleteLater();
        answerNone();
        return;
    }
    // Whenever the dialog closes, with a result or without, its kind is free again; a dialog that goes
    // with its window without an answer frees its kind too, but tells nobody.
    auto open = std::make_shared<bool>(true);
    dialog->setOnFinished([key, done, open](const DialogResult& result) {
        *open = false;
        if (AppContext::exists()) DialogOpenFlags::instance().set(key, false);
        if (done) done(result);
    });
    QObject::connect(dialog, &QObject::destroyed, [key, open] {
        if (*open && AppContext::exists()) DialogOpenFlags::instance().set(key, false);
        *open = false;
    });
    QString error;
    if (!showCenteredDialogWithBackdrop(*navigator, dialog, &error)) {
        logger().error(QStringLiteral("Error showing dialog (key=\"") + key + QStringLiteral("\"): ") +
                       error + QStringLiteral("\n"));
        dialog->setOnFinished({});
        *open = false;
        flags.set(key, false);
        dialog->deleteLater();
        answerNone();
    }
}

void showModalDialog(QWidget* context, MyDialog* dialog, DialogDone done) {
    if (dialog == nullptr) {
        if (done) done(std::nullopt);
        return;
    }
    Navigator* navigator = navigatorOf(context);
    QString error = QStringLiteral("no navigator");
    if (navigator != nullptr) {
        dialog->setOnFinished(done);
        if (showCenteredDialogWithBackdrop(*navigator, dialog, &error)) return;
        dialog->setOnFinished({});
    }
    logger().error(QStringLiteral("Error showing dialog (key=\"") + dialog->shortDescription() +
                   QStringLiteral("\"): ") + error);
    dialog->deleteLater();
    if (done) done(std::nullopt);
}

void showDismissibleModalDialog(QWidget* context, MyDialog* dialog, DialogDone done) {
    const QPointer<MyDialog> shown(dialog);
    showModalDialog(context, dialog, std::move(done));
    if (!shown || shown->isFinished()) return;
    if (auto* backdrop = qobject_cast<DialogBackdrop*>(shown->parentWidget()))
        backdrop->setBarrierDismissible(true);
}

void showPageAsModalDialog(QWidget* context, MyDialog* dialog, DialogDone done) {
    const QPointer<MyDialog> shown(dialog);
    showCenteredModalDialogWithBackdrop(context, dialog, std::move(done));
    if (!shown || shown->isFinished()) return;
    if (auto* backdrop = qobject_cast<DialogBackdrop*>(shown->parentWidget()))
        backdrop->setBelowTitleBar(true);
}

void closeDialogsOver(Navigator& navigator) {
    QWidget* window = navigator.window();
    if (window == nullptr) return;
    // Each opener is told its dialog's end and may close or open other dialogs meanwhile.
    for (const QPointer<DialogBackdrop>& backdrop :
         guarded(window->findChildren<DialogBackdrop*>(Qt::FindDirectChildrenOnly))) {
        if (backdrop && backdrop->navigator() == &navigator && backdrop->dialog() != nullptr)
            backdrop->dialog()->finish();
    }
}

Navigator* navigatorOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = holderOf(w)) {
        if (auto* navigator = qobject_cast<Navigator*>(w)) return navigator;
        if (auto* backdrop = qobject_cast<DialogBackdrop*>(w)) return backdrop->navigator();
    }
    return nullptr;
}
