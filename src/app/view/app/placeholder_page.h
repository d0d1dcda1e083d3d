#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Stands in for a page that a later part of the application provides: it names its route and page
// so the route can be opened, tested and seen in the gallery before the page exists.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(QString routeName, QString pageName, QWidget* parent = nullptr);

    [[nodiscard]] QString routeName() const { return routeName_; }
    [[nodiscard]] QString pageName() const { return pageName_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    QString routeName_;
    QString pageName_;
    QLabel* title_ = nullptr;
    QLabel* route_ = nullptr;
    QLabel* note_ = nullptr;
};

// The page of a route name that no table knows: it says so, instead of ending the application.
class RouteErrorPage : public QWidget {
    Q_OBJECT
public:
    explicit RouteErrorPage(QString routeName, QWidget* parent = nullptr);

    // "Invalid route: " followed by the name.
    [[nodiscard]] QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString routeName_;
};
