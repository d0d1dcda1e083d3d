#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class HoverFade;
class QLabel;

// One row of the list of sets: link state, neck-speaker picture, the name, and a check mark on the
// selected set. The row lights up faintly under the mouse pointer; Space or Return chooses it as a click does.
class HoverableListItem : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool largeText = false;
        bool selected = false;
        bool transmitterConnected = false;
        bool neckspeakerConnected = false;
        QString title;
        std::function<void()> onTap;
    };

    explicit HoverableListItem(Options options, QWidget* parent = nullptr);
    ~HoverableListItem() override;

    [[nodiscard]] bool isHovered() const;
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] const Options& options() const { return options_; }
    // 0 (not lit) to 1 (lit); follows the pointer over 120 ms.
    [[nodiscard]] double highlight() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tap();

    Options options_;
    QLabel* title_ = nullptr;
    std::unique_ptr<HoverFade> hover_;
};
