#include "app_context.h"
#include "app_main.h"
#include "host/host_arguments.h"
#include "host/host_window.h"
#include "host/native_plugins.h"
#include "host/qt_documents_folder.h"
#include "host/qt_http_client.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "host/rlottie_animation_loader.h"
#include "host/single_instance.h"
#include "core/logger.h"
#include "view_model/zeb_control_view_model.h"

#include <QApplication>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "host/win/engine_embedding.h"
#include "host/win/host_entry.h"
#include "host/win32_window_controller.h"

#include <windows.h>

#include <QChildEvent>
#include <QLayout>

#include <functional>
#include <memory>
#endif

// The program the user starts: one window, the platform services, then the application.
// Exit code 0 after the window closed, 1 when another instance already runs.

namespace {
using std::chrono::milliseconds;

// What every part of the application relies on from its first line: timers, the settings store,
// the documents folder, HTTP and the vector animation player.
void provideBaseServices(AppContext& context) {
    auto scheduler = std::make_shared<QtScheduler>();
    context.provide<Scheduler>(scheduler);
    context.provide<HttpClient>(std::make_shared<QtHttpClient>(scheduler));
    context.provide<SettingsStore>(std::make_shared<QtSettingsStore>());
    context.provide<DocumentsFolder>(std::make_shared<QtDocumentsFolder>());
    context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
}

// A change made just before the window closed may still wait for its coalesced save. The event
// loop has ended by then and the secure store answers asynchronously, so the loop runs once more
// until the store has answered, for a few seconds at most.
void finishPendingWrites(AppContext& context) {
    if (!context.hasSingle<ZebControlViewModel>()) return;
    bool finished = false;
    zebControlViewModelProvider().flushPendingListSave([&finished] {
        finished = true;
        QCoreApplication::quit();
    });
    if (finished) return;
    context.service<Scheduler>().singleShot(milliseconds(3000), [] {
        logger().warning(QStringLiteral("The list of sets was not saved before the end"));
        QCoreApplication::quit();
    });
    QApplication::exec();
}

// Runs the application in the main window. The application takes no arguments today; they are
// handed over converted all the same. Its home page starts the device discovery.
void startApplication(const std::vector<std::string>& arguments) {
    logger().info(QStringLiteral("TAVRION Engine starting with %1 argument(s)").arg(arguments.size()));
    runApplication();
}
}  // namespace

#ifdef _WIN32
namespace {
// The application's Qt view, a child of the host's Win32 window.
class QtEngineController final : public QObject, public EngineController {
public:
    QtEngineController(AppContext& context, const EngineProject& project, int width, int height)
        : context_(context) {
        view_.installEventFilter(this);
        // The host window draws the frame and carries the title; the view only fills its client area.
        view_.setWindowFlags(Qt::FramelessWindowHint);
        view_.setAttribute(Qt::WA_NativeWindow);
        const qreal ratio = view_.devicePixelRatioF() > 0 ? view_.devicePixelRatioF() : 1.0;
        view_.resize(static_cast<int>(width / ratio), static_cast<int>(height / ratio));
        handle_ = reinterpret_cast<HWND>(view_.winId());
        context_.service<Scheduler>().singleShot(
            milliseconds(0),
            [this, arguments = project.entrypointArguments] { startApplication(arguments); });
    }
    ~QtEngineController() override { view_.removeEventFilter(this); }
    bool HasEngine() const override { return true; }
    HWND ViewWindow() const override { return handle_; }
    // Qt receives the messages of its own view; of the top-level window's messages the window
    // control takes closing and the minimum size.
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                    LPARAM lparam) override {
        if (!context_.hasService<WindowController>()) return std::nullopt;
        auto* control = dynamic_cast<Win32WindowController*>(&context_.service<WindowController>());
        return control != nullptr ? control->handleTopLevelMessage(window, message, wparam, lparam)
                                  : std::nullopt;
    }
    // Qt reads the installed fonts when it looks one up, so nothing is cached here to reload.
    void ReloadSystemFonts() override {}
    void SetNextFrameCallback(std::function<void()> callback) override { nextFrame_ = std::move(callback); }
    // The view's frame that counts is the first with the application's page in it: the window waits
    // hidden until the application has put its content in, which it does once its start-up has run.
    void ForceRedraw() override {
        view_.show();
        view_.update();
        if (view_.layout() != nullptr && view_.layout()->count() > 0) callAfterThisTurn();
    }
    void RegisterNativePlugins() override { ::RegisterNativePlugins(context_, view_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &view_ && event->type() == QEvent::ChildAdded && nextFrame_ &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType())
            callAfterThisTurn();
        return false;
    }

private:
    // Queued behind the layout and paint of the content just put in.
    void callAfterThisTurn() {
        context_.service<Scheduler>().singleShot(milliseconds(0), [this] {
            if (auto callback = std::exchange(nextFrame_, {})) callback();
        });
    }

    AppContext& context_;
    QWidget view_;
    HWND handle_ = nullptr;
    std::function<void()> nextFrame_;
};

class QtEmbedding final : public EngineEmbedding {
public:
    QtEmbedding(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    std::unique_ptr<EngineController> CreateController(const EngineProject& project, int width,
                                                       int height) override {
        if (!application_) {
            application_.emplace(argc_, argv_);
            context_.emplace();
            provideBaseServices(*context_);
        }
        return std::make_unique<QtEngineController>(*context_, project, width, height);
    }
    // Qt's loop is the thread's message loop; the quit message that closing the window posts ends it.
    void RunMessageLoop() override {
        QApplication::exec();
        if (context_) finishPendingWrites(*context_);
    }

private:
    int& argc_;
    char** argv_;
    std::optional<QApplication> application_;
    std::optional<AppContext> context_;
};
}  // namespace

int main(int argc, char** argv) {
    QtEmbedding embedding(argc, argv);
    return RunHost(embedding);
}

#else

int main(int argc, char** argv) {
    // The application gets the arguments as given, less the program name; Qt's own options included.
    const std::vector<std::string> arguments = CollectArguments(argc, argv);
    QApplication application(argc, argv);
    SingleInstance instance(SingleInstance::defaultName());
    if (!instance.claim()) return 1;

    AppContext context;
    provideBaseServices(context);

    HostWindow window;
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &HostWindow::bringToFront);
    RegisterNativePlugins(context, window);
    context.service<Scheduler>().singleShot(milliseconds(0), [&arguments] {
        // The application's start-up sizes and shows the window once its content is built.
        startApplication(arguments);
    });
    const int exitCode = QApplication::exec();
    finishPendingWrites(context);
    return exitCode;
}

#endif
