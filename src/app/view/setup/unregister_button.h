#pragma once

#include <QToolButton>

#include <functional>

class MyDialog;
class MyTooltip;

// The close mark on a row of the list of sets: asks whether to forget the set and, on "Remove",
// hands its uuid to `onUnregister`.
class UnregisterButton : public QToolButton {
    Q_OBJECT
public:
    UnregisterButton(QString name, QString uuid, std::function<void(const QString&)> onUnregister,
                     QWidget* parent = nullptr);

    [[nodiscard]] const QString& uuid() const { return uuid_; }
    [[nodiscard]] MyTooltip* tooltip() const { return tooltip_; }
    // The question this button would ask for its set; the caller owns it until it is shown.
    [[nodiscard]] MyDialog* makeDialog() const;

private:
    void ask();

    QString name_;
    QString uuid_;
    std::function<void(const QString&)> onUnregister_;
    MyTooltip* tooltip_ = nullptr;
};
