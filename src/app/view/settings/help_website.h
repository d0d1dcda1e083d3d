#pragma once

#include "view_model/settings/help_web_site_model.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class AnimatedVisibility;
class QAbstractButton;
class QVBoxLayout;
class TapRow;
struct ModelUrls;

// The title and address of one link.
struct LinkData {
    QString title;
    QString url;
};

// The help links: the application's instructions, troubleshooting and news pages, then the pages of
// the selected set's product, and behind a toggle those of the other products.
class HelpWebsite : public QWidget {
    Q_OBJECT
public:
    explicit HelpWebsite(QWidget* parent = nullptr);

    [[nodiscard]] bool isShowingAll() const { return showAll_; }
    [[nodiscard]] QAbstractButton* showAllButton() const { return toggle_; }
    // The model code over the current product's links, and those of the other products in page order.
    [[nodiscard]] QString currentModelCode() const { return current_; }
    [[nodiscard]] QStringList otherModelCodes() const { return others_; }
    // Every link row in page order (the other products' too, shown or not), with what it opens.
    [[nodiscard]] const std::vector<std::pair<TapRow*, LinkData>>& linkRows() const { return links_; }
    // The titles of the current product's links.
    [[nodiscard]] QStringList currentProductLinkTitles() const { return currentTitles_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void rebuild();
    void toggleShowAll();
    void _buildLinkTiles(QVBoxLayout* column, QWidget* parent, const ModelUrls& urls, QStringList* titles);
    TapRow* _buildLinkTile(const LinkData& link, QWidget* parent);

    bool showAll_ = false;
    // What the page was last built for: the product shown first and the language.
    HelpWebSiteModel builtFor_;
    bool builtJapanese_ = false;
    QPointer<QWidget> content_;
    QAbstractButton* toggle_ = nullptr;
    AnimatedVisibility* othersBox_ = nullptr;
    QString current_;
    QStringList others_;
    QStringList currentTitles_;
    std::vector<std::pair<TapRow*, LinkData>> links_;
};
