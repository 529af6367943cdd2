#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "platform/db/Query.h"

std::optional<KasesGalva> LasitKasesGalvu(db::Connection& c, qint64 pavadzime) {
    db::Query q(
        c, QStringLiteral("SELECT P.DATUMS, P.APM_LIDZ, P.ISNODALA, P.ISAGENTS, P.ISKLIENT, P.ISAPMAKSVEIDS, "
                          "P.NR_PAVADZ, P.NELEGALIZ, D.KASE_DIR FROM O_PAVOUT P LEFT JOIN N_DEPART D ON "
                          "D.ISN = P.ISNODALA WHERE P.ISN = :P"));
    q.setParam(u"P", pavadzime);
    q.open();
    if (q.eof()) return std::nullopt;
    KasesGalva g;
    g.datums = q.field(0).asDate();
    g.apmLidz = q.field(1).asDate();
    g.nodala = q.field(2).asInt();
    g.agents = q.field(3).asInt();
    g.klients = q.field(4).asInt();
    g.apmaksasVeids = q.field(5).asInt();
    g.numurs = q.field(6).asString();
    g.nelegaliz = q.field(7).asString();
    g.kaseDir = q.field(8).asString().trimmed();
    return g;
}

void PievienotPavadzimi(QList<int>& saraksts, int pavadzime) {
    if (pavadzime != 0 && !saraksts.contains(pavadzime)) saraksts << pavadzime;
}

std::vector<ApmaksasPiedavajums> ApmaksaiPiedavat(db::Connection& c, const QList<int>& saraksts) {
    std::vector<ApmaksasPiedavajums> r;
    db::Query q(c, QStringLiteral("SELECT K.GNOS, P.ISAPMAKSVEIDS FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = "
                                  "P.ISKLIENT WHERE P.ISN = :P"));
    for (const int p : saraksts) {
        q.close();
        q.setParam(u"P", p);
        q.open();
        ApmaksasPiedavajums x;
        x.pavadzime = p;
        x.klients = q.eof() ? QString() : q.field(0).asString();
        x.atzimets = q.eof() || q.field(1).asInt() < 3;
        r.push_back(x);
    }
    return r;
}
