#pragma once

#include "platform/scheduler.h"
#include "platform/window_controller.h"
#include "view/app/my_route_observer.h"

#include <QPointer>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <functional>

class Navigator;
class SnackBarArea;
struct AppThemeData;
class TitleBar;

// What the root application asks of the state holders and the server clients after its frames.
struct MyAppServices {
    // The privacy policy is agreed (the privacy-agreement holder).
    std::function<bool()> privacyAgreed;
    // Starts the refresh of the notification cache; not waited for.
    std::function<void()> refreshNotifications;
    // Checks for a newer application and tells the user; calls back with true when one is published.
    std::function<void(QWidget* context, std::function<void(bool)> done)> checkVersion;
    // Raises the application-update holder.
    std::function<void()> setAppUpdateAvailable;
};

// The services of this build: the stored privacy agreement, the notification cache, the version
// check against the server and the application-update holder.
[[nodiscard]] MyAppServices defaultMyAppServices();

// The root of the screen tree: the application's own title bar above the navigator with its named
// routes, the size scaling, the theme and language, the once-per-run server checks after the first
// frames and the storing of the window size.
class MyApp : public QWidget, private WindowListener {
    Q_OBJECT
public:
    // The bound of the toolkit's own cache of drawn pieces of controls and icons: none, as it would
    // keep the name of every piece it ever held.
    static constexpr int kToolkitPictureKilobytes = 0;

    MyApp(WindowController& window, MyAppServices services, QWidget* parent = nullptr);
    ~MyApp() override;

    [[nodiscard]] Navigator& navigator() const { return *navigator_; }
    [[nodiscard]] TitleBar* titleBar() const { return titleBar_; }
    // The message area over the bottom of the pages; the application context offers it as the
    // application's `SnackBarHost`.
    [[nodiscard]] SnackBarArea* snackBarArea() const { return snackBarArea_; }

    // The builder around every page: configures the scaling for the present view size, decides the
    // layout and schedules the post-frame action. Runs on every change that rebuilds the application
    // (window size, theme, language, privacy agreement).
    void rebuild();

    // Makes `theme` the application's theme; a change after the first frame cross-fades over 200 ms.
    void applyTheme(const AppThemeData& theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    // Before the desktop shell is built: the settings pane takes the page of the topmost route pushed
    // over the home that the desktop layout shows there, and the settings section shows. The names of
    // every such route on the stack, which the pane now stands for.
    [[nodiscard]] QStringList choosePanePageOfPushedPages();
    void onWindowResize() override;
    void postFrame();
    void applyLocale();

    WindowController& window_;
    MyAppServices services_;
    Scheduler* scheduler_ = nullptr;
    TitleBar* titleBar_ = nullptr;
    Navigator* navigator_ = nullptr;
    SnackBarArea* snackBarArea_ = nullptr;
    MyRouteObserver routeObserver_;
    // The toolkit's own texts of its standard controls in the active language.
    QTranslator toolkitTexts_;
    TimerId postFrame_ = kNoTimer;
    // The notification refresh and the version check run once per run, together.
    bool serverChecksRan_ = false;
    // The layout the home was last built for; crossing the limit builds the other shell.
    bool phoneLayout_ = false;
};
