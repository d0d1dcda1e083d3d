#pragma once

#include <QWidget>

class QLabel;

// The title of a System row with an information icon after it, whose hover hint explains the setting.
class SettingTitle : public QWidget {
    Q_OBJECT
public:
    SettingTitle(const QString& title, const QString& help, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] QWidget* infoIcon() const { return info_; }

private:
    QLabel* label_ = nullptr;
    QWidget* info_ = nullptr;
};
