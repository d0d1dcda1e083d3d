#pragma once

#include <QWidget>

#include <memory>

// The widget a dialog was opened from, followed through a layout switch: when the navigator makes the
// page that holds it anew in its place (the home page of the other layout), the new page stands in for
// it. What a dialog's answer shows is shown over the widget found here at answer time, so an answer
// after a switch does what it does without one; a widget removed any other way is gone for good.
class PageInPlace {
public:
    PageInPlace() = default;
    explicit PageInPlace(QWidget* widget);

    // The opener, or the page made in the place of the page that held it; none once it is gone.
    [[nodiscard]] QWidget* widget() const;

private:
    struct Follow;
    std::shared_ptr<Follow> follow_;
};
