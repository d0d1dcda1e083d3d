/*
 * Holds the helpers the Bluetooth pairing pages share. pairingFrame wraps a page's options in a
 * titled GuidanceBaseScreen with a BluetoothProgress header and fills the page with it. column,
 * picture, centred and paragraph build the widgets of a page's body, and replaceWith, pop and
 * finish move the page's navigator. The guidance provider's state decides both whether the back
 * arrow shows and how finish leaves the flow.
 */
#include "view/setup/bluetooth_pairing_flow.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/setup/bluetooth_progress.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace bluetoothPairingFlow {
namespace {

const BilingualText kTitle{"Register device", "機器を登録する"};

}  // namespace

GuidanceBaseScreen* pairingFrame(int position, GuidanceBaseScreen::Options options, QWidget* page) {
    options.title = kTitle.text();
    options.header = new BluetoothProgress(position);
    // The back arrow shows only while the guidance provider's state is false.
    options.showBackButton = !bluetoothPairingGuidanceProvider().state();
    auto* frame = new GuidanceBaseScreen(std::move(options), page);
    // The layout is set on `page` with zero margins, so the frame fills the page edge to edge.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return frame;
}

QWidget* column(const QList<QWidget*>& parts) {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    // The column has 16 above, 24 below and 20 between parts, all as scaled lengths.
    setScaledMargins(layout, {0, 16, 0, 24});
    setScaledSpacing(layout, 20);
    for (QWidget* part : parts) {
        // Reparenting each part to `body` ties its lifetime to the column.
        part->setParent(body);
        layout->addWidget(part);
    }
    return body;
}

QWidget* column(std::initializer_list<QWidget*> parts) {
    return column(QList<QWidget*>(parts));
}

QWidget* picture(const AssetGenImage& asset, double width, QLabel** label) {
    return centred(scaledImage(asset, width), label);
}

QWidget* centred(QLabel* picture, QLabel** label) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    picture->setParent(holder);
    row->addWidget(picture, 0, Qt::AlignHCenter);
    // `label` receives the very QLabel that was centred, so callers can still reach the picture
    // inside its holder.
    if (label != nullptr) *label = picture;
    return holder;
}

QLabel* paragraph(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    MyTextStyles::displayMedium().applyTo(*label);
    return label;
}

void replaceWith(QWidget* page, const QString& route) {
    if (Navigator* navigator = navigatorOf(page)) navigator->pushReplacementNamed(route);
}

void pop(QWidget* page) {
    Navigator* navigator = navigatorOf(page);
    // Nothing is popped when there is no navigator or nothing lies below the top page.
    if (navigator == nullptr || !navigator->canPop()) return;
    const Route* top = navigator->top();
    // Only the page on top pops itself. A late call from a page that is already covered would
    // otherwise pop a different page.
    if (top == nullptr || navigator->routeOf(page) != top) return;
    navigator->pop();
}

void finish(QWidget* page) {
    // The state is read before update() runs below, so the choice reflects how the flow was
    // entered.
    if (bluetoothPairingGuidanceProvider().state())
        replaceWith(page, QStringLiteral("/home"));
    else
        pop(page);
    bluetoothPairingGuidanceProvider().update();
}

}  // namespace bluetoothPairingFlow
