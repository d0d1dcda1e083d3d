#include "view/app/navigator.h"

#include "core/logger.h"
#include "view/app/focus_landing.h"
#include "view/common/input/stand_in.h"

#include <QEasingCurve>
#include <QLabel>
#include <QResizeEvent>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int kSlideMilliseconds = 300;

// Tells each observer of a copy of the list: an observer may come or go while it is told, and one
// that has gone is not told any more.
template <class Call>
void tellObservers(const std::vector<NavigatorObserver*>& observers, Call call) {
    const auto copy = observers;
    for (NavigatorObserver* observer : copy)
        if (std::find(observers.begin(), observers.end(), observer) != observers.end()) call(observer);
}

}  // namespace

Navigator::Navigator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, false);
}

Navigator::~Navigator() {
    if (slide_) slide_->stop();
    observers_.clear();
    // The pages go with the navigator: a dialog that closes as they go finds no page to give the focus
    // to, rather than one half deleted. They go now, while this is still a navigator for what they call.
    routes_.clear();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Navigator::addObserver(NavigatorObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Navigator::removeObserver(NavigatorObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

Route Navigator::generate(const QString& name, const QVariant& arguments) const {
    RouteSettings settings{name, arguments};
    if (generator_) {
        Route route = generator_(settings);
        if (route.page) return route;
    }
    // Without a generator (or when it made nothing) the name still gets a page that says so.
    logger().error(QStringLiteral("No page for the route ") + name);
    return {settings, new QLabel(QStringLiteral("Invalid route: ") + name), RouteTransition::none};
}

void Navigator::pushNamed(const QString& name, const QVariant& arguments) {
    push(generate(name, arguments));
}

void Navigator::push(Route route) {
    if (!route.page) return;
    if (!route.opener.control()) route.opener = FocusLanding::focusOf(window());
    route.page->setParent(this);
    routes_.push_back(std::move(route));
    const Route* previous = routes_.size() > 1 ? &routes_[routes_.size() - 2] : nullptr;
    showTop(routes_.back().transition);
    tellObservers(observers_,
                  [&](NavigatorObserver* observer) { observer->didPush(routes_.back(), previous); });
    emit routesChanged();
}

bool Navigator::pop() {
    if (!canPop()) return false;
    finishTransition();
    Route popped = std::move(routes_.back());
    routes_.pop_back();
    showTop(RouteTransition::none);
    tellObservers(observers_, [&](NavigatorObserver* observer) { observer->didPop(popped, top()); });
    // Before the popped page hides, which would hand the focus on to whatever comes next in the window.
    giveFocusBack(popped);
    removePage(popped);
    emit routesChanged();
    return true;
}

void Navigator::pushReplacementNamed(const QString& name, const QVariant& arguments) {
    pushReplacement(generate(name, arguments));
}

void Navigator::pushReplacement(Route route) {
    if (!route.page) return;
    if (routes_.empty()) {
        push(std::move(route));
        return;
    }
    finishTransition();
    route.page->setParent(this);
    if (!route.opener.control()) route.opener = routes_.back().opener;
    Route old = std::move(routes_.back());
    routes_.back() = std::move(route);
    showTop(routes_.back().transition);
    tellObservers(observers_,
                  [&](NavigatorObserver* observer) { observer->didReplace(&routes_.back(), &old); });
    removePage(old);
    emit routesChanged();
}

const Route* Navigator::routeOf(const QWidget* widget) const {
    for (const Route& route : routes_) {
        if (route.page && (route.page == widget || route.page->isAncestorOf(widget))) return &route;
    }
    return nullptr;
}

void Navigator::popUntil(const std::function<bool(const Route&)>& keep) {
    while (canPop() && !keep(routes_.back())) pop();
}

void Navigator::popUntilNamed(const QString& name) {
    popUntil([&name](const Route& route) { return route.settings.name == name; });
}

void Navigator::rebuildNamed(const QString& name) {
    bool rebuilt = false;
    for (Route& route : routes_) {
        if (route.settings.name != name) continue;
        Route fresh = generate(name, route.settings.arguments);
        if (!fresh.page) continue;
        fresh.page->setParent(this);
        std::swap(route.page, fresh.page);
        emit pageRebuilt(fresh.page, route.page);
        removePage(fresh);
        rebuilt = true;
    }
    if (!rebuilt) return;
    settleOnTop();
    emit routesChanged();
}

void Navigator::removeNamed(const QString& name) {
    bool removed = false;
    for (size_t i = 1; i < routes_.size();) {
        if (routes_[i].settings.name != name) {
            ++i;
            continue;
        }
        finishTransition();
        Route gone = std::move(routes_[i]);
        routes_.erase(routes_.begin() + static_cast<std::ptrdiff_t>(i));
        emit pageRebuilt(gone.page, routes_[i - 1].page);
        tellObservers(observers_, [&](NavigatorObserver* observer) { observer->didRemove(gone, top()); });
        removePage(gone);
        removed = true;
    }
    if (!removed) return;
    settleOnTop();
    emit routesChanged();
}

void Navigator::settleOnTop() {
    finishTransition();
    if (routes_.empty() || !routes_.back().page) return;
    routes_.back().page->show();
    routes_.back().page->raise();
}

void Navigator::removePage(Route& route) {
    if (!route.page) return;
    route.page->hide();
    route.page->deleteLater();
}

void Navigator::giveFocusBack(const Route& popped) {
    const Route* shown = top();
    if (shown == nullptr || !shown->page) return;
    QWidget* opener = standingIn(popped.opener.control(), window());
    // An opener in a dialog takes the focus back with the dialog's keyboard when the dialog shows again.
    if (opener != nullptr && routeOf(opener) == shown && opener->isEnabled() &&
        opener->isVisibleTo(window())) {
        opener->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QWidget* focused = window()->focusWidget();
    if (focused != nullptr &&
        !(popped.page && (popped.page == focused || popped.page->isAncestorOf(focused))))
        return;
    // The opener went with a rebuild or hides now (the set it belonged to went away): the first control
    // of what held it that remains.
    const bool gone = popped.opener.named() && (opener == nullptr || routeOf(opener) == shown);
    QWidget* landing = gone ? popped.opener.landing(*shown->page) : nullptr;
    if (landing != nullptr) {
        landing->setFocus(Qt::OtherFocusReason);
    } else {
        shown->page->setFocus(Qt::OtherFocusReason);
    }
}

void Navigator::finishTransition() {
    if (slide_) {
        slide_->stop();
        slide_->deleteLater();
    }
    for (size_t i = 0; i + 1 < routes_.size(); ++i) {
        if (routes_[i].page) routes_[i].page->hide();
    }
    if (!routes_.empty() && routes_.back().page) routes_.back().page->setGeometry(rect());
}

void Navigator::showTop(RouteTransition transition) {
    if (routes_.empty()) return;
    QWidget* page = routes_.back().page;
    if (page == nullptr) return;
    if (slide_) {
        slide_->stop();
        slide_->deleteLater();
    }
    page->setGeometry(rect());
    page->show();
    page->raise();
    const bool animate = transition == RouteTransition::slideRight && transitionsEnabled_ && isVisible() &&
                         routes_.size() > 1 && width() > 0;
    if (!animate) {
        finishTransition();
        return;
    }
    // The page below stays visible while the new one slides over it.
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(kSlideMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(width());
    animation->setEndValue(0);
    QPointer<QWidget> target = page;
    connect(animation, &QVariantAnimation::valueChanged, this, [this, target](const QVariant& value) {
        if (target) target->setGeometry(QRect(QPoint(value.toInt(), 0), size()));
    });
    connect(animation, &QVariantAnimation::finished, this, [this] { finishTransition(); });
    slide_ = animation;
    page->move(width(), 0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Navigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (slide_) return;
    for (Route& route : routes_) {
        if (route.page) route.page->setGeometry(rect());
    }
}
