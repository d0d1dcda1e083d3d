#include "view/common/text/my_text_styles.h"

#include "app_context.h"
#include "app_fonts_in_force.h"
#include "edition_sets.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/fitted_font.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/app_theme.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// Room left above and below a box when its text is drawn a second time without being cut.
constexpr int kRoom = 24;

// The first row of `picture` that holds ink, or the picture's height when none does.
int firstInkedRow(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) return y;
        }
    }
    return picture.height();
}

// What `widget` draws at its present size, on a transparent ground.
QImage pictureOf(QWidget& widget) {
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// A widget showing a text in a style, as pages build it.
using TextBox = std::function<std::unique_ptr<QWidget>(const QString& text, const TextStyle& style)>;

// How far the ink of `make`'s text reaches above the top of the box the widget asks for: drawn once
// more in a box `kRoom` taller at either end, where the widget centres it `kRoom` lower, nothing cuts
// it, so ink above row `kRoom` is ink the box would cut. 0 when the box holds every glyph whole.
int rowsCutAtTheTop(const TextBox& make, const QString& text, const TextStyle& style) {
    const std::unique_ptr<QWidget> box = make(text, style);
    const QSize size(box->sizeHint().width(), box->hasHeightForWidth()
                                                  ? box->heightForWidth(box->sizeHint().width())
                                                  : box->sizeHint().height());
    box->resize(size.width(), size.height() + 2 * kRoom);
    return std::max(0, kRoom - firstInkedRow(pictureOf(*box)));
}

struct StyleCase {
    const char* name;
    TextStyle (*style)();
};

const StyleCase kStyles[] = {
    {"baseTextStyle", MyTextStyles::baseTextStyle},
    {"displayHint", MyTextStyles::displayHint},
    {"displayProgressLabelNotYet", MyTextStyles::displayProgressLabelNotYet},
    {"displaySpeakerBalanceFrontRearTablet", MyTextStyles::displaySpeakerBalanceFrontRearTablet},
    {"displayUrl", MyTextStyles::displayUrl},
    {"displaySubtitle", MyTextStyles::displaySubtitle},
    {"progressInactive", MyTextStyles::progressInactive},
    {"progressActive", MyTextStyles::progressActive},
    {"displayTinyClip", MyTextStyles::displayTinyClip},
    {"displayFrontRearPhone", MyTextStyles::displayFrontRearPhone},
    {"copyrightHalvorn", MyTextStyles::copyrightHalvorn},
    {"bottomNavigationBarLabelStyle", MyTextStyles::bottomNavigationBarLabelStyle},
    {"displaySpeakerBalanceFrontRear", MyTextStyles::displaySpeakerBalanceFrontRear},
    {"displayMedium", MyTextStyles::displayMedium},
    {"displayMediumClip", MyTextStyles::displayMediumClip},
    {"displayMediumInverted", MyTextStyles::displayMediumInverted},
    {"displayCopyToClipboard", MyTextStyles::displayCopyToClipboard},
    {"displaySettingAddDeviceSubNote", MyTextStyles::displaySettingAddDeviceSubNote},
    {"displayPrivacyPolicyUrl", MyTextStyles::displayPrivacyPolicyUrl},
    {"displayLinkManualUrl", MyTextStyles::displayLinkManualUrl},
    {"selectorActive", MyTextStyles::selectorActive},
    {"selectorInactive", MyTextStyles::selectorInactive},
    {"firmwareUpdatePositive", MyTextStyles::firmwareUpdatePositive},
    {"displaySettingAddDevice", MyTextStyles::displaySettingAddDevice},
    {"displayPhoneEditLabel", MyTextStyles::displayPhoneEditLabel},
    {"displayPhoneEditLabeInvertedd", MyTextStyles::displayPhoneEditLabeInvertedd},
    {"displayDialogOk", MyTextStyles::displayDialogOk},
    {"displaySettingAddDeviceHyperLink", MyTextStyles::displaySettingAddDeviceHyperLink},
    {"newFirmwareFound", MyTextStyles::newFirmwareFound},
    {"displaySelfDiagnosticGoNext", MyTextStyles::displaySelfDiagnosticGoNext},
    {"wirelessPairingGuidanceDone", MyTextStyles::wirelessPairingGuidanceDone},
    {"titleMedium", MyTextStyles::titleMedium},
    {"displayScreenTitle", MyTextStyles::displayScreenTitle},
    {"displayLarge", MyTextStyles::displayLarge},
    {"titleBarTitle", MyTextStyles::titleBarTitle},
};

}  // namespace

// A text in a box of its own height shows every glyph whole at the top, in every edition's face and
// in both languages: the typewriter face of the Cindral edition reaches above the ascent it declares.
TEST(TextStyles, NoGlyphReachesAboveItsBoxInAnyEditionOrLanguage) {
    const AppFontsInForce faces;
    struct Language {
        const char* name;
        QString text;
    };
    const Language languages[] = {
        {"en", QStringLiteral("[USB] Check Custom1 Source: Game1(RPG) Overall level Auto Off Transmitter")},
        {"ja", QStringLiteral(u"[USB] 確認 低音重視 高音重視 登録元: ゲーム1(RPG) 全体レベル")},
    };
    struct Widget {
        const char* name;
        TextBox make;
    };
    const Widget widgets[] = {
        {"label",
         [](const QString& text, const TextStyle& style) {
             auto label = std::make_unique<QLabel>(text);
             style.applyTo(*label);
             return std::unique_ptr<QWidget>(std::move(label));
         }},
        {"fitting label",
         [](const QString& text, const TextStyle& style) {
             return std::unique_ptr<QWidget>(std::make_unique<AutoSizeLabel>(text, style, 1, 8));
         }},
    };
    for (const EditionSet& edition : kEditionSets) {
        AppContext context;
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fontModeFor(edition.record())));
        for (const Language& language : languages) {
            for (const StyleCase& style : kStyles) {
                for (const Widget& widget : widgets) {
                    SCOPED_TRACE(std::string(edition.name) + ", " + language.name + ", " + style.name + ", " +
                                 widget.name);
                    EXPECT_EQ(rowsCutAtTheTop(widget.make, language.text, style.style()), 0);
                }
            }
        }
    }
    // The application's font goes back to the common theme's for the tests that follow.
    AppContext context;
    AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans));
}

// A name that fits its line keeps its style's size in every edition's face: brackets, braces, a
// dollar and accented capitals reach above the letters of the typewriter face, but not past its line.
TEST(TextStyles, AFittingTextKeepsItsStylesSizeInEveryFace) {
    const AppFontsInForce faces;
    const QString names[] = {QStringLiteral("Custom1"), QStringLiteral("[AB]{C}$DEFG"),
                             QString::fromUtf8("ÉÂ$[Üg]{Åy}Ç")};
    for (const EditionSet& edition : kEditionSets) {
        AppContext context;
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fontModeFor(edition.record())));
        for (const StyleCase& style : kStyles) {
            for (const QString& name : names) {
                SCOPED_TRACE(std::string(edition.name) + ", " + style.name + ", " + name.toStdString());
                const TextStyle textStyle = style.style();
                AutoSizeLabel label(name, textStyle, 1, 8);
                const int room = label.sizeHint().width();
                EXPECT_EQ(label.fittedFontSize(room), textStyle.size) << "in the width it asks for";
                EXPECT_EQ(label.fittedFontSize(room * 2), textStyle.size) << "in twice that width";
                const QFont font = textStyle.font();
                const QFont fitted = fittedFont(font, font.pixelSize(), [&](const QFont& tried) {
                    return QFontMetrics(tried).horizontalAdvance(name) <= room;
                });
                EXPECT_EQ(fitted.pixelSize(), font.pixelSize()) << "a key's label in the same room";
            }
        }
    }
    AppContext context;
    AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans));
}
