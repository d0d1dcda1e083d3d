#pragma once

#include "view/common/pictures/window_veil.h"

#include <optional>

// Blocks the window while the application waits for the device: a dark veil and, while the progress
// is known (0 or more), a thin bar across the middle filled to the progress in the primary colour.
// It follows the loading flag, the loading progress and the primary colour by itself.
class LoadingOverlay : public WindowVeil {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* parent);

    // Above the bus-reset veil.
    [[nodiscard]] int level() const override { return 1; }

    // The fraction the bar is filled to, or none while no bar shows.
    [[nodiscard]] std::optional<double> barFill() const;
    // The bar's place, in the overlay; empty while no bar shows.
    [[nodiscard]] QRect barRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
};
