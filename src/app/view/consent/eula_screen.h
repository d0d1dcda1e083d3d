#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The licence agreement. At "/eula" it is the first-run form, which ends with "Agree and start
// using"; at any other route it is the plain form with a title bar and a back button.
class EulaScreen : public QWidget {
    Q_OBJECT
public:
    explicit EulaScreen(QString routeName, QWidget* parent = nullptr);

    static inline const QString kMarker = QStringLiteral("<!-- Display Licence Button Here -->");

    [[nodiscard]] bool isFirstRun() const { return firstRun_; }
    [[nodiscard]] QLabel* firstPart() const { return first_; }
    [[nodiscard]] QLabel* secondPart() const { return second_; }
    [[nodiscard]] QPushButton* licenseButton() const { return license_; }
    // None in the plain form.
    [[nodiscard]] QPushButton* agreeButton() const { return agree_; }

    // The agreement asset for the stored language: Japanese when it is "ja" or none is stored.
    [[nodiscard]] static QString assetForStoredLanguage();
    // The text before and after the marker; both empty when the text cannot be read.
    [[nodiscard]] static std::pair<QString, QString> splitAtMarker(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The first-run form opens with "Agree and start using" focused, so that Return agrees at once.
    void showEvent(QShowEvent* event) override;

private:
    // The keys' heights and the foot's margins, for the present scale.
    void applyScale();
    void loadAsset();
    void agree();

    bool firstRun_;
    QLabel* first_ = nullptr;
    QLabel* second_ = nullptr;
    QPushButton* license_ = nullptr;
    QPushButton* agree_ = nullptr;
    QVBoxLayout* foot_ = nullptr;
    bool opened_ = false;
};
