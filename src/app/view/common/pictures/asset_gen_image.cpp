/*
 * Turns a named asset into a sized, optionally tinted label or pixmap, and lists every asset
 * constant once. Both paths ask AssetImage for the drawing's natural size, derive any missing
 * dimension from its proportions, render at that size and tint the result; the label path can also
 * crop a picture that fills its box by expanding. A missing asset, seen as an empty natural size,
 * gives an empty label or a null pixmap.
 */
#include "view/common/pictures/asset_gen_image.h"

#include "view/common/pictures/asset_image.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// Every drawn pixel takes `color`, keeping its opacity.
void tint(QImage& picture, const std::optional<QColor>& color) {
    // Without a colour, or with a null image from a missing asset, the picture stays as rendered.
    if (!color || picture.isNull()) return;
    QPainter painter(&picture);
    // SourceIn keeps each pixel's alpha and replaces its colour, so transparent parts stay
    // transparent and edges stay smooth.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), *color);
}

}  // namespace

QLabel* AssetGenImage::image(std::optional<double> width, std::optional<double> height,
                             std::optional<QColor> color, std::optional<Qt::AspectRatioMode> mode,
                             Qt::Alignment alignment, QWidget* parent) const {
    auto* label = new QLabel(parent);
    label->setObjectName(path());
    label->setAlignment(alignment);
    const QSize natural = AssetImage::naturalSize(path());
    // A missing asset leaves a label with no pixmap and no fixed size.
    if (natural.isEmpty()) return label;
    QSizeF box(width.value_or(0), height.value_or(0));
    // The missing side follows the drawing's proportions: a 200x100 drawing asked for height 50
    // gets width 50 * 200 / 100 = 100; asked for width 30 it gets height 15.
    if (!width && !height)
        box = natural;
    else if (!width)
        box.setWidth(*height * natural.width() / natural.height());
    else if (!height)
        box.setHeight(*width * natural.height() / natural.width());
    // The picture inside the box: stretched, fitted or cropped as asked; fitted by default.
    QSizeF drawn = QSizeF(natural).scaled(box, mode.value_or(Qt::KeepAspectRatio));
    if (mode == Qt::IgnoreAspectRatio) drawn = box;
    // Rounded up so a fractional size never loses its last pixel row or column.
    const QSize pixels(static_cast<int>(std::ceil(drawn.width())),
                       static_cast<int>(std::ceil(drawn.height())));
    // Rendered at the label's own pixel ratio so it stays sharp on its screen.
    QImage picture = AssetImage::image(path(), pixels, label->devicePixelRatioF());
    tint(picture, color);
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Expanding makes the drawn picture cover the box; the surplus is cut evenly from both sides,
    // so the crop is centred whatever the alignment.
    if (mode == Qt::KeepAspectRatioByExpanding) {
        // Cropped to the box about the alignment point.
        const QSize boxPixels(static_cast<int>(std::ceil(box.width())),
                              static_cast<int>(std::ceil(box.height())));
        // Box 100x100 with drawn pixels 200x100 gives an offset of (50, 0).
        const QPoint offset((pixels.width() - boxPixels.width()) / 2,
                            (pixels.height() - boxPixels.height()) / 2);
        // The pixmap holds device pixels, so offset and size are scaled by its ratio: at ratio 2
        // the example copies 200x200 from (100, 0).
        pixmap =
            pixmap.copy(QRect(offset * pixmap.devicePixelRatio(), boxPixels * pixmap.devicePixelRatio()));
        // The crop is given the rendered image's ratio so it shows at the box's logical size.
        pixmap.setDevicePixelRatio(picture.devicePixelRatio());
    }
    label->setPixmap(pixmap);
    // The label takes the box's size, not the drawn picture's, so a fitted picture sits inside it
    // by the alignment.
    label->setFixedSize(static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height())));
    return label;
}

QPixmap AssetGenImage::pixmap(double width, std::optional<QColor> color, double devicePixelRatio) const {
    const QSize natural = AssetImage::naturalSize(path());
    // A missing asset or a width of zero or less gives a null pixmap.
    if (natural.isEmpty() || width <= 0) return {};
    // Height follows the proportions: width 24 on a 200x100 drawing gives 12, rounded up.
    const QSize pixels(static_cast<int>(std::ceil(width)),
                       static_cast<int>(std::ceil(width * natural.height() / natural.width())));
    QImage picture = AssetImage::image(path(), pixels, devicePixelRatio);
    tint(picture, color);
    return QPixmap::fromImage(picture);
}

// Built once, on the first call, from copies of the constants, in their order of declaration.
const std::vector<AssetGenImage>& AssetImages::values() {
    static const std::vector<AssetGenImage> all{
        a002001NavigationSoundNoSelected,
        a007004SoundmodeValid,
        a008004SoundmodeInvalid,
        a009005SoundmodeLabel,
        a013007EqualizerBackgroundArea,
        a014008VolumeIcon1,
        a014008VolumeIcon2,
        a014008VolumeIcon3,
        a014008VolumeIconNon,
        a015010BalanceFrontSurroundIcon,
        a016010BalanceFrontIcon,
        a017011BalanceSurroundIcon,
        a018012BatteryPowered100percent,
        a019012BatteryPowered70percent,
        a020012BatteryPowered20percent,
        a021012BatteryPowered5percent,
        a023013Microphone,
        a024013MicrophoneRecordingRunning,
        a025014PlaybackRecordingData,
        a026015EqualizerBackgroundAreaFront,
        a028100NeckspeakerAndUsbCable,
        a030102Detected,
        a031103TransmitterAndUsbCable,
        a032104TransmitterAndUsbCableQ50,
        a034017OrderValid,
        a035102NotDetected,
        a036TitleIcon,
        a037SettingsQ20TxRx,
        a038SettingsQ50TxRx,
        a060001Q50Acadapter,
        a061001Q50Usb,
        a067001WindowsSettingQ50ja,
        a068001WindowsSettingQ50en,
        a069001WindowsSettingQ20sja,
        a070001WindowsSettingQ20sen,
        a082001RadioButtonSelect,
        a083001RadioButtonUnselect,
        a100001HdmiConnect,
        a605BluetoothPairingComplete,
        a610EqExpand,
        a611EqReturn,
        a612Q50AcAdapter,
        a613NeckspeakerPowerKey3s,
        a615Q50TransmitterLedBlue,
        a616Q50TransmitterKey3s,
        a701NeckspeakerLedBlue,
        a703NeckspeakerMuteKey,
        a704NeckspeakerTop,
        a705NeckspeakerTransmitterPress3sec,
        a706NeckspeakerTransmitterLedOn,
        a707NeckspeakerTransmitterLedOff,
        a708NeckspeakerLedBlue,
        a802001WallpaperBlue,
        a802002WallpapaerGreen,
        a802003WallpaperRed,
        a802004WallpaperTeal,
        a803Neckspeaker,
        a804001Plimb,
        a901001CnWallpaper,
        a902001CnButton001,
        a902002CnButton002,
        a902003CnButton003,
        a902004CnButton004,
        a903001CnNeckspeaker,
        a903002CnNeckspeaker,
    };
    return all;
}
