/*
 * Lays out the running capture step: the set picture with one large search icon sits above a
 * capture view, and both go into a step frame whose header stands at slot 2. The capture view gets
 * a callback that starts a capture on the view itself.
 */
#include "view/diagnosis/self_diagnostic_run_screen.h"

#include "core/bilingual_text.h"
#include "view/diagnosis/self_diagnostic_capture_view.h"
#include "view/diagnosis/self_diagnostic_set_picture.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/frames/guidance_base_screen.h"

#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"HDMI connection diagnostics — Running", "HDMI接続診断 — 実行中"};

}  // namespace

SelfDiagnosticRunScreen::SelfDiagnosticRunScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticRunScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 16, 24, 24);
    column->addWidget(new SelfDiagnosticSetPicture(SelfDiagnosticSetPicture::Overlay::search, body));
    // The callback reads capture_ only when it runs, so it depends on this assignment having
    // finished first.
    capture_ = new SelfDiagnosticCaptureView(this, [this] { capture_->startCapture(); }, body);
    column->addWidget(capture_);

    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.body = body;
    frame_ = addSelfDiagnosticFrame(this, std::move(options), 2);
}
