#pragma once

#include <QWidget>

class QLabel;

// A strip that warns that the server documents come from the test server. It shows only while the
// stored test-server switch is on; a click opens the developer page.
class TestServerBanner : public QWidget {
    Q_OBJECT
public:
    explicit TestServerBanner(QWidget* parent = nullptr);

    // Reads the stored switch again.
    void refresh();
    [[nodiscard]] QLabel* label() const { return label_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setUnderlined(bool underlined);

    QLabel* label_ = nullptr;
    QWidget* strip_ = nullptr;
};
