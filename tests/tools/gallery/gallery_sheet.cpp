#include "gallery_sheet.h"

#include "view_model/color_roles.h"

#include <QPalette>

#include <cstdio>

namespace {

std::map<std::string, GallerySheetFunction>& registry() {
    static std::map<std::string, GallerySheetFunction> sheets;
    return sheets;
}

}  // namespace

bool registerGallerySheet(const char* name, GallerySheetFunction draw) {
    if (!registry().emplace(name, draw).second) std::fprintf(stderr, "gallery: sheet %s registered twice\n", name);
    return true;
}

const std::map<std::string, GallerySheetFunction>& gallerySheets() {
    return registry();
}

void GallerySheet::save(const QString& name) {
    save(name, app.host);
}

void GallerySheet::save(const QString& name, QWidget& widget) {
    settleWidgets();
    const QString path = out.filePath(QStringLiteral("%1_%2_%3.png").arg(layout, language, name));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        ok = false;
    }
}

QWidget* blankSheet(QSize view) {
    auto* sheet = new QWidget;
    sheet->resize(view);
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    sheet->setPalette(palette);
    return sheet;
}
