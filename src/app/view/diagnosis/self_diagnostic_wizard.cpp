/*
 * Helpers shared by the self-diagnosis steps. They move between steps through the page's
 * navigator, word the audio source, and make widgets and spacing that restyle themselves when the
 * scale or colour changes. addSelfDiagnosticFrame ends a step's construction by wrapping its body
 * in a frame with the progress header.
 */
#include "view/diagnosis/self_diagnostic_wizard.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/dialogs/dialog_backdrop.h"

#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const BilingualText kHdmiDevice{"the HDMI-connected device", "HDMI接続機器"};
const BilingualText kTv{"TV", "テレビ"};

}  // namespace

bool isShownPage(QWidget* page) {
    // A null page has no navigator, so it counts as not shown.
    Navigator* navigator = page ? navigatorOf(page) : nullptr;
    return navigator != nullptr && navigator->currentPage() == page;
}

void replaceWizardStep(QWidget* page, const char* route) {
    if (Navigator* navigator = navigatorOf(page)) navigator->pushReplacementNamed(QString::fromLatin1(route));
}

void closeWizard(QWidget* page) {
    // Only a page that is on top pops its navigator, so a step that is covered or already gone
    // does not close whatever lies above it.
    if (!isShownPage(page)) return;
    navigatorOf(page)->pop();
}

QString selfDiagnosticSourceWord(Selector selector) {
    return (selector == Selector::hdmi ? kHdmiDevice : kTv).text();
}

QPushButton* selfDiagnosticTextButton(const QString& label, TextStyle (*style)(), QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(style().font());
    // The style function is called again inside the follower, so the stylesheet picks up the
    // style's current colour each time. The button and the function pointer are captured by value.
    followPrimaryColour(button, [button, style] {
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; padding: 4px 6px;"
                           " color: %1; }")
                .arg(style().color.name(QColor::HexArgb)));
    });
    return button;
}

QLabel* selfDiagnosticParagraph(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MyTextStyles::displaySettingAddDevice().applyTo(*label);
    // The label is the connection's context, so the connection ends when the label is destroyed.
    QObject::connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, label,
                     [label] { MyTextStyles::displaySettingAddDevice().applyTo(*label); });
    return label;
}

void spaceSelfDiagnosticColumn(QBoxLayout* column, double top, double bottom, double spacing, double sides) {
    followScale(column, [column, top, bottom, spacing, sides] {
        column->setContentsMargins(wMaxPx(sides), wMaxPx(top), wMaxPx(sides), wMaxPx(bottom));
        column->setSpacing(wMaxPx(spacing));
    });
}

void addSelfDiagnosticSpacing(QBoxLayout* column, double height) {
    auto* space = new QSpacerItem(0, wMaxPx(height), QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addSpacerItem(space);
    // A spacer item is not a QObject, so the column serves as the context. On a scale change the
    // spacer is resized and the layout is invalidated so the new height takes effect.
    QObject::connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, column,
                     [column, space, height] {
                         space->changeSize(0, wMaxPx(height), QSizePolicy::Minimum, QSizePolicy::Fixed);
                         column->invalidate();
                     });
}

GuidanceBaseScreen* addSelfDiagnosticFrame(QWidget* page, GuidanceBaseScreen::Options options, int step) {
    options.header = new SelfDiagnosticProgress(step);
    auto* layout = new QVBoxLayout(page);
    // The page's layout has no margins, so the frame fills the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new GuidanceBaseScreen(std::move(options), page);
    layout->addWidget(frame);
    return frame;
}
