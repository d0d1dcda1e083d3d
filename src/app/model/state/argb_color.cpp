/*
 * Renders the colour as eight zero-padded hex digits, alpha first.
 */
#include "model/state/argb_color.h"

QString ArgbColor::toString() const {
    return QStringLiteral("ArgbColor(0x%1)").arg(argb_, 8, 16, QLatin1Char('0'));
}
