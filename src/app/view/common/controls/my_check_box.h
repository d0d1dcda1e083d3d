#pragma once

#include <QAbstractButton>

// The program's check box: a 16-unit square with a light outline, filled with the primary colour and
// carrying a black tick when checked, in a 22-unit box that follows every new scale.
class MyCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit MyCheckBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
