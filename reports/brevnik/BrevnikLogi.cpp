#include "reports/brevnik/BrevnikLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "reports/brevnik/BrevnikBrowse.h"
#include "reports/brevnik/BrevnikMainForm.h"

void RegistretBrevnikLogus(LoguRegistrs& r) {
    // the goods list stands for every data set: the window's texts are the same for all sixteen
    r.tulkojams(
        "TBrevnikMain", [] { return IrBrevnikLogs(); },
        [&r](QWidget* o) -> QWidget* {
            TMainFormDati& d = r.Dati();
            return JaunsBrevnikMain(o, d, QStringLiteral("D_KLPREC"), QString(), d.BrevnikDatuBaze,
                                    QStringLiteral("Preču saraksts"), d.DbUTF8);
        });
    // the browse of a run: its texts without a run behind it
    r.tulkojams("TBrevnikBrowse", [](QWidget* o) -> QWidget* { return new TBrevnikBrowse(o); });
}

ZOVADE_LOGI(reports_brevnik, &RegistretBrevnikLogus);
