#pragma once

#include "view/common/controls/my_tooltip.h"

#include <QColor>
#include <QPointer>
#include <QPushButton>

class AutoSizeLabel;
class QLabel;
class QToolButton;

// A full-width news banner: the accent colour at half strength with round ends, at least 32 units
// high, its text shrinking to fit three lines, an optional open-in-new mark and a close cross at the
// right. A click anywhere but on the cross presses the banner.
class NoticeBannerButton : public QPushButton {
    Q_OBJECT
public:
    NoticeBannerButton(QColor accent, QWidget* parent = nullptr);

    void setBannerText(const QString& text);
    [[nodiscard]] QString bannerText() const;
    void setShowsLinkMark(bool shows);
    [[nodiscard]] bool showsLinkMark() const;
    // The hint over the whole banner; none when empty.
    void setHint(const QString& hint);
    void setCloseHint(const QString& hint);
    [[nodiscard]] QToolButton* closeButton() const { return close_; }
    [[nodiscard]] MyTooltip* hint() const { return hint_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void closeClicked();

private:
    AutoSizeLabel* text_ = nullptr;
    QLabel* linkMark_ = nullptr;
    QToolButton* close_ = nullptr;
    QPointer<MyTooltip> hint_;
    MyTooltip* closeHint_ = nullptr;
};
