#include "documents/pasutijumi/PasutApmaksa.h"
#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/numbering/Apmaksa.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <cmath>
#include <vector>

bool PasutApmaksasSakums::apmaksatsPilniba() const {
    return std::abs(kopsumma - apmaksats) < 0.01;
}

double PasutApmaksasSakums::atlikums() const {
    return core::roundMoney(kopsumma - apmaksats);
}

PasutApmaksasSakums PasutApmaksasStavoklis(db::Connection& c, int pasutijums, bool bloket) {
    db::Query q(c, QStringLiteral("SELECT COALESCE(KOPSUMMA, 0), COALESCE(APMAKS_SUM, 0), ISAPMAKSVEIDS, "
                                  "PIEGADPIRCEJS, NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN") +
                       (bloket ? QStringLiteral(" WITH LOCK") : QString()));
    q.setParam(u"ISN", pasutijums);
    q.open();
    PasutApmaksasSakums s;
    if (q.eof()) return s;
    s.ir = true;
    s.kopsumma = q.field(0).asDouble();
    s.apmaksats = q.field(1).asDouble();
    s.veids = q.field(2).asInt();
    s.virziens = q.field(3).asInt() == 1 ? 1 : 2;
    s.numurs = q.field(4).asString();
    return s;
}

QString PasutApmaksat(db::Connection& c, int pasutijums, const PasutApmaksa& a) {
    if (!ApmaksaDrikstDatuma(c, a.Datums))
        return TranslateLine(QStringLiteral("ApmaksatPasutijumu"), QStringLiteral("btApmaksatClick1"),
                             QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"));
    struct Zurnals {
        int isn;
        double summa;
        int veids;
    };
    std::vector<Zurnals> zurnals;
    {
        db::SaveScope save(c);
        // the row lock makes a second workstation's payment of the same order wait or fail
        const ApmaksajamsDokuments d = LasitApmaksajamoDokumentu(c, QStringLiteral("O_PASPAV"), pasutijums);
        if (!d.ir) throw core::Error(QStringLiteral("Pasūtījums nav atrasts"));
        db::Query h(c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS FROM O_PASPAV WHERE ISN = :ISN"));
        h.setParam(u"ISN", pasutijums);
        h.open();
        Apmaksa p;
        p.klients = h.field(0).asInt();
        p.nodala = h.field(1).asInt();
        p.agents = h.field(2).asInt();
        h.close();
        p.datums = a.Datums;
        p.dok = a.Dokuments.left(60);
        p.puse = a.Virziens;
        for (size_t i = 0; i < a.Summas.size(); ++i) {
            const double summa = core::roundMoney(core::parseNumber(a.Summas[i].trimmed()).value_or(0));
            if (core::moneyCents(summa) == 0) continue;
            p.isn = 0;
            p.ievDat = {};
            p.ievKods.clear();
            p.veids = a.Veidi[i];
            p.summa = summa;
            p.parpalikums = 0;
            IevietotApmaksasRindu(c, p);
            // the order takes what the clerk entered, a refund or more than its rest included
            PiesaistitDokumentam(c, Maksajums::no(p), pasutijums, true, d, summa);
            zurnals.push_back({p.isn, summa, p.veids});
        }
        save.commit();
    }
    for (const Zurnals& z : zurnals)
        InsertOperacija(
            QStringLiteral("J"), a.Dokuments.left(15), QStringLiteral("O_APMAKS"), a.Datums, z.isn,
            QStringLiteral("Summa=") + core::formatFloat(u"0.00", z.summa) +
                QStringLiteral(" Isapmaksveids=") + QString::number(z.veids) + QStringLiteral(" Avanss=F"));
    return {};
}
