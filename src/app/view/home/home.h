#pragma once

#include "view/home/home_page_view.h"
#include "view/home/home_shell_lifecycle.h"
#include "view_model/navigation_notifier.h"

#include <QWidget>

#include <vector>

class NavigationIcon;
class LoadingOverlay;
class UsbBusResetOverlay;
class WallPaper;

// The main window in the phone layout: the sections as pages side by side over a bottom navigation
// bar. A tap on the bar or a swipe of the pages chooses a section; whatever chooses it, the pages move
// there in 300 ms. While a firmware update holds the navigation, nothing is selected and nothing moves.
class Home : public QWidget {
    Q_OBJECT
public:
    explicit Home(QWidget* parent = nullptr);
    ~Home() override;

    // The phone pages in section order; the developer page fifth when asked for.
    [[nodiscard]] static std::vector<HomePageView::PageFactory> getMainDisplay(
        bool includeDiagnostic = false);

    [[nodiscard]] HomePageView* pageView() const { return pages_; }
    [[nodiscard]] QWidget* navigationBar() const { return bar_; }
    // The bar's item of a section; none when the bar does not offer it.
    [[nodiscard]] QWidget* navigationItem(NavigationSection section) const;
    [[nodiscard]] bool isNavigationItemSelected(NavigationSection section) const;
    [[nodiscard]] bool isPageAnimating() const { return pageAnimating_; }
    [[nodiscard]] const HomeShellLifecycle& lifecycle() const { return lifecycle_; }
    [[nodiscard]] HomeShellLifecycle& lifecycle() { return lifecycle_; }
    [[nodiscard]] UsbBusResetOverlay* busResetOverlay() const { return busReset_; }
    [[nodiscard]] LoadingOverlay* loadingOverlay() const { return loading_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Item;

    void build();
    void buildNavigationItems();
    void refreshNavigationItems();
    void placeChildren();
    void onSectionChanged();
    void onSwiped(int index);
    void moveToSection();

    HomeShellLifecycle lifecycle_;
    WallPaper* wallpaper_ = nullptr;
    HomePageView* pages_ = nullptr;
    QWidget* bar_ = nullptr;
    std::vector<Item*> items_;
    bool diagnosticShown_ = false;
    bool pageAnimating_ = false;
    UsbBusResetOverlay* busReset_ = nullptr;
    LoadingOverlay* loading_ = nullptr;
    QList<QWidget*> overlays_;
};
