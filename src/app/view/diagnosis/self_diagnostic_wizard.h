#pragma once

#include "model/state/device_enums.h"
#include "view/frames/guidance_base_screen.h"

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
struct TextStyle;

// The steps of the HDMI self-diagnosis. The wizard is one entry on the navigation stack: each step
// takes the place of the one before, and closing any step returns to the page that opened it.
inline constexpr const char* kSelfDiagnosticIntroRoute = "/home/self_diagnostic/intro";
inline constexpr const char* kSelfDiagnosticConfirmSettingsRoute = "/home/self_diagnostic/confirm_settings";
inline constexpr const char* kSelfDiagnosticHdmiSetupRoute = "/home/self_diagnostic/hdmi_setup";
inline constexpr const char* kSelfDiagnosticRunRoute = "/home/self_diagnostic/run";
inline constexpr const char* kSelfDiagnosticOutputCheckRoute = "/home/self_diagnostic/output_check";
inline constexpr const char* kSelfDiagnosticHdmiControlRoute = "/home/self_diagnostic/hdmi_control";

// Whether `page` is the page on top of its navigator; a step acts on a timer or a state change only
// while it is.
[[nodiscard]] bool isShownPage(QWidget* page);
// Puts the step `route` in the place of `page`.
void replaceWizardStep(QWidget* page, const char* route);
// Closes the wizard from its step `page`.
void closeWizard(QWidget* page);

// Where the audio comes from, as the texts name it: the HDMI-connected device on `hdmi`, else the TV.
[[nodiscard]] QString selfDiagnosticSourceWord(Selector selector);

// A borderless text button of the result pages: a link, a toggle or a developer's tool. Its colour is
// the style's, taken again at each change of the primary colour, which a link's style follows.
[[nodiscard]] QPushButton* selfDiagnosticTextButton(const QString& label, TextStyle (*style)(),
                                                    QWidget* parent);

// A wrapped paragraph of a step's body.
[[nodiscard]] QLabel* selfDiagnosticParagraph(const QString& text, QWidget* parent);

// Spaces a step's column in design pixels, now and at every new scale: `top` and `bottom` margins,
// `sides` at both ends of each line and `spacing` between its pieces.
void spaceSelfDiagnosticColumn(QBoxLayout* column, double top, double bottom, double spacing,
                               double sides = 0);
// Adds a blank of `height` design pixels to the vertical `column`, following the scale.
void addSelfDiagnosticSpacing(QBoxLayout* column, double height);

// Fills `page` with an unguarded step frame: `options` with the step header at `step`.
GuidanceBaseScreen* addSelfDiagnosticFrame(QWidget* page, GuidanceBaseScreen::Options options, int step);
