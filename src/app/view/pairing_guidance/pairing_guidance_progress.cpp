/*
 * Supplies the pieces that every pairing page shares: the four-label step header, the frame with
 * its title, a way to swap a frame's body, and a page whose button stays without an action until
 * its body has been scrolled to the end. The title and labels are read through
 * BilingualText::text() whenever these functions run.
 */
#include "view/pairing_guidance/pairing_guidance_progress.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scrolled_to_end_watch.h"

#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Enjoy music simultaneously with two neck speakers",
                           "2台のネックスピーカーで同時に音楽を楽しむ"};
const BilingualText kPreparation{"Preparation", "準備"};
const BilingualText kNeckSpeaker{"Neck Speaker", "ネックスピーカー"};
const BilingualText kTransmitter{"Transmitter", "送信機"};
const BilingualText kEnd{"End", "終了"};

}  // namespace

PairingGuidanceProgress::PairingGuidanceProgress(int step, QWidget* parent)
    : StepProgressHeader(
          [] {
              // The labels are passed as a function rather than a fixed list, so
              // StepProgressHeader reads them itself; 4 is their count, and the last argument
              // sizes the circles, the reached bar and the side padding.
              return QStringList{kPreparation.text(), kNeckSpeaker.text(), kTransmitter.text(), kEnd.text()};
          },
          4, step, {.circle = 20, .reachedBar = 3, .sidePadding = 40}, parent) {
    setObjectName(QStringLiteral("PairingGuidanceProgress"));
}

QString pairingGuidanceTitle() {
    return kTitle.text();
}

GuidanceBaseScreen* pairingGuidanceFrame(int step, GuidanceBaseScreen::Options options, QWidget* parent) {
    options.title = kTitle.text();
    // Each frame gets its own new header, made here without a parent and handed over through the
    // options.
    options.header = new PairingGuidanceProgress(step);
    return new GuidanceBaseScreen(std::move(options), parent);
}

void replacePairingBody(GuidanceBaseScreen* frame, QWidget* body, const QString& buttonLabel,
                        std::function<void()> onPressed) {
    // The old body must be read before setContent, because afterwards frame->body() returns the
    // new one; it is deleted later only if it is a different widget, so passing the current body
    // again just resets the button.
    QWidget* old = frame->body();
    frame->setContent(body, buttonLabel, std::move(onPressed));
    if (old && old != body) old->deleteLater();
}

ScrolledToEndWatch* readToTheEndPairingPage(QWidget* page, int step, QWidget* body, const QString& nextLabel,
                                            std::function<void()> next, GuidanceBaseScreen** frame) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = nextLabel;
    // No onPressed is set, so until the watch fires the button has no action and the frame carries
    // scrollDownHint().
    options.disabledHint = scrollDownHint();
    GuidanceBaseScreen* made = pairingGuidanceFrame(step, options, page);
    layout->addWidget(made);
    *frame = made;
    // Once the scroll area reaches its end, the same body is set again with the real action;
    // `made`, `nextLabel` and `next` are captured by value, so the callback outlives this
    // function's arguments.
    return new ScrolledToEndWatch(page, made->scrollArea(), [made, nextLabel, next = std::move(next)] {
        made->setContent(made->body(), nextLabel, next);
    });
}
