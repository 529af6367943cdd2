/*
 * Reads the stock figures and open buyers' order lines of one goods item, and changes the
 * confirmed quantity of one such line. A change takes two calls: MainitApstiprinatoAtteikums gives
 * the reason to refuse, and only when that is empty should MainitApstiprinatoDaudzumu write. The
 * list and the reserved sum share one condition, confirmed above shipped on orders of kind 2, so a
 * change to it belongs in both queries.
 */
#include "documents/pasutijumi/PasutijumuStatussDati.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/stock/Atlikumi.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {

// The first date a query returns, when its whole-day part is set.
QDate statusaPirmaisDatums(db::Connection& c, const QString& sql, int prece, const QDate& sodien) {
    db::Query q(c, sql);
    // The bound is the last second of the day, so a document dated today, at whatever hour, does
    // not count as still to come.
    q.setParam(u"ISPRECE", prece).setParam(u"SODIEN", QDateTime(sodien, QTime(23, 59, 59)));
    q.open();
    // MIN over no rows still yields one row holding null, so the end-of-data test alone would not
    // catch an item with nothing on order.
    if (q.eof() || q.field(0).isNull()) return {};
    const QDate d = q.field(0).asDate();
    // 30.12.1899 is day zero of the date type, which a value without a day part turns into; it is
    // treated as no date.
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

} // namespace

PasutijumuStatusaSkaitli PasutijumuStatusaSkaitliNolasit(db::Connection& c, int prece, int nodala,
                                                         const QDate& datums, const QDate& sodien) {
    PasutijumuStatusaSkaitli s;
    s.tekosais = ZovadeAtlikumsProc(c, nullptr, prece, nodala, datums);
    s.brivais = qMax(0.0, PasutitaisDaudzums(c, prece, nodala));
    // A line counts until its shipped quantity reaches the confirmed one. The department plays no
    // part here, unlike in the two figures above.
    s.rezervets = db::scalar<double>(
        c,
        QStringLiteral("SELECT SUM(L.APSTIPRIN_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV "
                       "WHERE H.PIEGADPIRCEJS = 2 AND L.ISPRECE = :ISPRECE AND L.APSTIPRIN_DAUDZ > "
                       "L.ATKR_DAUDZ"),
        {{"ISPRECE", prece}});
    // Several future dates: the earliest is shown.
    QDate d = statusaPirmaisDatums(c,
                                   QStringLiteral("SELECT MIN(H.DAT_SANEM) FROM O_PRECE L JOIN O_PAVADZ H ON "
                                                  "H.ISN = L.ISPAVADZ WHERE L.ISPRECE = :ISPRECE AND "
                                                  "H.DAT_SANEM > :SODIEN"),
                                   prece, sodien);
    // Supplier orders are asked only when no future receiving exists. With a receiving on the 20th
    // and a supplier order on the 15th, the 20th is shown.
    if (!d.isValid())
        d = statusaPirmaisDatums(
            c,
            QStringLiteral("SELECT MIN(H.DATUMS) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                           "L.ISPASPAV WHERE H.PIEGADPIRCEJS = 1 AND L.ISPRECE = "
                           ":ISPRECE AND H.DATUMS > :SODIEN"),
            prece, sodien);
    s.nakPiegade = d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("Nav pasūtīts");
    db::Query g(c,
                QStringLiteral("SELECT SKKASTE, SKKASTELIELA, BRUTOSVARS, APJOMS FROM N_KLPREC WHERE ISN = "
                               ":ISN"));
    g.setParam(u"ISN", prece);
    g.open();
    // An item that is not found keeps the zeros the structure starts with.
    if (!g.eof()) {
        s.skKaste = g.field(u"SKKASTE").asDouble();
        s.skLielaKaste = g.field(u"SKKASTELIELA").asDouble();
        s.svars = g.field(u"BRUTOSVARS").asDouble();
        s.apjoms = g.field(u"APJOMS").asDouble();
    }
    return s;
}

std::vector<PasutijumaStatusaRinda> PasutijumuStatusaSaraksts(db::Connection& c, int prece) {
    // The client is joined loosely, so an order whose client record is gone still appears, with an
    // empty name.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT L.ISN, K.GNOS, H.NR_PAVADZ, H.DATUMS, H.DAT_PIEGADE, L.APSTIPRIN_DAUDZ FROM O_PASPRC L "
            "JOIN O_PASPAV H ON H.ISN = L.ISPASPAV LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
            "WHERE H.PIEGADPIRCEJS = 2 AND L.ISPRECE = :ISPRECE AND L.APSTIPRIN_DAUDZ > L.ATKR_DAUDZ "
            "ORDER BY H.DAT_PIEGADE, H.DATUMS DESC"));
    q.setParam(u"ISPRECE", prece);
    std::vector<PasutijumaStatusaRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(u"ISN").asInt64(), q.field(u"GNOS").asString(), q.field(u"NR_PAVADZ").asString(),
                     q.field(u"DATUMS").asDate(), q.field(u"DAT_PIEGADE").asDate(),
                     q.field(u"APSTIPRIN_DAUDZ").asDouble()});
    return r;
}

// Tests run from the user's right to the order's own state, and the first that fails supplies the
// text. Nothing is written here.
QString MainitApstiprinatoAtteikums(db::Connection& c, const Lietotajs& l, qint64 rinda) {
    const auto teksts = [](const char* forma, const char* atslega, const char* latv) {
        return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega),
                             QString::fromUtf8(latv));
    };
    if (!IrTiesibas(l, QStringLiteral("17"), 1))
        return teksts("PasutijumuStatus", "btMainitClick3", "Jums nav tiesību labot pasūtījumus !!!");
    // `rinda` is the key of the line; the locks and the Dynamics 365 marks sit on the order's
    // header, hence the join.
    db::Query q(
        c, QStringLiteral("SELECT H.PZ_BLOK, H.DATUMS, H.D365_SENT, H.D365_ID FROM O_PASPRC R JOIN O_PASPAV "
                          "H ON H.ISN = R.ISPASPAV WHERE R.ISN = :ISN"));
    q.setParam(u"ISN", rinda);
    q.open();
    if (q.eof())
        return teksts("PasutijumuStatus", "btMainitClick2",
                      "Nav zināms pasūtījums, kuram mainīt daudzumu !!!");
    if (q.field(0).asString().trimmed() == u"T")
        return teksts("Pasutijumi", "btSaveClick5", "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    // The setting in N_ISI2 is read only when the day is locked, and a T there lifts this one
    // refusal.
    if (!DienaNavBloketa(c, q.field(1).asDate()) &&
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 LAUTPASUTBLOKDAT FROM N_ISI2")).trimmed() !=
            u"T")
        return teksts("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    if (IrNodotsD365(q.field(2).value(), q.field(3).asString()))
        return teksts("PasutijumuStatus", "btMainitClick4",
                      "Pasūtījums ir nodots Dynamics 365, labošanu izdarīt nedrīkst !!!");
    return {};
}

// Checks the edit right but none of the locks, so MainitApstiprinatoAtteikums has to be asked
// first. `r` supplies the line key and the old values for the journal.
void MainitApstiprinatoDaudzumu(db::Connection& c, const Lietotajs& l, const PasutijumaStatusaRinda& r,
                                const QString& jaunais) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // Parsed before the save scope opens, so bad text never starts a write.
    const std::optional<double> d = core::parseNumber(jaunais);
    if (!d) throw core::Error(QStringLiteral("'%1' nav skaitlis").arg(jaunais));
    {
        // The inner block closes the save scope before the journal row is added.
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=:APSTIPRIN_DAUDZ WHERE ISN=:ISN"));
        u.setParam(u"APSTIPRIN_DAUDZ", *d).setParam(u"ISN", r.isn);
        u.exec();
        save.commit();
    }
    // The old quantity comes from `r` as it was loaded, the new one is the typed text without
    // outer blanks: 5 changed to 7 is recorded as 5->7.
    InsertOperacija(c, l.LietotajaVards, QStringLiteral("PASUT_EDIT"), r.numurs, QStringLiteral("O_PASPRC"),
                    r.datums, int(r.isn),
                    core::shortestText(r.daudzums) + QStringLiteral("->") + jaunais.trimmed());
}
