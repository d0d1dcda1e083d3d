#pragma once

class QWidget;

// Opens the custom-registration dialog over `context`'s page. Every "Custom Registration" key of the
// sound page goes through here.
void openAdvancedCustomDialog(QWidget* context);
