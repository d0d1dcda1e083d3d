/*
 * A flat text key sits over a picture wrapped in an AnimatedVisibility, and each click goes
 * through `toggle()`. That flips `shown_`, swaps the key's text between the show and hide labels,
 * and passes the new state to the wrapper, so the three always agree. The picture is a private
 * widget that fits the asset to the width it is given, never beyond its natural size times
 * wMax(1), and clips it to rounded corners.
 */
#include "view/common/controls/hdmi_diagram_toggle.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/text/my_text_styles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kPicture = QStringLiteral("images/100_001_hdmi_connect.png");

// The picture fitted inside the width it is given, with rounded corners.
class RoundedPicture : public QWidget {
public:
    explicit RoundedPicture(QWidget* parent = nullptr) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The height follows the asset's aspect ratio from the chosen width. For example, a natural
    // size of 400×200 with wMax(1) of 1 and a widget width of 300 gives 300×150. Before the widget
    // has a width, the scaled natural width is used, and an asset with no size gives 0×0.
    [[nodiscard]] QSize sizeHint() const override {
        const QSize natural = AssetImage::naturalSize(kPicture);
        if (natural.isEmpty()) return {0, 0};
        const double w = width() > 0 ? std::min<double>(width(), natural.width() * wMax(1)) : natural.width() * wMax(1);
        return {static_cast<int>(std::ceil(w)),
                static_cast<int>(std::ceil(w * natural.height() / natural.width()))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Reusing `sizeHint()` keeps the drawn area equal to the size reported to the layout. The
        // picture is centred across and kept at the top.
        const QSize fit = sizeHint();
        if (fit.isEmpty()) return;
        QRect place(QPoint(0, 0), fit);
        place.moveLeft((width() - fit.width()) / 2);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(place), wMax(8), wMax(8));
        painter.setClipPath(clip);
        // The image is asked for at the drawn size and the screen's pixel ratio, so it is not
        // stretched from another resolution.
        painter.drawImage(place, AssetImage::image(kPicture, place.size(), devicePixelRatioF()));
    }
};

}  // namespace

HdmiDiagramToggle::HdmiDiagramToggle(QString showLabel, QString hideLabel, QWidget* parent)
    : QWidget(parent), showLabel_(std::move(showLabel)), hideLabel_(std::move(hideLabel)) {
    setObjectName(QStringLiteral("HdmiDiagramToggle"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    key_ = new QPushButton(showLabel_, this);
    key_->setFlat(true);
    key_->setCursor(Qt::PointingHandCursor);
    key_->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    MyTextStyles::displaySettingAddDevice().applyTo(*key_);
    // Every click goes through `toggle()`, so the label and the picture's visibility change
    // together.
    connect(key_, &QPushButton::clicked, this, [this] { toggle(); });
    column->addWidget(key_, 0, Qt::AlignHCenter);
    // The wrapper starts hidden (false), matching the initial `shown_`, and takes the picture as
    // its content.
    visibility_ = new AnimatedVisibility(false, new RoundedPicture, this);
    column->addWidget(visibility_);
}

void HdmiDiagramToggle::toggle() {
    shown_ = !shown_;
    key_->setText(shown_ ? hideLabel_ : showLabel_);
    visibility_->setShown(shown_);
}
