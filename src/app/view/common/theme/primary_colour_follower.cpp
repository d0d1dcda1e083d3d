/*
 * Calls apply immediately, then connects it to the primary-colour notifier's change signal, with
 * owner as the connection's context.
 */
#include "view/common/theme/primary_colour_follower.h"

#include "view_model/my_color_primary_notifier.h"

void followPrimaryColour(QObject* owner, const std::function<void()>& apply) {
    apply();
    QObject::connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, owner, apply);
}
