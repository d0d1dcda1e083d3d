#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class FrameAnimationController;
class VectorComposition;

// The first page: a black page that plays the opening animation once, then goes on to the licence
// agreement when the privacy decision was never taken (since the last version change), else home.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;

    // The animation this page plays: the portrait one in the phone layout, else the landscape one.
    [[nodiscard]] static QString animationAsset();
    [[nodiscard]] bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCompleted();

    std::shared_ptr<VectorComposition> composition_;
    std::unique_ptr<FrameAnimationController> controller_;
    // The number of the frame last drawn, and its picture where it was not drawn straight into the
    // window's: a repaint between two frames (a grab, an overlay gone) draws it again as it is.
    QImage frame_;
    int frameNumber_ = -1;
    bool done_ = false;
};
