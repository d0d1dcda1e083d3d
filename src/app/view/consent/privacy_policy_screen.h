#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class PrivacyPolicyAgreement;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// The privacy policy. At "/privacy_policy" it is the first-run form with "Disagree" and "Agree"; at
// any other route the plain form with a title bar and the consent row.
class PrivacyPolicyScreen : public QWidget {
    Q_OBJECT
public:
    explicit PrivacyPolicyScreen(QString routeName, QWidget* parent = nullptr);

    [[nodiscard]] bool isFirstRun() const { return firstRun_; }
    // None in the plain form.
    [[nodiscard]] QPushButton* agreeButton() const { return agree_; }
    [[nodiscard]] QPushButton* disagreeButton() const { return disagree_; }
    [[nodiscard]] QPushButton* policyLink() const { return link_; }
    // None in the first-run form.
    [[nodiscard]] PrivacyPolicyAgreement* consentRow() const { return consent_; }

    // The maker's privacy-policy page in the active language.
    [[nodiscard]] static QString policyUrl();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The title: a heading in the column, or the page's title bar.
    void buildHeader(QVBoxLayout& page, QVBoxLayout& column);
    // The explanation, the browser link, the consent row and the notes.
    void buildBody(QVBoxLayout& column);
    // "Disagree" and "Agree", in the first-run form only.
    void buildButtons(QVBoxLayout& column);
    // A gap of the body, sized for the present scale by `applyScale`.
    void addGap(QVBoxLayout& column);
    // The margins, gaps, heading, link icon and keys, for the present scale.
    void applyScale();
    void colourLink();
    void decide(bool agreed);

    bool firstRun_;
    QPushButton* agree_ = nullptr;
    QPushButton* disagree_ = nullptr;
    QPushButton* link_ = nullptr;
    PrivacyPolicyAgreement* consent_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* heading_ = nullptr;
    std::vector<QSpacerItem*> gaps_;
};
