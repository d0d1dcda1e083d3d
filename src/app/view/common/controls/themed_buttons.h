#pragma once

#include "model/state/tavrion_model.h"
#include "view/common/text/my_text_styles.h"

#include <QIcon>
#include <QPushButton>

#include <functional>
#include <optional>

// A raised button that may carry an edition picture behind its content.
class ThemedButtonWidget : public QPushButton {
    Q_OBJECT
public:
    enum class Shape { rounded, circle };
    ThemedButtonWidget(Shape shape, QString backgroundAsset, QWidget* parent = nullptr);

    [[nodiscard]] const QString& backgroundAsset() const { return backgroundAsset_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    QString backgroundAsset_;
};

// The buttons and colours that follow the selected set's edition: the Cindral edition lays its own
// pictures behind them and draws its icons black.
class ThemedButtons {
public:
    // A round button `wMax`(38) across.
    [[nodiscard]] static ThemedButtonWidget* circularSoundModeButton(const QIcon& icon,
                                                                     std::function<void()> onPressed,
                                                                     const TavrionModel& record,
                                                                     QWidget* parent = nullptr);
    // A button `wMax`(38) high, `wMax`(width) wide when a width is given, in the normal style.
    [[nodiscard]] static ThemedButtonWidget* themedButton(const QString& label,
                                                          std::function<void()> onPressed,
                                                          const TavrionModel& record,
                                                          std::optional<double> width = std::nullopt,
                                                          QWidget* parent = nullptr);
    // Draws the label of `button` in the edition's text style (`normal`, or `cindral` for the Cindral
    // look), inside the key with an inset from both of its edges: a key narrower than its label draws
    // the label smaller, down to the smallest size a plain text reads at.
    static void keepThemedLabelInside(ThemedButtonWidget* button, const TavrionModel& record,
                                      std::function<TextStyle()> normal, std::function<TextStyle()> cindral);
    [[nodiscard]] static TextStyle getThemedTextStyle(const TavrionModel& record, const TextStyle& normal,
                                                      const TextStyle& cindral);
    [[nodiscard]] static QColor getThemedIconColor(const TavrionModel& record);
};
