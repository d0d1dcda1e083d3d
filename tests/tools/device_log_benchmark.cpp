// Measures what the self-diagnosis does with a full device log (102,399 bytes, the most one capture
// holds): decoding the bytes, cleaning the text, joining it to the earlier log and running every parser
// on the joined text. Each shape of log is measured 50 times; the medians are printed. Build it in
// Release to compare with the 16-ms budget: the initial result page evaluates again on every build.

#include "diagnostic/device_log_text.h"
#include "diagnostic/self_diagnostic_statuses.h"

#include "source_tree.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype kLogBytes = 102'399;
constexpr int kRuns = 50;

// `unit` repeated and cut to exactly kLogBytes.
QByteArray filled(const QByteArray& unit) {
    QByteArray out;
    out.reserve(kLogBytes + unit.size());
    while (out.size() < kLogBytes) out += unit;
    out.truncate(kLogBytes);
    return out;
}

QByteArray fixtures() {
    QByteArray all;
    const QDir dir(sourceTreePath(QStringLiteral("tests/support/device_logs")));
    for (const QString& name : dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    return filled(all);
}

// Numbered stamped lines, so that two logs can share an exact stretch.
QByteArray numberedLog(int firstLine) {
    QByteArray out;
    for (int i = firstLine; out.size() < kLogBytes; ++i)
        out += QStringLiteral("%1:%2 [CEC] line %3 <ADV_CEC_EVENT_FLAG__REPORT_POWER_STATUS\n")
                   .arg(i / 60 % 100, 2, 10, QChar(u'0'))
                   .arg(i % 60, 2, 10, QChar(u'0'))
                   .arg(i)
                   .toUtf8();
    out.truncate(kLogBytes);
    return out;
}

struct Stage {
    std::vector<double> decode, sanitize, join, parse, total;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One evaluation: `earlier` is the text already joined from earlier captures (none for a first run).
void measure(const char* name, const QByteArray& capture, const QString& earlier) {
    Stage stage;
    int failures = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        auto at = start;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(capture);
        stage.decode.push_back(millisecondsSince(at));
        at = Clock::now();
        const QString cleaned = sanitizeDiagnosticText(decoded);
        stage.sanitize.push_back(millisecondsSince(at));
        at = Clock::now();
        const QString joined = appendWithoutDuplication(earlier, cleaned);
        stage.join.push_back(millisecondsSince(at));
        at = Clock::now();
        const SelfDiagnosticStatuses statuses = runSelfDiagnosticParsers(joined, false);
        stage.parse.push_back(millisecondsSince(at));
        stage.total.push_back(millisecondsSince(start));
        failures += statuses.hpdSequence.ok == true ? 0 : 1;
    }
    std::printf("%-28s decode %6.3f  sanitize %6.3f  join %6.3f  parse %6.3f  total %6.3f ms%s\n", name,
                median(stage.decode), median(stage.sanitize), median(stage.join), median(stage.parse),
                median(stage.total), failures ? "  (hot-plug bursts found)" : "");
}

}  // namespace

int main() {
    std::printf("median of %d runs on %lld-byte captures\n", kRuns, static_cast<long long>(kLogBytes));

    const QByteArray repeated = fixtures();
    measure("fixtures repeated", repeated, QString());
    // The initial result page judges the same capture again on every build: the join finds it whole.
    measure("the same, judged again", repeated, sanitizeDiagnosticText(QString::fromUtf8(repeated)));

    QByteArray stormHead =
        "00:00 STT: BYTE (0:4096)\n00:00 BOOT STAT SUCCESS\n"
        "00:01 <ADV_CEC_EVENT_FLAG__LOG_ADDRESS_AUTO_DISC_COMP\n"
        "00:01 adv7671a_cec_physical_address_query() ret: 0, val: 0x1000\n"
        "00:01 adv7671a_cec_logical_address_query(05)\n";
    QByteArray storm = stormHead + filled("00:07 <ADV7671A_EVENT_FLAG__TX_HPD(1)\n");
    storm.truncate(kLogBytes);
    measure("one-second hot-plug storm", storm, QString());

    measure("a single line without LF", filled("00:01 adv7671a_cec_logical_address_query(05) "), QString());

    const QByteArray older = numberedLog(0);
    // The newer capture starts at a line boundary halfway into the older one.
    const qsizetype half = older.indexOf('\n', older.size() / 2) + 1;
    QByteArray newer = older.mid(half) + numberedLog(100'000);
    newer.truncate(kLogBytes);
    measure("two logs overlapping by half", newer, QString::fromUtf8(older));
    return 0;
}
