/*
 * Computes the excise movement statements for alcohol, beer and tobacco from the stock documents
 * and writes two of them as XML. AlkoholaVaicajums joins one select per kind of movement into a
 * single statement whose rows carry a FLAG, and LasitAlkoholaApriti and LasitAlusApriti fold those
 * rows into balances, the first by drink kind and supplier, the second by goods. The rule from
 * LasitApritesNoteikumu has to be read before either of them, as it decides whether receipts from
 * two given clients count as receipts or as transfers. The readers work in the transaction the
 * caller passes in, and the XML writers take finished rows and touch no database.
 */
#include "reports/declarations/AlkoholaDati.h"

#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlTextWriter.h"
#include "reports/declarations/DeklaracijuSql.h"
#include "reports/declarations/EdsPvn.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Below this in every figure a row is nothing to declare.
constexpr double Niecigs = 0.001;

// The stock-taking acts' approval: unapproved acts carry "T" in NEAPSTIPR.
QString AktuApstiprinasana(int a, const QString& akts) {
    // 1 leaves out unapproved acts, 2 keeps just those, and another value filters nothing. The
    // null test is needed because in SQL a comparison with null is not true, so without it an act
    // with a null NEAPSTIPR would be lost.
    if (a == 1)
        return QStringLiteral(" AND (%1.NEAPSTIPR != 'T' OR %1.NEAPSTIPR IS NULL OR %1.NEAPSTIPR = '')")
            .arg(akts);
    if (a == 2) return QStringLiteral(" AND %1.NEAPSTIPR = 'T'").arg(akts);
    return {};
}

// One select's selection: the department on `nodala`, the goods on the line, the clients as the scope says.
QString ApritesAtlase(const AlkoholaApritesPieprasijums& p, const db::Condition& nodalas,
                      const QString& nodala, const QString& rindas, const QString& galva,
                      const db::Condition* klienti, const QString& prefikss, db::Params& parametri) {
    // The separate selections are merged first so that one prefix covers the values of them all.
    // With nothing selected the select gets no extra text and `parametri` stays as it was.
    db::Condition visi;
    for (const db::Condition* c :
         {&nodalas, &p.precuGrupas, &p.precuPiegadataji, &p.preces, &p.papild1, &p.papild2, &p.papild3})
        visi.add(*c);
    if (klienti) visi.add(*klienti);
    if (visi.isEmpty()) return {};
    db::ColumnList k;
    // The three department names lead to the same column because a select looks at one department:
    // the document's own, the receiving one or the sending one. The caller chooses which by
    // `nodala` and passes the matching selection in `nodalas`.
    k.add(QStringLiteral("ISNODALA"), nodala)
        .add(QStringLiteral("ISNODALANO"), nodala)
        .add(QStringLiteral("ISNODALAUZ"), nodala)
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    // The client column exists only where a header table is named, so a caller that passes
    // `klienti` must pass `galva` too.
    if (!galva.isEmpty()) k.add(QStringLiteral("ISKLIENT"), galva + QStringLiteral(".ISKLIENT"));
    // All selects of a statement put their values into the same `parametri`, so each needs its own
    // prefix; a repeated one would overwrite the values of an earlier select.
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [n, v] : vertibas.items())
        parametri.set(n, v);
    return visi.andSql(k, prefikss);
}

QString Dal(double v) {
    return core::formatFloat(u"0.000", v, QLatin1Char('.'));
}

// Books one movement of the statement by its flag into a row's opening balance, receipts, sales (adding
// their value when `vertiba` is given) or the returns that enter the closing balance only. The transfers
// between the firm's own departments (flags 12 and 14) the caller books, as each form keeps them its way.
template <class Rinda> void Iegramatot(Rinda& r, int flag, double dal, db::Query& q, double* vertiba) {
    // Movements before the period build the opening balance: a count of 100 (flag 1), 20 received
    // (3) and 30 sold (5) open the period with 90. Flags not listed here are passed over without a
    // trace, so a new kind of movement needs a case here or in the callers.
    switch (flag) {
    case 1:
    case 3:
    case 9:
    case 11:
        r.sakAtlik += dal;
        break;
    case 5:
    case 7:
    case 13:
        r.sakAtlik -= dal;
        break;
    case 4:
        r.sanemts += dal;
        break;
    case 6:
        r.realizets += dal;
        // The value is added to what the caller's variable already holds, so it must be set to
        // zero before the first row.
        if (vertiba) *vertiba += q.field(u"SUMMA").asDouble();
        break;
    case 8:
        // The closing balance is touched here before the rest of it is known; the callers must
        // later add to beigAtlik and not assign it, or the returns are lost.
        r.beigAtlik -= dal;
        break; // returns enter the closing balance only
    case 10:
        r.beigAtlik += dal;
        break;
    }
}
} // namespace

// Reads the row with the lowest key. Without a row the rule keeps its defaults, and with an empty
// regNr the readers treat it as not in force.
ApritesNoteikums LasitApritesNoteikumu(db::Connection& c, db::Transaction& lasisana) {
    ApritesNoteikums n;
    db::Query q(
        c,
        QStringLiteral("SELECT FIRST 1 ALKOHOLS_REGNR, ALKOHOLS_KLIENTS1, ALKOHOLS_KLIENTS2 FROM N_ISI2 "
                       "ORDER BY ISN"),
        &lasisana);
    q.open();
    if (q.eof()) return n;
    n.regNr = q.field(u"ALKOHOLS_REGNR").asString();
    if (!q.field(u"ALKOHOLS_KLIENTS1").isNull()) n.klients1 = q.field(u"ALKOHOLS_KLIENTS1").asInt64();
    if (!q.field(u"ALKOHOLS_KLIENTS2").isNull()) n.klients2 = q.field(u"ALKOHOLS_KLIENTS2").asInt64();
    return n;
}

// The text and its values are made together: every select adds its own parameters to `parametri`
// while it is being built. The caller therefore builds the text first and hands the filled
// parameters to the query afterwards.
QString AlkoholaVaicajums(const AlkoholaApritesPieprasijums& p, const ApritesNoteikums& noteikums,
                          bool noteikumsSpeka, db::Params& parametri) {
    parametri.set(QStringLiteral("DAT_NO"), QDateTime(p.no, QTime(0, 0)));
    // The end is the midnight after the last day and is compared with `<`. A period to 31 March
    // gets 1 April 00:00, so a document of 31 March 17:30 is still inside.
    parametri.set(QStringLiteral("DAT_PEC"), QDateTime(p.lidz.addDays(1), QTime(0, 0)));
    // each department's own base date: its last stock-taking act before the period
    const QString bazes =
        QStringLiteral(
            "WITH B AS (SELECT N_DEPART.ISN ISNODALA, COALESCE((SELECT MAX(A.DATUMS) FROM O_PRATL_PAV A "
            "WHERE A.ISNODALA = N_DEPART.ISN AND A.DATUMS < :DAT_NO") +
        AktuApstiprinasana(p.apstiprinasana, QStringLiteral("A")) +
        QStringLiteral("), CAST('01.01.1900' AS TIMESTAMP)) PEDATLDAT FROM N_DEPART) ");
    // %1 is the flag, %2 the line table and %3 the value expression. UNION ALL matches columns by
    // position and the closing ORDER BY names them by number (2 is GRUPA, 12 ARTIKULS, 13
    // ALKOHOLS), so a column put in the middle means renumbering that list.
    const QString kolonnas = QStringLiteral(
        "SELECT N_PAPILDGRUP1.KODS, N_PAPILDGRUP1.GNOS GRUPA, N_KLIENT.ISN KLISN, N_KLIENT.GNOS PIEGADATAJS, "
        "N_KLIENT.PVNKODS, N_KLIENT.VALSTS, N_KLPREC.LITRAZA, %1 FLAG, SUM(%2.DAUDZUMS) DAUDZUMS, %3 SUMMA, "
        "N_KLPREC.ISN ISPRECE, N_KLPREC.ARTIKULS7 ARTIKULS, N_KLPREC.ALKOHOLS, N_KLPREC.SKKASTE ");
    // These are inner joins: goods without a first extra group or without a supplier on their card
    // do not enter the statement.
    const QString precem = QStringLiteral(" JOIN N_KLPREC ON %1.ISPRECE = N_KLPREC.ISN JOIN N_PAPILDGRUP1 ON "
                                          "N_KLPREC.ISPAPILDGRUP1 = N_PAPILDGRUP1.ISN "
                                          "JOIN N_KLIENT ON N_KLPREC.ISPRKLIENT = N_KLIENT.ISN ");
    // Must name every column of `kolonnas` that is not summed. Grouping goes down to the single
    // goods item, which lets the same statement serve the reader that adds up by supplier and the
    // one that lists goods.
    const QString grupas = QStringLiteral(
        " GROUP BY N_PAPILDGRUP1.KODS, N_PAPILDGRUP1.GNOS, N_KLIENT.ISN, N_KLIENT.GNOS, "
        "N_KLIENT.PVNKODS, N_KLIENT.VALSTS, N_KLPREC.LITRAZA, N_KLPREC.ISN, N_KLPREC.ARTIKULS7, "
        "N_KLPREC.ALKOHOLS, N_KLPREC.SKKASTE");
    // Strictly after the base date, since the act's count already stands for the stock at that
    // moment. A department without an act has the base date 01.01.1900, so its opening balance is
    // made of all its later movements before the period.
    const QString pirms = QStringLiteral(" AND %1 > B.PEDATLDAT AND %1 < :DAT_NO");
    const QString perioda = QStringLiteral(" AND %1 >= :DAT_NO AND %1 < :DAT_PEC");
    int n = 0;
    // Builds one select of the union. It raises `n` for a fresh parameter prefix (A1_, A2_ and so
    // on) and writes into `parametri`, so a call has effects beyond the text it returns, and a
    // call whose text is not used would leave stray parameters.
    const auto loceklis = [&](int kods, const QString& rindas, const QString& galva,
                              const QString& savienojums, const QString& nodala, const db::Condition& nodalas,
                              const QString& datums, bool pirmsPerioda, const QString& citi,
                              const db::Condition* klienti,
                              const QString& summa = QStringLiteral("CAST(0 AS DOUBLE PRECISION)")) {
        // The same column picks the base date and carries the department filter. A transfer is
        // thus measured against the last act of the receiving department in flags 11 and 12, and
        // of the sending one in 13 and 14.
        const QString galvaNodala = galva + QLatin1Char('.') + nodala;
        return kolonnas.arg(kods).arg(rindas, summa) + QStringLiteral("FROM ") + rindas +
               QStringLiteral(" JOIN ") + galva + QStringLiteral(" ON ") + savienojums + precem.arg(rindas) +
               QStringLiteral("JOIN B ON B.ISNODALA = ") + galvaNodala + QStringLiteral(" WHERE 1 = 1") +
               (pirmsPerioda ? pirms : perioda).arg(galva + QLatin1Char('.') + datums) + citi +
               ApritesAtlase(p, nodalas, galvaNodala, rindas, klienti ? galva : QString(), klienti,
                             QStringLiteral("A%1_").arg(++n), parametri) +
               DeklApstiprinasana(p.apstiprinasana, galva) + grupas;
    };
    const QString sanemts = QStringLiteral("O_PRECE.ISPAVADZ = O_PAVADZ.ISN");
    const QString izrakstits = QStringLiteral("O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN");
    const QString atgriezts = QStringLiteral("O_ATGPRC.ISATGPAV = O_ATGPAV.ISN");
    const QString parvietots = QStringLiteral("O_PARPRC.ISPARVPAV = O_PARPAV.ISN");
    QString izslegt;
    // With the rule in force, receipts from the two clients leave flag 4 and return below as flag
    // 12. If 50 came from klients1, receipts fall by 50 and transfers in rise by 50, so the
    // closing balance does not change. KL1 and KL2 are set just when the text mentions them.
    if (noteikumsSpeka) {
        parametri.set(QStringLiteral("KL1"), noteikums.klients1);
        parametri.set(QStringLiteral("KL2"), noteikums.klients2);
        izslegt = QStringLiteral(" AND O_PAVADZ.ISKLIENT != :KL1 AND O_PAVADZ.ISKLIENT != :KL2");
    }
    // Both percentages are added to 1, so a reduction has to be stored as a negative number, and
    // null counts as 0. Ten pieces at 2.00 with SKONTO_ATL -5 and no PIECENOJ give 10 * 2.00 * 1 *
    // 0.95 = 19.00.
    const QString pardots =
        QStringLiteral("SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
                       "(1.00 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100.00))");
    // The first select is written out by hand because it meets B by the act's exact date instead
    // of a date window, has no client to filter by, and uses the approval test of the acts instead
    // of that of the documents.
    QStringList l;
    // the act of the base date counts the opening stock
    l << kolonnas.arg(1).arg(QStringLiteral("O_PRATL_PRC"), QStringLiteral("CAST(0 AS DOUBLE PRECISION)")) +
             QStringLiteral("FROM O_PRATL_PRC JOIN O_PRATL_PAV ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN") +
             precem.arg(QStringLiteral("O_PRATL_PRC")) +
             QStringLiteral(
                 "JOIN B ON B.ISNODALA = O_PRATL_PAV.ISNODALA AND O_PRATL_PAV.DATUMS = B.PEDATLDAT "
                 "WHERE 1 = 1") +
             ApritesAtlase(p, p.nodalas, QStringLiteral("O_PRATL_PAV.ISNODALA"),
                           QStringLiteral("O_PRATL_PRC"), QString(), nullptr, QStringLiteral("A%1_").arg(++n),
                           parametri) +
             AktuApstiprinasana(p.apstiprinasana, QStringLiteral("O_PRATL_PAV")) + grupas;
    // From here the selects mostly come in pairs: the odd flag takes the time between the base
    // date and the period, the even one the period itself. The supplier selection narrows the
    // period's receipts and not the opening balance, hence the nullptr here.
    l << loceklis(3, "O_PRECE", "O_PAVADZ", sanemts, "ISNODALA", p.nodalas, "DAT_SANEM", true, {}, nullptr);
    l << loceklis(4, "O_PRECE", "O_PAVADZ", sanemts, "ISNODALA", p.nodalas, "DAT_SANEM", false, izslegt,
                  &p.piegadataji);
    l << loceklis(5, "O_PRCOUT", "O_PAVOUT", izrakstits, "ISNODALA", p.nodalas, "DATUMS", true, {}, nullptr);
    // The one select with a real value in SUMMA; the others carry a typed zero so that the column
    // has the same type throughout the union.
    l << loceklis(6, "O_PRCOUT", "O_PAVOUT", izrakstits, "ISNODALA", p.nodalas, "DATUMS", false, {},
                  &p.pirceji, pardots);
    // FROM_WHAT decides the direction of a return: rows with 1 are booked as leaving the stock (7
    // and 8), rows with 2 as coming back into it (9 and 10).
    l << loceklis(7, "O_ATGPRC", "O_ATGPAV", atgriezts, "ISNODALA", p.nodalas, "DATUMS", true,
                  QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 1"), nullptr);
    l << loceklis(8, "O_ATGPRC", "O_ATGPAV", atgriezts, "ISNODALA", p.nodalas, "DATUMS", false,
                  QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 1"), nullptr);
    l << loceklis(9, "O_ATGPRC", "O_ATGPAV", atgriezts, "ISNODALA", p.nodalas, "DATUMS", true,
                  QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 2"), nullptr);
    l << loceklis(10, "O_ATGPRC", "O_ATGPAV", atgriezts, "ISNODALA", p.nodalas, "DATUMS", false,
                  QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 2"), nullptr);
    // A transfer is read twice, once for the department it goes to and once, below, for the one it
    // leaves. Between two chosen departments the two period rows cancel out in the closing
    // balance.
    l << loceklis(11, "O_PARPRC", "O_PARPAV", parvietots, "ISNODALAUZ", p.nodalasUz, "DATUMS", true, {},
                  nullptr);
    l << loceklis(12, "O_PARPRC", "O_PARPAV", parvietots, "ISNODALAUZ", p.nodalasUz, "DATUMS", false, {},
                  nullptr);
    // The other half of `izslegt`: this condition must stay its exact opposite, or a receipt would
    // be counted twice or not at all. The flag is 12 because the readers are to treat these
    // receipts as transfers in.
    if (noteikumsSpeka)
        l << loceklis(12, "O_PRECE", "O_PAVADZ", sanemts, "ISNODALA", p.nodalas, "DAT_SANEM", false,
                      QStringLiteral(" AND (O_PAVADZ.ISKLIENT = :KL1 OR O_PAVADZ.ISKLIENT = :KL2)"),
                      &p.piegadataji);
    l << loceklis(13, "O_PARPRC", "O_PARPAV", parvietots, "ISNODALANO", p.nodalasNo, "DATUMS", true, {},
                  nullptr);
    l << loceklis(14, "O_PARPRC", "O_PARPAV", parvietots, "ISNODALANO", p.nodalasNo, "DATUMS", false, {},
                  nullptr);
    // every member counts: equal rows of two movements are two movements
    return bazes + l.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(" ORDER BY 2, 12, 13, 7, 4, 5, 11, 3, 8");
}

// When no department qualifies, the result is an empty licence and a null date.
std::pair<QString, QDate> LasitLicenci(db::Connection& c, db::Transaction& lasisana,
                                       const db::Condition& nodalas) {
    // the licence of the lowest-key chosen department that has one (of any department when none is chosen)
    db::ColumnList nodala;
    nodala.add(QStringLiteral("ISNODALA"), QStringLiteral("N_DEPART.ISN"));
    const QString sql3 =
        QStringLiteral("SELECT FIRST 1 N_DEPART.LICENCE, N_DEPART.LICENZE_LIDZ FROM N_DEPART "
                       "WHERE N_DEPART.LICENCE IS NOT NULL AND N_DEPART.LICENCE <> ''") +
        nodalas.andSql(nodala, QStringLiteral("L")) + QStringLiteral(" ORDER BY N_DEPART.ISN");
    db::Query l(c, sql3, &lasisana);
    // The prefix has to be the one given to andSql above, as the names of the placeholders are
    // made from it.
    nodalas.bind(l, QStringLiteral("L"));
    l.open();
    if (l.eof()) return {};
    return {l.field(u"LICENCE").asString(), l.field(u"LICENZE_LIDZ").asDate()};
}

// Folds the statement into Table 1, reads Table 2 with a statement of its own, and adds the
// licence. Totals are summed from the rows that are kept, so they agree with the table.
AlkoholaAprite LasitAlkoholaApriti(db::Connection& c, db::Transaction& lasisana,
                                   const AlkoholaApritesPieprasijums& p, const ApritesNoteikums& noteikums,
                                   const QString& firmasRegNr) {
    AlkoholaAprite a;
    // An empty regNr is tested first, since otherwise a firm without a number would match a rule
    // without one.
    const bool speka = !noteikums.regNr.isEmpty() && firmasRegNr == noteikums.regNr;
    db::Params parametri;
    db::Query q(c, AlkoholaVaicajums(p, noteikums, speka, parametri), &lasisana);
    q.setParams(parametri);
    // one Table 1 row per drink kind and supplier, in the statement's order
    std::vector<ApritesRinda> rindas;
    // Holds positions in `rindas` and not pointers, because the vector moves its rows as it grows.
    // The positions are good only until the sort below.
    std::map<std::pair<QString, qint64>, size_t> kur;
    for (q.open(); !q.eof(); q.next()) {
        const QString grupa = q.field(u"GRUPA").asString();
        const qint64 klients = q.field(u"KLISN").asInt64();
        // rindas.size() is the position the new row is about to take, which holds because the row
        // is appended right after, before anything else is added.
        auto [i, jauns] = kur.try_emplace({grupa, klients}, rindas.size());
        if (jauns) rindas.emplace_back();
        ApritesRinda& r = rindas[i->second];
        r.grupa = grupa;
        r.piegadatajaIsn = klients;
        r.kods = q.field(u"KODS").asString();
        r.piegadatajs = q.field(u"PIEGADATAJS").asString();
        r.pvnKods = q.field(u"PVNKODS").asString();
        r.valsts = q.field(u"VALSTS").asString();
        // Pieces times litres per piece, divided by ten, gives decalitres: 24 bottles of 0.5 l are
        // 12 litres, or 1.2.
        const double dal = q.field(u"DAUDZUMS").asDouble() * q.field(u"LITRAZA").asDouble() / 10.00;
        // Table 1 has one column for transfers, kept as the net amount sent out: goods coming in
        // lower it, goods going out raise it. It may be negative.
        switch (const int flag = q.field(u"FLAG").asInt(); flag) {
        case 12:
            r.parvSavu -= dal;
            break;
        case 14:
            r.parvSavu += dal;
            break;
        default:
            Iegramatot(r, flag, dal, q, &a.vertiba);
        }
    }
    // Table 1 by drink kind and supplier name (namesakes apart by key)
    std::stable_sort(rindas.begin(), rindas.end(), [](const ApritesRinda& a, const ApritesRinda& b) {
        // QString's `<` compares character codes and not the alphabet of a language, so names
        // beginning with a letter such as Š come after those beginning with Z.
        if (a.grupa != b.grupa) return a.grupa < b.grupa;
        if (a.piegadatajs != b.piegadatajs) return a.piegadatajs < b.piegadatajs;
        return a.piegadatajaIsn < b.piegadatajaIsn;
    });
    for (ApritesRinda& r : rindas) {
        // Added to the returns that Iegramatot has already put there. With 5 returned into stock,
        // opening 90, received 50, sold 60 and a net 10 sent out, the closing balance is 5 + 90 +
        // 50 - 60 - 10 = 75.
        r.beigAtlik += r.sakAtlik + r.sanemts - r.realizets - r.parvSavu;
        // The closing balance must be worked out before this test, or a row whose sole movement is
        // a return would be dropped. Absolute values keep negative rows in.
        if (std::abs(r.sakAtlik) < Niecigs && std::abs(r.sanemts) < Niecigs &&
            std::abs(r.realizets) < Niecigs && std::abs(r.parvSavu) < Niecigs &&
            std::abs(r.beigAtlik) < Niecigs)
            continue;
        a.kopa.sakAtlik += r.sakAtlik;
        a.kopa.sanemts += r.sanemts;
        a.kopa.realizets += r.realizets;
        a.kopa.parvSavu += r.parvSavu;
        a.kopa.beigAtlik += r.beigAtlik;
        a.tabula1.push_back(r);
    }

    // Table 2: the period's sales to buyers holding a wholesale licence
    db::Params p2;
    // Table 2 has a separate parameter set, as its statement knows nothing of the A1_ names used
    // above.
    p2.set(QStringLiteral("DAT_NO"), QDateTime(p.no, QTime(0, 0)));
    p2.set(QStringLiteral("DAT_PEC"), QDateTime(p.lidz.addDays(1), QTime(0, 0)));
    // Quantities are turned into decalitres inside the sum. The inner join to N_LICENC leaves out
    // buyers without a licence, and a buyer gets one row per drink kind.
    const QString sql2 =
        QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.PVNKODS, N_LICENC.GNOS LICENZE, "
                       "N_PAPILDGRUP1.KODS, N_PAPILDGRUP1.GNOS GRUPA, "
                       "SUM(O_PRCOUT.DAUDZUMS * N_KLPREC.LITRAZA / 10.00) DAUDZUMS "
                       "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                       "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                       "JOIN N_PAPILDGRUP1 ON N_KLPREC.ISPAPILDGRUP1 = N_PAPILDGRUP1.ISN "
                       "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                       "JOIN N_LICENC ON N_KLIENT.ISLICENC = N_LICENC.ISN "
                       "WHERE N_LICENC.GNOS STARTING WITH 'VT' AND O_PAVOUT.DATUMS >= :DAT_NO "
                       "AND O_PAVOUT.DATUMS < :DAT_PEC") +
        ApritesAtlase(p, p.nodalas, QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PRCOUT"),
                      QStringLiteral("O_PAVOUT"), &p.pirceji, QStringLiteral("T2_"), p2) +
        DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT")) +
        QStringLiteral(
            " GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.PVNKODS, N_LICENC.GNOS, N_PAPILDGRUP1.KODS, "
            "N_PAPILDGRUP1.GNOS ORDER BY 2, 1, 6, 5");
    db::Query t2(c, sql2, &lasisana);
    t2.setParams(p2);
    for (t2.open(); !t2.eof(); t2.next()) {
        ApritesPircejs r;
        r.klients = t2.field(u"KLIENTS").asString();
        r.pvnKods = t2.field(u"PVNKODS").asString();
        r.licence = t2.field(u"LICENZE").asString();
        r.kods = t2.field(u"KODS").asString();
        r.grupa = t2.field(u"GRUPA").asString();
        r.daudzums = t2.field(u"DAUDZUMS").asDouble();
        a.tabula2.push_back(r);
    }

    // The licence follows the plain department selection; the receiving and sending selections of
    // the transfers have no say in it.
    const auto [licence, datums] = LasitLicenci(c, lasisana, p.nodalas);
    a.licence = licence;
    a.licencesDatums = datums;
    return a;
}

// Runs the same statement as the alcohol reader but keeps one row per goods item. Rows stay in the
// order in which the statement first brings each item, as there is no sort afterwards.
std::vector<AlusRinda> LasitAlusApriti(db::Connection& c, db::Transaction& lasisana,
                                       const AlkoholaApritesPieprasijums& p,
                                       const ApritesNoteikums& noteikums, const QString& firmasRegNr,
                                       double* vertiba, Vieniba vieniba) {
    const bool speka = !noteikums.regNr.isEmpty() && firmasRegNr == noteikums.regNr;
    db::Params parametri;
    db::Query q(c, AlkoholaVaicajums(p, noteikums, speka, parametri), &lasisana);
    q.setParams(parametri);
    std::vector<AlusRinda> rindas;
    std::map<qint64, size_t> kur;
    // Iegramatot only adds, so the caller's old figure is cleared first. A null pointer means that
    // the value is not wanted.
    if (vertiba) *vertiba = 0;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(u"ISPRECE").asInt64();
        auto [i, jauns] = kur.try_emplace(prece, rindas.size());
        if (jauns) {
            // The descriptive fields are taken once, from the item's first row: they belong to the
            // goods, group or supplier card and so repeat in its other rows.
            AlusRinda r;
            r.prece = prece;
            r.grupa = q.field(u"GRUPA").asString();
            r.artikuls = q.field(u"ARTIKULS").asString();
            // Strength, litres and pieces are set only when the card has them, which keeps a
            // missing figure apart from a zero.
            if (!q.field(u"ALKOHOLS").isNull()) r.alkohols = q.field(u"ALKOHOLS").asDouble();
            if (!q.field(u"LITRAZA").isNull()) r.litraza = q.field(u"LITRAZA").asDouble();
            if (!q.field(u"SKKASTE").isNull()) r.skKaste = q.field(u"SKKASTE").asDouble();
            r.piegadatajs = q.field(u"PIEGADATAJS").asString();
            r.pvnKods = q.field(u"PVNKODS").asString();
            rindas.push_back(r);
        }
        // The factor comes from the kept row, with a missing one counting as 0, so such an item
        // shows no quantities and is dropped below. For tobacco, 30 units with skKaste 200 give 30
        // * 200 / 1000 = 6 thousand pieces.
        AlusRinda& r = rindas[i->second];
        // decalitres of beer, thousands of pieces of tobacco
        const double dal = vieniba == Vieniba::TukstosiGabalu
                               ? q.field(u"DAUDZUMS").asDouble() * r.skKaste.value_or(0) / 1000.00
                               : q.field(u"DAUDZUMS").asDouble() * r.litraza.value_or(0) / 10.00;
        // Unlike in Table 1 of the alcohol statement, the two directions stay in separate columns,
        // both counted upwards.
        switch (const int flag = q.field(u"FLAG").asInt(); flag) {
        case 12:
            r.parvUz += dal;
            break;
        case 14:
            r.parvNo += dal;
            break;
        default:
            Iegramatot(r, flag, dal, q, vertiba);
        }
    }
    std::vector<AlusRinda> drukajamas;
    for (AlusRinda& r : rindas) {
        // Transfers in are added and transfers out taken away; the returns are in beigAtlik
        // already, hence `+=`.
        r.beigAtlik += r.sakAtlik + r.sanemts - r.realizets + r.parvUz - r.parvNo;
        if (std::abs(r.sakAtlik) < Niecigs && std::abs(r.sanemts) < Niecigs &&
            std::abs(r.realizets) < Niecigs && std::abs(r.beigAtlik) < Niecigs &&
            std::abs(r.parvUz) < Niecigs && std::abs(r.parvNo) < Niecigs)
            continue;
        drukajamas.push_back(r);
    }
    return drukajamas;
}

// Adds up the figures alone; the descriptive fields of the returned row keep their defaults, and
// an empty list gives the totals of a fresh row.
AlusRinda AlusKopa(const std::vector<AlusRinda>& rindas) {
    AlusRinda kopa;
    for (const AlusRinda& r : rindas) {
        kopa.sakAtlik += r.sakAtlik;
        kopa.sanemts += r.sanemts;
        kopa.parvUz += r.parvUz;
        kopa.realizets += r.realizets;
        kopa.parvNo += r.parvNo;
        kopa.beigAtlik += r.beigAtlik;
    }
    return kopa;
}

// The details come from two settings tables, each read from its lowest-key row. They are
// independent: an empty table leaves its own fields blank and the other is still read.
ApritesFirma LasitApritesFirmu(db::Connection& c, db::Transaction& lasisana) {
    ApritesFirma f;
    db::Query i(
        c,
        QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISINOD_NR, ISIORGTEL, ISIFROM_ADRESS, ISIORGADR FROM N_ISI "
                       "ORDER BY ISN"),
        &lasisana);
    i.open();
    if (!i.eof()) {
        f.nosaukums = i.field(u"ISIORGNOS").asString();
        f.nodoklaNr = i.field(u"ISINOD_NR").asString();
        f.telefons = i.field(u"ISIORGTEL").asString();
        f.epasts = i.field(u"ISIFROM_ADRESS").asString();
        f.adrese = i.field(u"ISIORGADR").asString();
    }
    db::Query i2(c, QStringLiteral("SELECT FIRST 1 ISIGNOS_GRAMATV, VADITAJS FROM N_ISI2 ORDER BY ISN"),
                 &lasisana);
    i2.open();
    if (!i2.eof()) {
        f.gramatvedis = i2.field(u"ISIGNOS_GRAMATV").asString();
        f.vaditajs = i2.field(u"VADITAJS").asString();
    }
    return f;
}

namespace {
// The statement file's root `sakne` and its head: the trader, its people, the period's month and the
// licence, as both statements write them.
void ApritesXmlGalva(xml::XmlTextWriter& w, const QString& sakne, const ApritesFirma& f, const QDate& no,
                     const QString& licence, const QDate& licencesDatums) {
    // Leaves the root element open for the tables that follow, so the caller must close `sakne`
    // itself, under the same name.
    w.declaration(true);
    w.open(0, sakne,
           {{QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")},
            {QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}});
    w.element(1, QStringLiteral("NmrKods"), EdsNmrKods(f.nodoklaNr));
    w.element(1, QStringLiteral("ValdLoc"), f.vaditajs);
    w.element(1, QStringLiteral("GalvGramatv"), f.gramatvedis);
    w.element(1, QStringLiteral("Epasts"), f.epasts);
    w.element(1, QStringLiteral("TalrFakss"), f.telefons);
    w.element(1, QStringLiteral("NmAdrese"), f.adrese);
    w.element(1, QStringLiteral("Izpilditajs"), f.gramatvedis);
    w.element(1, QStringLiteral("NmNosaukums"), f.nosaukums);
    // Year and month are taken from the first day of the period; a period running over several
    // months is filed under its first.
    w.element(1, QStringLiteral("ParskGads"), QString::number(no.year()));
    // Two digits with a leading zero: March is written as 03.
    w.element(1, QStringLiteral("ParskMen"), QStringLiteral("%1").arg(no.month(), 2, 10, QLatin1Char('0')));
    w.element(1, QStringLiteral("Licence"), licence);
    w.element(1, QStringLiteral("LicenceDatIzsn"), EdsDatums(licencesDatums) + QStringLiteral("T00:00:00"));
}
} // namespace

// Writes the rows in the order given and takes the Table 1 totals as already computed, so `a`
// should come straight from LasitAlkoholaApriti.
void RakstitAlkoholaXml(const QString& cels, const ApritesFirma& f, const QDate& no,
                        const AlkoholaAprite& a) {
    const auto tirs = [](const QString& s) { return XMLSpeczimesUzBlankiem(s); };
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral("  "));
    ApritesXmlGalva(w, QStringLiteral("DokAVv2"), f, no, a.licence, a.licencesDatums);
    w.open(1, QStringLiteral("Tab1"));
    w.open(2, QStringLiteral("Rs"));
    int npk = 0;
    for (const ApritesRinda& r : a.tabula1) {
        w.open(3, QStringLiteral("R1"));
        w.element(4, QStringLiteral("Npk"), QString::number(++npk));
        w.element(4, QStringLiteral("IdPrecuVeids1"), tirs(r.kods));
        w.element(4, QStringLiteral("Nosaukums1"), tirs(r.grupa));
        w.element(4, QStringLiteral("PiegNmrKods"), r.pvnKods);
        w.element(4, QStringLiteral("PiegNos"), tirs(r.piegadatajs));
        w.element(4, QStringLiteral("AtlikSak"), Dal(r.sakAtlik));
        w.element(4, QStringLiteral("IepSan"), Dal(r.sanemts));
        w.element(4, QStringLiteral("Realiz1"), Dal(r.realizets));
        w.element(4, QStringLiteral("ParvSavu"), Dal(r.parvSavu));
        // Nothing in these calculations yields this figure or the losses below, so fixed zeros
        // fill their elements.
        w.element(4, QStringLiteral("NosEs"), QStringLiteral("0.000"));
        w.element(4, QStringLiteral("Zudumi"), QStringLiteral("0.00"));
        w.element(4, QStringLiteral("AtlikBeig"), Dal(r.beigAtlik));
        w.element(4, QStringLiteral("Valsts"), r.valsts);
        w.close(3, QStringLiteral("R1"));
    }
    w.close(3, QStringLiteral("Rs"));
    w.element(3, QStringLiteral("AtlikSakKopa"), Dal(a.kopa.sakAtlik));
    w.element(3, QStringLiteral("IepSanKopa"), Dal(a.kopa.sanemts));
    w.element(3, QStringLiteral("RealizKopa"), Dal(a.kopa.realizets));
    w.element(3, QStringLiteral("ParvSavuKopa"), Dal(a.kopa.parvSavu));
    w.element(3, QStringLiteral("NosEsKopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("EksportetsKopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("ZudumiKopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("AtlikBeigKopa"), Dal(a.kopa.beigAtlik));
    w.close(1, QStringLiteral("Tab1"));
    w.open(1, QStringLiteral("Tab2"));
    double kopa2 = 0;
    // The row container is written only when there are buyers, while the total after it is written
    // in either case, as zero when there are none.
    if (!a.tabula2.empty()) {
        w.open(2, QStringLiteral("Rs"));
        int n2 = 0;
        for (const ApritesPircejs& r : a.tabula2) {
            // Sums the quantities before they are formatted for the file, so the total does not
            // gather the rounding of single rows.
            kopa2 += r.daudzums;
            w.open(3, QStringLiteral("R2"));
            w.element(4, QStringLiteral("Npk"), QString::number(++n2));
            w.element(4, QStringLiteral("IdPrecuVeids2"), tirs(r.kods));
            w.element(4, QStringLiteral("Nosaukums2"), tirs(r.grupa));
            w.element(4, QStringLiteral("SanNmrKods"), tirs(r.pvnKods));
            w.element(4, QStringLiteral("SanNos"), tirs(r.klients));
            w.element(4, QStringLiteral("SanAtlauja"), tirs(r.licence));
            w.element(4, QStringLiteral("Realiz2"), EdsSumma(r.daudzums));
            w.close(3, QStringLiteral("R2"));
        }
        w.close(2, QStringLiteral("Rs"));
    }
    w.element(2, QStringLiteral("Realiz2Kopa"), EdsSumma(kopa2));
    w.close(1, QStringLiteral("Tab2"));
    w.close(0, QStringLiteral("DokAVv2"));
    w.commit();
}

// Expects rows read with Vieniba::TukstosiGabalu, as the figures go out without any conversion.
// The totals are worked out here from the same rows, so a caller that filters the list gets totals
// to match.
void RakstitTabakasXml(const QString& cels, const ApritesFirma& f, const QDate& no, const QString& licence,
                       const QDate& licencesDatums, const std::vector<AlusRinda>& rindas) {
    const auto tukst = [](double v) { return core::formatFloat(u"0.000", v, QLatin1Char('.')); };
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral("  "));
    ApritesXmlGalva(w, QStringLiteral("DokTVv1"), f, no, licence, licencesDatums);
    w.open(1, QStringLiteral("Tab1"));
    w.open(2, QStringLiteral("Rs"));
    const AlusRinda kopa = AlusKopa(rindas);
    int npk = 0;
    for (const AlusRinda& r : rindas) {
        w.open(3, QStringLiteral("R1"));
        w.element(4, QStringLiteral("Npk"), QString::number(++npk));
        w.element(4, QStringLiteral("IdPrecuVeids1"), r.grupa);
        w.element(4, QStringLiteral("SortKodsNos"), r.artikuls);
        w.element(4, QStringLiteral("PiegNmrKods"), r.pvnKods);
        w.element(4, QStringLiteral("PiegNos"), r.piegadatajs);
        w.element(4, QStringLiteral("AtlikumsSak"), tukst(r.sakAtlik));
        w.element(4, QStringLiteral("Iepirkts"), tukst(r.sanemts));
        // Goods received from the firm's own departments; the opposite direction, parvNo, goes
        // into ParvUzSavuMt below.
        w.element(4, QStringLiteral("NoSavam"), tukst(r.parvUz));
        // The same sales figure fills this element and the next, and likewise their two totals,
        // since sales are not divided any further here.
        w.element(4, QStringLiteral("RealizMt"), tukst(r.realizets));
        w.element(4, QStringLiteral("RealizKopa"), tukst(r.realizets));
        w.element(4, QStringLiteral("ParvUzSavuMt"), tukst(r.parvNo));
        w.element(4, QStringLiteral("Eksportets1"), QStringLiteral("0.000"));
        w.element(4, QStringLiteral("NosutitsEs1"), QStringLiteral("0.00"));
        w.element(4, QStringLiteral("Zudumi"), QStringLiteral("0.00"));
        w.element(4, QStringLiteral("AtlikumsBeig"), tukst(r.beigAtlik));
        w.close(3, QStringLiteral("R1"));
    }
    w.close(3, QStringLiteral("Rs"));
    w.element(3, QStringLiteral("AtlikumsSakKopa"), tukst(kopa.sakAtlik));
    w.element(3, QStringLiteral("IepirktsKopa"), tukst(kopa.sanemts));
    w.element(3, QStringLiteral("NoSavamKopa"), tukst(kopa.parvUz));
    w.element(3, QStringLiteral("RealizMtKopa"), tukst(kopa.realizets));
    w.element(3, QStringLiteral("RealizKopaKopa"), tukst(kopa.realizets));
    w.element(3, QStringLiteral("ParvUzSavuMtKopa"), tukst(kopa.parvNo));
    w.element(3, QStringLiteral("Eksportets1Kopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("NosutitsEs1Kopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("ZudumiKopa"), QStringLiteral("0.000"));
    w.element(3, QStringLiteral("AtlikumsBeigKopa"), tukst(kopa.beigAtlik));
    w.close(1, QStringLiteral("Tab1"));
    // The second table has no rows in this statement, but its element is still written, empty.
    w.open(1, QStringLiteral("Tab2"));
    w.close(1, QStringLiteral("Tab2"));
    w.close(0, QStringLiteral("DokTVv1"));
    w.commit();
}
