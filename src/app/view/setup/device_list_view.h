#pragma once

#include <QPushButton>
#include <QScrollArea>

#include <functional>

class QLabel;
class QVBoxLayout;
class UnregisterButton;

// One row of the list of sets: the link state, the name and, unless it is the selected set, the
// remove mark. A tap anywhere but on the mark chooses the set.
class DeviceListRow : public QPushButton {
    Q_OBJECT
public:
    DeviceListRow(QString uuid, bool selected, QWidget* parent = nullptr);

    [[nodiscard]] const QString& uuid() const { return uuid_; }
    [[nodiscard]] bool isSelectedSet() const { return selected_; }
    // Whether the leading icon shows the link (true) or the broken link (false).
    [[nodiscard]] bool showsLink() const { return property("linked").toBool(); }
    [[nodiscard]] QString name() const;
    // The remove mark, none on the selected set's row.
    [[nodiscard]] UnregisterButton* unregisterButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString uuid_;
    bool selected_;
};

// The known sets, one row each in list order, and a last row on how to add one. On the full page a
// set whose control another host took counts as not linked, and the last row carries the register
// button; embedded, it is the text alone.
class DeviceListView : public QScrollArea {
    Q_OBJECT
public:
    using OnUnregister = std::function<void(const QString& uuid)>;

    DeviceListView(bool isFullScreen, OnUnregister onUnregister, std::function<void()> onRegister = {},
                   QWidget* parent = nullptr);

    // Reads the list of sets and the selected set again.
    void rebuild();

    [[nodiscard]] bool isFullScreen() const { return isFullScreen_; }
    [[nodiscard]] QList<DeviceListRow*> rows() const;
    [[nodiscard]] QLabel* registerText() const { return registerText_; }
    // The register button, on the full page only.
    [[nodiscard]] QPushButton* registerButton() const { return registerButton_; }

    // Forgets the set; once that is stored, every list of sets shows the sets left. The lists on show
    // then may be others than the one asked from (a layout switch makes them anew).
    static void unregisterSet(const QString& uuid);

signals:
    // A row was tapped, after its set was chosen.
    void setChosen(const QString& uuid);

private:
    QWidget* buildRow(int index);
    QWidget* buildRegisterRow();
    // The rows just built stand in for `before`, the rows they replace: the focus on a row that goes
    // stays on the same set's row, or on the row that takes the place of a set removed.
    void standInFor(const QList<DeviceListRow*>& before) const;

    bool isFullScreen_;
    OnUnregister onUnregister_;
    std::function<void()> onRegister_;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* registerText_ = nullptr;
    QPushButton* registerButton_ = nullptr;
};
