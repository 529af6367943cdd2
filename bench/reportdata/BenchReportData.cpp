// Builds the report benchmarks' shared data set once and keeps it (see ReportData.h); a second run
// only counts it.
// bench_reportdata [database]  (ZOVADE_REPORTDATA_SCALE=0.1 builds a tenth of it)
#include "ReportData.h"

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        std::printf("%s\n", qPrintable(dm->path));
    });
}
