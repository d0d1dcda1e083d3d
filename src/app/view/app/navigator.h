#pragma once

#include "view/common/input/stand_in.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

// The name and arguments a route was made with; a page pushed by hand may have no name.
struct RouteSettings {
    std::optional<QString> name;
    QVariant arguments;
};

// How a route's page comes in.
enum class RouteTransition {
    none,       // the toolkit's standard page change: the page simply appears
    slideRight  // the page slides in from the right edge, over one full width, on an ease curve
};

// A page on the navigator's stack with the settings it was made with.
struct Route {
    RouteSettings settings;
    QPointer<QWidget> page;
    RouteTransition transition = RouteTransition::none;
    // What had the focus when the page was pushed: it, or what a rebuild made in its place, has it again
    // when the page is popped. A page that takes another's place keeps the opener of the page it replaced.
    RememberedControl opener = {};
};

// Told about every change of the navigator's stack.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    // `route` was pushed over `previous` (none when it is the first).
    virtual void didPush(const Route& route, const Route* previous) = 0;
    // `route` was popped; `previous` is the route on top now (none when the stack is empty).
    virtual void didPop(const Route& route, const Route* previous) = 0;
    // `newRoute` took the place of `oldRoute`.
    virtual void didReplace(const Route* newRoute, const Route* oldRoute) = 0;
    // `route` was taken off the stack from wherever it lay; `top` is the route on top now.
    virtual void didRemove(const Route& route, const Route* top) = 0;
};

// A stack of pages: push, pop, replace and pop-until, with named routes made by a route generator.
// Only the top page is shown; the pages below keep their state until they are popped. As after a
// dialog, a popped page gives the focus back to the control that opened it, or to the control a rebuild
// made in its place (`markStandIn`), or else to the first control of what held it that remains.
class Navigator : public QWidget {
    Q_OBJECT
public:
    // Makes the route for a name; the navigator takes ownership of the page.
    using RouteGenerator = std::function<Route(const RouteSettings&)>;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    void setRouteGenerator(RouteGenerator generator) { generator_ = std::move(generator); }
    void addObserver(NavigatorObserver* observer);
    void removeObserver(NavigatorObserver* observer);
    // Transitions off shows every change at once (the gallery renders pages in their final place).
    void setTransitionsEnabled(bool enabled) { transitionsEnabled_ = enabled; }

    void pushNamed(const QString& name, const QVariant& arguments = {});
    void push(Route route);
    // Pops the top route unless it is the last one; false when nothing was popped.
    bool pop();
    [[nodiscard]] bool canPop() const { return routes_.size() > 1; }
    void pushReplacementNamed(const QString& name, const QVariant& arguments = {});
    void pushReplacement(Route route);
    // Pops routes until `keep` accepts the top one (the first route always stays).
    void popUntil(const std::function<bool(const Route&)>& keep);
    // Pops back to the route of that name, when it is on the stack.
    void popUntilNamed(const QString& name);
    // Makes the page of every route of that name anew, in its place on the stack; the old pages are
    // disposed. For a route whose page depends on what the application decided since it was pushed.
    void rebuildNamed(const QString& name);
    // Takes every route of that name off the stack wherever it lies (the first route always stays): the
    // page below it shows that place from now on, so it stands in for the removed page (`pageRebuilt`)
    // and what was opened over that page stays with it. For a page the other layout shows inside the
    // page below.
    void removeNamed(const QString& name);

    [[nodiscard]] int depth() const { return static_cast<int>(routes_.size()); }
    [[nodiscard]] const Route* top() const { return routes_.empty() ? nullptr : &routes_.back(); }
    [[nodiscard]] QWidget* currentPage() const {
        return routes_.empty() ? nullptr : routes_.back().page.data();
    }
    [[nodiscard]] const std::vector<Route>& routes() const { return routes_; }
    // The route whose page is `widget` or holds it; none when it lies on no page of this navigator.
    [[nodiscard]] const Route* routeOf(const QWidget* widget) const;

signals:
    void routesChanged();
    // `after` shows from now on the place that `before` showed, which is disposed of: `rebuildNamed`
    // made it in its place, or `removeNamed` left it below. Told before `routesChanged`, so what
    // belongs to the old page can move to the new one.
    void pageRebuilt(QWidget* before, QWidget* after);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] Route generate(const QString& name, const QVariant& arguments) const;
    void showTop(RouteTransition transition);
    void removePage(Route& route);
    void finishTransition();
    // After `popped` went: the focus back to its opener on the page shown now.
    void giveFocusBack(const Route& popped);
    // Ends any slide and shows the top page alone, in its place.
    void settleOnTop();

    RouteGenerator generator_;
    std::vector<Route> routes_;
    std::vector<NavigatorObserver*> observers_;
    QPointer<QVariantAnimation> slide_;
    bool transitionsEnabled_ = true;
};
