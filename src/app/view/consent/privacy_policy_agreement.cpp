/*
 * A consent row whose check box and label both toggle the stored privacy-policy consent through
 * one path. The event filter swallows the box's own mouse and space handling and calls
 * updateAgreement on a completed left click or a space release, so the box's tick and value_
 * always change together. updateAgreement stores the new value in the notifier and, on agreeing,
 * starts the firmware download.
 */
#include "view/consent/privacy_policy_agreement.h"

#include "core/bilingual_text.h"
#include "services/firmware_download_info.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr BilingualText kAgree{"I agree to the privacy policy", "プライバシーポリシーに同意する"};

}  // namespace

PrivacyPolicyAgreement::PrivacyPolicyAgreement(bool firstRun, QWidget* parent)
    : QWidget(parent), firstRun_(firstRun), value_(privacyPolicyAgreementNotifier().state()) {
    setObjectName(QStringLiteral("PrivacyPolicyAgreement"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    box_ = new MyCheckBox(this);
    box_->setChecked(value_);
    // The box does not toggle itself: the row decides, so the box and the stored value never disagree.
    box_->installEventFilter(this);
    label_ = new QLabel(kAgree.text(), this);
    label_->setWordWrap(true);
    label_->setCursor(Qt::PointingHandCursor);
    MyTextStyles::displayMediumClip().applyTo(*label_);
    label_->installEventFilter(this);
    layout->addWidget(box_);
    layout->addWidget(label_, 1);
}

void PrivacyPolicyAgreement::updateAgreement() {
    value_ = !value_;
    box_->setChecked(value_);
    privacyPolicyAgreementNotifier().update(value_);
    // Does nothing when a download already finished in this run.
    if (value_) FirmwareDownloadInfo::download();
}

bool PrivacyPolicyAgreement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ && watched != label_) return QWidget::eventFilter(watched, event);
    // Presses and double clicks are swallowed so the box never toggles itself and the label has no
    // press behaviour.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // A release counts only for the left button and only inside the pressed widget, so
        // dragging off the row cancels the tap; every release is swallowed either way.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            updateAgreement();
        }
        return true;
    }
    // The space bar ticks the focused box as a click does, through the same change.
    if (watched == box_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Other keys are passed on, so focus keys still move away from the box.
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select) return false;
        // The press is swallowed and only a real, non-repeating release toggles, so holding space
        // toggles exactly once.
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) updateAgreement();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
