#pragma once

#include "view/home/home_shell_lifecycle.h"
#include "view_model/navigation_notifier.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class EditionColumn;
class QLabel;
class QPushButton;
class LoadingOverlay;
class UsbBusResetOverlay;
class WallPaper;

// The main window in the desktop layout: a navigation strip on the left with the battery at its
// foot, the present section beside it, and for the collaboration editions a column with the mascot
// and the theme buttons over the strip. Only the present section's page is alive.
class HomeTablet : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(QWidget* parent)>;

    explicit HomeTablet(QWidget* parent = nullptr);
    ~HomeTablet() override;

    // The desktop pages in section order.
    [[nodiscard]] static const std::vector<PageFactory>& desktopPages();

    [[nodiscard]] QWidget* sectionPage() const { return page_; }
    // The strip's button of a section; none when the strip does not offer it.
    [[nodiscard]] QPushButton* navigationButton(NavigationSection section) const;
    [[nodiscard]] bool isNavigationButtonSelected(NavigationSection section) const;
    [[nodiscard]] QLabel* battery() const { return battery_; }
    [[nodiscard]] EditionColumn* editionColumn() const { return edition_; }
    [[nodiscard]] const HomeShellLifecycle& lifecycle() const { return lifecycle_; }
    [[nodiscard]] HomeShellLifecycle& lifecycle() { return lifecycle_; }
    [[nodiscard]] UsbBusResetOverlay* busResetOverlay() const { return busReset_; }
    [[nodiscard]] LoadingOverlay* loadingOverlay() const { return loading_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Button;

    void build();
    void buildNavigationButtons();
    void refreshNavigationButtons();
    void showSection();
    void placeChildren();

    HomeShellLifecycle lifecycle_;
    WallPaper* wallpaper_ = nullptr;
    QWidget* strip_ = nullptr;
    QWidget* pane_ = nullptr;
    QPointer<QWidget> page_;
    NavigationSection pageSection_ = NavigationSection::control;
    std::vector<Button*> buttons_;
    QLabel* battery_ = nullptr;
    qint64 batteryLevel_ = -1;
    EditionColumn* edition_ = nullptr;
    bool diagnosticShown_ = false;
    UsbBusResetOverlay* busReset_ = nullptr;
    LoadingOverlay* loading_ = nullptr;
    QList<QWidget*> overlays_;
};
