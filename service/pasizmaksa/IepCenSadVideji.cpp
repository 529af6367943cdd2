#include "common/aprekini/VidSvGajiens.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"

#include <memory>

using namespace iepcensad;

namespace {

db::Params ar(db::Params p, const db::Params& klat) {
    for (const auto& [n, x] : klat.items())
        p.set(n, x);
    return p;
}

// A line an average step prices: its key, date, the department its cost is taken in, the goods, and
// for a transfer the department it goes to.
struct VidRinda {
    qint64 isn = 0;
    QDateTime datums;
    int prece = 0, nodala = 0, uz = 0;
    int flag = 0;    // in the step over both kinds: 1 a transfer, 2 a sales line
    int galva = 0;   // its document
    double bija = 0; // the cost it has
};

// The average walk over the step's lines, each goods item and department they cost in read once; none
// when the run takes the last purchase price instead.
std::unique_ptr<TVidSvGajiens> gajiens(IepCenSadVide& v, const std::vector<VidRinda>& rindas) {
    if (v.p.pedejaCena) return nullptr;
    auto g = std::make_unique<TVidSvGajiens>(v.c, v.p.no, v.p.lidz);
    g->nulles(&v.nulles);
    QList<QPair<int, int>> pari;
    pari.reserve(qsizetype(rindas.size()));
    for (const VidRinda& r : rindas)
        pari.append({r.prece, r.nodala});
    v.progress.tick(0);
    g->lasit(pari, &v.progress);
    return g;
}

double cena(IepCenSadVide& v, const std::unique_ptr<TVidSvGajiens>& g, const VidRinda& r,
            bool tajaPasaDiena) {
    return g ? g->videja(r.prece, r.nodala, tajaPasaDiena, r.datums.date())
             : ZovadeCenaArPVN(v.c, r.prece, r.nodala, 0, r.datums.date(), &v.nulles.parvietosanas);
}

// A written cost told to the walk, so the later lines see it as the database does, and the line no
// longer read as without one.
void ierakstits(IepCenSadVide& v, const std::unique_ptr<TVidSvGajiens>& g, const VidRinda& r,
                const Veids& veids, double c) {
    Nulles(v, veids).remove(r.isn);
    if (!g) return;
    if (&veids == &kParvietosana)
        g->parvietots(r.prece, r.nodala, r.uz, r.isn, c);
    else if (&veids == &kIzrakstisana)
        g->pardots(r.prece, r.nodala, r.isn, c);
    else
        g->skaitits(r.prece, r.nodala, r.isn, c);
}

// Its columns: key, date, department, goods, to, [flag,] document, cost.
VidRinda rinda(const db::Query& q, bool arFlag) {
    return {q.field(0).asInt64(),
            q.field(1).asDateTime(),
            q.field(3).asInt(),
            q.field(2).asInt(),
            q.field(4).asInt(),
            arFlag ? q.field(5).asInt() : 0,
            q.field(arFlag ? 6 : 5).asInt(),
            q.field(arFlag ? 7 : 6).asDouble()};
}

// The lines of a statement ordered by the date first, read a month at a time.
std::vector<VidRinda> rindas(IepCenSadVide& v, db::Query& q, bool arFlag) {
    std::vector<VidRinda> r;
    PaMenesiem(v, q, [&](const db::Query& x) { r.push_back(rinda(x, arFlag)); });
    return r;
}

// Each line's cost from the walk (or the last purchase price), written by its key in saved batches and
// told to the walk.
void pieskirt(IepCenSadVide& v, const std::vector<VidRinda>& r, const Veids& veids, bool tajaPasaDiena) {
    const int n = int(r.size());
    const std::unique_ptr<TVidSvGajiens> g = gajiens(v, r);
    db::Query u(v.c, QStringLiteral("UPDATE %1 SET %2 = :CENA WHERE ISN = :ISN")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena)));
    Partija partija(v.c);
    for (int i = 0; i < n; ++i) {
        v.progress.rows(i, n);
        const double c = v.skaits.pieskirta(cena(v, g, r[i], tajaPasaDiena), r[i].bija);
        partija.pirms();
        u.setParam(u"CENA", c);
        u.setParam(u"ISN", r[i].isn);
        u.exec();
        partija.pec(veids, r[i].galva);
        ierakstits(v, g, r[i], veids, c);
    }
    partija.beigt();
    v.progress.rows(n, n);
}

// One average step over a single kind: each line without a cost gets the last purchase price or the
// weighted average at its date; `tajaPasaDiena` leaves that date's incoming transfers out.
void videji(IepCenSadVide& v, const Veids& veids, int rezims, bool arPakalpojumiem, bool tajaPasaDiena) {
    const bool parvietosana = &veids == &kParvietosana;
    const Ierobezojumi a = Atlase(v.p, veids, Kopa::Isa);
    db::Query q(v.c, QStringLiteral("SELECT L.ISN, H.DATUMS, H.%1, L.ISPRECE, %2, L.%3, L.%4")
                             .arg(QLatin1String(veids.nodala),
                                  parvietosana ? QStringLiteral("H.ISNODALAUZ") : QStringLiteral("0"),
                                  QLatin1String(veids.saite), QLatin1String(veids.cena)) +
                         No(veids) + Cenojamas(v.p, veids, rezims) +
                         (arPakalpojumiem ? QString() : Pakalpojumi(v.p)) + a.sql +
                         QStringLiteral(" ORDER BY H.DATUMS, L.ISN"));
    q.setParams(a.params);
    const std::vector<VidRinda> r = rindas(v, q, false);
    pieskirt(v, r, veids, tajaPasaDiena);
}

} // namespace

QDate NakamaVidejasIzmaina(db::Connection& c, int prece, int nodala, const QDate& datums,
                           const QSet<qint64>* nulles) {
    const QDateTime no(datums.addDays(1), QTime(0, 0));
    const bool arNullem = nulles && !nulles->isEmpty();
    QDateTime d = db::scalar<QDateTime>(
        c,
        QStringLiteral("SELECT MIN(D) FROM ("
                       "SELECT MIN(H.DAT_SANEM) D FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ"
                       " WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DAT_SANEM >= :NO"
                       " UNION ALL SELECT MIN(H.DATUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
                       " WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DATUMS >= :NO AND H.FROM_WHAT = 2"
                       " AND L.IEP_CENA > 0") +
            (arNullem ? QString()
                      : QStringLiteral(" UNION ALL SELECT MIN(H.DATUMS) FROM O_PARPRC L JOIN O_PARPAV H ON "
                                       "H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N AND "
                                       "H.DATUMS >= :NO AND L.CENA > 0")) +
            QStringLiteral(")"),
        {{"P", prece}, {"N", nodala}, {"NO", no}}, QDateTime());
    if (arNullem) {
        // the priced transfers in, the first not marked to be priced again
        db::Query q(c,
                    QStringLiteral("SELECT H.DATUMS, L.ISN FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                                   "L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N AND H.DATUMS >= "
                                   ":NO AND L.CENA > 0 ORDER BY H.DATUMS"));
        q.setParam(u"P", prece);
        q.setParam(u"N", nodala);
        q.setParam(u"NO", no);
        for (q.open(); !q.eof(); q.next()) {
            const QDateTime t = q.field(0).asDateTime();
            if (d.isValid() && t >= d) break;
            if (nulles->contains(q.field(1).asInt64())) continue;
            d = t;
            break;
        }
    }
    return d.isValid() ? d.date() : QDate(3000, 12, 31);
}

void AprekinatParvietosanuVideji(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    v.progress.line(QStringLiteral("Aprēķinu pārvietošanu"));
    Zurnals(v, QStringLiteral("PARV="), v.p.parvietosana, QStringLiteral(" Preču grupas "));
    videji(v, kParvietosana, v.p.parvietosana, true, true);
}

void AprekinatIzrakstisanuVideji(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    v.progress.line(QStringLiteral("Aprēķinu izrakstīšanu"));
    Zurnals(v, QStringLiteral("IZR="), v.p.izrakstisana, QStringLiteral(" Preču grupas="));
    videji(v, kIzrakstisana, v.p.izrakstisana, false, false);
}

void AprekinatParvietosanuIzrakstisanuVideji(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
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
    db::Query q(
        v.c,
        QStringLiteral(
            "SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, H.ISNODALAUZ, 1 FLAG, L.ISPARVPAV, L.CENA") +
            No(kParvietosana) + Cenojamas(v.p, kParvietosana, v.p.parvietosana) + Pakalpojumi(v.p) + ap.sql +
            QStringLiteral(
                " UNION ALL SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, 0, 2, L.ISPAVOUT, L.IEP_CENA") +
            No(kIzrakstisana) + Cenojamas(v.p, kIzrakstisana, v.p.izrakstisana) + Pakalpojumi(v.p) + izrSql +
            QStringLiteral(" ORDER BY 2, 6, 4, 3, 1"));
    q.setParams(params);
    const std::vector<VidRinda> r = rindas(v, q, true);
    const int n = int(r.size());
    const std::unique_ptr<TVidSvGajiens> g = gajiens(v, r);
    db::Query up(v.c, QStringLiteral("UPDATE O_PARPRC SET CENA = :CENA WHERE ISN = :ISN"));
    db::Query ui(v.c, QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :CENA WHERE ISN = :ISN"));
    Partija partija(v.c);
    std::size_t i = 0;
    while (i < r.size()) {
        const VidRinda& s = r[i];
        const QDate lidz =
            g ? g->nakamaIzmaina(s.prece, s.nodala, s.datums.date())
              : NakamaVidejasIzmaina(v.c, s.prece, s.nodala, s.datums.date(), &v.nulles.parvietosanas);
        const double atrasta = cena(v, g, s, s.flag == 1);
        // the span: this line and the next ones of the goods and department before the next change
        do {
            v.progress.rows(int(i), n);
            const bool parvietosana = r[i].flag == 1;
            db::Query& u = parvietosana ? up : ui;
            const double c = v.skaits.pieskirta(atrasta, r[i].bija);
            partija.pirms();
            u.setParam(u"CENA", c);
            u.setParam(u"ISN", r[i].isn);
            u.exec();
            partija.pec(parvietosana ? kParvietosana : kIzrakstisana, r[i].galva);
            ierakstits(v, g, r[i], parvietosana ? kParvietosana : kIzrakstisana, c);
            ++i;
        } while (i < r.size() && r[i].prece == s.prece && r[i].nodala == s.nodala &&
                 r[i].datums.date() < lidz);
    }
    partija.beigt();
    v.progress.rows(n, n);
}

void AtlikumiVidejie(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    v.progress.line(QStringLiteral("Aprēķinu atlikumus"));
    Zurnals(v, QStringLiteral("ATLIK="), v.p.atlikumi, QStringLiteral(" Preču grupas="));
    const Ierobezojumi a = Atlase(v.p, kAtlikumi, Kopa::Isa);
    db::Query q(v.c, QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, 0, L.ISPRATLPAV, L.") +
                         QLatin1String(kAtlikumi.cena) + No(kAtlikumi) +
                         Cenojamas(v.p, kAtlikumi, v.p.atlikumi) + Pakalpojumi(v.p) + a.sql +
                         QStringLiteral(" ORDER BY L.ISN"));
    q.setParams(ar(Periods(v.p), a.params));
    // in the key's order over the whole period, so in one statement
    std::vector<VidRinda> r;
    q.open();
    r.reserve(q.fetchAll());
    for (q.first(); !q.eof(); q.next())
        r.push_back(rinda(q, false));
    pieskirt(v, r, kAtlikumi, false);
}
