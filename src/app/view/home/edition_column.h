#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/home/home_navigation.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class MyTooltip;
class PlimbAnimationWidget;
class QLabel;
class QSpacerItem;

// One theme button of an edition panel: a 14 × 14 disc of its colour inside a 5-wide ring, the ring
// filled while the button stands for the set's lamp index. A press sets that lamp index.
class ThemeSelectIconButton : public QAbstractButton {
    Q_OBJECT
public:
    ThemeSelectIconButton(ThemeButtonSpec spec, QWidget* parent = nullptr);

    [[nodiscard]] const ThemeButtonSpec& spec() const { return spec_; }
    [[nodiscard]] bool isRinged() const { return ringed_; }
    void setSetLedIndex(qint64 ledIndex);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeButtonSpec spec_;
    bool ringed_ = false;
};

// The desktop home's column for the collaboration editions, over the navigation strip: from the foot
// up, the Cindral picture and theme buttons, the Morvith theme buttons and the mascot, each only for a
// set whose edition has them.
class EditionColumn : public QWidget {
    Q_OBJECT
public:
    explicit EditionColumn(QWidget* parent = nullptr);

    // Builds the pieces the set's edition has, once per edition, and shows its lamp index.
    void setRecord(const TavrionModel& record);

    [[nodiscard]] PlimbAnimationWidget* mascot() const { return mascot_; }
    [[nodiscard]] const std::vector<ThemeSelectIconButton*>& themeButtons() const { return themeButtons_; }
    // The Cindral picture; none for other editions.
    [[nodiscard]] QAbstractButton* cindralPicture() const { return cindralPicture_; }
    // The asset the Cindral picture shows now; empty when it shows none.
    [[nodiscard]] QString cindralPictureAsset() const { return cindralAsset_; }
    [[nodiscard]] MyTooltip* morvithTooltip() const { return morvithTooltip_; }
    // Lays the pieces out now. The column lies over the shell's buttons, which reach `clearTop` from
    // its top: it takes the pointer, and shows, only where its pieces are and never over those
    // buttons, and leaves the mascot out while they would hide more than the top of its box.
    void placePieces(int clearTop);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuild(bool mascot, bool morvith, bool cindral);
    QWidget* themePanel(const std::vector<ThemeButtonSpec>& specs);
    static void scalePanel(QWidget* panel, double gap);
    void applyScale();
    void retranslate();
    void updateMask();
    void fitMascot();

    int clearTop_ = 0;
    bool built_ = false;
    bool hasMascot_ = false;
    bool hasMorvith_ = false;
    bool hasCindral_ = false;
    qint64 ledIndex_ = -1;
    PlimbAnimationWidget* mascot_ = nullptr;
    std::vector<ThemeSelectIconButton*> themeButtons_;
    QAbstractButton* cindralPicture_ = nullptr;
    QString cindralAsset_;
    QSpacerItem* topSpace_ = nullptr;
    QSpacerItem* mascotGap_ = nullptr;
    QSpacerItem* pictureGap_ = nullptr;
    QWidget* morvithPanel_ = nullptr;
    QWidget* cindralPanel_ = nullptr;
    MyTooltip* morvithTooltip_ = nullptr;
    std::vector<MyTooltip*> cindralTooltips_;
};
