/*
 * Route strings of the self-diagnosis pages, shared by the page tests. Each is an inline const, so
 * every test file that includes this header uses the same single object.
 */
#pragma once

#include "view_model/diagnosis/self_diagnostic_module.h"

#include <QString>

// The routes of the self-diagnosis that the page tests push and expect.
inline const QString kHome = QStringLiteral("/home");
inline const QString kIntro = QStringLiteral("/home/self_diagnostic/intro");
inline const QString kConfirm = QStringLiteral("/home/self_diagnostic/confirm_settings");
inline const QString kHdmiSetup = QStringLiteral("/home/self_diagnostic/hdmi_setup");
inline const QString kRun = QStringLiteral("/home/self_diagnostic/run");
inline const QString kOutputCheck = QStringLiteral("/home/self_diagnostic/output_check");
inline const QString kHdmiControl = QStringLiteral("/home/self_diagnostic/hdmi_control");
inline const QString kInitialResult = QStringLiteral("/home/self_diagnostic/initial_result");
// Built from the module's own constant, so this route stays in step with the one the module
// navigates to.
inline const QString kDetail = QString::fromLatin1(kSelfDiagnosticDetailRoute);
