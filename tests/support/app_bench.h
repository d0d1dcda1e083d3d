#pragma once

#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "host/qt_window_controller.h"
#include "recording_clipboard.h"
#include "recording_file_picker.h"
#include "recording_http_client.h"
#include "recording_mobile_bluetooth.h"
#include "recording_url_launcher.h"
#include "temp_documents_folder.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view_model_bench.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

// The running application on the emulator and virtual time: start-up as the program runs it (settings,
// window, version, list of sets, consent check), then the root application in a frameless window.
// HTTP records and never answers, the browser, the file dialogs, the clipboard and the phone's Bluetooth
// record, audio is faked; the user has agreed to both consents unless told otherwise. Page changes do not
// slide, so every picture is the finished page.
//
//   AppBench app({.view = AppBench::phone, .language = "ja"});
//   app.push("/home/about_app");
//   app.click(app.page<AboutAppScreen>()->someButton());
//   app.advance(std::chrono::seconds(2));
//   app.picture().save("about.png");
struct AppBench : ViewModelBench {
    static constexpr QSize phone{414, 896};
    static constexpr QSize desktop{1024, 768};

    struct Options {
        // The view size stored before start-up, which the window then takes; none keeps the stored one.
        std::optional<QSize> view = desktop;
        // The language stored before start-up; none leaves the choice to the system.
        std::optional<QString> language = std::nullopt;
        // Both consents stored for this version, so the splash leads to home.
        bool consented = true;
        // What the root application asks after its frames; the services of this build when not set.
        std::optional<MyAppServices> services = std::nullopt;
        // A settings store an earlier run wrote; a fresh one when null.
        std::shared_ptr<MemorySettingsStore> settings = nullptr;
        bool hidAccess = true;
    };

    AppBench() : AppBench(Options{}) {}
    explicit AppBench(Options options);
    ~AppBench();
    AppBench(const AppBench&) = delete;
    AppBench& operator=(const AppBench&) = delete;

    [[nodiscard]] Navigator& navigator() const { return app->navigator(); }
    // The page shown now, when it is a T.
    template <class T = QWidget>
    [[nodiscard]] T* page() const {
        return qobject_cast<T*>(navigator().currentPage());
    }
    // The first widget of kind T that the window shows, on any page or dialog; none when none shows.
    template <class T>
    [[nodiscard]] T* shown() const {
        for (T* widget : host.findChildren<T*>())
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    // The name of the route on top; empty for an unnamed page.
    [[nodiscard]] QString route() const;

    // Opens a named route over the current one, or in its place.
    void push(const QString& route);
    void replace(const QString& route);
    // Clicks the middle of `widget` (a failure when it is null), then lets due timers and store writes run.
    void click(QWidget* widget);
    // Lets virtual time pass, completing store writes on the way.
    void advance(std::chrono::milliseconds duration);
    // Shows the window and makes it the one the keyboard types into, as a click into it would.
    void takeKeyboard();
    // A key typed on the keyboard: it goes to whatever has the focus, then due timers run.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives the window this view size, as the user dragging its edge would.
    void resize(QSize view);
    // Switches the language as the settings page does ("en" or "ja").
    void setLanguage(const QString& code);
    // The window as the user sees it, once posted layout work has run.
    [[nodiscard]] QImage picture();

    std::shared_ptr<RecordingHttpClient> http = std::make_shared<RecordingHttpClient>();
    std::shared_ptr<RecordingUrlLauncher> browser = std::make_shared<RecordingUrlLauncher>();
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    std::shared_ptr<FakeAudioPlayerFactory> players = std::make_shared<FakeAudioPlayerFactory>();
    std::shared_ptr<FakeAudioRecorderFactory> recorders = std::make_shared<FakeAudioRecorderFactory>();
    std::shared_ptr<RecordingFilePicker> files = std::make_shared<RecordingFilePicker>();
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
    std::shared_ptr<RecordingMobileBluetooth> bluetooth = std::make_shared<RecordingMobileBluetooth>();
    QWidget host;
    std::shared_ptr<QtWindowController> window;
    MyApp* app = nullptr;
};

// Plugs in a set of `model` and `region` and lets start-up run until its home window shows and has
// settled. The first-connection notice opens over the sound page only when `notice` is set. False when
// home never came.
[[nodiscard]] bool reachHomeWithASet(AppBench& app, Model model = Model::xvq50,
                                     Region region = Region::common, bool notice = false);

// Lets posted events (layout requests among them) run; a scroll area's content grows only a round after
// its layout asked.
void settleWidgets();
