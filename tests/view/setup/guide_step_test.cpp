#include "view/setup/guide_step.h"

#include "app_context.h"
#include "app_fonts_in_force.h"
#include "edition_sets.h"
#include "ink_bounds.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/app_theme.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

// The lowest row of ink in the columns [left, right) of a light text on black: where its letters and
// digits stand.
int inkBottom(const QImage& picture, int left, int right) {
    const QRect ink = inkBounds(picture, qRgb(0, 0, 0), 60, QRect(left, 0, right - left, picture.height()));
    return ink.isEmpty() ? -1 : ink.bottom();
}

QImage pictureOf(QWidget& widget) {
    widget.setStyleSheet(QStringLiteral("background: black;"));
    widget.setAttribute(Qt::WA_StyledBackground);
    return widget.grab().toImage();
}

}  // namespace

// A step's number stands on the first line of its text, as it would stand as the text's first word, in
// every edition's face and both languages: a line's height comes from the tallest face drawing it, and
// the number alone is drawn by fewer faces than a Japanese text.
TEST(GuideStep, TheNumberStandsOnTheFirstLineOfItsText) {
    const AppFontsInForce faces;
    const QString texts[] = {QStringLiteral("[PC] Click the speaker icon on your PC's taskbar."),
                             QStringLiteral(u"[パソコン]パソコンのタスクバーのスピーカーアイコンをクリックする。"),
                             QStringLiteral(u"送信機の電源を入れる。")};
    for (const EditionSet& edition : kEditionSets) {
        AppContext context;
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fontModeFor(edition.record())));
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(edition.name) + ", " + text.toStdString());
            GuideStep step(2, text);
            step.resize(900, step.sizeHint().height());
            step.show();
            const QList<QLabel*> labels = step.findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 2);
            QLabel* number = labels[0];
            const QImage shown = pictureOf(step);
            // The number as the first word of its text, in the same face and place.
            QLabel whole(number->text() + text);
            MyTextStyles::displayMedium().applyTo(whole);
            whole.setWordWrap(true);
            whole.resize(900, whole.heightForWidth(900));
            const QImage reference = pictureOf(whole);
            const int numberWidth = whole.fontMetrics().horizontalAdvance(QStringLiteral("2."));
            EXPECT_EQ(inkBottom(shown, 0, numberWidth), inkBottom(reference, 0, numberWidth));
        }
    }
    AppContext context;
    AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans));
}
