#pragma once

class QWidget;

// What every "Show front and rear together" switch does: the selected set's combined display turned on
// (asking over `context`'s page first when some custom slot's halves differ) or off.
void toggleEqDisplay(QWidget* context, bool value);
