#pragma once

#include "view/license/license_data.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FrameAnimationController;
class Navigator;
class QLabel;
class QVBoxLayout;

// Where the licence page reads its licences from; it throws when they cannot be read.
using LicenseSource = std::function<std::vector<LicenseEntry>()>;

// The licence page: every package whose licence the application carries, and the licence texts of
// one package at a time; side by side from 840 logical pixels of width, else a list and a detail page.
class LicensePage : public QWidget {
    Q_OBJECT
public:
    enum class LayoutMode { nested, lateral };
    enum class Focus { master, detail };

    explicit LicensePage(LicenseSource source = {}, QWidget* parent = nullptr);
    ~LicensePage() override;

    [[nodiscard]] static LayoutMode layoutModeFor(int width) {
        return width >= 840 ? LayoutMode::lateral : LayoutMode::nested;
    }
    [[nodiscard]] static int gutterSize(int width) { return width >= 720 ? 24 : 12; }
    [[nodiscard]] static QString pageTitle();
    [[nodiscard]] static QString licenseCountText(int count);

    [[nodiscard]] std::optional<LayoutMode> layoutMode() const { return mode_; }
    [[nodiscard]] Focus focus() const { return focus_; }
    [[nodiscard]] std::optional<int> selectedIndex() const { return selected_; }
    // The package list in force (the layout's own), and the package names in it.
    [[nodiscard]] const LicenseData& data() const { return data_; }
    [[nodiscard]] const QString& collectError() const { return error_; }
    // The package whose detail is shown (lateral) or was last opened (nested).
    [[nodiscard]] std::optional<QString> detailPackage() const;
    // The name shown at the top of the package list.
    [[nodiscard]] QString applicationName() const;
    // The inner navigator of the nested layout; none in the lateral one.
    [[nodiscard]] Navigator* innerNavigator() const { return inner_; }
    // The detail page shown now, if any.
    [[nodiscard]] QWidget* detailPage() const { return detail_; }

    // Taps the tile of the package at `index` of the sorted list.
    void openPackage(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape or the back key: the detail page first, then the licence page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild(LayoutMode mode);
    void collect();
    [[nodiscard]] QWidget* packageList(bool lateral, QWidget* parent);
    [[nodiscard]] QWidget* masterPage();
    [[nodiscard]] QWidget* titleBar(const QString& title, const QString& subtitle, std::function<void()> back,
                                    QWidget* parent) const;
    [[nodiscard]] QWidget* detailWidget(const DetailArguments& arguments, bool lateral);
    void showLateralDetail(bool animate);
    void placeLateralDetail();
    [[nodiscard]] bool canLeave() const;
    void leave();

    LicenseSource source_;
    LicenseData data_;
    QString error_;
    std::optional<LayoutMode> mode_;
    Focus focus_ = Focus::master;
    std::optional<int> selected_;
    std::optional<DetailArguments> initialArguments_;
    std::optional<DetailArguments> lastArguments_;
    QPointer<QWidget> content_;
    QPointer<Navigator> inner_;
    QPointer<QWidget> detailArea_;
    QPointer<QWidget> detail_;
    QPointer<QWidget> list_;
    std::unique_ptr<FrameAnimationController> fade_;
};

// Pushes the licence page, as a full page, on the navigator nearest to `context`.
void showMyLicensePage(QWidget* context);
