#pragma once

#include <QColor>
#include <QPixmap>

// The small line icons of the common controls, drawn by our own code so that they scale with the
// window and take any colour.
enum class PaintedIconShape {
    infoOutline,      // a circle with an "i"
    sunLight,         // a disc with rays: a lamp that lights
    backArrow,        // a left chevron
    chevronRight,     // a right chevron
    link,             // two chain links
    linkOff,          // two chain links, broken apart with a slash
    check,            // a tick
    warningTriangle,  // a filled triangle with an exclamation mark
    openInNew,        // a box with an arrow leaving its corner
    medicalCross,     // a filled plus with rounded arms
    edit,             // a pencil
    swapHorizontal,   // two arrows, one to the right above one to the left
    equalizer,        // three upright bars of different heights
    expandMore,       // a downward chevron
    expandLess,       // an upward chevron
    addCircle,        // a plus in a circle
    power,            // the power symbol: a ring open at the top with a bar through the gap
    bell,             // a filled bell with its clapper
    bellOutline,      // the outline of a bell: no news
    doneAll,          // two ticks over each other: everything done
    markRead,         // an open envelope with a tick
    message,          // a speech bubble with lines of text
    close,            // a cross
    arrowForward,     // a straight arrow to the right
    undo,             // a hooked arrow turning back to the left
    devices,          // a monitor with a phone leaning on it
    search,           // a magnifying glass: a ring with a handle to the lower right
    volumeUp,         // a loudspeaker with two sound waves
    volumeOff,        // a loudspeaker with a cross where the waves would be
    tune,             // three sliders, each with its knob at another place
    download,         // an arrow down onto a tray
    question,         // a question mark: a result nobody knows
    checkCircle,      // a filled disc with a tick cut out of it: all is well
};

// The icon in a square of `size` logical pixels, drawn at `devicePixelRatio` (0: at the densest screen's,
// `screensPixelRatio`).
[[nodiscard]] QPixmap paintedIcon(PaintedIconShape shape, double size, const QColor& color,
                                  double devicePixelRatio = 0);
