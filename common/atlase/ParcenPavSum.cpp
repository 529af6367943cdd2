#include "common/atlase/ParcenPavSum.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"

TParcenPavSum::TParcenPavSum(qint64 isn) : Isn(isn) {
    Aprekins();
}

void TParcenPavSum::Aprekins() {
    ArPvn = 0;
    Pvn = 0;
    if (Isn == 0) return;
    try {
        TStoredProc& p = MainFormDati->ParcenPavSum;
        p.ClearParams();
        p.SetParam(QStringLiteral("ISN"), Isn);
        p.ExecProc();
        ArPvn = p.ParamByName(u"ARPVN").toDouble();
        Pvn = p.ParamByName(u"PVN").toDouble();
    } catch (const core::Error& e) {
        ArPvn = 0;
        Pvn = 0;
        MyErrorHandle(QStringLiteral("TParcenPavSum::Aprekins"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          e.message());
    }
}
