/*
 * Feeds byte runs of chosen sizes into the report assembler and compares the reports it hands
 * back: 64 bytes make a report, and whatever the completing read carries past that is dropped
 * rather than starting the next report.
 */
#include "host/hid_report_assembler.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HidReportAssembler, ReadsFormReportsOf64BytesAndDropTheRestOfTheCompletingRead) {
    struct Case {
        const char* name;
        std::vector<int> reads;  // sizes of successive reads; byte values count up across reads
        std::vector<QByteArray> reports;
    };
    auto bytes = [](int first, int count) {
        QByteArray b;
        for (int i = 0; i < count; ++i) b.append(static_cast<char>(first + i));
        return b;
    };
    const Case cases[] = {
        {"one whole read", {64}, {bytes(0, 64)}},
        {"two halves", {30, 34}, {bytes(0, 64)}},
        {"oversized read", {100}, {bytes(0, 64)}},
        {"completing read too long", {30, 100}, {bytes(0, 64)}},
        {"next report starts with a fresh read", {100, 64}, {bytes(0, 64), bytes(100, 64)}},
        {"incomplete stays pending", {63}, {}},
        {"empty reads change nothing", {0, 64, 0}, {bytes(0, 64)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HidReportAssembler assembler;
        std::vector<QByteArray> reports;
        // Byte values continue across reads, so with reads of 30 and 100 the second read holds
        // values 30 to 129; its first 34 finish the report of values 0 to 63 and the other 66 are
        // gone.
        int next = 0;
        for (int size : c.reads) {
            const QByteArray read = bytes(next, size);
            next += size;
            if (auto report = assembler.add(reinterpret_cast<const std::uint8_t*>(read.constData()), size))
                reports.push_back(*report);
        }
        EXPECT_EQ(reports, c.reports);
    }
}
