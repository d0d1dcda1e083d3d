/*
 * Shows the last step of the output check in one of three forms. The first is a TV-mode notice
 * when the module's fail list holds the TV theater mode id. The second is a no-audio message while
 * the audio channel is unknown, and the third is the listening check when audio is present. The
 * TV-mode choice is made once, when the page is built. The other two forms are rebuilt whenever a
 * view model change alters the form or the source text, swapping a new frame into the layout in
 * place of the old one. The button of each form closes the wizard.
 */
#include "view/diagnosis/self_diagnostic_output_check_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"HDMI connection diagnostics — Output Check", "HDMI接続診断 — 出音確認"};
const BilingualText kFinish{"Finish", "終了する"};
const BilingualText kTvMode{
    "The TV audio output destination is set to 'TV'.\n\nTo output audio from this unit, change the TV audio "
    "output destination to 'Theater'.\n\nWhen the TV is powered on and this unit is turned on, the TV audio "
    "output destination automatically switches to 'Theater'.\n\nIf it does not switch automatically, or if you "
    "turned on the TV after turning on this unit, change the TV setting to switch the audio output destination "
    "to 'Theater'.\n\n",
    "テレビの音声出力先が「テレビ」に設定されています。\n\n本機から音声を出力するには、テレビの音声出力先を"
    "「シアター」に変更してください。\n\nテレビの電源が入った状態で本機の電源を入れると、テレビの音声出力先は"
    "自動的に「シアター」に切り替わります。\n\n自動で切り替わらない場合や、本機の電源を入れた後にテレビの電源を"
    "入れた場合は、テレビの設定で音声出力先を「シアター」に切り替えてください。\n\n"};
// %1 is where the audio comes from.
const BilingualText kNoAudio{
    "Audio input from %1 can no longer be detected.\n\nIf playback has stopped on %1, please resume audio "
    "playback.\n\nThe screen will automatically switch when audio input is detected.",
    "%1からの音声入力が検出できなくなりました。\n\n%1で再生が止まっている場合は、音声の再生を再開してください。"
    "\n\n音声入力が検出されると、画面は自動的に切り替わります。"};
// Two zero-width spaces let the cable's name break before "HDMI".
const BilingualText kAudio{
    "Please check if audio from %1 is coming from the neck speaker.\n\nIf you can hear audio, the diagnosis is "
    "complete. There is no problem, so click \"Exit\" to exit.\n\nIf the audio is interrupted, please make sure "
    "that the HDMI cable is an \"Ultra High Speed \u200B\u200BHDMI Cable\".\n\nIf there is no audio, please check "
    "the cable connection, power supply, and power status of the speaker. If the problem persists, please "
    "contact our repair center.",
    "%1の音声がネックスピーカーから聞こえるか確認してください。\n\n音声が聞こえれば診断は完了です。問題はありません"
    "ので「終了する」を押して終了してください。\n\n音声が途切れる場合は、HDMIケーブルが「Ultra High Speed "
    "\u200B\u200BHDMI Cable」であることを確認してください。\n\n音声が出ない場合は、ケーブルの接続、電源、スピーカーの"
    "電源状態を確認してください。それでも解決しない場合は、修理センターにお問い合わせください。"};

// Builds a body with the icon over the text and hands the paragraph back through message, so
// message_ points at the paragraph of the form currently shown.
[[nodiscard]] QWidget* bodyOf(PaintedIconShape icon, const QString& text, QLabel** message) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 32, 24, 24);
    auto* picture = new QLabel(body);
    followScale(picture, [picture, icon] {
        picture->setPixmap(paintedIcon(icon, wMax(72), Qt::white, picture->devicePixelRatioF()));
    });
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    *message = selfDiagnosticParagraph(text, body);
    column->addWidget(*message);
    return body;
}

}  // namespace

SelfDiagnosticOutputCheckScreen::SelfDiagnosticOutputCheckScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticOutputCheckScreen"));
    // Read once, so a TV-mode result stays fixed for the whole life of this page.
    tvMode_ = selfDiagnosticModule()._failIdList.contains(SelfDiagnosticId::tvTheaterMode);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Built before any connection is made, so the page has a frame from the start.
    refresh();
    // The TV-mode form stays as it is; the others follow the audio channel.
    if (!tvMode_) connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
}

SelfDiagnosticOutputCheckScreen::~SelfDiagnosticOutputCheckScreen() {
    // The connection is dropped only while the application context exists; a TV-mode page never
    // made one.
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}

void SelfDiagnosticOutputCheckScreen::refresh() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    // For example, with no TV-mode failure an unknown channel gives noAudio, and any known channel
    // gives audio.
    const Form form = tvMode_ ? Form::tvMode
                              : (set.currentAudioChannel() == AudioChannel::unknown ? Form::noAudio : Form::audio);
    const QString source = selfDiagnosticSourceWord(set.selector());
    const QString text = form == Form::tvMode    ? kTvMode.text()
                         : form == Form::noAudio ? kNoAudio.text().arg(source)
                                                 : kAudio.text().arg(source);
    // Nothing is rebuilt when neither the form nor the text has changed, so repeated state changes
    // keep the same frame; a change of source alone does cause a rebuild.
    if (form_ == form && text == shownText_) return;
    form_ = form;
    shownText_ = text;

    const auto finish = [this] { closeWizard(this); };
    QWidget* next = nullptr;
    if (form == Form::tvMode) {
        GuidanceBaseScreen::Options options;
        options.title = kTitle.text();
        options.body = bodyOf(PaintedIconShape::volumeOff, text, &message_);
        options.header = new SelfDiagnosticProgress(6);
        options.buttonLabel = kFinish.text();
        options.onPressed = finish;
        options.emphasis = true;
        next = new GuidanceBaseScreen(std::move(options), this);
    } else {
        const bool audio = form == Form::audio;
        // Audio and no-audio share the guard frame; the flag passed is true only in the audio
        // form, and the progress header shows 6 with audio and 4 without.
        next = new SelfDiagnosticConnectivityGuardScreen({kTitle.text(), bodyOf(PaintedIconShape::volumeUp, text, &message_),
                                                          kFinish.text(), finish, audio,
                                                          new SelfDiagnosticProgress(audio ? 6 : 4)},
                                                         this);
    }
    if (frame_ != nullptr) {
        // replaceWidget returns the layout item that held the old frame, and that item is deleted
        // here; the old widget itself is hidden at once and deleted through the event loop.
        delete layout()->replaceWidget(frame_, next);
        frame_->hide();
        frame_->deleteLater();
        next->show();
    } else {
        // On the first build there is no frame yet, so the new one is simply added.
        layout()->addWidget(next);
    }
    frame_ = next;
}
