/*
 * Computes theme colours from relative luminance and contrast ratio. contrastRatio compares two
 * colours, composedOver flattens a translucent colour onto an opaque one, and the two searches
 * build on both by stepping an alpha until a contrast threshold holds. readableShade veils the
 * text with white or black, raising alpha by 4 each step. selectedRowColors thins the primary tint
 * from 128 down to 0 in steps of 8.
 */
#include "view/common/theme/selected_row.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Argb kGround = 0xFF191919;
constexpr int kBarAlpha = 128;
constexpr int kAlphaStep = 8;

double luminance(const QColor& color) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composedOver(const QColor& top, const QColor& ground) {
    const double a = top.alphaF();
    const auto mix = [a](double over, double under) { return over * a + under * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), ground.redF())),
                            static_cast<float>(mix(top.greenF(), ground.greenF())),
                            static_cast<float>(mix(top.blueF(), ground.blueF())));
}

QColor readableShade(const QColor& text, const QColor& ground) {
    const QColor away = luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor shade = text;
    // Fully mixed, the shade is white or black, which reads on any ground of its side: the loop ends.
    for (int alpha = 0; alpha <= 256 && contrastRatio(shade, ground) < kTextContrast;
         alpha += kAlphaStep / 2) {
        QColor veil = away;
        // The last step asks for 256, which this clamp turns into a fully opaque veil, so the
        // final shade is pure white or pure black.
        veil.setAlpha(std::min(alpha, 255));
        shade = composedOver(veil, text);
    }
    return shade;
}

SelectedRowColors selectedRowColors(Argb primary) {
    const QColor ground = QColor::fromRgba(kGround);
    const QColor white(Qt::white);
    QColor tint = QColor::fromRgba(primary);
    QColor bar = ground;
    // At no tint at all the bar is the dark ground, on which white reads well: the loop always ends.
    for (int alpha = kBarAlpha; alpha >= 0; alpha -= kAlphaStep) {
        tint.setAlpha(alpha);
        bar = composedOver(tint, ground);
        if (contrastRatio(bar, white) >= kTextContrast) break;
    }
    // The primary's own alpha is dropped for the mark: it is forced opaque before it is tested at
    // 3:1 against the bar.
    const QColor solid = QColor::fromRgba(primary | 0xFF000000u);
    return {bar, white, contrastRatio(solid, bar) >= kMarkContrast ? solid : white};
}
