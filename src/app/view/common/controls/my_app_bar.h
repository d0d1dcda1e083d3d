#pragma once

#include <QWidget>

#include <functional>

class AutoSizeLabel;
class QToolButton;

// The title bar of a sub-page: 56 high across the full width, a back arrow at its start when asked
// for, and the title centred in the strip that keeps `wMax`(36) free on both sides, shrinking to fit.
class MyAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    // Without a back action the arrow closes the current route of the nearest navigator.
    MyAppBar(const QString& title, std::function<void()> onBack = {}, bool showBackButton = true,
             QWidget* parent = nullptr);

    void setTitle(const QString& title);
    [[nodiscard]] AutoSizeLabel* titleLabel() const { return title_; }
    [[nodiscard]] QToolButton* backButton() const { return back_; }
    // The title shrinks down to a font size of 8 to fit `maxLines` lines (1 by default).
    void setTitleMaxLines(int maxLines);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void goBack();
    // The back arrow's size and the places of both, for the present scale.
    void applyScale();
    void layoutChildren();

    std::function<void()> onBack_;
    AutoSizeLabel* title_ = nullptr;
    QToolButton* back_ = nullptr;
};
