#include "view/diagnosis/self_diagnostic_detail_screen.h"

SelfDiagnosticDetailScreen::SelfDiagnosticDetailScreen(std::optional<SelfDiagnosticId> id, QWidget* parent)
    : PlaceholderPage(QStringLiteral("/home/self_diagnostic/detail"),
                      id ? QStringLiteral("SelfDiagnosticDetailScreen(%1)").arg(enumName(*id))
                         : QStringLiteral("SelfDiagnosticDetailScreen"),
                      parent),
      id_(id) {}
