#include "model/utils/data_parser.h"

#include "model/utils/frame_view.h"

#include <algorithm>

int DataParser::channelOfPercent(int percent) {
    // Rounded up, so 1 % still lights the lamp. A wrapped value above 100 % would turn a bright
    // lamp nearly dark; it means full brightness instead.
    const int clamped = std::clamp(percent, 0, 100);
    return (clamped * 255 + 99) / 100;
}

ArgbColor DataParser::parseLedColor(const QByteArray& bytes, int position) {
    const FrameView view(bytes);
    return ArgbColor::fromRgb(channelOfPercent(view.byteOr(position)),
                              channelOfPercent(view.byteOr(position + 1)),
                              channelOfPercent(view.byteOr(position + 2)));
}
