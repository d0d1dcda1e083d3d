#include "view/pairing_guidance/pairing_guidance_progress.h"

#include "core/bilingual_text.h"

namespace {

const BilingualText kTitle{"Enjoy music simultaneously with two neck speakers", "2台のネックスピーカーで同時に音楽を楽しむ"};
const BilingualText kPreparation{"Preparation", "準備"};
const BilingualText kNeckSpeaker{"Neck Speaker", "ネックスピーカー"};
const BilingualText kTransmitter{"Transmitter", "送信機"};
const BilingualText kEnd{"End", "終了"};

}  // namespace

PairingGuidanceProgress::PairingGuidanceProgress(int step, QWidget* parent)
    : StepProgressHeader(
          [] { return QStringList{kPreparation.text(), kNeckSpeaker.text(), kTransmitter.text(), kEnd.text()}; }, 4,
          step, {.circle = 20, .reachedBar = 3, .sidePadding = 40}, parent) {
    setObjectName(QStringLiteral("PairingGuidanceProgress"));
}

QString pairingGuidanceTitle() {
    return kTitle.text();
}

GuidanceBaseScreen* pairingGuidanceFrame(int step, GuidanceBaseScreen::Options options, QWidget* parent) {
    options.title = kTitle.text();
    options.header = new PairingGuidanceProgress(step);
    return new GuidanceBaseScreen(std::move(options), parent);
}

void replacePairingBody(GuidanceBaseScreen* frame, QWidget* body, const QString& buttonLabel,
                        std::function<void()> onPressed) {
    QWidget* old = frame->body();
    frame->setContent(body, buttonLabel, std::move(onPressed));
    if (old && old != body) old->deleteLater();
}
