#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Placeholder text in the SVG source → the text shown in its place, in the order they are applied.
using SvgReplacements = std::vector<std::pair<QString, QString>>;

// The finished SVG sources by cache key, for the life of the process.
class SvgCache {
public:
    static SvgCache& instance();
    [[nodiscard]] std::optional<QByteArray> find(const QString& key) const;
    void store(const QString& key, const QByteArray& bytes) { entries_[key] = bytes; }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    std::map<QString, QByteArray> entries_;
};

// An SVG illustration whose placeholders ("__GAME__", "__MIC__") are replaced by the display texts of
// the current language before it is drawn at the given width.
class LocalizedSvgAsset : public QWidget {
    Q_OBJECT
public:
    LocalizedSvgAsset(QString asset, SvgReplacements replacements, std::optional<double> width = std::nullopt,
                      QWidget* parent = nullptr);

    // Takes a new picture or new texts; the picture on screen stays until the new one is ready.
    void setAsset(const QString& asset, const SvgReplacements& replacements);
    [[nodiscard]] const std::optional<QByteArray>& currentBytes() const { return bytes_; }
    // Draws the picture at another width, keeping its proportions.
    void setWidth(double width);

    // The asset, "::", then the replacements sorted by placeholder, each "placeholder=text", joined by "|".
    [[nodiscard]] static QString makeCacheKey(const QString& asset, const SvgReplacements& replacements);
    // The text with the five XML special characters written as entities, so it shows literally.
    [[nodiscard]] static QString escapeXml(const QString& text);
    // Reads the asset, puts the escaped texts in, stores the result in the cache; none when the asset
    // cannot be read.
    [[nodiscard]] static std::optional<QByteArray> loadAndReplace(const QString& asset,
                                                                  const SvgReplacements& replacements);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString asset_;
    SvgReplacements replacements_;
    std::optional<double> width_;
    std::optional<QByteArray> bytes_;
};
