/*
 * Builds one wide CSV table by running a fixed set of SQL statements and joining their results in
 * memory. PasTeksti writes the statement texts and PasPiesaistit binds their parameters, so the
 * two must agree on the parameter prefixes. The client and department lists are read first: they
 * decide the columns and their order, and too many columns ends the run there. The other results
 * go into hashes keyed by PasAtslega on the goods key and a department or client key. Each goods
 * row then looks its numbers up in heading order, while running totals collect for the last line.
 */
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"

#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QHash>
#include <array>
#include <vector>

namespace {

// The selection's bare columns on one document's header and lines.
db::ColumnList PasKolonnas(const QString& galva, const QString& rindas) {
    // Department, goods key and agent follow the document passed in, but the goods groups are on
    // N_KLPREC and the client columns on N_KLIENT. A statement may therefore take those conditions
    // only if it joins these tables itself.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISPAPGRUP1"), QStringLiteral("N_KLIENT.ISPAPGRUP1"))
        .add(QStringLiteral("ISAGENTS"), galva + QStringLiteral(".ISAGENTS"));
    // The additional groups are registered under their qualified names, which serve both as the
    // name looked up and as the SQL.
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

// The prefix goes into the parameter names. It has to be one that PasPiesaistit lists for the same
// condition, or the value is not bound.
QString PasUn(const db::Condition& c, const db::ColumnList& k, const char* prefikss) {
    return c.andSql(k, QString::fromLatin1(prefikss));
}

// A sales waybill counts when its first or its second agent is among the chosen.
QString PasDiviAgenti(const HubaFailuPieprasijums& p) {
    // The bracket and the OR are written by hand below, so an empty choice has to leave before
    // them.
    if (p.agenti.isEmpty()) return {};
    // The condition knows its column as ISAGENTS. This second list points that name at ISAGENTS2,
    // so one condition is rendered twice, and the prefixes AGA and AGB keep the two sets of
    // parameters apart.
    db::ColumnList otrs;
    otrs.add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS2"));
    return QStringLiteral(" AND (") +
           p.agenti.sql(PasKolonnas(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT")),
                        QStringLiteral("AGA")) +
           QStringLiteral(" OR ") + p.agenti.sql(otrs, QStringLiteral("AGB")) + QStringLiteral(")");
}

// The texts of one run, made together so that the report and the list of its statements come from
// the same source.
struct PasVaicajumi {
    QString klienti, nodalas, preces, iepCenas, sanemts, atgriezts, parvietots, pardots, atgriezPirceji,
        atlikumi, pasutijumi, minimumi;
};

// Only composes text: the selection's values stay named parameters. The readers take fields by
// position, so a column added or moved in a SELECT must be followed where that statement is read.
PasVaicajumi PasTeksti(const HubaFailuPieprasijums& p) {
    const db::ColumnList pav = PasKolonnas(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"));
    const db::ColumnList atg = PasKolonnas(QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"));
    const db::ColumnList pas = PasKolonnas(QStringLiteral("O_PASPAV"), QStringLiteral("O_PASPRC"));
    db::ColumnList dep;
    dep.add(QStringLiteral("ISNODALA"), QStringLiteral("N_DEPART.ISN"));
    const db::ColumnList prec = PasKolonnas(QStringLiteral("O_PRECE"), QStringLiteral("N_KLPREC"));
    const QString precuAtlase = PasUn(p.grupas, prec, "GR") + PasUn(p.papild1, prec, "P1") +
                                PasUn(p.papild2, prec, "P2") + PasUn(p.papild3, prec, "P3");
    // On the goods list the goods key is N_KLPREC.ISN, which `prec` does not map, so the goods
    // condition is rendered through this list instead.
    db::ColumnList precIsn;
    precIsn.add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"));
    PasVaicajumi v;

    // the clients who bought or returned in the period: one pass over the period's documents
    const auto zars = [&](const QString& galva, const QString& rindas, const QString& saite,
                          const db::ColumnList& k, const QString& agenti) {
        // One branch of the client list, limited by document and goods only. It does not join
        // N_KLIENT, so the client conditions wait for the outer query.
        return QStringLiteral("SELECT %1.ISKLIENT FROM %1 JOIN %2 ON %1.ISN = %2.%3 JOIN N_KLPREC ON "
                              "%2.ISPRECE = N_KLPREC.ISN WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")
                   .arg(galva, rindas, saite) +
               PasUn(p.nodalas, k, "ND") + PasUn(p.grupas, k, "GR") + PasUn(p.papild1, k, "P1") +
               PasUn(p.papild2, k, "P2") + PasUn(p.papild3, k, "P3") + PasUn(p.preces, k, "PR") + agenti;
    };
    // UNION drops duplicates, so a client who both bought and returned gets one column. The key
    // after the name in ORDER BY keeps clients of the same name in a steady order.
    v.klienti = QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ISN FROM (") +
                zars(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), QStringLiteral("ISPAVOUT"), pav,
                     PasDiviAgenti(p)) +
                QStringLiteral(" UNION ") +
                zars(QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ISATGPAV"), atg,
                     PasUn(p.agenti, atg, "AG")) +
                QStringLiteral(") K JOIN N_KLIENT ON N_KLIENT.ISN = K.ISKLIENT WHERE 1 = 1") +
                PasUn(p.klienti, pav, "KL") + PasUn(p.klGrupas, pav, "KG") + PasUn(p.klPapGrupas, pav, "KP") +
                QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN");

    // The dummy WHERE lets the condition be appended as an AND. This order is the order of the
    // department columns.
    v.nodalas = QStringLiteral("SELECT N_DEPART.GNOS, N_DEPART.ISN FROM N_DEPART WHERE 1 = 1") +
                PasUn(p.nodalas, dep, "ND") + QStringLiteral(" ORDER BY N_DEPART.GNOS, N_DEPART.ISN");

    // Selling prices are stored with the NODOKLIS percentage included, and the division takes it
    // off: 121 at a rate of 21 gives 100, and a missing rate counts as 0. The inner join to
    // N_PRGRUP leaves out goods that have no group.
    v.preces =
        QStringLiteral(
            "SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS PREC_NOS, "
            "N_KLPREC.PARDCENA1/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA1, "
            "N_KLPREC.PARDCENA2/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA2, "
            "N_KLPREC.PARDCENA3/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA3, "
            "N_KLPREC.PARDCENA4/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA4, "
            "N_KLPREC.PARDCENA5/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA5, "
            "N_KLPREC.PARDCENA6/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA6, "
            "N_KLPREC.PARDCENA7/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA7, N_KLPREC.SKKASTE, "
            "N_KLPREC.NEWIEPCENA, N_KLPREC.KOMENTARS FROM N_KLPREC JOIN N_PRGRUP ON "
            "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1") +
        precuAtlase + PasUn(p.preces, precIsn, "PR") +
        (p.neraditNeaktivas ? QStringLiteral(" AND (N_KLPREC.NEAKTIVA IS NULL OR N_KLPREC.NEAKTIVA='' OR "
                                             "N_KLPREC.NEAKTIVA='F')")
                            : QString()) +
        (p.kartotPecGrupas ? QStringLiteral(" ORDER BY N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ISN")
                           : QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.ISN"));

    // the newest receiving line of each goods item, at any date and in any department
    v.iepCenas =
        QStringLiteral("SELECT O_PRECE.ISPRECE, O_PRECE.CENA, O_PRECE.ATLAIDE FROM O_PRECE JOIN O_PAVADZ "
                       "ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN "
                       "WHERE 1 = 1") +
        precuAtlase + PasUn(p.preces, precIsn, "PR") +
        QStringLiteral(" ORDER BY O_PRECE.ISPRECE, O_PAVADZ.DAT_SANEM DESC, O_PRECE.ISN DESC");
    // The grouped statements put the goods key first, the department or client key second and the
    // sums after them, which is the shape PasLasit reads. Goods outside the selection are read too
    // but never looked up.
    v.sanemts =
        QStringLiteral("SELECT O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, SUM(O_PRECE.DAUDZUMS) FROM O_PRECE "
                       "JOIN O_PAVADZ ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PAVADZ.DAT_SANEM "
                       "BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2");
    // Client returns by the department of the return document; they are added to the received
    // quantities when returns count.
    v.atgriezts = QStringLiteral("SELECT O_ATGPRC.ISPRECE, O_ATGPAV.ISNODALA, SUM(O_ATGPRC.DAUDZUMS) FROM "
                                 "O_ATGPRC JOIN O_ATGPAV ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN WHERE "
                                 "O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2");
    // Grouped by ISNODALAUZ, the department the goods went to, so a transfer appears under its
    // receiver and nothing is taken from the sender.
    v.parvietots = QStringLiteral("SELECT O_PARPRC.ISPRECE, O_PARPAV.ISNODALAUZ, SUM(O_PARPRC.DAUDZUMS) FROM "
                                  "O_PARPRC JOIN O_PARPAV ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN WHERE "
                                  "O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2");
    // a user limited to departments counts the clients' purchases in those alone
    v.pardots =
        QStringLiteral(
            "SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISKLIENT, SUM(O_PRCOUT.DAUDZUMS), "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00))*(1+COALESCE("
            "O_PRCOUT.SKONTO_ATL,0)/100.00)), SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA) FROM O_PRCOUT "
            "JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO "
            "AND :DAT_LIDZ") +
        PasDiviAgenti(p) + PasUn(p.lietotajaNodalas, pav, "LN") + QStringLiteral(" GROUP BY 1, 2");
    // Must keep the sales statement's order of quantity, sum at selling price and sum at purchase
    // price, because the two results are subtracted place by place. PIECENOJ is a signed
    // percentage: 3 pieces at 10 with -10 give 27.
    v.atgriezPirceji =
        QStringLiteral(
            "SELECT O_ATGPRC.ISPRECE, O_ATGPAV.ISKLIENT, SUM(O_ATGPRC.DAUDZUMS), "
            "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00)), "
            "SUM(O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA) FROM O_ATGPRC JOIN O_ATGPAV ON "
            "O_ATGPRC.ISATGPAV = O_ATGPAV.ISN WHERE O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
        PasUn(p.agenti, atg, "AG") + PasUn(p.lietotajaNodalas, atg, "LN") + QStringLiteral(" GROUP BY 1, 2");
    // the balances by the rule of the one-item balance procedure, of one department (0: of every one)
    v.atlikumi =
        QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:DATUMS, :NODALA) "
                       "GROUP BY 1, 2");
    // N_KLIENT is joined only for the client conditions. The three sums are ordered, shipped and
    // still to ship: with 10 confirmed and 4 shipped, a line adds 6 to the last.
    v.pasutijumi =
        QStringLiteral(
            "SELECT O_PASPRC.ISPRECE, O_PASPAV.ISNODALA, SUM(O_PASPRC.APSTIPRIN_DAUDZ), "
            "SUM(O_PASPRC.ATKR_DAUDZ), SUM(O_PASPRC.APSTIPRIN_DAUDZ-O_PASPRC.ATKR_DAUDZ) FROM O_PASPRC "
            "JOIN O_PASPAV ON O_PASPRC.ISPASPAV = O_PASPAV.ISN JOIN N_KLIENT ON O_PASPAV.ISKLIENT = "
            "N_KLIENT.ISN WHERE O_PASPAV.DATUMS BETWEEN :PAS_NO AND :PAS_LIDZ") +
        PasUn(p.klienti, pas, "KL") + PasUn(p.klGrupas, pas, "KG") + PasUn(p.klPapGrupas, pas, "KP") +
        PasUn(p.agenti, pas, "AG") + QStringLiteral(" GROUP BY 1, 2");
    // Sorting by ISN within a goods item and department matters, because the reader keeps the
    // first row of each pair.
    v.minimumi =
        QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI ORDER BY ISPRECE, ISNODALA, "
                       "ISN");
    return v;
}

// Binds every parameter a statement names: the periods and the selection's values.
void PasPiesaistit(db::Query& q, const HubaFailuPieprasijums& p) {
    // One binder serves statements with different parameters, so each value is set only if the
    // text names it. NODALA is not handled here; the balance reader sets it itself.
    const QStringList vardi = q.paramNames();
    const auto ir = [&vardi](const char* v) { return vardi.contains(QString::fromLatin1(v)); };
    const auto diena = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
    if (ir("DAT_NO")) q.setParam(u"DAT_NO", diena(p.no));
    if (ir("DAT_LIDZ")) q.setParam(u"DAT_LIDZ", diena(p.lidz));
    if (ir("PAS_NO")) q.setParam(u"PAS_NO", diena(p.pasutNo));
    if (ir("PAS_LIDZ")) q.setParam(u"PAS_LIDZ", diena(p.pasutLidz));
    // The balances are taken as of the last day of the sales period, not of the order period.
    if (ir("DATUMS")) q.setParam(u"DATUMS", diena(p.lidz));
    // Prefixes as PasTeksti uses them. The agents stand here three times: AG for returns and
    // orders, AGA and AGB for the two agents of a sales waybill.
    const std::pair<const db::Condition*, const char*> atlases[] = {
        {&p.nodalas, "ND"},         {&p.grupas, "GR"}, {&p.papild1, "P1"}, {&p.papild2, "P2"},
        {&p.papild3, "P3"},         {&p.preces, "PR"}, {&p.klienti, "KL"}, {&p.klGrupas, "KG"},
        {&p.klPapGrupas, "KP"},     {&p.agenti, "AG"}, {&p.agenti, "AGA"}, {&p.agenti, "AGB"},
        {&p.lietotajaNodalas, "LN"}};
    for (const auto& [c, prefikss] : atlases) {
        const db::Params vertibas = c->params(QString::fromLatin1(prefikss));
        for (const auto& [vards, vertiba] : vertibas.items())
            if (vardi.contains(vards, Qt::CaseInsensitive)) q.setParam(vards, vertiba);
    }
}

// Packs two keys into one, the first in the upper 32 bits and the second in the lower: 5 and 7
// give 5 * 2^32 + 7 = 21474836487. Pairs stay distinct as long as both keys fit in 32 bits; the
// mask keeps the sign bits of a negative second key out of the upper half.
qint64 PasAtslega(qint64 a, qint64 b) {
    return (a << 32) ^ (b & 0xffffffff);
}

// Reads "key, key, value…" rows of a grouped statement into a table by the two keys.
template <int N>
QHash<qint64, std::array<double, N>> PasLasit(db::Connection& c, const QString& sql,
                                              const HubaFailuPieprasijums& p) {
    // The statement must return at least N numeric columns after the two keys.
    QHash<qint64, std::array<double, N>> t;
    db::Query q(c, sql);
    PasPiesaistit(q, p);
    for (q.open(); !q.eof(); q.next()) {
        // A pair met for the first time gets an array of zeros, so adding is right for the first
        // row and for any further row of the same pair.
        std::array<double, N>& v = t[PasAtslega(q.field(0).asInt64(), q.field(1).asInt64())];
        for (int i = 0; i < N; ++i)
            v[size_t(i)] += q.field(2 + i).asDouble();
    }
    return t;
}

QString PasD2(double v) {
    return core::formatFloat(u"0.00", v);
}

} // namespace

// Returns the very texts the report runs, with their parameters still unbound. The client list is
// among them even without `visi`, as it reads the period's documents too.
QStringList PardAtskaitesVaicajumi(const HubaFailuPieprasijums& p, bool visi) {
    const PasVaicajumi v = PasTeksti(p);
    QStringList s{v.klienti, v.sanemts, v.atgriezts, v.parvietots, v.pardots, v.atgriezPirceji, v.pasutijumi};
    if (visi) s << v.nodalas << v.preces << v.iepCenas << v.atlikumi << v.minimumi;
    return s;
}

KlientuFailuRezultats PardAtskaitePasutijumiem(db::Connection& c, const HubaFailuPieprasijums& p,
                                               ui::IProgress& gaita) {
    KlientuFailuRezultats rez;
    const PasVaicajumi v = PasTeksti(p);
    struct Vienums {
        QString nosaukums;
        qint64 isn;
    };
    // Reads "name, key" rows in statement order. The client and department vectors are later
    // walked for the headings and again for every row, so their order must not change in between.
    const auto saraksts = [&](const QString& sql) {
        std::vector<Vienums> s;
        db::Query q(c, sql);
        PasPiesaistit(q, p);
        for (q.open(); !q.eof(); q.next())
            s.push_back({q.field(0).asString(), q.field(1).asInt64()});
        return s;
    };
    const std::vector<Vienums> klienti = saraksts(v.klienti);
    const std::vector<Vienums> nodalas = saraksts(v.nodalas);
    const int d = int(nodalas.size()), k = int(klienti.size());
    // 11 leading columns (three texts, the purchase price, seven selling prices), nine per
    // department, one per client, three sales totals and two closing columns. Two departments and
    // five clients need 11 + 18 + 5 + 3 + 2 = 39. The check stands here so that a refusal costs
    // only the two list queries.
    rez.atteikums = hubafaili::KolonnuLimits(11 + 9 * d + k + 3 + 2);
    if (!rez.atteikums.isEmpty()) return rez;

    gaita.line(QStringLiteral("Atveru..."));
    struct Prece {
        qint64 isn;
        QString artikuls, artikuls2, nosaukums;
        std::array<double, 7> cenas;
        QString skKaste, komentars;
        double newIepCena;
    };
    std::vector<Prece> preces;
    {
        db::Query q(c, v.preces);
        PasPiesaistit(q, p);
        for (q.open(); !q.eof(); q.next()) {
            gaita.tick();
            // Filled by position in the order of the struct's members, not of the SELECT: the
            // comment (field 13) comes before the new purchase price (field 12), and the prices
            // start as zeros until the loop below. A missing box quantity becomes an empty text
            // rather than 0.
            Prece pr{q.field(0).asInt64(),
                     q.field(1).asString(),
                     q.field(2).asString(),
                     q.field(3).asString(),
                     {},
                     q.field(11).isNull() ? QString() : core::shortestText(q.field(11).asDouble()),
                     q.field(13).asString(),
                     q.field(12).asDouble()};
            for (int i = 0; i < 7; ++i)
                pr.cenas[size_t(i)] = q.field(4 + i).asDouble();
            preces.push_back(pr);
        }
    }
    // Purchase price by goods key; -1 marks a newest receiving line whose price is zero.
    QHash<qint64, double> iepCenas;
    {
        db::Query q(c, v.iepCenas);
        PasPiesaistit(q, p);
        for (q.open(); !q.eof(); q.next()) {
            gaita.tick();
            const qint64 prece = q.field(0).asInt64();
            // Rows come newest first within a goods item, so the first one wins and older ones are
            // skipped. The discount is a signed percentage: 20 with -5 gives 19. A zero price is
            // stored as -1 rather than passed over, so an older line is not used in its place.
            if (!iepCenas.contains(prece))
                iepCenas.insert(prece, q.field(1).asDouble() == 0
                                           ? -1.0
                                           : q.field(1).asDouble() * (1 + q.field(2).asDouble() / 100));
        }
    }
    // Not const, as returns are merged in: 100 received and 3 returned show as 103, and a pair
    // with returns alone gets an entry of its own.
    QHash<qint64, std::array<double, 1>> sanemts = PasLasit<1>(c, v.sanemts, p);
    if (p.atgriesana)
        for (auto [atsl, val] : PasLasit<1>(c, v.atgriezts, p).asKeyValueRange())
            sanemts[atsl][0] += val[0];
    const auto parvietots = PasLasit<1>(c, v.parvietots, p);
    // Becomes net sales once returns are taken off: 10 sold and 2 returned leave 8. A pair that
    // has only returns ends up negative.
    QHash<qint64, std::array<double, 3>> pardots = PasLasit<3>(c, v.pardots, p);
    // returns were counted (with the minus) only where returns count
    if (p.atgriesana)
        for (auto [atsl, val] : PasLasit<3>(c, v.atgriezPirceji, p).asKeyValueRange())
            for (size_t i = 0; i < 3; ++i)
                pardots[atsl][i] -= val[i];
    // the balances of the chosen departments alone, each read through its own documents' indexes; every
    // department at once when none is chosen
    QHash<qint64, double> atlikumi;
    // NODALA must be set after the general binding and before opening. Results add up in one hash,
    // so the runs for single departments build the same table as one run for all with 0.
    const auto lasitAtlikumus = [&](qint64 nodala) {
        db::Query q(c, v.atlikumi);
        PasPiesaistit(q, p);
        q.setParam(u"NODALA", nodala);
        for (q.open(); !q.eof(); q.next())
            atlikumi[PasAtslega(q.field(0).asInt64(), q.field(1).asInt64())] += q.field(2).asDouble();
    };
    if (p.nodalas.isEmpty())
        lasitAtlikumus(0);
    else
        for (const Vienums& nd : nodalas)
            lasitAtlikumus(nd.isn);
    const auto pasutijumi = PasLasit<3>(c, v.pasutijumi, p);
    QHash<qint64, double> minimumi;
    {
        // This statement has no parameters, so nothing is bound.
        db::Query q(c, v.minimumi);
        for (q.open(); !q.eof(); q.next()) {
            gaita.tick();
            const qint64 atsl = PasAtslega(q.field(0).asInt64(), q.field(1).asInt64());
            // Of several minimums for one goods item and department the one with the lowest ISN
            // counts; they are not summed.
            if (!minimumi.contains(atsl)) minimumi.insert(atsl, q.field(2).asDouble());
        }
    }

    const auto datums = [](const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); };
    // Four lines and up to two option lines come before the heading, so the heading's row number
    // depends on the options.
    office::CsvWriter rindas = klientufaili::CsvRakstitajs();
    rindas.addLine(QStringList{QStringLiteral("Pārdošanas pārskata periods: ") + datums(p.no) +
                               QLatin1Char('-') + datums(p.lidz)});
    rindas.addLine(QStringList{QStringLiteral("Pasūtījumi periods: ") + datums(p.pasutNo) + QLatin1Char('-') +
                               datums(p.pasutLidz)});
    rindas.addLine(QStringList{QStringLiteral("Preču grupa: ") + p.grupuTeksts});
    rindas.addLine(QStringList{QStringLiteral("Nodaļa/noliktava:  ") + p.nodaluTeksts});
    if (p.atgriesana) rindas.addLine(QStringList{QStringLiteral("Ņemt vērā atgriešanu")});
    if (p.neraditNeaktivas) rindas.addLine(QStringList{QStringLiteral("Nerādīt neaktīvās zovade")});

    // The headings fix the column order that the row loop below has to repeat: received for all
    // departments, transferred for all departments, clients, three sales totals, then a block of
    // seven for each department.
    QStringList galva{QStringLiteral("Art. Nr. 1"), QStringLiteral("Art. Nr. 2"),
                      QStringLiteral("Zovade nosaukums"), QStringLiteral("Iepirkuma cena")};
    for (int i = 1; i <= 7; ++i)
        galva << QStringLiteral("Pārdošanas cena %1").arg(i);
    for (const Vienums& n : nodalas)
        galva << QStringLiteral("Saņemts-") + n.nosaukums;
    for (const Vienums& n : nodalas)
        galva << QStringLiteral("Pārv.uz-") + n.nosaukums;
    for (const Vienums& kl : klienti)
        galva << kl.nosaukums;
    galva << QStringLiteral("Realizācija kopā (gab)")
          << QStringLiteral("Realizācija kopā (iep.cenās bez PVN)")
          << QStringLiteral("Realizācija kopā (pārd.cenās bez PVN)");
    for (const Vienums& n : nodalas)
        for (const char* g : {"Atlikums-", "Pasūtīts-", "Atkrauts-", "Neatkrauts-", "Brīvais atlikums-",
                              "Trūkst-", "Min.atlikums-"})
            galva << QString::fromUtf8(g) + n.nosaukums;
    galva << QStringLiteral("Skaits kastē") << QStringLiteral("Komentārs") << QString();
    rindas.addLine(galva);

    // the running totals of the numeric columns; the cost column's is masked with it
    const int skaitli = 9 * d + k + 3;
    // Zero-based place of the total at purchase prices among the numeric columns. With two
    // departments and five clients, received takes 0-1, transferred 2-3, clients 4-8 and the sold
    // quantity 9, so this is 10 = 2 * 2 + 5 + 1. It must be recounted if a numeric column is added
    // before it.
    const int iepKopaKolonna = 2 * d + k + 1;
    std::vector<double> kopa(size_t(skaitli), 0.0);
    const int n = int(preces.size());
    for (int r = 0; r < n; ++r) {
        const Prece& pr = preces[size_t(r)];
        // every hundredth row and the last: a repaint per row would cost more than building the row
        if (r % 100 == 0 || r + 1 == n) gaita.line(QStringLiteral("%1 no %2").arg(r + 1).arg(n), true);
        QStringList l{pr.artikuls, pr.artikuls2, pr.nosaukums};
        if (p.neraditIepCenu) {
            l << hubafaili::Maskets;
        } else {
            // A goods item without any receiving line gives the same -1 as a zero price, and both
            // fall back to the price on the goods card.
            const double ic = iepCenas.value(pr.isn, -1.0);
            l << core::formatFloat(u"0.000", ic < 0 ? pr.newIepCena : ic);
        }
        // The selling prices are written but not totalled, so they bypass `sk`.
        for (double cena : pr.cenas)
            l << core::shortestText(cena);
        int kol = 0;
        // Adds to the column's total, writes the cell and moves on one column. Its calls per row
        // must number exactly `skaitli` and follow the headings, or totals land under the wrong
        // column or past the vector's end. Totals add unrounded values: three cells of 0.004 show
        // 0.00 each but total 0.01.
        const auto sk = [&](double x) {
            kopa[size_t(kol)] += x;
            l << (p.neraditIepCenu && kol == iepKopaKolonna ? hubafaili::Maskets : PasD2(x));
            ++kol;
        };
        // A pair missing from the hash yields an array of zeros, so the cell reads 0.00 and the
        // columns stay aligned.
        for (const Vienums& nd : nodalas)
            sk(sanemts.value(PasAtslega(pr.isn, nd.isn))[0]);
        for (const Vienums& nd : nodalas)
            sk(parvietots.value(PasAtslega(pr.isn, nd.isn))[0]);
        // Sums over the listed clients only; sales to a client without a column do not enter the
        // three totals.
        double realiz[3] = {0, 0, 0};
        for (const Vienums& kl : klienti) {
            const std::array<double, 3> x = pardots.value(PasAtslega(pr.isn, kl.isn));
            sk(x[0]);
            realiz[0] += x[0];
            // The last two swap places here: the statement gives the selling sum before the
            // purchase sum, while the headings want the purchase sum first.
            realiz[1] += x[2];
            realiz[2] += x[1];
        }
        for (double x : realiz)
            sk(x);
        for (const Vienums& nd : nodalas) {
            const qint64 atsl = PasAtslega(pr.isn, nd.isn);
            // Balance, orders and minimum share one key, goods item and department, and each reads
            // as zero when there is no entry.
            const double atl = atlikumi.value(atsl);
            const std::array<double, 3> pas = pasutijumi.value(atsl);
            sk(atl);
            sk(pas[0]);
            sk(pas[1]);
            sk(pas[2]);
            // Free balance and shortage are two views of one difference. A balance of 4 with 10 to
            // ship gives -6 free and a shortage of 6; a balance of 10 with 4 to ship gives 6 free
            // and no shortage.
            sk(atl - pas[2]);
            sk(pas[2] - atl < 0 ? 0.0 : pas[2] - atl);
            sk(minimumi.value(atsl));
        }
        l << pr.skKaste << pr.komentars;
        rindas.addLine(l);
    }
    QStringList kopaRinda{QStringLiteral("Kopā")};
    // the word and eleven separators: the first total stands under the first "Saņemts-" heading
    for (int i = 0; i < 10; ++i)
        kopaRinda << QString();
    // The purchase total is masked here as well, since the totals line would otherwise show what
    // the rows hide.
    for (int i = 0; i < skaitli; ++i)
        kopaRinda << (p.neraditIepCenu && i == iepKopaKolonna ? hubafaili::Maskets : PasD2(kopa[size_t(i)]));
    kopaRinda << QString();
    rindas.addLine(kopaRinda);

    rez.faili << klientufaili::Saglabat(QStringLiteral("PardAtskaitePasutijumiem.CSV"), rindas);
    rez.zinojums = TranslateLine(QStringLiteral("PasutPZSalidzinasana"), QStringLiteral("btExpXLSClick1"),
                                 QStringLiteral("Izveidots fails")) +
                   QLatin1Char(' ') + rez.faili.front();
    return rez;
}
