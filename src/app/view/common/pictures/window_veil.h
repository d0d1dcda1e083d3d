#pragma once

#include <QWidget>

// A layer over the whole of its parent that takes every pointer event while it shows, so nothing
// beneath it can be clicked, scrolled or hovered. It follows its parent's size and comes to the top of
// its siblings when it shows, yet below any sibling veil of a higher level.
class WindowVeil : public QWidget {
    Q_OBJECT
public:
    explicit WindowVeil(QWidget* parent);

    // Veils of a higher level lie above those of a lower one, whichever showed last.
    [[nodiscard]] virtual int level() const { return 0; }

protected:
    // Shows or hides the veil; a shown veil covers the parent and lies above its siblings.
    void setShown(bool shown);
    // Called before the veil shows and whenever the parent's size changes while it shows.
    virtual void coverParent();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
};
