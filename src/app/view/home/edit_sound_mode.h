#pragma once

#include <QWidget>

class MyAppBar;
class MyConsumerState;
class SoundModeButtonWidget;
class SoundModeReorderableList;
class ThemedButtonWidget;

// The phone page of the sound-mode list: the list in a card, under it the custom-registration key and
// the round sound-mode button. It is shown as a frameless dialog over the home page and closes itself,
// once, when the set stops being ready or the window takes the desktop layout, whose sound page holds
// the list.
class EditSoundMode : public QWidget {
    Q_OBJECT
public:
    explicit EditSoundMode(QWidget* parent = nullptr);

    [[nodiscard]] MyAppBar* appBar() const { return appBar_; }
    [[nodiscard]] SoundModeReorderableList* list() const { return list_; }
    [[nodiscard]] ThemedButtonWidget* customRegistrationButton() const { return customRegistration_; }
    [[nodiscard]] SoundModeButtonWidget* soundModeButton() const { return soundModeButton_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildCard();

    MyAppBar* appBar_ = nullptr;
    SoundModeReorderableList* list_ = nullptr;
    ThemedButtonWidget* customRegistration_ = nullptr;
    SoundModeButtonWidget* soundModeButton_ = nullptr;
    MyConsumerState* consumer_ = nullptr;
};

// Opens the page over `context`'s page (one at a time).
void showEditSoundMode(QWidget* context);
