/*
 * Checks that setState with an equal value emits no changed signal, while a different value emits
 * exactly one signal and is stored.
 */
#include "core/state_notifier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(StateNotifier, NotifiesOnlyWhenTheStateIsReplacedByADifferentValue) {
    StateNotifier<int> holder(3);
    QSignalSpy spy(&holder, &StateNotifierBase::changed);
    holder.setState(3);
    EXPECT_EQ(spy.count(), 0);
    holder.setState(4);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(holder.state(), 4);
}
