#pragma once

#include "view/dialogs/my_dialog.h"

// Tells the user that the reset is complete and the application now closes; its one "OK" closes it.
class EndAppDialog : public MySimpleDialog {
    Q_OBJECT
public:
    explicit EndAppDialog(QWidget* parent = nullptr);
};
