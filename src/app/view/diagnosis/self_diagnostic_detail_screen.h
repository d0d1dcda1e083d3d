#pragma once

#include "view/app/placeholder_page.h"
#include "view_model/diagnosis/self_diagnostic_id.h"

#include <optional>

// The failure page of the self-diagnosis; with an id it shows that check, without one the entry of
// the fail list on show. Until it is built it names itself and the check it was opened for.
class SelfDiagnosticDetailScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SelfDiagnosticDetailScreen(std::optional<SelfDiagnosticId> id = std::nullopt, QWidget* parent = nullptr);

    [[nodiscard]] std::optional<SelfDiagnosticId> id() const { return id_; }

private:
    std::optional<SelfDiagnosticId> id_;
};
