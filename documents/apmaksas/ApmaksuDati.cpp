/*
 * Reads and writes payment rows in O_APMAKS, lists the unpaid documents of a client, and spreads a
 * payment's amount over them through link rows in O_APMPAV. A new payment passes ParbauditApmaksu,
 * which may convert its currency, and is then stored and allocated: the opening balance first,
 * then the documents that ParaduSql returns in its order. What cannot be linked stays on the
 * payment as PARPALIKUM, which IzlietotParpalikumu can spread later with the same helpers. Paid
 * sums on documents and link rows must move together, so the saving functions change both inside
 * one SaveScope and write the operation log after its commit.
 */
#include "documents/apmaksas/ApmaksuDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/data/Zimogi.h"
#include "common/helpers/Teksti.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Rounds to cents and formats with the default locale, so the decimal separator in the log text
// follows that locale.
QString summasTeksts(double v) {
    return QLocale().toString(core::roundMoney(v), 'f', 2);
}

// Lowers the paid sum by a link, never below 0; a sum left under half a cent forgets the latest payment.
void pazeminatApmaksato(db::Connection& c, const QString& tabula, int isn, double summa, bool tikaiPozitivu) {
    // The new paid sum, used three times in the update. The right-hand sides see the row as it was
    // before the update, so the number, the date and the sum are all decided from the same old
    // value. Paid 150.00 less a link of 100.00 leaves 50.00 and keeps number and date; paid 100.00
    // less 100.00 leaves 0 and clears both.
    const QString jauna =
        QStringLiteral("ROUND_MONEY(IIF(COALESCE(APMAKS_SUM, 0) - :S < 0, 0, COALESCE(APMAKS_SUM, 0) - :S))");
    // A row whose paid sum is null or zero matches neither condition and stays untouched. With
    // tikaiPozitivu unset, a negative paid sum qualifies too.
    db::Query q(c, QStringLiteral("UPDATE %1 SET APMAKS_DOK = IIF(%2 < 0.005, '', APMAKS_DOK), "
                                  "APMAKS_DAT = IIF(%2 < 0.005, NULL, APMAKS_DAT), APMAKS_SUM = %2 "
                                  "WHERE ISN = :ISN AND %3")
                       .arg(tabula, jauna,
                            tikaiPozitivu ? QStringLiteral("APMAKS_SUM > 0")
                                          : QStringLiteral("ABS(COALESCE(APMAKS_SUM, 0)) > 0")));
    q.setParam(u"S", summa);
    q.setParam(u"ISN", isn);
    q.exec();
}

// Writes the "J" log row for one stored payment. The number, date and kind come from the entry
// while the key is passed separately, because one entry can end up as several payment rows.
void zurnalsJ(db::Connection& c, const QString& lietotajs, const Apmaksa& a, int isn, double summa,
              bool avanss) {
    InsertOperacija(c, lietotajs, QStringLiteral("J"), a.dok, QStringLiteral("O_APMAKS"), a.datums, isn,
                    QStringLiteral("Summa=") + summasTeksts(summa) + QStringLiteral(" Isapmaksveids=") +
                        QString::number(a.veids) +
                        (avanss ? QStringLiteral(" Avanss=T") : QStringLiteral(" Avanss=F")));
}

QString tulkot(const char* logs, const char* atslega, const QString& teksts) {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), teksts);
}

// Whether the entry differs from the stored row in a column that an edit writes (the edit stamps aside).
bool rindaMainita(const Apmaksa& saglabata, const Apmaksa& a) {
    // Client and side are compared by hand because they are not part of the shared parameter list;
    // SaglabatLabotoApmaksu adds them to its parameters separately as well.
    if (saglabata.klients != a.klients || saglabata.puse != a.puse) return true;
    // Both lists come from the same function, so equal positions hold the same column. The loop
    // relies on that: the list must have the same length and order whatever the payment contains.
    const db::Params bija = ApmaksasRindasParametri(saglabata), ir = ApmaksasRindasParametri(a);
    for (size_t i = 0; i < ir.items().size(); ++i) {
        const QString& n = ir.items()[i].first;
        if (n == QLatin1String("EDITDAT") || n == QLatin1String("EDITKODS")) continue;
        if (!db::sameStoredValue(bija.items()[i].second, ir.items()[i].second)) return true;
    }
    return false;
}

} // namespace

// The document total rounded to cents. Comparisons with the paid sum use this value, so fractions
// below a cent in KOPSUMMA do not leave a document looking open.
double ParadaRinda::pzSumma() const {
    return core::roundMoney(kopsumma);
}

// Reads one payment by key and returns nullopt when there is no such row. Callers use that to tell
// a deleted payment from an empty one.
std::optional<Apmaksa> LasitApmaksu(db::Connection& c, int isn) {
    db::Query q(c, QStringLiteral("SELECT * FROM O_APMAKS WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return std::nullopt;
    Apmaksa a;
    a.isn = q.field(u"ISN").asInt();
    a.klients = q.field(u"ISKLIENT").asInt();
    a.nodala = q.field(u"ISNODALA").asInt();
    a.agents = q.field(u"ISAGENTS").asInt();
    a.veids = q.field(u"ISAPMAKSVEIDS").asInt();
    // A null date becomes an invalid QDate. Callers test isValid before asking whether the day is
    // blocked.
    a.datums = q.field(u"APMAKS_DAT").isNull() ? QDate() : q.field(u"APMAKS_DAT").asDate();
    a.dok = q.field(u"APMAKS_DOK").asString();
    a.summa = q.field(u"APMAKS_SUM").asDouble();
    a.parpalikums = q.field(u"PARPALIKUM").asDouble();
    a.valuta = q.field(u"VALUTA").asString();
    a.kurss = q.field(u"VAL_KURSS").asDouble();
    a.puse = q.field(u"SANEM_IZR").asInt();
    a.nelegaliz = q.field(u"NELEGALIZ").asString();
    a.quivoExport = q.field(u"QUIVO_EXPORT").asString();
    a.quivoTips = q.field(u"QUIVOTIPS").asString();
    a.quivoPamats = q.field(u"QUIVOPAMATS").asString();
    a.debets = q.field(u"DEBETS").asString();
    a.kredits = q.field(u"KREDITS").asString();
    a.debetsPvn = q.field(u"DEBETSPVN").asString();
    a.kreditsPvn = q.field(u"KREDITSPVN").asString();
    // Kept as the raw database value, without conversion to a number or text.
    a.kaseNr = q.field(u"KASE_NR").value();
    if (!q.field(u"IEVDAT").isNull()) a.ievDat = q.field(u"IEVDAT").asDateTime();
    a.ievKods = q.field(u"IEVKODS").asString();
    if (!q.field(u"EDITDAT").isNull()) a.editDat = q.field(u"EDITDAT").asDateTime();
    a.editKods = q.field(u"EDITKODS").asString();
    return a;
}

// ---- unpaid documents

QString ParaduKartiba(const QString& teksts) {
    // the list's columns by position: a union orders by position only
    static const QStringList kolonnas = {"KLIENTS",    "ISN",       "DAT_SANEM",     "NR_PAVADZ",
                                         "PZ_SERIJA",  "APM_LIDZ",  "APMAKS_SUM",    "ISKLIENT",
                                         "KOPSUMMA",   "CITAS_18",  "VALUTARPVNSUM", "NODALA",
                                         "PAVADZ_VAL", "VAL_KURSS", "FLAG"};
    // Column 8 is ISKLIENT and column 3 is DAT_SANEM, so without a usable order the list runs
    // client by client, oldest document first. SadalitPaParadiem pays in list order, so this also
    // decides which debts are settled first.
    const QString noklusetais = QStringLiteral(" ORDER BY 8, 3");
    // The order text may be one column, optionally followed by a direction. It is never copied
    // into the SQL: it just selects a position and one of two directions, and anything
    // unrecognised falls back to the default order.
    QStringList vardi = teksts.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (vardi.isEmpty() || vardi.size() > 2) return noklusetais;
    QString virziens = QStringLiteral(" ASCENDING");
    if (vardi.size() == 2) {
        if (vardi[1] == QLatin1String("DESCENDING"))
            virziens = QStringLiteral(" DESCENDING");
        else if (vardi[1] != QLatin1String("ASCENDING"))
            return noklusetais;
    }
    QString v = vardi[0];
    // The qualified client name is accepted as another name for the first column, since a union's
    // result no longer knows the table it came from.
    if (v == QLatin1String("N_KLIENT.GNOS")) v = QStringLiteral("KLIENTS");
    int poz = 0;
    bool skaitlis = false;
    const int n = v.toInt(&skaitlis);
    // As plain numbers just 3 and 4 are accepted, the date and the document number. Names are
    // looked up in the column list and turned from a zero-based index into a position: "nr_pavadz
    // descending" is upper-cased, found at index 3 and gives ORDER BY 4 DESCENDING, while "5"
    // gives the default.
    if (skaitlis && (n == 3 || n == 4))
        poz = n;
    else if (kolonnas.contains(v))
        poz = int(kolonnas.indexOf(v)) + 1;
    if (poz == 0) return noklusetais;
    return QStringLiteral(" ORDER BY %1%2").arg(poz).arg(virziens);
}

// Builds the query for unpaid documents together with its parameters. Side 1 reads O_PAVADZ by
// DAT_SANEM, any other side reads O_PAVOUT by DATUMS, and both are given the same fifteen columns.
// ParaduRindas reads them by position and ParaduKartiba sorts by position, so a change of column
// order has to be made in both union branches and in those two functions.
SqlTeksts ParaduSql(db::Connection& c, int puse, int klients, const ParaduOpcijas& o) {
    SqlTeksts t;
    const bool sanem = puse == 1;
    const QString tab = sanem ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
    const QString dat = sanem ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS");
    // anything but 'T' counts as approved
    auto approve = [&](const QString& tabula) {
        // IS DISTINCT FROM keeps rows where NELEGALIZ is null; a plain inequality would be unknown
        // for them and drop them. Mode 1 takes the approved rows, mode 2 those marked 'T', and
        // other values add no condition.
        if (o.apstiprinajums == 1)
            return QStringLiteral(" AND %1.NELEGALIZ IS DISTINCT FROM 'T'").arg(tabula);
        if (o.apstiprinajums == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(tabula);
        return QString();
    };
    // Picks either the whole client group or the single client. The parameter set at the end of
    // the function must follow the same o.visaGrupa choice, as the SQL contains just one of the
    // two placeholders.
    auto klientam = [&](const QString& tabula) {
        return o.visaGrupa ? QStringLiteral("N_KLIENT.ISKLGRUPA = :ISKLGRUPA")
                           : QStringLiteral("%1.ISKLIENT = :ISKLIENT").arg(tabula);
    };
    // Returns the department condition and, as a side effect, adds its parameters to t. The prefix
    // must differ between the two union branches, NODA and NODP, so that their parameter names do
    // not collide. An empty department selection adds no condition.
    auto nodalam = [&](const QString& tabula, const QString& prefikss) {
        if (o.nodalas.isEmpty()) return QString();
        db::ColumnList cl;
        cl.add(QStringLiteral("ISNODALA"), tabula + QStringLiteral(".ISNODALA"));
        const db::Params np = o.nodalas.params(prefikss);
        for (const auto& p : np.items())
            t.params.set(p.first, p.second);
        return QStringLiteral(" AND ") + o.nodalas.sql(cl, prefikss);
    };
    // A document counts as unpaid when its total less payments and less ATGPRECSUM is at least
    // half a cent. With a total of 100.00, 60.00 paid and 40.00 in ATGPRECSUM, nothing is open and
    // the row is left out. The APMAKS_SUM column of the result already contains ATGPRECSUM, so a
    // reader must not subtract it again. FLAG 1 marks these rows as waybills.
    t.sql =
        QStringLiteral(
            "SELECT N_KLIENT.GNOS AS KLIENTS, %1.ISN, CAST(%1.%2 AS TIMESTAMP) AS DAT_SANEM, "
            "CAST(%1.NR_PAVADZ AS VARCHAR(15)) AS NR_PAVADZ, CAST(%1.PZ_SERIJA AS VARCHAR(30)) AS PZ_SERIJA, "
            "%1.APM_LIDZ, CAST(COALESCE(%1.APMAKS_SUM, 0) + COALESCE(%1.ATGPRECSUM, 0) AS DOUBLE PRECISION) "
            "AS APMAKS_SUM, %1.ISKLIENT, CAST(%1.KOPSUMMA AS DOUBLE PRECISION) AS KOPSUMMA, "
            "CAST(%1.%3 AS DOUBLE PRECISION) AS CITAS_18, CAST(%4 AS DOUBLE PRECISION) AS VALUTARPVNSUM, "
            "N_DEPART.GNOS AS NODALA, CAST(%5 AS VARCHAR(20)) AS PAVADZ_VAL, CAST(%6 AS DOUBLE PRECISION) "
            "AS VAL_KURSS, 1 AS FLAG FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT LEFT JOIN N_DEPART "
            "ON N_DEPART.ISN = %1.ISNODALA WHERE %7 AND %1.%2 >= :DAT_NO AND %1.KOPSUMMA - "
            "COALESCE(%1.APMAKS_SUM, 0) - COALESCE(%1.ATGPRECSUM, 0) >= 0.005")
            .arg(tab, dat, sanem ? QStringLiteral("TRANSP_18") : QStringLiteral("CITAS_18"),
                 sanem ? QStringLiteral("O_PAVADZ.VALUTARPVNSUM") : QStringLiteral("0"),
                 sanem ? QStringLiteral("'   '") : QStringLiteral("O_PAVOUT.PAVADZ_VAL"),
                 sanem ? QStringLiteral("0") : QStringLiteral("O_PAVOUT.VAL_KURSS"), klientam(tab)) +
        approve(tab) + nodalam(tab, QStringLiteral("NODA"));
    // The optional second branch adds O_PASPAV rows with FLAG 2, which the allocating code later
    // passes on to choose the kind of document. These rows have no ATGPRECSUM part, and they carry
    // a blank currency with rate 0.
    if (o.pasutijumi)
        t.sql +=
            QStringLiteral(
                " UNION ALL SELECT N_KLIENT.GNOS, O_PASPAV.ISN, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, "
                "O_PASPAV.PZ_SERIJA, O_PASPAV.APM_LIDZ, COALESCE(O_PASPAV.APMAKS_SUM, 0), O_PASPAV.ISKLIENT, "
                "O_PASPAV.KOPSUMMA, O_PASPAV.CITAS_18, 0, N_DEPART.GNOS, '   ', 0, 2 FROM O_PASPAV JOIN "
                "N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_DEPART ON N_DEPART.ISN = "
                "O_PASPAV.ISNODALA WHERE %1 AND O_PASPAV.DATUMS >= :DAT_NO AND O_PASPAV.KOPSUMMA - "
                "COALESCE(O_PASPAV.APMAKS_SUM, 0) >= 0.005")
                .arg(klientam(QStringLiteral("O_PASPAV"))) +
            approve(QStringLiteral("O_PASPAV")) + nodalam(QStringLiteral("O_PASPAV"), QStringLiteral("NODP"));
    // The order goes after the last branch, where it applies to the whole union; placed earlier it
    // would not be valid SQL.
    t.sql += ParaduKartiba(o.kartiba);

    // The client's SAKATLDAT is the earliest document date listed, and the default day stands in
    // when the client or the date is missing. In group mode the date of this one client still
    // bounds the documents of the whole group.
    db::Query k(c, QStringLiteral("SELECT ISKLGRUPA, SAKATLDAT FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    const QDate no =
        !k.eof() && !k.field(u"SAKATLDAT").isNull() ? k.field(u"SAKATLDAT").asDate() : NullesDiena();
    // An unknown client searches for group 0 in group mode; otherwise the given key is used as it
    // is.
    if (o.visaGrupa)
        t.params.set(QStringLiteral("ISKLGRUPA"), k.eof() ? 0 : k.field(u"ISKLGRUPA").asInt());
    else
        t.params.set(QStringLiteral("ISKLIENT"), klients);
    t.params.set(QStringLiteral("DAT_NO"), no);
    return t;
}

// Loads the whole list into memory before returning. Callers can therefore change paid sums while
// they walk the result without disturbing the query that produced it.
std::vector<ParadaRinda> ParaduRindas(db::Connection& c, int puse, int klients, const ParaduOpcijas& o) {
    const SqlTeksts t = ParaduSql(c, puse, klients, o);
    db::Query q(c, t.sql);
    q.setParams(t.params);
    std::vector<ParadaRinda> out;
    for (q.open(); !q.eof(); q.next()) {
        ParadaRinda r;
        r.klientaNos = q.field(0).asString();
        r.isn = q.field(1).asInt();
        r.datums = q.field(2).asDate();
        r.nr = q.field(3).asString();
        r.serija = q.field(4).asString();
        if (!q.field(5).isNull()) r.apmLidz = q.field(5).asDate();
        r.apmaksats = q.field(6).asDouble();
        r.klients = q.field(7).asInt();
        r.kopsumma = q.field(8).asDouble();
        r.citas18 = q.field(9).asDouble();
        r.valutarPvnSum = q.field(10).asDouble();
        r.nodala = q.field(11).asString();
        // Trimming turns the blank currency that received waybills and O_PASPAV rows carry into an
        // empty string, which ParadaValutasSummas treats as having no currency.
        r.valuta = q.field(12).asString().trimmed();
        r.kurss = q.field(13).asDouble();
        r.flag = q.field(14).asInt();
        out.push_back(r);
    }
    return out;
}

// Gives a document's total and its open part in the document's currency. Received waybills already
// store the currency total; for the other side it is the total divided by the rate, so 110.00 at
// 1.1 gives 100.00. An issued document without a currency leaves both values unset, which is
// different from zero.
ValutasSummas ParadaValutasSummas(db::Connection& c, const ParadaRinda& r, int puse) {
    ValutasSummas v;
    if (puse == 1) {
        v.summa = v.parads = r.valutarPvnSum;
    } else if (!r.valuta.isEmpty()) {
        // A rate stored on the document wins; with 0 stored, the rate is looked up for the
        // document's date. If that is 0 too, the amount becomes 0 instead of a division by zero.
        const double kurss = r.kurss != 0 ? r.kurss : ValutasKurss(c, r.valuta, r.datums);
        v.summa = v.parads = kurss == 0 ? 0.0 : r.kopsumma / kurss;
    }
    // Without payments, or with an empty or zero total, the open part stays equal to the total and
    // the links need not be read.
    if (r.apmaksats != 0 && v.summa && *v.summa != 0) {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT P.SUMMA, A.VAL_KURSS FROM O_APMPAV P JOIN O_APMAKS A ON A.ISN = "
                        "P.ISAPMAKS WHERE A.ISKLIENT = :KL AND A.SANEM_IZR = :PUSE AND P.ISPAVADZ = :DOK"));
        q.setParam(u"KL", r.klients);
        q.setParam(u"PUSE", puse == 1 ? 1 : 2);
        q.setParam(u"DOK", r.isn);
        // Adds up the links in currency, each divided by the rate of its own payment, with a rate
        // of 0 counted as 1. Rounding happens once, on the sum. Two links of 55.00 and 24.00 at
        // rates 1.1 and 1.2 make 50.00 and 20.00, so a total of 100.00 keeps 30.00 open.
        double kopa = 0;
        for (q.open(); !q.eof(); q.next()) {
            const double k = q.field(1).asDouble();
            kopa += q.field(0).asDouble() / (k == 0 ? 1 : k);
        }
        *v.parads -= core::roundMoney(kopa);
    }
    return v;
}

// Combines the client's unpaid opening balance, SAKATLSUM less SAKATLAPM, with the totals of the
// given rows. The rows are taken as passed, so the figures cover whatever filter produced them,
// while the opening balance belongs to the one client.
ParaduBilance AprekinatBilanci(db::Connection& c, int klients, const std::vector<ParadaRinda>& rindas) {
    ParaduBilance b;
    db::Query k(c, QStringLiteral("SELECT SAKATLDAT, SAKATLSUM, SAKATLAPM FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    b.datums = !k.eof() && !k.field(u"SAKATLDAT").isNull() ? k.field(u"SAKATLDAT").asDate() : NullesDiena();
    if (!k.eof())
        b.sakuma = core::roundMoney(k.field(u"SAKATLSUM").asDouble() - k.field(u"SAKATLAPM").asDouble());
    for (const ParadaRinda& r : rindas) {
        // Rows settled to the cent are left out of both totals, so they do not swell the document
        // and paid sums by equal amounts.
        if (core::moneyCents(r.pzSumma() - r.apmaksats) == 0) continue;
        b.dokumenti += r.pzSumma();
        b.apmaksats += r.apmaksats;
    }
    return b;
}

// ---- allocation

double SadalitPaParadiem(db::Connection& c, const Maksajums& m, int klients, double kurss,
                         bool valutaUzPavadz, double summa, const ParaduOpcijas& o) {
    // Spreads the amount over the unpaid documents in list order and returns how much was placed,
    // so callers subtract the result from what they had. Zero and negative amounts place nothing.
    if (summa <= 0) return 0;
    double atlikums = summa;
    for (const ParadaRinda& r : ParaduRindas(c, m.puse, klients, o)) {
        // Each document is offered everything that remains, and ApmaksatDokumentu answers with the
        // part it took. From 100.00, if the first two take 60.00 and 30.00, the third is offered
        // 10.00. Documents open by less than a cent are skipped.
        if (core::moneyCents(r.pzSumma() - r.apmaksats) >= 1)
            atlikums -= ApmaksatDokumentu(c, m, r.isn, r.flag == 2, kurss, valutaUzPavadz, atlikums);
        if (atlikums <= 0) break;
    }
    return core::roundMoney(summa - atlikums);
}

namespace {

// One payment row per change of client along the marked rows; the entered row itself is never
// stored. Returns the keys of the rows made, the last one holding the rest.
std::vector<int> VienigiIezimetos(db::Connection& c, const Apmaksa& ievadita,
                                  const std::vector<ParadaRinda>& iezimetas, bool valutaUzPavadz) {
    std::vector<int> atslegas;
    double atlikums = ievadita.summa, klientam = 0;
    // No client has been handled yet, so the first marked row starts a payment. The comparison is
    // with the previous row only: rows of clients 5, 7 and 5 make three payments, while 5, 5 and 7
    // make two.
    int ieprieksejais = -1;
    for (const ParadaRinda& r : iezimetas) {
        if (r.klients != ieprieksejais) {
            // Closes the previous client's payment with exactly what was linked to it and no
            // overpayment; the remaining money moves on to the next client.
            if (!atslegas.empty()) IestatitApmaksasSummas(c, atslegas.back(), core::roundMoney(klientam), 0);
            // the rows keep the entry's agent, department, date, number, kind, side, currency and rate
            Apmaksa jauna;
            jauna.agents = ievadita.agents;
            jauna.nodala = ievadita.nodala;
            jauna.datums = ievadita.datums;
            jauna.dok = ievadita.dok;
            jauna.veids = ievadita.veids;
            jauna.puse = ievadita.puse;
            jauna.valuta = ievadita.valuta;
            jauna.kurss = ievadita.kurss;
            jauna.ievDat = ievadita.ievDat;
            jauna.ievKods = ievadita.ievKods;
            jauna.editDat = ievadita.editDat;
            jauna.editKods = ievadita.editKods;
            jauna.klients = r.klients;
            // The payment row has to exist before its links, because they refer to its key. Its
            // sums are not known yet and are written when the client changes or the loop ends.
            atslegas.push_back(IevietotApmaksu(c, jauna));
            klientam = 0;
            ieprieksejais = r.klients;
        }
        // The link details come from the entry, but the entry has no row of its own, so the key is
        // replaced by that of the payment just made for this client.
        Maksajums m = Maksajums::no(ievadita);
        m.isn = atslegas.back();
        const double s =
            ApmaksatDokumentu(c, m, r.isn, r.flag == 2, ievadita.kurss, valutaUzPavadz, atlikums);
        klientam += s;
        atlikums -= s;
        // Once the money is used up, later marked rows get neither a link nor a payment.
        if (atlikums <= 0) break;
    }
    // the last row always keeps its linked amount and the rest, even when nothing was linked
    if (!atslegas.empty()) {
        // With 100.00 entered and marked rows taking 40.00 for client 5 and 30.00 for client 7,
        // the first payment ends with 40.00 and no rest, and the second with 30.00 linked and
        // 30.00 as overpayment.
        const double saistits = core::roundMoney(klientam);
        IestatitApmaksasSummas(c, atslegas.back(), saistits, core::roundMoney(atlikums));
    }
    return atslegas;
}

} // namespace

// Takes back every link of a payment: lowers what the link had paid, then deletes the link row. It
// opens no SaveScope and leaves the payment's own sums alone, so the caller has to provide the
// scope and deal with the payment row, as DzestApmaksu does.
void AtceltPiesaistes(db::Connection& c, int apmaksa) {
    db::Query a(c, QStringLiteral("SELECT ISKLIENT, SANEM_IZR FROM O_APMAKS WHERE ISN = :ISN"));
    a.setParam(u"ISN", apmaksa);
    a.open();
    if (a.eof()) return;
    const int klients = a.field(0).asInt(), puse = a.field(1).asInt();
    a.close();
    struct Saite {
        int isn, dok;
        QString nr;
        double summa;
        bool pasutijums;
    };
    // The links are gathered and the query closed first, because the loop below deletes rows from
    // the very table being read.
    std::vector<Saite> saites;
    db::Query q(c, QStringLiteral("SELECT ISN, ISPAVADZ, NR_PAVADZ, SUMMA, PASUTIJUMS FROM O_APMPAV WHERE "
                                  "ISAPMAKS = :ISN"));
    q.setParam(u"ISN", apmaksa);
    for (q.open(); !q.eof(); q.next())
        saites.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(),
                          q.field(3).asDouble(), q.field(4).asString() == QLatin1String("T")});
    q.close();
    for (const Saite& s : saites) {
        // A link carrying this special number paid the client's opening balance and not a
        // document, so it lowers SAKATLAPM on the client. The remaining links are split between
        // O_PASPAV and the waybill table of the payment's side.
        if (s.nr == QLatin1String(SakumaAtlikumaNr)) {
            db::Query u(c, QStringLiteral(
                               "UPDATE N_KLIENT SET SAKATLAPM = IIF(SAKATLAPM - :S < 0, 0, SAKATLAPM - :S) "
                               "WHERE ISN = :ISN AND SAKATLAPM > 0"));
            u.setParam(u"S", s.summa);
            u.setParam(u"ISN", klients);
            u.exec();
        } else if (s.pasutijums) {
            pazeminatApmaksato(c, QStringLiteral("O_PASPAV"), s.dok, s.summa, false);
        } else {
            pazeminatApmaksato(c, ApmaksuDokumentuTabula(puse), s.dok, s.summa, puse == 1);
        }
        db::Query d(c, QStringLiteral("DELETE FROM O_APMPAV WHERE ISN = :ISN"));
        d.setParam(u"ISN", s.isn);
        d.exec();
    }
}

namespace {

// Waybills linked to an edited payment that still show its old date, number and kind take the new.
void AtjaunotPiesaistitasPavadzimes(db::Connection& c, const Maksajums& vecais, const Maksajums& jaunais) {
    // A waybill shows the date, number and kind of one payment, though several may be linked to
    // it. Matching on the old three values leaves alone a waybill that shows another payment's
    // details, and IS NOT DISTINCT FROM lets empty old values match empty columns. Opening balance
    // and O_PASPAV links are excluded, since their ISPAVADZ does not point into this table.
    db::Query q(
        c, QStringLiteral(
               "UPDATE %1 SET APMAKS_DAT = :ND, APMAKS_DOK = :NN, ISAPMAKSVEIDS = :NV WHERE ISN IN (SELECT "
               "ISPAVADZ FROM O_APMPAV WHERE ISAPMAKS = :APM AND NR_PAVADZ IS DISTINCT FROM '%2' AND "
               "PASUTIJUMS IS DISTINCT FROM 'T') AND APMAKS_DAT IS NOT DISTINCT FROM :OD AND APMAKS_DOK IS "
               "NOT DISTINCT FROM :ON AND ISAPMAKSVEIDS IS NOT DISTINCT FROM :OV")
               .arg(ApmaksuDokumentuTabula(jaunais.puse), QString::fromLatin1(SakumaAtlikumaNr)));
    q.setParam(u"ND", DatumsVaiTukss(jaunais.datums));
    q.setParam(u"NN", jaunais.dok);
    q.setParam(u"NV", jaunais.veids);
    q.setParam(u"APM", jaunais.isn);
    q.setParam(u"OD", DatumsVaiTukss(vecais.datums));
    q.setParam(u"ON", vecais.dok);
    q.setParam(u"OV", vecais.veids);
    q.exec();
}

} // namespace

// ---- checks and saves

std::optional<Parbaude> ParbauditApmaksu(db::Connection& c, Apmaksa& a, const ParbaudesVide& v,
                                         bool& valutaUzPavadz) {
    // Runs the checks in order and returns the first refusal, or nullopt when the payment may be
    // saved. It is not a pure check: a foreign currency entry has its sum and rate rewritten in a,
    // so the caller must save the same object it passed in.
    valutaUzPavadz = false;
    auto atteikt = [](int solis, const char* logs, const char* atslega, const QString& teksts,
                      const char* fokuss) -> std::optional<Parbaude> {
        // The step number identifies a check but does not give its place in the sequence: 16 is
        // tested between 7 and 8. The last value names the form field that should get the focus,
        // and is empty where there is none.
        return Parbaude{solis, tulkot(logs, atslega, teksts), QString::fromLatin1(logs),
                        QString::fromLatin1(atslega), QString::fromLatin1(fokuss)};
    };
    if (!a.datums.isValid() || a.datums == NullesDiena())
        return atteikt(1, "Apmaksas", "BtSaveClick1", QStringLiteral("Nav ievadīts apmaksas datums !!!"),
                       "APMAKS_DAT");
    if (a.datums < QDate(1900, 1, 1))
        return atteikt(2, "Parcenosana", "BtSaveClick1",
                       QStringLiteral("Datums nevar būt mazāks par 01.01.1900 !!!"), "");
    if (v.tikaiSodien && a.datums != v.sodien)
        return atteikt(3, "ApmaksatPasutijumu", "btApmaksatClick2",
                       QStringLiteral("Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!"), "");
    if (a.dok.trimmed().isEmpty())
        return atteikt(4, "Apmaksas", "BtSaveClick3",
                       QStringLiteral("Nav ievadīts apmaksad dokumenta Nr !!!"), "APMAKS_DOK");
    if (a.klients == 0)
        return atteikt(5, "IzrakstitVisu", "btIzrakstitClick1", QStringLiteral("Nav izvēlēts klients !!!"),
                       "BtKlients");
    if (a.nodala == 0)
        return atteikt(6, "Parcenosana", "BtSaveClick3", QStringLiteral("Nav ievadīta nodaļa/noliktava !!!"),
                       "BtNodala");
    if (a.agents == 0)
        return atteikt(7, "PasutPiegArStatistiku", "btNewPasutClick1",
                       QStringLiteral("Nav ievadīts aģents !!!"), "BtAgents");
    // the sales and receiving registers list only documents of a kind they know, and a payment hands
    // its kind to every waybill it pays
    if (a.veids <= 0 || db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI WHERE ISN = :V"),
                                        {{"V", a.veids}}, 0) == 0)
        return atteikt(16, "Apmaksas", "BtSaveClick13", QStringLiteral("Nav izvēlēts apmaksas veids !!!"),
                       "ISAPMAKSVEIDS");
    // An empty currency and EUR both mean that no conversion is needed, so both skip the currency
    // checks below.
    const QString val = a.valuta.trimmed().toUpper();
    // a currency no rate was ever entered for is no currency of the firm: its amount cannot be counted
    if (!val.isEmpty() && val != QLatin1String("EUR") &&
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_VALUTA WHERE INOS = :V"), {{"V", a.valuta}},
                        0) == 0)
        return Parbaude{8,
                        TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick12"),
                                      QStringLiteral("Valūta \"%1\" nav atrodama valūtu kursos !!!"),
                                      {a.valuta.trimmed()}),
                        QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick12"),
                        QStringLiteral("VALUTA")};
    // A rate of 0 or 1 on a foreign currency means the sum is still in that currency and has to be
    // converted. Once the rate has another value, a repeated check skips this block and does not
    // convert the sum again.
    if (!val.isEmpty() && val != QLatin1String("EUR") && (a.kurss == 0 || a.kurss == 1)) {
        // A missing rate for that exact day does not refuse the payment; the user is told that an
        // earlier rate will be taken.
        const int ir = db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM N_VALUTA WHERE DATUMS = :D AND INOS = :V"),
            {{"D", a.datums}, {"V", a.valuta}}, 0);
        if (ir == 0 && v.pazinot)
            v.pazinot(tulkot(
                "Apmaksas", "BtSaveClick4",
                QStringLiteral("Šajā dienā nav ievadīts valūtas kurss !!!\nTiks ņemts iepriekšējo dienu "
                               "kurss.")));
        // Without a callback to ask, valutaUzPavadz keeps the false set at the start.
        if (v.jautat)
            valutaUzPavadz = v.jautat(
                tulkot("TApmaksas", "btSaveQ1", QStringLiteral("Vai uz pavadzīmes likt valūtas summu ?")));
        a.kurss = ValutasKurss(c, a.valuta, a.datums);
        // The sum is rounded to cents and the rate then recalculated, so that dividing the stored
        // sum by the stored rate gives back the entered amount. 33.33 at 1.2345 becomes 41.15, and
        // the rate about 1.23462. A zero amount keeps the looked-up rate, as there is nothing to
        // divide by.
        const double ievadita = a.summa;
        a.summa = core::roundMoney(ievadita * a.kurss);
        if (ievadita != 0) a.kurss = a.summa / ievadita;
    }
    // Sum and overpayment are tested together, so a payment consisting of overpayment alone
    // passes. A negative total passes as well and is handled by SaglabatJaunuApmaksu.
    if (a.summa + a.parpalikums == 0)
        return atteikt(9, "Apmaksas", "BtSaveClick5", QStringLiteral("Nav ievadīta apmaksas summa !!!"),
                       "APMAKS_SUM");
    if (a.puse == 0)
        return atteikt(10, "Apmaksas", "BtSaveClick6",
                       QStringLiteral("Nav ievadīts ko apmaksā (Saņemtās P/Z vai Izrakstītās P/Z)"),
                       "APMAKS_DOK");
    db::Query k(c, QStringLiteral("SELECT PIRCEJS, PIEGADAT, ATLAUTIEAGENTI FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", a.klients);
    k.open();
    // A client that is not found yields empty texts, so the buyer, supplier and agent checks below
    // do not refuse it.
    const QString pircejs = k.eof() ? QString() : k.field(0).asString();
    const QString piegad = k.eof() ? QString() : k.field(1).asString();
    const QString agenti = k.eof() ? QString() : k.field(2).asString();
    k.close();
    if (a.puse == 1 && pircejs == QLatin1String("T"))
        return atteikt(11, "Apmaksas", "BtSaveClick7",
                       QStringLiteral("Pircējs nevar apmaksāt saņemšanas pavadzīmi !!!"), "");
    if (a.puse == 2 && piegad == QLatin1String("T"))
        return atteikt(12, "Apmaksas", "BtSaveClick8",
                       QStringLiteral("Piegādātājs nevar apmaksāt izrakstīto pavadzīmi !!!"), "");
    // An empty list places no restriction on the agent.
    if (!agenti.isEmpty()) {
        // entries end with a comma; text after the last comma is no entry
        bool atlauts = false;
        // The part after the last comma is skipped, so "12,15," allows agents 12 and 15, while
        // "12,15" allows just 12.
        const QStringList dalas = agenti.split(QLatin1Char(','));
        for (int i = 0; i + 1 < dalas.size(); ++i) {
            bool ok = false;
            const int ag = dalas[i].trimmed().toInt(&ok);
            // An unreadable entry raises an error instead of a refusal. The loop does not stop at
            // a match, so this happens even when the agent was already found earlier in the list.
            if (!ok) throw core::Error(QStringLiteral("'%1' nav derīgs aģenta kods").arg(dalas[i]));
            if (ag == a.agents) atlauts = true;
        }
        if (!atlauts)
            return atteikt(13, "Apmaksas", "BtSaveClick9",
                           QStringLiteral("Šim klientam nevar izrakstīt pavadzīmi uz šo aģentu !!!"), "");
    }
    if (!DienaNavBloketa(c, a.datums))
        return atteikt(14, "ApmaksatPasutijumu", "btApmaksatClick1",
                       QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"), "");
    if (!IrSaraksta(v.lietotajaNodalas, a.nodala))
        return atteikt(15, "Parcenosana", "BtSaveClick6",
                       QStringLiteral("Jums ir aizliegts strādāt ar šo nodaļu !!!"), "BtNodala");
    return std::nullopt;
}

// Stores a new payment in one of three ways: whole as overpayment, as separate payments for the
// marked documents, or as one payment spread over the opening balance and the unpaid documents. It
// does not call ParbauditApmaksu, so the caller has to check the entry beforehand. The entry
// receives the stored key, and when marked rows produce several payments, the key kept and
// returned is the last one.
int SaglabatJaunuApmaksu(db::Connection& c, const Lietotajs& l, Apmaksa& a, SaglabasRezims r,
                         const std::vector<ParadaRinda>& iezimetas, bool valutaUzPavadz,
                         const ParaduOpcijas& o) {
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    StampetApmaksu(a, lietotajs);
    const double ievadita = a.summa;
    // a negative amount is kept whole as overpayment: spreading it would lower paid sums
    const bool avanss = r == SaglabasRezims::Avanss;
    const bool nesadalit = avanss || ievadita < 0;
    std::vector<int> atslegas;
    double zurnalaSumma = 0;
    {
        db::SaveScope save(c);
        if (nesadalit) {
            // Everything goes to PARPALIKUM and nothing is linked. An advance of 50.00 is stored
            // with sum 0 and overpayment 50.00; an entry of -20.00 becomes an overpayment of
            // -20.00.
            a.parpalikums = a.summa + a.parpalikums;
            a.summa = 0;
            a.isn = IevietotApmaksu(c, a);
            atslegas.push_back(a.isn);
        } else if (r == SaglabasRezims::Iezimetie) {
            atslegas = VienigiIezimetos(c, a, iezimetas, valutaUzPavadz);
            // Without marked rows no payment would be made at all, so the save ends with an error
            // before the commit.
            if (atslegas.empty()) throw core::Error(QStringLiteral("Nav iezīmētu pavadzīmju"));
            a.isn = atslegas.back();
        } else {
            // Any overpayment in the entry is dropped here, because it is worked out again from
            // what remains after the allocation.
            a.parpalikums = 0;
            a.isn = IevietotApmaksu(c, a);
            atslegas.push_back(a.isn);
            // Taken before the sum is reduced to its linked part, so the log shows the amount
            // entered. The other two ways log 0.
            zurnalaSumma = a.summa;
            double atlikums = a.summa;
            // The opening balance is served before any document, and only what it leaves over is
            // offered to the list.
            atlikums -= ApmaksatSakumaAtlikumu(c, a.klients, a.isn, atlikums);
            atlikums -=
                SadalitPaParadiem(c, Maksajums::no(a), a.klients, a.kurss, valutaUzPavadz, atlikums, o);
            // The linked part and the overpayment together equal the entered sum rounded to cents.
            // From 100.00, with 30.00 going to the opening balance and 50.00 to documents, the
            // payment keeps 80.00 as its sum and 20.00 as overpayment. The row was inserted with
            // the full sum, so it is updated afterwards.
            const double saistits = core::roundMoney(a.summa - atlikums);
            a.parpalikums = core::roundMoney(a.summa) - saistits;
            a.summa = saistits;
            IestatitApmaksasSummas(c, a.isn, a.summa, a.parpalikums);
        }
        save.commit();
    }
    for (int k : atslegas)
        zurnalsJ(c, lietotajs, a, k, zurnalaSumma, avanss);
    return a.isn;
}

// Saves an edited payment without touching its sums or links. The argument vecais must hold the
// date, number and kind from before the edit, as linked waybills are recognised by those old
// values.
void SaglabatLabotoApmaksu(db::Connection& c, const Lietotajs& l, Apmaksa& a, const Maksajums& vecais) {
    // a save that changes nothing writes nothing: no stamps, no log row, no waybill touched
    if (const std::optional<Apmaksa> s = LasitApmaksu(c, a.isn); s && !rindaMainita(*s, a)) return;
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    StampetApmaksu(a, lietotajs);
    db::Params p = ApmaksasRindasParametri(a);
    p.set(QStringLiteral("ISN"), a.isn);
    // Maps column names to the parameter names of the update below, so the change list can find
    // the new value of a column. A column added to the update needs an entry here too, or its
    // change will have no new value to show.
    static const QHash<QString, QString> kolonnas = {
        {"ISNODALA", "NOD"},     {"ISAGENTS", "AG"},    {"ISAPMAKSVEIDS", "VEIDS"}, {"APMAKS_DAT", "DAT"},
        {"APMAKS_DOK", "DOK"},   {"VALUTA", "VAL"},     {"VAL_KURSS", "KURSS"},     {"NELEGALIZ", "NEL"},
        {"QUIVO_EXPORT", "QE"},  {"QUIVOTIPS", "QT"},   {"QUIVOPAMATS", "QP"},      {"DEBETS", "DEB"},
        {"ISKLIENT", "KL"},      {"SANEM_IZR", "PUSE"}, {"KREDITS", "KRED"},        {"DEBETSPVN", "DEBP"},
        {"KREDITSPVN", "KREDP"}, {"KASE_NR", "KASE"},   {"EDITDAT", "EDITDAT"},     {"EDITKODS", "EDITKODS"}};
    // the change list is taken from the stored row before the post
    const QString izmainas = IzmainuSaraksts(c, QStringLiteral("O_APMAKS"), a.isn, [&](const QString& kol) {
        const QString par = kolonnas.value(kol.toUpper());
        if (par.isEmpty()) return std::optional<db::Value>();
        for (const auto& it : p.items())
            if (it.first == par) return std::optional<db::Value>(it.second);
        return std::optional<db::Value>();
    });
    p.set(QStringLiteral("KL"), a.klients);
    p.set(QStringLiteral("PUSE"), a.puse);
    {
        db::SaveScope save(c);
        // the links belong to the client and side they were made for: with links these stay
        db::Query v(
            c, QStringLiteral("SELECT ISKLIENT, SANEM_IZR, (SELECT COUNT(*) FROM O_APMPAV WHERE ISAPMAKS = "
                              "O_APMAKS.ISN) FROM O_APMAKS WHERE ISN = :ISN WITH LOCK"));
        v.setParam(u"ISN", a.isn);
        v.open();
        if (v.eof()) throw core::Error(QStringLiteral("Apmaksa vairs nav atrodama !!!"));
        // A payment without links may still change its client or side. With links the change is
        // refused, as the linked documents belong to the old client and to the table of the old
        // side.
        if (v.field(2).asInt() > 0 && (v.field(0).asInt() != a.klients || v.field(1).asInt() != a.puse))
            throw core::Error(
                TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick11"),
                              QStringLiteral("Apmaksai ir piesaistītas pavadzīmes, klientu un ko "
                                             "apmaksā mainīt nevar !!!")));
        v.close();
        db::Query u(
            c, QStringLiteral("UPDATE O_APMAKS SET ISKLIENT = :KL, SANEM_IZR = :PUSE, ISNODALA = :NOD, "
                              "ISAGENTS = :AG, ISAPMAKSVEIDS = :VEIDS, "
                              "APMAKS_DAT = :DAT, APMAKS_DOK = :DOK, VALUTA = :VAL, VAL_KURSS = :KURSS, "
                              "NELEGALIZ = :NEL, QUIVO_EXPORT = :QE, QUIVOTIPS = :QT, QUIVOPAMATS = :QP, "
                              "DEBETS = :DEB, KREDITS = :KRED, DEBETSPVN = :DEBP, KREDITSPVN = :KREDP, "
                              "KASE_NR = :KASE, EDITDAT = :EDITDAT, EDITKODS = :EDITKODS WHERE ISN = :ISN"));
        u.setParams(p);
        u.exec();
        if (u.rowsAffected() == 0) throw core::Error(QStringLiteral("Apmaksa vairs nav atrodama !!!"));
        // Runs in the same scope as the update, so the payment and the waybills that show its
        // details change together or not at all.
        AtjaunotPiesaistitasPavadzimes(c, vecais, Maksajums::no(a));
        save.commit();
    }
    InsertOperacijaArIzmainam(c, lietotajs, QStringLiteral("L"), a.dok, QStringLiteral("O_APMAKS"), a.datums,
                              a.isn, QString(), izmainas);
}

void DzestApmaksu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    // Read before the delete, since the log row written afterwards needs the payment's number and
    // date. A payment that is already gone ends the call quietly.
    const std::optional<Apmaksa> a = LasitApmaksu(c, isn);
    if (!a) return;
    {
        db::SaveScope save(c);
        // The links must go first: AtceltPiesaistes reads the client and side from the payment
        // row, and with that row deleted it would return without lowering any paid sum.
        AtceltPiesaistes(c, isn);
        db::Query d(c, QStringLiteral("DELETE FROM O_APMAKS WHERE ISN = :ISN"));
        d.setParam(u"ISN", isn);
        d.exec();
        save.commit();
    }
    InsertOperacija(c, lietotajs, QStringLiteral("D"), a->dok, QStringLiteral("O_APMAKS"), a->datums, isn,
                    QString());
}

// Spreads the stored overpayment over the opening balance and the unpaid documents, or over the
// marked documents alone. It returns an empty text on success and otherwise the message to show.
// Refusals come before the first write, so they leave the data as it was.
QString IzlietotParpalikumu(db::Connection& c, const Lietotajs& l, int apmaksa, bool tikaiIezimetas,
                            const std::vector<ParadaRinda>& iezimetas, const ParaduOpcijas& o) {
    // the payment's overpayment goes into links of it: a change of the payment
    if (!VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Labot))
        return AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    std::optional<Apmaksa> a = LasitApmaksu(c, apmaksa);
    if (!a || a->parpalikums <= 0)
        return tulkot("Apmaksas", "BtParpalikumsClick1",
                      QStringLiteral("Nav pārpalikuma summas, ko izlietot !!!"));
    if (a->datums.isValid() && !DienaNavBloketa(c, a->datums))
        return tulkot("Parcenosana", "BtEditClick",
                      QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    // The group list contains documents of other clients, while a payment belongs to one, so this
    // mode is refused even when marked rows are used.
    if (o.visaGrupa)
        return tulkot("Apmaksas", "BtParpalikumsClick2",
                      QStringLiteral("Pārpalikumu izlietot nevar, ja iezīmēts 'Rādīt visu klientu grupu' pie "
                                     "neapmaksātajām pavadzīmēm !!!"));
    if (tikaiIezimetas)
        for (const ParadaRinda& r : iezimetas)
            if (r.klients != a->klients)
                return QStringLiteral(
                    "Pārpalikumu izlietot uz atlasītajām pavadzīmēm nevar, jo tās ir no cita klienta !!!");
    // No question is asked here as it is for a new payment: a foreign currency with a real rate on
    // the stored row decides that waybills get currency amounts.
    const QString val = a->valuta.trimmed().toUpper();
    const bool valutaUzPavadz =
        !val.isEmpty() && val != QLatin1String("EUR") && a->kurss != 0 && a->kurss != 1;
    double sakuma = 0, atlikums = 0;
    {
        db::SaveScope save(c);
        // the row is locked and read again, so a use elsewhere cannot be spent twice
        db::Query l(c,
                    QStringLiteral("SELECT APMAKS_SUM, PARPALIKUM FROM O_APMAKS WHERE ISN = :ISN WITH LOCK"));
        l.setParam(u"ISN", apmaksa);
        l.open();
        // Both sums come from the locked read and not from a, which was loaded earlier and may be
        // out of date by now.
        const double sadalits = l.field(0).asDouble();
        sakuma = l.field(1).asDouble();
        l.close();
        atlikums = sakuma;
        const Maksajums m = Maksajums::no(*a);
        if (!tikaiIezimetas) {
            atlikums -= ApmaksatSakumaAtlikumu(c, a->klients, apmaksa, atlikums);
            atlikums -= SadalitPaParadiem(c, m, a->klients, a->kurss, valutaUzPavadz, atlikums, o);
        } else {
            for (const ParadaRinda& r : iezimetas)
                atlikums -= ApmaksatDokumentu(c, m, r.isn, r.flag == 2, a->kurss, valutaUzPavadz, atlikums);
        }
        // What was used moves from the overpayment to the linked sum, and their total stays the
        // same. With 30.00 linked and 50.00 over, placing 35.00 gives 65.00 linked and 15.00 over.
        const double izlietots = core::roundMoney(sakuma - atlikums);
        atlikums = sakuma - izlietots;
        IestatitApmaksasSummas(c, apmaksa, core::roundMoney(sadalits + izlietots), atlikums);
        save.commit();
    }
    InsertOperacija(c, lietotajs, QStringLiteral("PARP"), a->dok, QStringLiteral("O_APMAKS"), a->datums,
                    apmaksa,
                    QStringLiteral("SakumaPārpal=") + summasTeksts(sakuma) +
                        QStringLiteral(" BeiguPārpalik=") + summasTeksts(atlikums));
    return QString();
}

// One line for a choice list. The key is padded to six characters so that short keys line up, and
// longer keys are shown in full. The total is printed without trailing zeros, so 12.50 appears as
// 12.5.
QString PavadzimesIzvele::teksts() const {
    return QString::number(isn).leftJustified(6, QLatin1Char(' ')) + QStringLiteral("| ") +
           QLocale().toString(datums, QLocale::ShortFormat) + QStringLiteral(" | ") + nr +
           QStringLiteral(" | ") + QString::number(kopsumma, 'g', 15);
}

// Lists all waybills of the client on the given side, paid ones included, because a link may be
// moved to any of them.
std::vector<PavadzimesIzvele> KlientaPavadzimes(db::Connection& c, int klients, int puse) {
    const QString sql =
        puse == 1 ? QStringLiteral("SELECT ISN, DAT_SANEM AS DATUMS, NR_PAVADZ, KOPSUMMA FROM O_PAVADZ WHERE "
                                   "ISKLIENT = :ISKLIENT ORDER BY DAT_SANEM, NR_PAVADZ")
                  : QStringLiteral(
                        "SELECT ISN, DATUMS, NR_PAVADZ, KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = :ISKLIENT "
                        "ORDER BY DATUMS, NR_PAVADZ");
    db::Query q(c, sql);
    q.setParam(u"ISKLIENT", klients);
    std::vector<PavadzimesIzvele> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back(
            {q.field(0).asInt(), q.field(1).asDate(), q.field(2).asString(), q.field(3).asDouble()});
    return out;
}

// Moves an existing link to another waybill of the same client and side. The amount leaves one
// paid sum and enters the other, so the payment's own sums do not change. An empty text means
// success; otherwise it is the message to show.
QString PartvietotPiesaisti(db::Connection& c, const Lietotajs& l, int saite, int pavadzime) {
    db::Query s(
        c, QStringLiteral(
               "SELECT ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA, PASUTIJUMS FROM O_APMPAV WHERE ISN = :ISN"));
    s.setParam(u"ISN", saite);
    s.open();
    if (s.eof()) return QStringLiteral("Piesaiste nav atrasta !!!");
    const int apm = s.field(0).asInt(), vecaPavadz = s.field(1).asInt();
    const QString nr = s.field(2).asString();
    const double summa = s.field(3).asDouble();
    const bool pasut = s.field(4).asString() == QLatin1String("T");
    s.close();
    if (pasut || nr == QLatin1String(SakumaAtlikumaNr))
        return tulkot("MainaIsPavadz", "btMainitClick2",
                      QStringLiteral("Pasūtījuma vai sākuma atlikuma piesaisti pārvietot nevar !!!"));
    if (!VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Labot))
        return AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Labot);
    const std::optional<Apmaksa> a = LasitApmaksu(c, apm);
    if (!a) return QStringLiteral("Apmaksa nav atrasta !!!");
    if (a->datums.isValid() && !DienaNavBloketa(c, a->datums))
        return tulkot("Parcenosana", "BtEditClick",
                      QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    // Choosing the waybill already linked counts as success and writes nothing, not even a log
    // row.
    if (pavadzime == vecaPavadz) return QString();
    const QString tabula = ApmaksuDokumentuTabula(a->puse);
    // The default of -1 stands for a waybill that does not exist in this side's table, so such a
    // key is refused by the same comparison as another client's waybill.
    const int klients = db::scalar<int>(
        c, QStringLiteral("SELECT ISKLIENT FROM %1 WHERE ISN = :ISN").arg(tabula), {{"ISN", pavadzime}}, -1);
    if (klients != a->klients)
        return tulkot("MainaIsPavadz", "btMainitClick4",
                      QStringLiteral("Pavadzīme nav šī klienta pavadzīme !!!"));
    {
        db::SaveScope save(c);
        LasitApmaksajamoDokumentu(c, tabula, vecaPavadz);
        const ApmaksajamsDokuments jauna = LasitApmaksajamoDokumentu(c, tabula, pavadzime);
        // Lowering the old waybill, raising the new one and redirecting the link share one scope;
        // stopping between them would leave paid sums that no longer match the links.
        pazeminatApmaksato(c, tabula, vecaPavadz, summa, a->puse == 1);
        PaaugstinatApmaksato(c, tabula, pavadzime, summa, Maksajums::no(*a));
        db::Query u(c,
                    QStringLiteral("UPDATE O_APMPAV SET ISPAVADZ = :DOK, NR_PAVADZ = :NR, DAT_PAVADZ = :DAT "
                                   "WHERE ISN = :ISN"));
        u.setParam(u"DOK", pavadzime);
        // The link keeps its own copy of the waybill's number and date, so both are replaced along
        // with the key. The number is cut to 15 characters.
        u.setParam(u"NR", jauna.nr.left(15));
        u.setParam(u"DAT", DatumsVaiTukss(jauna.datums));
        u.setParam(u"ISN", saite);
        u.exec();
        save.commit();
    }
    // Logged against the link's key, with the old and new waybill keys in the text, for example
    // ISPAVADZ=120->135.
    InsertOperacija(c, l.LietotajaVards, QStringLiteral("L"), a->dok, QStringLiteral("O_APMPAV"), a->datums,
                    saite, QStringLiteral("ISPAVADZ=%1->%2").arg(vecaPavadz).arg(pavadzime));
    return QString();
}
