/*
 * Paints, with QPainter, a picture of a sound output list: a heading and three entries with
 * speaker icons, the third drawn as chosen with a red outline, an accent bar and a "Selected"
 * label. Every length is a multiple of a unit equal to width / 420, so the whole drawing scales
 * together. PlaybackDevicePictureView shows it as a height-for-width widget whose width is capped
 * at a scaled maximum, and it paints a fresh pixmap at the current width on each paint.
 */
#include "view/setup/playback_device_picture.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr BilingualText kHeading{"Sound output", "サウンド出力"};
constexpr BilingualText kSpeakers{"Speakers", "スピーカー"};
constexpr BilingualText kSelected{"Selected", "選択中"};
// The picture is 230 high for every 420 wide.
constexpr double kPictureAspect = 230.0 / 420.0;

// The icon is drawn from fractions of `box`: a filled body polygon on the left and an arc on the
// right.
void drawSpeakerIcon(QPainter& p, QRectF box, QColor colour) {
    QPainterPath path;
    const double w = box.width();
    const double h = box.height();
    path.moveTo(box.left(), box.top() + h * 0.35);
    path.lineTo(box.left() + w * 0.3, box.top() + h * 0.35);
    path.lineTo(box.left() + w * 0.65, box.top());
    path.lineTo(box.left() + w * 0.65, box.bottom());
    path.lineTo(box.left() + w * 0.3, box.top() + h * 0.65);
    path.lineTo(box.left(), box.top() + h * 0.65);
    path.closeSubpath();
    p.fillPath(path, colour);
    p.setPen(QPen(colour, 1.5));
    // Qt counts angles in sixteenths of a degree, so this arc spans -60 to +60 degrees and opens
    // to the right.
    p.drawArc(QRectF(box.left() + w * 0.5, box.top() + h * 0.2, w * 0.5, h * 0.6), -60 * 16, 120 * 16);
}

}  // namespace

QPixmap playbackDevicePicture(Model model, bool japanese, int width) {
    // Any model other than xvq50 gets the second product name.
    const QString product = model == Model::xvq50 ? QStringLiteral("Corvana XV-Q50") : QStringLiteral("Corvana XV-Q20S");
    const QStringList entries{kSpeakers.text(japanese), product + QStringLiteral(" (Chat)"),
                              product + QStringLiteral(" (Game)")};
    // Index 2 is the third entry, the one ending in " (Game)".
    constexpr int chosen = 2;
    // For example, width 420 gives unit 1 and height 230, while width 210 gives unit 0.5 and
    // height 115 (qRound of 114.9).
    const double unit = width / 420.0;
    const int height = qRound(width * kPictureAspect);
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF3, 0xF3, 0xF3));
    p.drawRoundedRect(QRectF(0, 0, width, height), 8 * unit, 8 * unit);

    QFont font = p.font();
    // The text never goes below 8 px. At width 200, 15 * 200 / 420 is about 7.1, which rounds to
    // 7, so 8 is used.
    font.setPixelSize(qMax(8, qRound(15 * unit)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRectF(16 * unit, 10 * unit, width - 32 * unit, 30 * unit), Qt::AlignVCenter, kHeading.text(japanese));
    font.setBold(false);
    font.setPixelSize(qMax(8, qRound(13 * unit)));
    p.setFont(font);

    const QColor accent(0x00, 0x67, 0xC0);
    for (int i = 0; i < entries.size(); ++i) {
        // The rows start at 48, 104 and 160 units and are 48 high, so the last ends at 208 of the
        // 230.
        const QRectF row(12 * unit, (48 + i * 56) * unit, width - 24 * unit, 48 * unit);
        const bool isChosen = i == chosen;
        p.setPen(isChosen ? QPen(QColor(0xE5, 0x39, 0x35), 2.5 * unit) : Qt::NoPen);
        p.setBrush(isChosen ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xFA, 0xFA, 0xFA));
        p.drawRoundedRect(row, 6 * unit, 6 * unit);
        // The accent bar is 3 units wide and 20 high, set 14 units down the 48-unit row.
        if (isChosen) p.fillRect(QRectF(row.left() + 3 * unit, row.top() + 14 * unit, 3 * unit, 20 * unit), accent);
        drawSpeakerIcon(p, QRectF(row.left() + 16 * unit, row.top() + 16 * unit, 18 * unit, 16 * unit),
                        QColor(0x40, 0x40, 0x40));
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(row.adjusted(48 * unit, 0, -8 * unit, 0), Qt::AlignVCenter | Qt::AlignLeft, entries[i]);
        if (isChosen) {
            p.setPen(accent);
            // The "Selected" label is right-aligned, 12 units in from the row's right edge, while
            // the entry text keeps 8.
            p.drawText(row.adjusted(48 * unit, 0, -12 * unit, 0), Qt::AlignVCenter | Qt::AlignRight,
                       kSelected.text(japanese));
        }
    }
    return picture;
}

PlaybackDevicePictureView::PlaybackDevicePictureView(Model model, bool japanese, double designMaxWidth,
                                                     QWidget* parent)
    : QWidget(parent), model_(model), japanese_(japanese) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followScale(this, [this, designMaxWidth] {
        // The cap is recomputed at the current scale, and updateGeometry tells the layout that the
        // size hint has changed.
        maxWidth_ = wMaxPx(designMaxWidth);
        setMaximumWidth(maxWidth_);
        updateGeometry();
    });
}

int PlaybackDevicePictureView::heightForWidth(int width) const {
    // The width is capped first. For example, with width 500 and maxWidth_ 300 this returns
    // qRound(300 * 230 / 420) = 164.
    return qRound(std::min(width, maxWidth_) * kPictureAspect);
}

QSize PlaybackDevicePictureView::sizeHint() const {
    // The preferred size is the drawing at its maximum width.
    return {maxWidth_, heightForWidth(maxWidth_)};
}

void PlaybackDevicePictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = std::min(width(), maxWidth_);
    const QPixmap picture = playbackDevicePicture(model_, japanese_, w);
    // When the widget is wider than the cap, the picture is centred: for width 400 and w 300 it
    // starts at x = 50.
    painter.drawPixmap((width() - w) / 2, 0, picture);
}
