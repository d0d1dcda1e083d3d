#pragma once

#include <QWidget>

class AnimatedVisibility;
class NoticeBannerButton;

// The banner shown while a newer application version is published. A tap opens the download page in
// the browser; either a tap or the cross puts the banner away for the rest of the run.
class NewAppUpdateAvailableButton : public QWidget {
    Q_OBJECT
public:
    explicit NewAppUpdateAvailableButton(QWidget* parent = nullptr);

    [[nodiscard]] bool isBannerShown() const;
    [[nodiscard]] NoticeBannerButton* banner() const { return banner_; }

private:
    void rebuild();
    void openDownloadPage();

    NoticeBannerButton* banner_ = nullptr;
    AnimatedVisibility* visibility_ = nullptr;
};
