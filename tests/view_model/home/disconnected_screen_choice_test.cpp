/*
 * Checks which disconnected page is chosen from the transmitter state and the flag that forces the
 * checking page.
 */
#include "view_model/home/disconnected_screen_choice.h"

#include <gtest/gtest.h>

TEST(DisconnectedScreenChoice, ViewFollowsTheTransmitterStateAndTheForcedCheckingFlag) {
    using S = ZebConnectionState;
    using V = DisconnectedView;
    struct Case {
        S state;
        bool forced;
        V view;
    };
    // The forced flag yields "checking" only for a disconnected transmitter. A taken control keeps
    // its own page, and a ready transmitter shows noConnect either way.
    const Case cases[] = {
        {S::controlTaken, true, V::controlTaken}, {S::disconnected, false, V::disconnected},
        {S::disconnected, true, V::checking},     {S::connected, false, V::checking},
        {S::ready, true, V::noConnect},           {S::ready, false, V::noConnect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(enumText(c.state) + (c.forced ? " forced" : "")));
        EXPECT_EQ(chooseDisconnectedView(c.state, c.forced), c.view);
    }
}

