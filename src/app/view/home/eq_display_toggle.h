#pragma once

#include "view_model/home/home_logic.h"

#include <functional>

class QWidget;

// What every "Show front and rear together" switch does: the selected set's combined display turned on
// (asking over `context`'s page first when some custom slot's halves differ) or off. `done` runs once
// the switch is over, whatever the answer.
void toggleEqDisplay(QWidget* context, bool value, std::function<void()> done = {});

// The question before the rear equalizers follow the front ones, asked over `context`'s page; a page
// gone by then answers no.
[[nodiscard]] HomeLogic::AskToCombine askToCombineOver(QWidget* context);
