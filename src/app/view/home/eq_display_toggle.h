#pragma once

#include "view_model/home/home_logic.h"

#include <functional>

class QWidget;

// What every "Show front and rear together" switch does: the selected set's combined display turned on
// (asking over `context`'s page first when some custom slot's halves differ) or off. `done` runs once
// the switch is over, whatever the answer. A switch on a turned page (`rotateDialog`) asks turned alike.
void toggleEqDisplay(QWidget* context, bool value, std::function<void()> done = {},
                     bool rotateDialog = false);

// The question before the rear equalizers follow the front ones, asked over `context`'s page (turned a
// quarter turn clockwise with `rotateDialog`); a page gone by then answers no.
[[nodiscard]] HomeLogic::AskToCombine askToCombineOver(QWidget* context, bool rotateDialog = false);
