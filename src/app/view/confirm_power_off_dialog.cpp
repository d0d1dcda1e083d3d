#include "view/confirm_power_off_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const BilingualText kDefaultMessage{
    "The neck speaker will now power off. To turn it back on, press and hold the power button.",
    "ネックスピーカーの電源を切ります。\n再度、電源を入れる場合は、本機の電源ボタンを長押ししてください。"};

// A wrapped message that asks for the width of its longest line, up to its limit, so the dialog is
// as wide as its text needs rather than as narrow as a wrapped label would make it.
class MessageLabel : public QLabel {
public:
    MessageLabel(const QString& text, int maxWidth, QWidget* parent) : QLabel(text, parent), maxWidth_(maxWidth) {
        setWordWrap(true);
        setMaximumWidth(maxWidth_);
    }

    [[nodiscard]] QSize sizeHint() const override {
        int longest = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            longest = std::max(longest, fontMetrics().horizontalAdvance(line));
        const int width = std::min(maxWidth_, longest + 1);
        return {width, heightForWidth(width)};
    }

private:
    int maxWidth_;
};

QWidget* body(const QString& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* label = new MessageLabel(text, wMaxPx(400), box);
    label->setObjectName(QStringLiteral("message"));
    MyTextStyles::displayMediumClip().applyTo(*label);
    layout->addWidget(label);
    return box;
}

}  // namespace

ConfirmPowerOffDialog::ConfirmPowerOffDialog(std::optional<QString> message, QWidget* parent)
    : DeviceQuestionDialog(nullptr, body(message.value_or(defaultMessage())), parent) {}

QString ConfirmPowerOffDialog::defaultMessage() {
    return kDefaultMessage.text();
}

QString ConfirmPowerOffDialog::message() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("message"));
    return label != nullptr ? label->text() : QString();
}
