#include "common/aprekini/VidSvPasizm.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"

using namespace iepcensad;

namespace {

db::Params ar(db::Params p, const db::Params& klat) {
    for (const auto& [n, x] : klat.items())
        p.set(n, x);
    return p;
}

// One average step over a single kind: each line without a cost gets the last purchase price or the
// weighted average at its date; `tajaPasaDiena` leaves that date's incoming transfers out.
void videji(IepCenSadVide& v, const Veids& veids, bool arPakalpojumiem, bool tajaPasaDiena) {
    const Ierobezojumi a = Atlase(v.p, veids, Kopa::Isa);
    db::Query q(v.c,
                QStringLiteral("SELECT L.ISN, H.DATUMS, H.%1, L.ISPRECE").arg(QLatin1String(veids.nodala)) +
                    No(veids) + BezCenas(veids) + (arPakalpojumiem ? QString() : Pakalpojumi(v.p)) + a.sql +
                    QStringLiteral(" ORDER BY H.DATUMS, L.ISN"));
    q.setParams(ar(Periods(v.p), a.params));
    q.open();
    const int n = q.fetchAll();
    q.first();
    db::Query u(v.c, QStringLiteral("UPDATE %1 SET %2 = :CENA WHERE ISN = :ISN")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena)));
    Partija partija(v.c);
    for (int i = 0; !q.eof(); q.next(), ++i) {
        v.progress.rows(i, n);
        const int prece = q.field(3).asInt(), nodala = q.field(2).asInt();
        const QDateTime d = q.field(1).asDateTime();
        const double cena = v.p.pedejaCena
                                ? ZovadeCenaArPVN(v.c, prece, nodala, 0, d.date())
                                : v.vid->VidejaSvertaPasizmaksa(prece, nodala, true, tajaPasaDiena, d);
        partija.pirms();
        u.setParam(u"CENA", cena);
        u.setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        partija.pec();
    }
    partija.beigt();
    v.progress.rows(n, n);
}

// The first day after `datums` on which the average of the goods in the department changes: a
// receipt, a priced transfer in or a priced buyer's return; far in the future without one.
QDate nakamaIzmaina(db::Connection& c, int prece, int nodala, const QDate& datums) {
    const QDateTime no(datums.addDays(1), QTime(0, 0));
    const QDateTime d = db::scalar<QDateTime>(
        c,
        QStringLiteral(
            "SELECT MIN(D) FROM ("
            "SELECT MIN(H.DAT_SANEM) D FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ"
            " WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DAT_SANEM >= :NO"
            " UNION ALL SELECT MIN(H.DATUMS) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"
            " WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND L.CENA > 0"
            " UNION ALL SELECT MIN(H.DATUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
            " WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DATUMS >= :NO AND H.FROM_WHAT = 2"
            " AND L.IEP_CENA > 0)"),
        {{"P", prece}, {"N", nodala}, {"NO", no}}, QDateTime());
    return d.isValid() ? d.date() : QDate(3000, 12, 31);
}

} // namespace

void AprekinatParvietosanuVideji(IepCenSadVide& v) {
    v.progress.line(QStringLiteral("Aprēķinu pārvietošanu"));
    Zurnals(v, QStringLiteral("PARV="), v.p.parvietosana, QStringLiteral(" Preču grupas "));
    videji(v, kParvietosana, true, true);
}

void AprekinatIzrakstisanuVideji(IepCenSadVide& v) {
    v.progress.line(QStringLiteral("Aprēķinu izrakstīšanu"));
    Zurnals(v, QStringLiteral("IZR="), v.p.izrakstisana, QStringLiteral(" Preču grupas="));
    videji(v, kIzrakstisana, false, false);
}

void AprekinatParvietosanuIzrakstisanuVideji(IepCenSadVide& v) {
    v.progress.line(QStringLiteral("Aprēķinu pārvietošanu un izrakstīšanu"));
    Zurnals(v, QStringLiteral("PARV.IZR="), v.p.parvietosana, QStringLiteral(" Preču grupu saraksts="));
    const Ierobezojumi ap = Atlase(v.p, kParvietosana, Kopa::Isa);
    const Ierobezojumi ai = Atlase(v.p, kIzrakstisana, Kopa::Isa);
    // the sales part's parameters renamed apart from the transfers' own
    QString izrSql = ai.sql;
    db::Params params = ar(Periods(v.p), ap.params);
    for (const auto& [n, x] : ai.params.items()) {
        izrSql.replace(QLatin1Char(':') + n, QStringLiteral(":I") + n);
        params.set(QStringLiteral("I") + n, x);
    }
    db::Query q(v.c, QStringLiteral("SELECT H.DATUMS, 1 FLAG, L.ISPRECE, H.ISNODALANO, L.ISN") +
                         No(kParvietosana) + BezCenas(kParvietosana) + Pakalpojumi(v.p) + ap.sql +
                         QStringLiteral(" UNION ALL SELECT H.DATUMS, 2, L.ISPRECE, H.ISNODALA, L.ISN") +
                         No(kIzrakstisana) + BezCenas(kIzrakstisana) + Pakalpojumi(v.p) + izrSql +
                         QStringLiteral(" ORDER BY 1, 2, 3, 4, 5"));
    q.setParams(params);
    q.open();
    const int n = q.fetchAll();
    struct Rinda {
        QDateTime datums;
        int flag, prece, nodala;
        qint64 isn;
    };
    std::vector<Rinda> r;
    r.reserve(n);
    for (q.first(); !q.eof(); q.next())
        r.push_back({q.field(0).asDateTime(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt(),
                     q.field(4).asInt64()});
    db::Query up(v.c, QStringLiteral("UPDATE O_PARPRC SET CENA = :CENA WHERE ISN = :ISN"));
    db::Query ui(v.c, QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :CENA WHERE ISN = :ISN"));
    Partija partija(v.c);
    std::size_t i = 0;
    while (i < r.size()) {
        const Rinda& s = r[i];
        const QDate lidz = nakamaIzmaina(v.c, s.prece, s.nodala, s.datums.date());
        const double cena =
            v.p.pedejaCena ? ZovadeCenaArPVN(v.c, s.prece, s.nodala, 0, s.datums.date())
                           : v.vid->VidejaSvertaPasizmaksa(s.prece, s.nodala, false, s.flag == 1, s.datums);
        // the run: this line and the next ones of the goods and department before the next change
        for (; i < r.size() && r[i].prece == s.prece && r[i].nodala == s.nodala && r[i].datums.date() < lidz;
             ++i) {
            v.progress.rows(int(i), n);
            db::Query& u = r[i].flag == 1 ? up : ui;
            partija.pirms();
            u.setParam(u"CENA", cena);
            u.setParam(u"ISN", r[i].isn);
            u.exec();
            partija.pec();
        }
    }
    partija.beigt();
    v.progress.rows(n, n);
}
