#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QVBoxLayout;
class QWidget;

// The frame of every firmware page: the test-server banner, a gap, then a card with the body in an area
// `height` (scaled) high and a bar of two equal button slots, the dimmed secondary button on the left
// and the primary one on the right. A page without a button for a slot passes null.
[[nodiscard]] QWidget* firmwareUpdateContainer(QWidget* body, QWidget* left, QWidget* right,
                                               double height = 220);

// The height of every button in a slot (scaled).
[[nodiscard]] int firmwareSlotHeight();

// The two buttons of the slots.
[[nodiscard]] QPushButton* firmwarePrimaryButton(const QString& label, std::function<void()> onPressed);
[[nodiscard]] QPushButton* firmwareSecondaryButton(const QString& label, std::function<void()> onPressed);

// A page body: a column kept clear of the card's right edge, `spacing` apart.
[[nodiscard]] QVBoxLayout* firmwareBodyColumn(QWidget*& body, int spacing = 0);
