#pragma once

#include <QString>

#include <functional>

class WindowController;

// The steps of start-up that other parts of the application provide. Each one that is empty is
// skipped (and logged); a step with a completion must call it exactly once.
struct StartupSteps {
    // Starts the firmware version download; start-up does not wait for it.
    std::function<void()> startFirmwareDownload;
    // Loads the list of sets from the secure store, then calls `done`.
    std::function<void(std::function<void()> done)> loadDeviceList;
    // Prepares the temporary WAV file, then calls `done`.
    std::function<void(std::function<void()> done)> initWavFiles;
};

// The running application's version text: the version, then the build number in parentheses with
// no blank ("1.0.2(15)"); empty until start-up has set it.
[[nodiscard]] QString appVersion();

// Prepares everything the first screen needs, each step waited for before the next: the settings
// store, the window, the version text, the firmware download when the privacy policy is agreed, the
// list of sets, the licence-agreement check, the WAV file and the font licences. `done` gets false and
// the reason when a step failed; the root application is then not started.
void initializeApp(WindowController& window, const StartupSteps& steps,
                   std::function<void(bool ok, const QString& error)> done);

// Sizes and shows the main window from the stored view size (1024×768 when none, per dimension
// when under 320 or 480), with the application's own title bar, then calls `done`. Errors are
// swallowed: the window then keeps the size the host gave it.
void initWindowManager(WindowController& window, const std::function<void()>& done = {});

// Adds the fonts' licence (the SIL Open Font License 1.1) to the licence registry.
void registerFontLicenses();
