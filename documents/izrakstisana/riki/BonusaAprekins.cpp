/*
 * Builds the SQL of the bonus programme's client list from the filter texts and the chosen order,
 * reads it into rows, and reads one client's breakdown by waybill. Both statements take a line's
 * value from the same two expressions, so a change to the value rule reaches the list and the
 * breakdown together. Typed filter values travel as named parameters, while the column names and
 * orders spliced into the text come from constants here. The last function needs no database: it
 * turns pairs of addresses into one mail link.
 */
#include "documents/izrakstisana/riki/BonusaAprekins.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include <QStringList>
#include <QUrl>

namespace {

// A line's value without VAT after its markup or discount; with VAT; its bonus.
const char* const bnVertiba = "L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100)";

// Quantity 2, price 10, PIECENOJ -10 and NODOKLIS 21 give 2 * 10 * 0.9 = 18 without VAT and 18 *
// 1.21 = 21.78 with it; a null percent counts as 0. The text relies on the alias L, so a statement
// using it must give O_PRCOUT that name.
QString bnArPvn() {
    return QStringLiteral("%1 * (1 + COALESCE(L.NODOKLIS, 0) / 100)").arg(QLatin1String(bnVertiba));
}

QDate bnDatums(const QString& teksts) {
    const QString t = teksts.trimmed();
    for (const char* f : {"d.M.yyyy", "d.M.yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        // Qt reads a two-digit year as 19xx: 5.3.24 arrives as 1924 and is moved on to 2024. The
        // four-digit format is tried first and needs no shift.
        if (d.isValid() && QLatin1String(f) == QLatin1String("d.M.yy")) d = d.addYears(100);
        if (d.isValid()) return d;
    }
    // The invalid date makes the callers leave their condition out.
    return {};
}

struct BnKartiba {
    BonusaKartiba kartiba;
    const char* lauks;   // the title's field
    const char* orderBy; // over the list's columns
};
// The first row is also the fallback of bnKartiba, so Klients has to stay on top. The other orders
// end in KLIENTS, which sorts clients with equal values by name.
const BnKartiba bnKartibas[] = {
    {BonusaKartiba::Klients, "KLIENTS", "KLIENTS"},
    {BonusaKartiba::Kontakts, "ATBILDPERSONA1", "ATBILDPERSONA1, KLIENTS"},
    {BonusaKartiba::DzDiena, "DZIMS_DIENA1", "DZIMS_DIENA1, KLIENTS"},
    {BonusaKartiba::Dzimums, "VS", "VS, KLIENTS"},
    {BonusaKartiba::Amats, "IENEM_AMATS1", "IENEM_AMATS1, KLIENTS"},
    {BonusaKartiba::Telefons, "TELEFONS1", "TELEFONS1, KLIENTS"},
    {BonusaKartiba::Papildinfo, "SUBSCRIBE_FLAG", "SUBSCRIBE_FLAG, KLIENTS"},
    {BonusaKartiba::KlientaKods, "IDKODS", "IDKODS, KLIENTS"},
};

const BnKartiba& bnKartiba(BonusaKartiba k) {
    for (const BnKartiba& x : bnKartibas)
        if (x.kartiba == k) return x;
    return bnKartibas[0];
}

} // namespace

// Leaves `kartiba` untouched when no row matches, so a caller may ignore the result: a click on
// REALIZ, which has no row here, keeps the order in force.
bool BonusaKartibaPecLauka(const QString& lauks, BonusaKartiba& kartiba) {
    for (const BnKartiba& x : bnKartibas)
        if (lauks.compare(QLatin1String(x.lauks), Qt::CaseInsensitive) == 0) {
            kartiba = x.kartiba;
            return true;
        }
    return false;
}

QString BonusaKartibasLauks(BonusaKartiba kartiba) {
    return QLatin1String(bnKartiba(kartiba).lauks);
}

// Filters on plain columns go into the inner select, those on computed columns into the outer one,
// so the order of the appends matters. The client's sums repeat on each of its unit rows; a client
// without units still gets one row, with null unit columns, until a filter on a unit column drops
// it.
BonusaVaicajums BonusaSarakstaVaicajums(int prece, const BonusaFiltrs& f, BonusaKartiba kartiba) {
    BonusaVaicajums v;
    v.parametri.set(QStringLiteral("BP"), prece);
    const QString arPvn = bnArPvn();
    // What makes a line a sale. A sale worth 100 without VAT, at 21 % VAT and a 5 % bonus, adds
    // 121 to REALIZ and 5 to BONUSS. Payouts are added to the bonus, so they lower it by being
    // negative: a payout of -2.42 leaves NEIZNEMTS at 2.58. IR is 1 once a client has such a sale,
    // which keeps out clients with payouts alone. PEDEJAIS looks at all of the client's waybills,
    // with or without a bonus.
    const QString pirkums = QStringLiteral("L.ISPRECE <> :BP AND P.KLIENTS_BONUSS <> 0");
    // The sums in one pass over the programme's clients' lines; the units and the last dates after,
    // those in one grouped pass too (a subquery per row walked the date index once per row).
    QString sql =
        QStringLiteral(
            "SELECT * FROM (SELECT K.ISN ISKLIENT, V.ISN ISKLSTRV, K.IDKODS, K.GNOS KLIENTS, V.GNOS "
            "STRUKTURV, V.ATBILDPERSONA1, D.PEDEJAIS, V.DZIMS_DIENA1, IIF(V.DZIMUMS1 = 1, 'S', 'V') VS, "
            "V.IENEM_AMATS1, V.TELEFONS1, "
            "K.SUBSCRIBE_FLAG, S.REALIZ, S.BONUSS, S.BONUSS + S.IZMAKSAS NEIZNEMTS, V.E_MAIL1, "
            "K.SUBSCRIBE_MAIL FROM (SELECT P.ISKLIENT, SUM(IIF(%1, %2, 0)) REALIZ, SUM(IIF(%1, %3 * "
            "P.KLIENTS_BONUSS / 100, 0)) BONUSS, SUM(IIF(L.ISPRECE = :BP AND P.DATUMS >= "
            "K2.BONUSAPROGRSAKUMS, %2, 0)) IZMAKSAS, MAX(IIF(%1, 1, 0)) IR FROM N_KLIENT K2 JOIN O_PAVOUT "
            "P ON P.ISKLIENT = K2.ISN JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE K2.PIRCEJS = 'T' AND "
            "K2.BONUSAPROGRSAKUMS > '01.01.1970' AND (P.KLIENTS_BONUSS <> 0 OR L.ISPRECE = :BP) GROUP BY "
            "P.ISKLIENT) S JOIN N_KLIENT K ON K.ISN = S.ISKLIENT LEFT JOIN (SELECT ISKLIENT, MAX(DATUMS) "
            "PEDEJAIS FROM O_PAVOUT GROUP BY ISKLIENT) D ON D.ISKLIENT = K.ISN LEFT JOIN N_KL_STRV V ON "
            "V.ISKLIENT = K.ISN WHERE S.IR = 1")
            .arg(pirkums, arPvn, QLatin1String(bnVertiba));
    auto satur = [&](const QString& teksts, const char* kolonnas, const char* vards) {
        if (teksts.trimmed().isEmpty()) return;
        // The brackets hold the OR of the telephone columns together against the ANDs around it.
        // Each question mark becomes the same named parameter, so the three telephone columns need
        // one value. The cast gives that parameter a length of its own instead of the column's.
        sql += QStringLiteral(" AND (%1)")
                   .arg(QString::fromLatin1(kolonnas).replace(
                       QLatin1String("?"),
                       QStringLiteral("CAST(:%1 AS VARCHAR(1000))").arg(QLatin1String(vards))));
        v.parametri.set(QLatin1String(vards), teksts.trimmed());
    };
    satur(f.klients, "K.GNOS CONTAINING ?", "KL");
    satur(f.kontakts, "V.ATBILDPERSONA1 CONTAINING ?", "KO");
    satur(f.amats, "V.IENEM_AMATS1 CONTAINING ?", "AM");
    satur(f.telefons, "V.TELEFONS1 CONTAINING ? OR K.TELEFONS CONTAINING ? OR K.MOBTELEFONS CONTAINING ?",
          "TE");
    if (const QDate d = bnDatums(f.dzimsDiena); d.isValid()) {
        // the birthday column keeps a time of day as well
        sql += QStringLiteral(" AND V.DZIMS_DIENA1 >= :DZ AND V.DZIMS_DIENA1 < :DZ1");
        v.parametri.set(QStringLiteral("DZ"), d);
        // A half-open day: 5.3.1980 finds values from 5.3.1980 00:00 up to, but not including,
        // 6.3.1980.
        v.parametri.set(QStringLiteral("DZ1"), d.addDays(1));
    }
    // A missing gender counts as a man, just as the VS column shows it; Abi adds nothing.
    if (f.dzimums == BonusaDzimums::Virietis)
        sql += QStringLiteral(" AND COALESCE(V.DZIMUMS1, 0) = 0");
    else if (f.dzimums == BonusaDzimums::Sieviete)
        sql += QStringLiteral(" AND V.DZIMUMS1 = 1");
    if (f.papildinfo) sql += QStringLiteral(" AND K.SUBSCRIBE_FLAG = 'T'");
    // Closes the inner select; from here on conditions must use the alias X. The condition that is
    // always true lets each later one start with AND.
    sql += QStringLiteral(") X WHERE 1 = 1");
    if (const QDate d = bnDatums(f.pedejaisDatums); d.isValid()) {
        sql += QStringLiteral(" AND X.PEDEJAIS >= :PD");
        v.parametri.set(QStringLiteral("PD"), d);
    }
    // compared as shown, to three decimals
    if (const auto b = core::parseNumber(f.bonuss)) {
        // A bonus of 2.4996 is shown as 2.500 and therefore passes a typed 2.5.
        sql += QStringLiteral(" AND ROUND(X.BONUSS, 3) >= :BO");
        v.parametri.set(QStringLiteral("BO"), *b);
    }
    if (const auto n = core::parseNumber(f.neiznemtais)) {
        sql += QStringLiteral(" AND ROUND(X.NEIZNEMTS, 3) >= :NE");
        v.parametri.set(QStringLiteral("NE"), *n);
    }
    // a client's units stay together and in one order whatever the sort
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(bnKartiba(kartiba).orderBy) +
           QStringLiteral(", ISKLIENT, STRUKTURV");
    v.sql = sql;
    return v;
}

// The window runs the same statement through its own data set, so a renamed column has to be
// changed here and there. Null dates become invalid ones.
std::vector<BonusaRinda> BonusaKlienti(db::Connection& c, int prece, const BonusaFiltrs& f,
                                       BonusaKartiba kartiba) {
    const BonusaVaicajums v = BonusaSarakstaVaicajums(prece, f, kartiba);
    db::Query q(c, v.sql);
    q.setParams(v.parametri);
    std::vector<BonusaRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        BonusaRinda x;
        x.klients = q.field(u"ISKLIENT").asInt();
        x.strukturvieniba = q.field(u"ISKLSTRV").asInt();
        x.kods = q.field(u"IDKODS").asString();
        x.nosaukums = q.field(u"KLIENTS").asString();
        x.strukturv = q.field(u"STRUKTURV").asString();
        x.kontakts = q.field(u"ATBILDPERSONA1").asString();
        x.pedejais = q.field(u"PEDEJAIS").isNull() ? QDate() : q.field(u"PEDEJAIS").asDate();
        x.dzimsDiena = q.field(u"DZIMS_DIENA1").isNull() ? QDate() : q.field(u"DZIMS_DIENA1").asDate();
        x.vs = q.field(u"VS").asString();
        x.amats = q.field(u"IENEM_AMATS1").asString();
        x.telefons = q.field(u"TELEFONS1").asString();
        x.papildinfo = q.field(u"SUBSCRIBE_FLAG").asString();
        x.realizacija = q.field(u"REALIZ").asDouble();
        x.bonuss = q.field(u"BONUSS").asDouble();
        x.neiznemts = q.field(u"NEIZNEMTS").asDouble();
        x.epasts = q.field(u"E_MAIL1").asString();
        x.abonentaEpasts = q.field(u"SUBSCRIBE_MAIL").asString();
        r.push_back(x);
    }
    return r;
}

// A waybill with both sales and a payout gives two rows, one per half of the union. The
// programme's start plays no part here, so earlier payouts are listed too. The columns are sorted
// and read by position, which both halves must keep.
std::vector<BonusaDetala> BonusaDetalas(db::Connection& c, int klients, int prece) {
    const QString arPvn = bnArPvn();
    // the payouts through the client's own waybills: "+ 0" keeps the engine from building the goods
    // index's list of every payout line at each row change
    db::Query q(c,
                QStringLiteral("SELECT P.DATUMS, P.NR_PAVADZ, SUM(%1) REALIZ, SUM(%2 * P.KLIENTS_BONUSS "
                               "/ 100) BONUSS FROM O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE "
                               "P.ISKLIENT = :K AND P.KLIENTS_BONUSS <> 0 AND L.ISPRECE <> :BP GROUP BY "
                               "P.DATUMS, P.NR_PAVADZ UNION SELECT P.DATUMS, P.NR_PAVADZ, 0, SUM(%1) FROM "
                               "O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE P.ISKLIENT = :K AND "
                               "L.ISPRECE + 0 = :BP GROUP BY P.DATUMS, P.NR_PAVADZ ORDER BY 1 DESC, 2")
                    .arg(arPvn, QLatin1String(bnVertiba)));
    q.setParam(u"K", klients).setParam(u"BP", prece);
    std::vector<BonusaDetala> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(
            {q.field(0).asDate(), q.field(1).asString(), q.field(2).asDouble(), q.field(3).asDouble()});
    return r;
}

QString BonusaEpastaSaite(const std::vector<std::pair<QString, QString>>& adreses) {
    // whole addresses compared: one address inside another ("ba@x.lv", "a@x.lv") is still another
    QStringList visas;
    auto pievienot = [&](const QString& a) {
        const QString t = a.trimmed();
        // The first spelling met is kept. A client's subscription address comes once per unit row,
        // so repeats are usual.
        if (!t.isEmpty() && !visas.contains(t, Qt::CaseInsensitive)) visas << t;
    };
    for (const auto& [vienibas, abonenta] : adreses) {
        pievienot(vienibas);
        pievienot(abonenta);
    }
    if (visas.isEmpty()) return {};
    QStringList kodetas;
    for (const QString& a : visas)
        kodetas << QString::fromLatin1(QUrl::toPercentEncoding(a, "@"));
    // The addresses are encoded before joining, so a "&" inside one cannot end the bcc field,
    // while the ";" between them stays a separator.
    return QStringLiteral("mailto:?bcc=") + kodetas.join(QLatin1Char(';'));
}
