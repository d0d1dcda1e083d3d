/*
 * Checks that QtUrlLauncher opens only http and https addresses with a host, through a
 * BrowserDouble registered as the desktop handler for several schemes, and logs a refusal for
 * every other address.
 */
#include "host/qt_url_launcher.h"

#include "log_capture.h"

#include <QDesktopServices>
#include <QObject>

#include <gtest/gtest.h>

namespace {
// Takes the addresses the desktop would hand to the browser, so no browser starts.
class BrowserDouble : public QObject {
    Q_OBJECT
public:
    BrowserDouble() {
        // Handlers for the refused schemes are registered too, so a refusal comes from the
        // launcher and not from the desktop lacking a handler.
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~BrowserDouble() override {
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};
}  // namespace

TEST(QtUrlLauncher, OpensOnlyWebAddresses) {
    // Scheme matching ignores case, while an https address without a host, text that is not an
    // address and the empty string are refused.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/support?lang=ja", true},
        {"HTTP://example.com/", true},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/firmware.bin", false},
        {"https://", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh double, log and launcher for each case keep one case's opened list and log lines
        // out of the next.
        BrowserDouble browser;
        LogCapture log;
        QtUrlLauncher launcher;
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(launcher.canLaunch(url), c.opens);
        EXPECT_EQ(launcher.launch(url), c.opens);
        EXPECT_EQ(browser.opened, c.opens ? QList<QUrl>{url} : QList<QUrl>{});
        EXPECT_EQ(log.contains(QStringLiteral("Refused to open")), !c.opens);
    }
}

#include "qt_url_launcher_test.moc"
