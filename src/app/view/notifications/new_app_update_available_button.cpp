#include "view/notifications/new_app_update_available_button.h"

NewAppUpdateAvailableButton::NewAppUpdateAvailableButton(QWidget* parent) : QWidget(parent) {
    setFixedHeight(0);
}
