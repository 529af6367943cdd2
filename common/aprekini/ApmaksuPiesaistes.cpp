/*
 * Stores payment rows and spreads their amounts over an opening balance, orders and waybills. The
 * payment row comes first, because links carry its key: IevietotApmaksasRindu stamps and inserts
 * it, and the key then travels on in Maksajums. ApmaksatDokumentu reads a document under a lock,
 * works out what is still open and lets PiesaistitDokumentam write the link and raise the paid
 * sum; ApmaksatSakumaAtlikumu does the like on the client row. Both return the amount linked, so
 * that a caller can take it off the rest before the next document.
 */
#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/Zimogi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <algorithm>
#include <cmath>

namespace {} // namespace

db::Value DatumsVaiTukss(const QDate& d) {
    return d.isValid() ? db::Value(d) : db::Value();
}

ApmaksajamsDokuments LasitApmaksajamoDokumentu(db::Connection& c, const QString& tabula, int isn) {
    QString cols;
    // Each table has its own column list, but the date comes out as DATUMS and the number as
    // NR_PAVADZ for all of them, so the reading below needs no case per table.
    if (tabula == QLatin1String("O_PASPAV"))
        cols = QStringLiteral("APMAKS_SUM, KOPSUMMA, DATUMS, NR_PAVADZ");
    else if (tabula == QLatin1String("O_PAVADZ"))
        cols =
            QStringLiteral("APMAKS_SUM, KOPSUMMA, DAT_SANEM AS DATUMS, NR_PAVADZ, ATGPRECSUM, VALUTARPVNSUM, "
                           "VALUTBEZPVNSUM");
    else
        cols = QStringLiteral("APMAKS_SUM, KOPSUMMA, DATUMS, NR_PAVADZ, ATGPRECSUM, PAVADZ_VAL, VAL_KURSS");
    // The lock is held until the caller's transaction ends, so the open amount worked out from
    // this read still stands when PaaugstinatApmaksato adds to the paid sum.
    db::Query q(c, QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :ISN WITH LOCK").arg(cols, tabula));
    q.setParam(u"ISN", isn);
    q.open();
    ApmaksajamsDokuments r;
    if (q.eof()) return r;
    r.ir = true;
    r.apmaksats = q.field(u"APMAKS_SUM").asDouble();
    r.kopsumma = q.field(u"KOPSUMMA").asDouble();
    r.datums = q.field(u"DATUMS").asDate();
    r.nr = q.field(u"NR_PAVADZ").asString();
    // Columns that the chosen list lacks are detected by name and leave their members at 0 or
    // empty; an order therefore has no returned sum, and only the sales branch brings a currency
    // and a rate.
    if (q.fieldIndex(u"ATGPRECSUM") >= 0) r.atgriezts = q.field(u"ATGPRECSUM").asDouble();
    if (q.fieldIndex(u"VALUTARPVNSUM") >= 0) {
        r.valutarPvn = q.field(u"VALUTARPVNSUM").asDouble();
        r.valutBezPvn = q.field(u"VALUTBEZPVNSUM").asDouble();
    }
    if (q.fieldIndex(u"PAVADZ_VAL") >= 0) {
        r.valuta = q.field(u"PAVADZ_VAL").asString().trimmed();
        r.kurss = q.field(u"VAL_KURSS").asDouble();
    }
    return r;
}

// ISPAVADZ holds the key of an order or of a waybill, and PASUTIJUMS = 'T' tells which, so without
// that condition links of a waybill with the same number would move too. The mark is cleared in
// the same statement, so a second call finds nothing and returns 0. Only links change here, not
// the paid sum of either document.
int PasutijumaPiesaistesUzPavadzimi(db::Connection& c, int pasutijums, int pavadzime) {
    db::Query q(c, QStringLiteral("UPDATE O_APMPAV SET ISPAVADZ = :PZ, PASUTIJUMS = '' WHERE ISPAVADZ = :PAS "
                                  "AND PASUTIJUMS = 'T'"));
    q.setParam(u"PZ", pavadzime);
    q.setParam(u"PAS", pasutijums);
    q.exec();
    return q.rowsAffected();
}

void IevietotPiesaisti(db::Connection& c, int apmaksa, int dokuments, const QString& nr, const QDate& datums,
                       double summa, bool pasutijums, const std::optional<QString>& audits) {
    const QDateTime tagad = core::now();
    db::Query q(c, QStringLiteral("INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA, "
                                  "PASUTIJUMS, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES (:DAT, :APM, :DOK, "
                                  ":NR, :SUMMA, :PAS, :IEVDAT, :IEVKODS, :EDITDAT, :EDITKODS)"));
    // Both stamps take the one time read above, so a new link has equal entry and edit times;
    // without `audits` all four audit columns are null.
    for (const char16_t* n : {u"IEVDAT", u"EDITDAT"})
        q.setParam(n, audits ? db::Value(tagad) : db::Value());
    for (const char16_t* n : {u"IEVKODS", u"EDITKODS"})
        q.setParam(n, audits ? db::Value(*audits) : db::Value());
    q.setParam(u"DAT", DatumsVaiTukss(datums));
    q.setParam(u"APM", apmaksa);
    q.setParam(u"DOK", dokuments);
    q.setParam(u"NR", nr.left(15));
    q.setParam(u"SUMMA", summa);
    // An ordinary link gets null here, while a link moved from an order gets an empty text, so a
    // test for order links has to compare with 'T'.
    q.setParam(u"PAS", pasutijums ? db::Value(QStringLiteral("T")) : db::Value());
    q.exec();
}

// Raises the paid sum relative to the stored value and makes the payment the document's latest.
void PaaugstinatApmaksato(db::Connection& c, const QString& tabula, int isn, double summa,
                          const Maksajums& m) {
    // The addition is done by the database on the stored value, with null counted as 0, so an
    // amount linked earlier in the same unit is not overwritten. A stored 40.00 and a sum of 25.50
    // give 65.50.
    db::Query q(
        c, QStringLiteral("UPDATE %1 SET APMAKS_SUM = ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + :S), "
                          "APMAKS_DOK = :DOK, ISAPMAKSVEIDS = :VEIDS, APMAKS_DAT = :DAT WHERE ISN = :ISN")
               .arg(tabula));
    q.setParam(u"S", summa);
    q.setParam(u"DOK", m.dok);
    q.setParam(u"VEIDS", m.veids);
    q.setParam(u"DAT", DatumsVaiTukss(m.datums));
    q.setParam(u"ISN", isn);
    q.exec();
}

// Every side other than 1 is taken as sales, so a new side would need its own case here.
QString ApmaksuDokumentuTabula(int puse) {
    return puse == 1 ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
}

// The columns that both the insert and the edit of a payment row write.
db::Params ApmaksasRindasParametri(const Apmaksa& a) {
    // Client, amounts, side and entry stamp are left out on purpose of sharing: IevietotApmaksu
    // adds them for a new row, and an update built on this list leaves them alone.
    // IestatitApmaksasSummas writes the two amounts.
    return {{"NOD", a.nodala},        {"AG", a.agents},
            {"VEIDS", a.veids},       {"DAT", DatumsVaiTukss(a.datums)},
            {"DOK", a.dok},           {"VAL", a.valuta},
            {"KURSS", a.kurss},       {"NEL", a.nelegaliz},
            {"QE", a.quivoExport},    {"QT", a.quivoTips},
            {"QP", a.quivoPamats},    {"DEB", a.debets},
            {"KRED", a.kredits},      {"DEBP", a.debetsPvn},
            {"KREDP", a.kreditsPvn},  {"KASE", a.kaseNr},
            {"EDITKODS", a.editKods}, {"EDITDAT", a.editDat.isValid() ? db::Value(a.editDat) : db::Value()}};
}

// Returns the new key but does not put it into the payment, and writes the stamps as they are;
// IevietotApmaksasRindu does both of these around it.
int IevietotApmaksu(db::Connection& c, const Apmaksa& a) {
    db::Params p = ApmaksasRindasParametri(a);
    p.set(QStringLiteral("KL"), a.klients);
    p.set(QStringLiteral("SUMMA"), a.summa);
    p.set(QStringLiteral("PARP"), a.parpalikums);
    p.set(QStringLiteral("PUSE"), a.puse);
    p.set(QStringLiteral("IEVDAT"), a.ievDat.isValid() ? db::Value(a.ievDat) : db::Value());
    p.set(QStringLiteral("IEVKODS"), a.ievKods);
    return int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, APMAKS_DAT, APMAKS_DOK, "
            "APMAKS_SUM, PARPALIKUM, VALUTA, VAL_KURSS, SANEM_IZR, NELEGALIZ, QUIVO_EXPORT, QUIVOTIPS, "
            "QUIVOPAMATS, DEBETS, KREDITS, DEBETSPVN, KREDITSPVN, KASE_NR, IEVDAT, IEVKODS, EDITDAT, "
            "EDITKODS) VALUES (:KL, :NOD, :AG, :VEIDS, :DAT, :DOK, :SUMMA, :PARP, :VAL, :KURSS, :PUSE, "
            ":NEL, :QE, :QT, :QP, :DEB, :KRED, :DEBP, :KREDP, :KASE, :IEVDAT, :IEVKODS, :EDITDAT, "
            ":EDITKODS) RETURNING ISN"),
        p));
}

void StampetApmaksu(Apmaksa& a, const QString& lietotajs) {
    const QDateTime tagad = core::now();
    // An entry stamp that is already there is kept, time and user separately, so stamping a row
    // again changes only who edited it last and when.
    if (IrBezDatuma(a.ievDat)) a.ievDat = tagad;
    if (a.ievKods.isEmpty()) a.ievKods = lietotajs;
    a.editDat = tagad;
    a.editKods = lietotajs;
}

QDate NullesDiena() {
    return QDate(1899, 12, 30);
}

int IevietotApmaksasRindu(db::Connection& c, Apmaksa& a, const QString& lietotajs) {
    StampetApmaksu(a, lietotajs);
    a.isn = IevietotApmaksu(c, a);
    return a.isn;
}

void ZurnaletJaunasApmaksas(db::Connection& c, const QList<int>& apmaksas, const QString& lietotajs) {
    const QDateTime tagad = core::now();
    // 2500 keys make three statements of 1000, 1000 and 500, and an empty list makes none. The
    // values are selected from O_APMAKS, so the payments must be inserted before this call; a key
    // that is not found gets no log row and raises no error.
    for (qsizetype i = 0; i < apmaksas.size(); i += 1000) {
        const QList<int> dala = apmaksas.mid(i, 1000);
        db::Query q(
            c, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                              "ISN_BAZE, PIEZIMES, ISPRECE, PIEZIMES2) SELECT 'J', :U, :T, APMAKS_DAT, "
                              "SUBSTRING(APMAKS_DOK FROM 1 FOR 15), 'O_APMAKS', ISN, '', 0, NULL FROM "
                              "O_APMAKS WHERE ISN IN (%1) ORDER BY ISN")
                   .arg(db::keyListSql(std::vector<qint64>(dala.begin(), dala.end()))));
        q.setParam(u"U", lietotajs.left(20));
        q.setParam(u"T", tagad);
        q.exec();
    }
}

// Pays the client's opening balance as far as it is open. With a balance of 100, 70 already paid
// and a payment of 50, it links 30 and returns 30, leaving 20 for documents. The client row is
// locked first, so two payments cannot both use the same 30.
double ApmaksatSakumaAtlikumu(db::Connection& c, int klients, int apmaksa, double summa) {
    db::Query k(c, QStringLiteral("SELECT SAKATLSUM, SAKATLAPM FROM N_KLIENT WHERE ISN = :ISN WITH LOCK"));
    k.setParam(u"ISN", klients);
    k.open();
    if (k.eof()) return 0;
    // An overpaid balance counts as 0 open, not as a negative amount.
    const double atverts =
        std::max(0.0, core::roundMoney(k.field(u"SAKATLSUM").asDouble() - k.field(u"SAKATLAPM").asDouble()));
    k.close();
    const double izmantots = core::roundMoney(std::min(summa, atverts));
    // This also stops a zero or negative payment, so no empty link is written.
    if (izmantots <= 0) return 0;
    IevietotPiesaisti(c, apmaksa, SakumaAtlikumaIsn, QString::fromLatin1(SakumaAtlikumaNr), NullesDiena(),
                      izmantots, false, std::nullopt);
    db::Query u(
        c, QStringLiteral("UPDATE N_KLIENT SET SAKATLAPM = COALESCE(SAKATLAPM, 0) + :S WHERE ISN = :ISN"));
    u.setParam(u"S", izmantots);
    u.setParam(u"ISN", klients);
    u.exec();
    return izmantots;
}

// Returns 0 and writes nothing when the document is missing or has nothing open to the cent. The
// open amount is worked out in one of three ways: for an order, for a receiving waybill and for a
// sales waybill.
double ApmaksatDokumentu(db::Connection& c, const Maksajums& m, int dokuments, bool pasutijums, double kurss,
                         bool valutaUzPavadz, double pieejams) {
    // a rest of 0 or below links nothing: a negative amount is never spread
    if (pieejams <= 0) return 0;
    const QString tabula = pasutijums ? QStringLiteral("O_PASPAV") : ApmaksuDokumentuTabula(m.puse);
    const ApmaksajamsDokuments d = LasitApmaksajamoDokumentu(c, tabula, dokuments);
    if (!d.ir) return 0;
    double saistits = 0;
    if (pasutijums) {
        const double neapm = d.kopsumma - d.apmaksats;
        if (core::roundMoney(neapm) <= 0) return 0;
        saistits = core::roundMoney(std::min(pieejams, neapm));
        if (std::abs(saistits) < 0.005) return 0;
    } else if (m.puse == 1) {
        double kopa = core::roundMoney(d.kopsumma);
        // VALUTARPVNSUM below VALUTBEZPVNSUM cannot be a total with VAT, so it is then taken as
        // the VAT alone and added: 121 with 100 gives 121, and 21 with 100 gives 121 as well.
        if (valutaUzPavadz)
            kopa =
                core::roundMoney(d.valutarPvn >= d.valutBezPvn ? d.valutarPvn : d.valutarPvn + d.valutBezPvn);
        const double neapm = kopa - d.apmaksats - d.atgriezts;
        if (core::roundMoney(neapm) <= 0) return 0;
        saistits = std::min(pieejams, neapm);
        if (!valutaUzPavadz) saistits = core::roundMoney(saistits);
        if (saistits == 0) return 0;
    } else {
        double kopa = core::roundMoney(d.kopsumma), agrakais = 1;
        if (valutaUzPavadz) {
            // The document's own rate goes first, then the one ValutasKurss gives for its currency
            // and date; 0 becomes 1 so that the division below is possible.
            double k = d.kurss > 0 ? d.kurss : ValutasKurss(c, d.valuta, d.datums);
            if (k == 0) k = 1;
            kopa = core::roundMoney(d.kopsumma / k);
            db::Query a(c, QStringLiteral("SELECT FIRST 1 A.VAL_KURSS FROM O_APMAKS A JOIN O_APMPAV P ON "
                                          "P.ISAPMAKS = A.ISN WHERE A.SANEM_IZR = 2 AND P.ISPAVADZ = :DOK"));
            a.setParam(u"DOK", dokuments);
            a.open();
            // Without an earlier linked payment, or with its rate 0, the divisor stays 1 and the
            // paid sum is used as stored.
            if (!a.eof() && a.field(0).asDouble() != 0) agrakais = a.field(0).asDouble();
        }
        const double neapm = kopa - d.apmaksats / agrakais - d.atgriezts;
        if (core::roundMoney(neapm) <= 0) return 0;
        const double p = kurss == 0 ? 1 : kurss;
        // The smaller amount is chosen in the payment's currency and turned back into base money.
        // With valutaUzPavadz, a total of 100 at rate 2 is 50 units; 40 paid at rate 2 is 20, so
        // 30 are open. An available 100 at rate 2 is 50 units, so 30 are taken and 60 is linked.
        saistits = std::min(pieejams / p, neapm) * p;
        if (!valutaUzPavadz) saistits = core::roundMoney(saistits);
        if (std::abs(saistits) < 0.005) return 0;
    }
    PiesaistitDokumentam(c, m, dokuments, pasutijums, d, saistits);
    return saistits;
}

// Expects `d` to come from a read of the same document in this transaction. The link and the paid
// sum are written together, with the same amount; writing one without the other would make them
// disagree.
void PiesaistitDokumentam(db::Connection& c, const Maksajums& m, int dokuments, bool pasutijums,
                          const ApmaksajamsDokuments& d, double summa) {
    IevietotPiesaisti(c, m.isn, dokuments, d.nr, d.datums, summa, pasutijums, m.audits);
    PaaugstinatApmaksato(c, pasutijums ? QStringLiteral("O_PASPAV") : ApmaksuDokumentuTabula(m.puse),
                         dokuments, summa, m);
}

// Overwrites both amounts, unlike PaaugstinatApmaksato, which adds; the caller passes the final
// figures once the spreading is done.
void IestatitApmaksasSummas(db::Connection& c, int isn, double summa, double parpalikums) {
    db::Query q(c, QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = :S, PARPALIKUM = :P WHERE ISN = :ISN"));
    q.setParam(u"S", summa);
    q.setParam(u"P", parpalikums);
    q.setParam(u"ISN", isn);
    q.exec();
}
