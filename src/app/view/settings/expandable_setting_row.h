#pragma once

#include <QWidget>

#include <functional>

class AnimatedVisibility;
class AutoSizeLabel;
class QLabel;
class QVBoxLayout;

// A System row that opens to show its controls: the title with its information icon, a summary of
// the value at the right (on one line, its font shrinking down to 8 where the room is short) and an
// arrow; a tap on that line opens or closes the row.
class ExpandableSettingRow : public QWidget {
    Q_OBJECT
public:
    // Where the summary stands: none, at the right while closed, or also while open; on the title's
    // line or on a line of its own under it.
    struct Summary {
        bool shown = true;
        bool whileExpanded = false;
        bool ownLine = false;
    };

    ExpandableSettingRow(const QString& title, const QString& help, bool expanded, Summary summary,
                         std::function<void(bool)> onExpansionChanged, QWidget* parent = nullptr);

    // The controls shown while the row is open; the row takes them.
    void setBody(QWidget* body);
    void setSummaryText(const QString& text);
    [[nodiscard]] AutoSizeLabel* summaryLabel() const { return summary_; }
    // The title with its information icon.
    [[nodiscard]] QWidget* title() const { return title_; }
    [[nodiscard]] QWidget* header() const { return header_; }
    // The arrow that tells whether the row is open.
    [[nodiscard]] QLabel* arrow() const { return arrow_; }
    [[nodiscard]] bool isExpanded() const { return expanded_; }
    // Opens or closes the row as a tap on its title line does.
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyExpansion();

    bool expanded_;
    Summary summaryPlace_;
    std::function<void(bool)> onExpansionChanged_;
    QWidget* header_ = nullptr;
    QWidget* title_ = nullptr;
    AutoSizeLabel* summary_ = nullptr;
    QLabel* arrow_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    AnimatedVisibility* body_ = nullptr;
};
