#include "service/pasizmaksa/IepCenSadDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Atlase.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"

#include <algorithm>
#include <utility>

namespace iepcensad {

QString No(const Veids& v) {
    return QStringLiteral(" FROM %1 L JOIN %2 H ON H.ISN = L.%3 JOIN N_KLPREC ON N_KLPREC.ISN = L.ISPRECE"
                          " WHERE H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_BEIG")
        .arg(QLatin1String(v.rindas), QLatin1String(v.galva), QLatin1String(v.saite));
}

QString BezCenas(const Veids& v) {
    return QStringLiteral(" AND (L.%1 = 0 OR L.%1 IS NULL)").arg(QLatin1String(v.cena));
}

QString Pakalpojumi(const IepCenSadParametri& p) {
    return p.bezPakalpojumiem ? QStringLiteral(" AND (N_KLPREC.PAKALPOJ IS NULL OR N_KLPREC.PAKALPOJ='F') ")
                              : QString();
}

Ierobezojumi Atlase(const IepCenSadParametri& p, const Veids& v, Kopa kopa) {
    const TAtlasesRezultati& a = p.atlase;
    const bool parvietosana = QLatin1String(v.nodala) == QLatin1String("ISNODALANO");
    const db::Condition& nodala = parvietosana ? a.NodalaNoWhere : a.NodalaWhere;
    const db::Condition tuksa;
    const bool pilna = kopa == Kopa::Pilna;
    const db::Condition visi = VeidotAtlasesWhere(
        {nodala, a.PreceWhere, a.PrGrupaWhere, pilna ? a.PapGrupa1Where : tuksa,
         pilna ? a.PapGrupa2Where : tuksa, pilna ? a.PapGrupa3Where : tuksa, a.KlientsPrWhere});
    if (visi.isEmpty()) return {};
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("H.") + QLatin1String(v.nodala))
        .add(QStringLiteral("ISNODALANO"), QStringLiteral("H.") + QLatin1String(v.nodala))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("L.ISPRECE"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return {QStringLiteral(" AND ") + visi.sql(k), visi.params()};
}

db::Params Periods(const IepCenSadParametri& p) {
    return {{"DAT_NO", QDateTime(p.no, QTime(0, 0))},
            {"DAT_BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0))}};
}

std::vector<std::pair<QDate, QDate>> Menesi(const QDate& no, const QDate& lidz) {
    std::vector<std::pair<QDate, QDate>> r;
    for (QDate d = no; d.isValid() && d <= lidz;) {
        const QDate beigas = std::min(QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1), lidz);
        r.emplace_back(d, beigas);
        d = beigas.addDays(1);
    }
    return r;
}

void PaMenesiem(IepCenSadVide& v, db::Query& q, const std::function<void(const db::Query&)>& rinda,
                int dalas) {
    int n = 0;
    for (const auto& [menesis, menesaBeigas] : Menesi(v.p.no, v.p.lidz)) {
        const qint64 dienas = menesis.daysTo(menesaBeigas) + 1;
        for (int i = 0; i < dalas; ++i) {
            const QDate no = menesis.addDays(dienas * i / dalas),
                        beig = menesis.addDays(dienas * (i + 1) / dalas);
            if (no >= beig) continue;
            v.progress.tick(0);
            q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
            q.setParam(u"DAT_BEIG", QDateTime(beig, QTime(0, 0)));
            for (q.open(); !q.eof(); q.next()) {
                if (++n % 1000 == 0) v.progress.tick(0);
                rinda(q);
            }
            q.close();
        }
    }
}

void Zurnals(IepCenSadVide& v, const QString& tags, int rezims, const QString& grupuUzraksts) {
    if (v.atkartojums) return;
    const TAtlasesRezultati& a = v.p.atlase;
    const QString piezimes = QStringLiteral("Datums No=") + v.p.no.toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral(" Dat.Līdz=") + v.p.lidz.toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral(" NODALAS=") + a.NodaluTeksts + grupuUzraksts + a.PrGrupuTeksts +
                             QStringLiteral(" PRECE=") + a.PrecuTeksts;
    InsertOperacija(v.c, v.p.lietotajs, QStringLiteral("IEP.SAD."), QString(), tags + QString::number(rezims),
                    core::today(), 0, piezimes.left(100));
}

void IestatitVisiem(IepCenSadVide& v, const Veids& veids, const QString& vertiba, const QString& ierobezojumi,
                    const db::Params& params) {
    // the keys first, then a block of them a statement, so that a long period shows how far it is and
    // can be stopped between blocks (one statement over a month of the firm's lines ran for seconds, and
    // one a line made the year's clearing most of an average run); all in one save, so a stop or a kill
    // leaves every cost as it was
    db::SaveScope save(v.c);
    std::vector<std::pair<qint64, int>> rindas; // line, its header
    db::Query k(v.c, QStringLiteral("SELECT L.ISN, L.%1").arg(QLatin1String(veids.saite)) + No(veids) +
                         ierobezojumi);
    k.setParams(params);
    PaMenesiem(v, k,
               [&](const db::Query& r) { rindas.emplace_back(r.field(0).asInt64(), r.field(1).asInt()); });
    // in the key's order, so that a block's rows, and mostly a document's lines, lie together
    std::sort(rindas.begin(), rindas.end());
    rindas.erase(std::unique(rindas.begin(), rindas.end()), rindas.end());
    std::vector<qint64> atslegas;
    atslegas.reserve(rindas.size());
    for (const auto& r : rindas)
        atslegas.push_back(r.first);
    const qsizetype n = qsizetype(atslegas.size());
    v.progress.setRange(int(n));
    if (n == 0) {
        save.commit();
        return;
    }
    v.progress.check();
    const qsizetype bloks = std::min(kTirisanasBloks, n);
    // a goods item without a sale price leaves the line the cost it had
    db::Query u(v.c, QStringLiteral("UPDATE %1 T SET T.%2 = COALESCE(NULLIF((SELECT %3 FROM N_KLPREC WHERE "
                                    "N_KLPREC.ISN = T.ISPRECE), 0), T.%2) WHERE T.ISN IN (%4)")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena), vertiba,
                              db::boundKeysSql(bloks)));
    const QString tabula = QLatin1String(veids.rindas);
    for (qsizetype no = 0; no < n; no += bloks) {
        const qsizetype lidz = std::min(no + bloks, n);
        {
            // the totals trigger summed a document's lines again for each of its lines: each block's
            // documents summed once after it instead, so every document's last sum follows its last line
            rakstitaji::SummasVelak summas(v.c);
            db::bindKeys(u, atslegas, no, bloks);
            u.exec();
            for (qsizetype i = no; i < lidz; ++i)
                summas.Pievienot(tabula, rindas[std::size_t(i)].second);
            summas.Aprekinat();
        }
        v.progress.step(int(lidz - no));
        if (lidz < n) v.progress.check();
    }
    save.commit();
}

void Partija::pirms() {
    if (m_save) return;
    m_save.emplace(m_c);
    m_summas.emplace(m_c);
    m_laiks.start();
    m_rindas = 0;
}

void Partija::pec(const Veids& veids, int galva) {
    m_summas->Pievienot(QLatin1String(veids.rindas), galva);
    if (++m_rindas >= 200 || m_laiks.elapsed() >= 1000) beigt();
}

void Partija::beigt() {
    if (!m_save) return;
    m_summas->Aprekinat();
    m_summas.reset();
    m_save->commit();
    m_save.reset();
}

} // namespace iepcensad

using namespace iepcensad;

namespace {

// A day-quantity part: the kind's lines grouped by goods, department and date.
void dienasDaudzumi(IepCenSadVide& v, const Veids& veids, const QString& papildus,
                    QHash<PrecesDiena, double>& h) {
    const Ierobezojumi a = Atlase(v.p, veids, Kopa::Pilna);
    db::Query q(
        v.c,
        QStringLiteral("SELECT L.ISPRECE, H.%1, H.DATUMS, SUM(L.DAUDZUMS)").arg(QLatin1String(veids.nodala)) +
            No(veids) + papildus + a.sql + Pakalpojumi(v.p) + QStringLiteral(" GROUP BY 1, 2, 3"));
    q.setParams(a.params);
    // a third of a month a statement: the grouping sorted a month of the firm's lines for over two
    // seconds before its first row, and a day's group never spans two parts
    PaMenesiem(
        v, q,
        [&](const db::Query& r) {
            h[{r.field(0).asInt(), r.field(1).asInt(), r.field(2).asDate()}] += r.field(3).asDouble();
        },
        3);
}

// The goods of the period's lines of every kind the run prices, by the selection's short set and
// whatever their costs: no other item's ledger sums can the run have written, so its closing fold takes
// their keys alone (a month against the firm's whole ledger), and a run after one stopped in its fold
// takes the same keys again.
std::vector<int> periodaPreces(IepCenSadVide& v) {
    const Veids* veidi[] = {&kAtlikumi, &kParvietosana, &kIzrakstisana, &kAtgriesana};
    const int rezimi[] = {v.p.atlikumi, v.p.parvietosana, v.p.izrakstisana, v.p.atgriesana};
    std::vector<int> preces;
    for (int i = 0; i < 4; ++i) {
        if (rezimi[i] == 0) continue;
        const Ierobezojumi a = Atlase(v.p, *veidi[i], Kopa::Isa);
        db::Query q(v.c, QStringLiteral("SELECT DISTINCT L.ISPRECE") + No(*veidi[i]) + a.sql);
        q.setParams(a.params);
        PaMenesiem(v, q, [&](const db::Query& r) { preces.push_back(r.field(0).asInt()); });
    }
    std::sort(preces.begin(), preces.end());
    preces.erase(std::unique(preces.begin(), preces.end()), preces.end());
    return preces;
}

// The run's closing fold over the goods its period holds, in blocks of goods keys with progress, a stop
// keeping the costs.
void salocitPreces(IepCenSadVide& v, KustibuSummasSalocitVelak& velak) {
    v.progress.line(QStringLiteral("Salieku noliktavas kustību summas ..."));
    velak.salocit(periodaPreces(v), &v.progress);
}

} // namespace

double AtlikumsUzDatumu(const IepCenSadVide& v, int prece, int nodala, const QDate& datums) {
    double atlikums = -100000;
    if (v.saraksti.irAtlikumi) atlikums = v.saraksti.atlikumi.value({prece, nodala, datums}, -100000);
    if (atlikums != -100000) return atlikums;
    atlikums = ZovadeAtlikumsProc(v.c, nullptr, prece, nodala, datums);
    const qint64 akts = db::scalar<qint64>(
        v.c,
        QStringLiteral("SELECT FIRST 1 P.ISN FROM O_PRATL_PAV P JOIN O_PRATL_PRC R ON R.ISPRATLPAV = P.ISN"
                       " WHERE P.DATUMS >= :NO AND P.DATUMS < :BEIG AND P.ISNODALA = :N AND R.ISPRECE = :P"
                       " AND COALESCE(P.NEAPSTIPR, 'F') <> 'T'"),
        {{"NO", QDateTime(datums, QTime(0, 0))},
         {"BEIG", QDateTime(datums.addDays(1), QTime(0, 0))},
         {"N", nodala},
         {"P", prece}},
        qint64(0));
    if (akts > 0) atlikums += ApgrozijumaDaudzums(v.c, prece, nodala, datums);
    return atlikums;
}

double DienasDaudzums(const QHash<PrecesDiena, double>& saraksts, int prece, const QDate& datums,
                      int nodala) {
    return saraksts.value({prece, nodala, datums}, 0.0);
}

double IepCenaPecIMEI(db::Connection& c, int prece, int sertifikats) {
    return SanemsanasCenaSertifikatam(c, prece, sertifikats);
}

double PircejaAtgriezIepCena(db::Connection& c, int prece, int klients, double cena, const QDate& datums,
                             const QSet<qint64>* nulles) {
    db::Query q(c, QStringLiteral("SELECT L.CENA*(COALESCE(L.PIECENOJ, 0)/100+1), L.IEP_CENA, L.ISN FROM "
                                  "O_PRCOUT L"
                                  " JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS < :BEIG"
                                  " AND H.ISKLIENT = :K AND L.ISPRECE = :P AND L.DAUDZUMS > 0"
                                  " ORDER BY H.DATUMS, L.DAUDZUMS DESC, L.ISN"));
    q.setParam(u"BEIG", QDateTime(datums.addDays(1), QTime(0, 0)));
    q.setParam(u"K", klients);
    q.setParam(u"P", prece);
    // a hair over a cent, so that prices a cent apart in binary still match
    for (q.open(); !q.eof(); q.next())
        if (std::abs(q.field(0).asDouble() - cena) <= 0.01 + 1e-9)
            return nulles && nulles->contains(q.field(2).asInt64()) ? 0.0 : q.field(1).asDouble();
    return db::scalar<double>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 R.IEP_CENA FROM O_PRATL_PRC R JOIN O_PRATL_PAV P ON P.ISN = R.ISPRATLPAV"
            " WHERE R.ISPRECE = :P AND R.IEP_CENA <> 0 AND P.DATUMS < :NO ORDER BY P.DATUMS DESC, R.ISN "
            "DESC"),
        {{"P", prece}, {"NO", QDateTime(datums, QTime(0, 0))}}, 0.0);
}

void SagatavotSarakstus(IepCenSadVide& v) {
    v.saraksti = {};
    const TAtlasesRezultati& a = v.p.atlase;
    const bool cenas = v.p.pedejaCena || v.p.pardCena1;
    if (a.PreceWhere.isEmpty() && a.PrGrupaWhere.isEmpty() && !cenas) {
        v.progress.line(QStringLiteral("Sagatavoju atlikumu sarakstu ..."));
        QStringList nodalas;
        // the departments the condition holds: those chosen, else the user's own
        if (!a.NodalaWhere.isEmpty())
            for (qint64 n : a.NodaluIsn.empty() ? a.LietotajaNodalas : a.NodaluIsn)
                nodalas << QString::number(n);
        // the procedure works out one balance a row, most of the list's time: counted first, so the
        // rows show how far it is and a stop between them ends the run before anything is written;
        // both a month at a time, as each sorts the period's lines before its first row
        db::Query skaits(
            v.c,
            QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT DISTINCT K.ISPRECE, K.ISNODALA, K.DIENA FROM ("
                "SELECT L.ISPRECE, H.ISNODALANO ISNODALA, ZV_DIENA(H.DATUMS) DIENA FROM O_PARPAV H"
                " JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_BEIG"
                " UNION ALL SELECT L.ISPRECE, H.ISNODALA, ZV_DIENA(H.DATUMS) FROM O_PAVOUT H"
                " JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_BEIG"
                ") K WHERE K.ISPRECE IS NOT NULL AND K.ISNODALA IS NOT NULL AND (CAST(:SARAKSTS AS"
                " VARCHAR(8002)) = ',,' OR POSITION(',' || K.ISNODALA || ',' IN :SARAKSTS) > 0))"));
        skaits.setParam(u"SARAKSTS", QLatin1Char(',') + nodalas.join(QLatin1Char(',')) + QLatin1Char(','));
        int n = 0;
        PaMenesiem(v, skaits, [&](const db::Query& r) { n += r.field(0).asInt(); });
        db::Query q(v.c, QStringLiteral("SELECT ISPRECE, ISNODALA, DATUMS, ATLIKUMS FROM "
                                        "ATLSARPASIZM(:DAT_NO, :DAT_LIDZ, :ISNODALALIST)"));
        q.setParam(u"ISNODALALIST", nodalas.join(QLatin1Char(',')));
        v.progress.setRange(n);
        v.progress.check();
        for (const auto& [no, lidz] : Menesi(v.p.no, v.p.lidz)) {
            q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
            q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
            for (q.open(); !q.eof(); q.next()) {
                v.saraksti.atlikumi.insert({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate()},
                                           q.field(3).asDouble());
                v.progress.tick();
            }
            q.close();
        }
        v.saraksti.irAtlikumi = true;
    }
    if (!cenas) {
        v.progress.line(QStringLiteral("Sagatavoju dienas daudzumus ..."));
        dienasDaudzumi(v, kParvietosana, {}, v.saraksti.dienasDaudzumi);
        dienasDaudzumi(v, kIzrakstisana, QStringLiteral(" AND L.DAUDZUMS > 0"), v.saraksti.dienasDaudzumi);
        dienasDaudzumi(v, kAtlikumi, {}, v.saraksti.dienasDaudzAtlikumi);
    }
}

void AtlikumiFIFO(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    v.progress.line(QStringLiteral("Aprēķinu atlikumiem..."));
    Zurnals(v, QStringLiteral("ATLIK="), v.p.atlikumi, QStringLiteral(" Preču grupas="));
    const Ierobezojumi a = Atlase(v.p, kAtlikumi, Kopa::Pilna);
    db::Params params = Periods(v.p);
    for (const auto& [n, x] : a.params.items())
        params.set(n, x);
    if (v.p.pardCena1) {
        IestatitVisiem(v, kAtlikumi, QStringLiteral("N_KLPREC.PARDCENA1/(1+N_KLPREC.NODOKLIS/100.00)"),
                       a.sql + (v.p.atlikumi == 1 ? BezCenas(kAtlikumi) : QString()), params);
        return;
    }
    if (v.p.atlikumi == 2) AtzimetCenojamas(v, kAtlikumi, a, v.nulles.skaitisanas);
    db::Query q(
        v.c,
        QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS, L.ISSERTIF, L.IEP_CENA") +
            No(kAtlikumi) + Cenojamas(v.p, kAtlikumi, v.p.atlikumi) + Pakalpojumi(v.p) + a.sql +
            QStringLiteral(" ORDER BY H.DATUMS, L.ISN"));
    q.setParams(params);
    q.open();
    const int n = q.fetchAll();
    q.first();
    db::Query u(v.c, QStringLiteral("UPDATE O_PRATL_PRC SET IEP_CENA = :IEP_CENA WHERE ISN = :ISN"));
    Partija partija(v.c);
    QStringList rindas;
    for (int i = 0; !q.eof(); q.next(), ++i) {
        v.progress.rows(i, n);
        const int prece = q.field(3).asInt(), nodala = q.field(2).asInt(), sert = q.field(5).asInt();
        const double daudz = q.field(4).asDouble();
        const QDate d = q.field(1).asDate();
        double cena;
        if (v.p.imei && sert > 10 && daudz == 1)
            cena = IepCenaPecIMEI(v.c, prece, sert);
        else if (v.p.pedejaCena)
            cena = ZovadeCenaArPVN(v.c, prece, nodala, 0, d);
        else
            // the day's counted quantity valued on the newest inflows
            cena = InventarizacijasCena(v.c, prece, nodala, rindas, d, 0, daudz,
                                        DienasDaudzums(v.saraksti.dienasDaudzAtlikumi, prece, d, nodala));
        cena = v.skaits.pieskirta(cena, q.field(6).asDouble());
        partija.pirms();
        u.setParam(u"IEP_CENA", cena);
        u.setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        v.nulles.skaitisanas.remove(q.field(0).asInt64());
        partija.pec(kAtlikumi, 0); // a count keeps no totals
    }
    partija.beigt();
    v.progress.rows(n, n);
}

void DzestPasizmaksas(IepCenSadVide& v) {
    // the old costs stay in the database until each line's new one replaces it: a clearing saved
    // before the pricing left a stopped run's unpriced lines at 0, and the reports at full profit
    const Veids* veidi[] = {&kAtlikumi, &kParvietosana, &kIzrakstisana};
    const int rezimi[] = {v.p.atlikumi, v.p.parvietosana, v.p.izrakstisana};
    v.nulles = {};
    for (int i = 0; i < 3; ++i) {
        if (rezimi[i] != 2) continue;
        v.progress.line(QStringLiteral("Dzēšu "));
        AtzimetCenojamas(v, *veidi[i], Atlase(v.p, *veidi[i], Kopa::Isa), Nulles(v, *veidi[i]));
    }
}

void iepcensad::AtzimetCenojamas(IepCenSadVide& v, const Veids& veids, const Ierobezojumi& a,
                                 QSet<qint64>& kopa) {
    db::Query k(v.c, QStringLiteral("SELECT L.ISN") + No(veids) + Pakalpojumi(v.p) + a.sql);
    k.setParams(a.params);
    PaMenesiem(v, k, [&](const db::Query& r) { kopa.insert(r.field(0).asInt64()); });
}

QSet<qint64>& iepcensad::Nulles(IepCenSadVide& v, const Veids& veids) {
    return &veids == &kParvietosana   ? v.nulles.parvietosanas
           : &veids == &kIzrakstisana ? v.nulles.pardosanas
                                      : v.nulles.skaitisanas;
}

QString iepcensad::Cenojamas(const IepCenSadParametri& p, const Veids& v, int rezims) {
    if (rezims != 2) return BezCenas(v);
    // those without a cost, and those the run prices again (without services when it leaves them out)
    const QString pak = Pakalpojumi(p);
    if (pak.isEmpty()) return {};
    return QStringLiteral(" AND (L.%1 = 0 OR L.%1 IS NULL OR (N_KLPREC.PAKALPOJ IS NULL OR "
                          "N_KLPREC.PAKALPOJ='F'))")
        .arg(QLatin1String(v.cena));
}

// Costs of the whole firm's lines: one workstation at a time, and never beside another whole-firm job.
static DarbaSledzene pasizmaksasSledzene(db::Connection& c, const IepCenSadParametri& p) {
    return DarbaSledzene(c, p.lietotajs, DarbaVeidi::Pasizmaksa, QStringLiteral("Pašizmaksas piešķiršana"),
                         true);
}

namespace {

void fifoSoli(IepCenSadVide& v) {
    SagatavotSarakstus(v);
    if (v.p.atlikumi != 0) AtlikumiFIFO(v);
    if (v.p.parvietosana != 0) AprekinatParvietosanuFifo(v);
    if (v.p.izrakstisana != 0) AprekinatIzrakstisanuFifo(v);
    if (v.p.atgriesana != 0) AprekinatAtgriesanu(v);
}

void videjieSoli(IepCenSadVide& v) {
    DzestPasizmaksas(v);
    if (v.p.atlikumi != 0) AtlikumiVidejie(v);
    if (v.p.parvietosana != 0 && v.p.izrakstisana != 0)
        AprekinatParvietosanuIzrakstisanuVideji(v);
    else {
        if (v.p.parvietosana != 0) AprekinatParvietosanuVideji(v);
        if (v.p.izrakstisana != 0) AprekinatIzrakstisanuVideji(v);
    }
    if (v.p.atgriesana != 0) AprekinatAtgriesanu(v);
}

// A buyer's return is priced from the sale this run prices, so its step comes after the steps that
// issue the goods it brings back: those issues were priced on the return's old cost. The steps run
// again over the goods whose returns got another cost, until none does, so one run gives the costs a
// second one would. A return takes its cost from an earlier sale, so the passes settle the returns
// earliest first; what the bound leaves moving is left to the next run rather than holding the firm's
// lock without end.
constexpr int kAtkartojumi = 30;

void lidzNemainas(IepCenSadVide& v, void (*soli)(IepCenSadVide&)) {
    soli(v);
    // nothing priced from the returns' inflow is priced again
    if (v.p.atlikumi != 2 && v.p.parvietosana != 2 && v.p.izrakstisana != 2) return;
    QSet<int> preces = std::exchange(v.mainitasAtgriesanas, {});
    for (int i = 0; i < kAtkartojumi && !preces.isEmpty(); ++i) {
        v.progress.line(QStringLiteral("Atkārtoju preces, kuru atgriešanas pašizmaksa mainījās ..."));
        IepCenSadParametri p = v.p;
        QList<int> k(preces.cbegin(), preces.cend());
        std::sort(k.begin(), k.end());
        p.atlase.PreceWhere.add(QStringLiteral("ISPRECE"), db::Op::In,
                                std::vector<db::Value>(k.cbegin(), k.cend()));
        IepCenSadVide atkartoti{v.c, p, v.progress};
        atkartoti.atkartojums = true;
        atkartoti.lietotajs = v.lietotajs;
        soli(atkartoti);
        preces = std::move(atkartoti.mainitasAtgriesanas);
    }
    // the goods still moving when the bound is reached: the clerk is told to run it again
    v.skaits.nenoturetas = QList<int>(preces.cbegin(), preces.cend());
    std::sort(v.skaits.nenoturetas.begin(), v.skaits.nenoturetas.end());
}

} // namespace

namespace {

IepCenSadSkaits Pieskirt(db::Connection& c, const Lietotajs& l, const IepCenSadParametri& p,
                         ui::IProgress& progress, void (*soli)(IepCenSadVide&)) {
    PrasitTiesibas(l, RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    DarbaSledzene slegs = pasizmaksasSledzene(c, p);
    // the batches are kept as they go: a run killed or stopped between them leaves some lines at their
    // new cost and others at their old one, so it is named to every workstation until a run ends, with
    // the period to run again
    slegs.atzimetSakumu({}, QStringLiteral("Pašizmaksas piešķiršana par periodu %1–%2")
                                .arg(p.no.toString(QStringLiteral("dd.MM.yyyy")),
                                     p.lidz.toString(QStringLiteral("dd.MM.yyyy"))));
    slegs.nepabeigtsArApturot();
    // a batch prices hundreds of lines of one goods item: their ledger sums are folded once at the end
    KustibuSummasSalocitVelak velak(c);
    IepCenSadVide v{c, p, progress, {}, {}, {}};
    v.lietotajs = &l;
    lidzNemainas(v, soli);
    salocitPreces(v, velak);
    slegs.atzimetBeigas();
    return v.skaits;
}

} // namespace

IepCenSadSkaits PieskirtFIFO(db::Connection& c, const Lietotajs& l, const IepCenSadParametri& p,
                             ui::IProgress& progress) {
    return Pieskirt(c, l, p, progress, fifoSoli);
}

IepCenSadSkaits PieskirtVidejo(db::Connection& c, const Lietotajs& l, const IepCenSadParametri& p,
                               ui::IProgress& progress) {
    return Pieskirt(c, l, p, progress, videjieSoli);
}

const Lietotajs& IepCenSadVide::lietotajaDati() const {
    static const Lietotajs neviens;
    return lietotajs ? *lietotajs : neviens;
}

QString NenoturetoPrecuTeksts(db::Connection& c, const QList<int>& preces) {
    if (preces.isEmpty()) return {};
    QStringList nosaukumi;
    db::Query q(c, QStringLiteral("SELECT TRIM(COALESCE(ARTIKULS, '')), TRIM(COALESCE(GNOS, '')) FROM "
                                  "N_KLPREC WHERE ISN = :P"));
    for (int prece : preces) {
        q.setParam(u"P", prece);
        q.open();
        const QString artikuls = q.eof() ? QString() : q.field(0).asString();
        const QString nos = q.eof() ? QString() : q.field(1).asString();
        q.close();
        nosaukumi << (artikuls.isEmpty() ? nos : artikuls + QLatin1Char(' ') + nos).trimmed() +
                         QStringLiteral(" (%1)").arg(prece);
    }
    return TranslateLine(QStringLiteral("TIepCenSad"), QStringLiteral("Nenoturetas1"),
                         QStringLiteral("Pēc %1 atkārtojumiem šo preču pircēju atgriešanu pašizmaksa vēl "
                                        "mainījās, daļai to rindu palika iepriekšējā pašizmaksa: %2. "
                                        "Palaidiet piešķiršanu vēlreiz."),
                         {QString::number(kAtkartojumi), nosaukumi.join(QStringLiteral(", "))});
}
