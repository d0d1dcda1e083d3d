#pragma once

class QWidget;

// Turns `key` on or off. A key turned off while it holds the keyboard (its own action runs, and the key
// rests until it ends) passes the focus on as the toolkit does, and takes it back when it turns on again,
// unless the user moved the focus meanwhile: a keyboard user who pressed it stays where they were.
void setEnabledKeepingFocus(QWidget& key, bool enabled);
