// Writes the generated part of the fuzz targets' seed corpora: inputs made by our own encoders, so
// that they follow the formats as this build writes them. Usage: fuzz_seeds <folder>; the seeds of
// target <name> go to <folder>/<name>/.
#include "model/state/tavrion_model.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using nlohmann::ordered_json;

class SeedWriter {
public:
    explicit SeedWriter(QString folder) : folder_(std::move(folder)) {}

    void write(const char* target, const char* name, const QByteArray& bytes) {
        const QString dir = folder_ + QLatin1Char('/') + QLatin1String(target);
        QFile file(dir + QLatin1Char('/') + QLatin1String(name));
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
            failed_ = true;
        }
    }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    QString folder_;
    bool failed_ = false;
};

QByteArray text(const ordered_json& json) {
    return QByteArray::fromStdString(json.dump());
}

// Records that differ in every kind of field: texts, enumerations, reals, ints, lists and colours.
QList<TavrionModel> sampleSets() {
    return {
        TavrionModel({.uuid = QStringLiteral("TX-1"), .name = QStringLiteral("Desk"), .model = Model::xvq50}),
        TavrionModel({.uuid = QStringLiteral("TX-2"),
                      .name = QStringLiteral("居間"),
                      .model = Model::xvq20s,
                      .region = Region::morvith,
                      .volume = 12.5,
                      .soundModeEnable = {true, false, true},
                      .soundModeOrder = {2, 0, 1},
                      .batteryLevel = 42,
                      .transmitterConnectionState = ZebConnectionState::ready,
                      .txNxpVersion = QStringLiteral("215"),
                      .chatSelectorSetting = ChatSelector::bluetooth,
                      .leftPrimaryColor = ArgbColor(0xFF0000FFu)}),
    };
}

void storedListSeeds(SeedWriter& seeds) {
    ordered_json list = ordered_json::array();
    for (const TavrionModel& set : sampleSets()) list.push_back(set.toJson());
    seeds.write("stored_list", "two_sets.json", text(list));
    list.push_back(ordered_json::parse(R"({"uuid":"TX-BAD","model":"XVQ20"})"));
    seeds.write("stored_list", "with_unreadable.json", text(list));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    SeedWriter seeds(QString::fromLocal8Bit(argv[1]));
    storedListSeeds(seeds);
    return seeds.failed() ? 1 : 0;
}
