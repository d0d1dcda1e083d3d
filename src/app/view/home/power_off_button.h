#pragma once

#include <functional>

class QAbstractButton;
class QWidget;
class ZebControlViewModel;

// The power key of the sound page's header: a round key of `size` with the power symbol in the primary
// colour; it asks before it switches the selected set's neck speaker off.
[[nodiscard]] QAbstractButton* powerOffButton(QWidget* context, ZebControlViewModel& viewModel, double size);

// Asks for confirmation; on OK covers the window with the turning neck speaker for 5 seconds and asks
// the set to switch its neck speaker off. Cancel, or a dialog closed because the set went away, sends
// nothing. A second call while the question is open does nothing.
void showConfirmPowerOffAndDisconnect(QWidget* context, ZebControlViewModel& viewModel);

// Shows the turning neck speaker over the window and closes exactly that indicator 5 seconds later,
// whatever became of `context` meanwhile; `done` runs once it has been closed.
void showLoadingFor5Seconds(QWidget* context, std::function<void()> done = {});
