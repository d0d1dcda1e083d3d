/*
 * Picks the disconnected screen's view from the transmitter's connection state and lists the
 * checks to show for the selected set.
 */
#include "view_model/home/disconnected_screen_choice.h"

DisconnectedView chooseDisconnectedView(ZebConnectionState state, bool forcedChecking) {
    switch (state) {
        case ZebConnectionState::controlTaken:
            return DisconnectedView::controlTaken;
        case ZebConnectionState::disconnected:
            return forcedChecking ? DisconnectedView::checking : DisconnectedView::disconnected;
        case ZebConnectionState::connected:
            return DisconnectedView::checking;
        case ZebConnectionState::ready:
            break;
    }
    // ready falls out of the switch to noConnect, as does any value outside the named cases.
    return DisconnectedView::noConnect;
}

std::vector<DisconnectedPoint> disconnectedPoints(bool noSetKnown, const TavrionModel& selected) {
    std::vector<DisconnectedPoint> points;
    // The points build up in display order: the conditional AC adapter hint, then the
    // second-generation adapter hint, then exactly one of cable or approach, so the list always
    // has one to three entries.
    if (noSetKnown) points.push_back(DisconnectedPoint::acAdapterIfQ50);
    if (selected.model() == Model::xvq50) points.push_back(DisconnectedPoint::acAdapter);
    points.push_back(selected.communicationType() == CommunicationType::usb ? DisconnectedPoint::usbCable
                                                                            : DisconnectedPoint::approach);
    return points;
}
