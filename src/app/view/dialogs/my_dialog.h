#pragma once

#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class FrameAnimationController;
class QAbstractButton;

// What a dialog answers: its value, or none when it was closed without one.
using DialogResult = std::optional<QVariant>;
using DialogDone = std::function<void(const DialogResult&)>;

// The standard dialog: a title, the content and a bar of two equal button cells, on a dark rounded
// card. A caller without a second button passes none for it.
class MyDialog : public QFrame {
    Q_OBJECT
public:
    MyDialog(QWidget* title, QWidget* content, QWidget* leftButton, QWidget* rightButton,
             QWidget* parent = nullptr);
    ~MyDialog() override;

    // The kind of this dialog: its class name, followed by its key in brackets when it has one. At most
    // one dialog of a kind is open at a time.
    [[nodiscard]] virtual QString shortDescription() const;
    void setKey(const QString& key) { key_ = key; }

    // Closes the dialog with `result`; the opener is told once.
    void finish(const DialogResult& result = std::nullopt);
    [[nodiscard]] bool isFinished() const { return finished_; }
    // Set by the opener; called once when the dialog closes.
    void setOnFinished(DialogDone done) { onFinished_ = std::move(done); }

    // The height of a key in the button bar, whatever the face of the theme: a key takes it whether it
    // fills its cell or shares it with others.
    [[nodiscard]] static int keyHeight();

    // The wide form (a tablet-sized window) pads its parts more generously.
    [[nodiscard]] bool isWideForm() const { return wide_; }
    [[nodiscard]] QWidget* leftCell() const { return leftCell_; }
    [[nodiscard]] QWidget* rightCell() const { return rightCell_; }
    // A frameless dialog is its content alone: no card, no button bar, its own size.
    [[nodiscard]] bool isFrameless() const { return frameless_; }

    // The key the dialog opens with focused, so that Return answers it at once: the one named by
    // `setOpeningKey` while it takes the focus, else the widget the dialog passes its focus to, else the
    // first key of the button bar that takes it (the agreeing key on the left, else the other), else the
    // dialog's first Tab stop; none for a dialog without any. A question whose answer turns the set off,
    // removes or erases something names its harmless key.
    [[nodiscard]] QWidget* openingKey() const;
    void setOpeningKey(QWidget* key) { openingKey_ = key; }

    // The dialog that `widget` lies in, or none: content closes its dialog through it.
    [[nodiscard]] static MyDialog* of(QWidget* widget);

    // Runs the opening animation: opacity and a slight growth from 98 %, over 300 ms, drawn from a picture of
    // the dialog as it opens.
    void playOpening();
    // 0 to 1 while the opening runs, 1 once it ran.
    [[nodiscard]] double openingValue() const { return opening_; }

    static constexpr int kOpeningMilliseconds = 300;

signals:
    // After the opener was told the result.
    void closed();

protected:
    struct FramelessForm {};
    // The frameless form: `content` fills the dialog, which paints nothing of its own.
    MyDialog(QWidget* content, FramelessForm, QWidget* parent = nullptr);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOpening(double t);

    QString key_;
    QPointer<QWidget> openingKey_;
    DialogDone onFinished_;
    bool finished_ = false;
    bool wide_ = false;
    bool frameless_ = false;
    QWidget* leftCell_ = nullptr;
    QWidget* rightCell_ = nullptr;
    class OpeningPicture;
    OpeningPicture* picture_ = nullptr;
    std::unique_ptr<FrameAnimationController> animation_;
    double opening_ = 1.0;
};

// A dialog with a title, a message and an "OK" button that answers true.
class MySimpleDialog : public MyDialog {
    Q_OBJECT
public:
    MySimpleDialog(const QString& title, const QString& message, QWidget* parent = nullptr);

    [[nodiscard]] QAbstractButton* okButton() const { return ok_; }

private:
    QAbstractButton* ok_ = nullptr;
};
