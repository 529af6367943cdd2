/*
 * Exports one order, or the list of clients, as record files in the VISION folder.
 * PasutijumsUzVISION reads the order, lets the stock and credit checks refuse it, builds the
 * records in memory, writes the partner, item and order files and only then sets the sent mark.
 * That mark feeds back into the stock check when the same order is exported again. A refusal or a
 * failed file write comes back as text in kluda, while a missing right is raised by
 * PrasitTiesibas. KlientiUzVISION shares the folder and record helpers but touches no order.
 */
#include "documents/pasutijumi/PasutijumuVision.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Valodas.h"
#include "common/output/VisionIeraksti.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QDateTime>
#include <QDir>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QString pvTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// A missing key and a missing value both give an empty string, which the two readers below treat
// as not configured.
QString pvRegVertiba(const QString& vards) {
    reg::RegKey k;
    if (!k.openKey(reg::root() + QStringLiteral("\\RubexAutoProcess"), false) || !k.valueExists(vards))
        return {};
    return k.readString(vards);
}

// The client's (or its structural unit's) partner record with its limits.
struct PvKlients {
    // Stays 0 when the client is not found.
    int isn = 0;
    VisionPartneris partneris;
    QString idkods;
    double maxParads = 0, neapmSk = 0, maxKavet = 0;
};

// Reads the client and, when `strv` is above 0, its structural unit in one row. With `strv` 0 the
// join matches nothing and the client's own data are used.
PvKlients pvKlients(db::Connection& c, int klients, int strv) {
    db::Query q(
        c, QStringLiteral("SELECT K.ISN, K.GNOS, K.IDKODS, K.PIRCEJS, K.VALSTS, K.PASTINDEKS, K.ADRESE, "
                          "K.ADRESE2, S.KODS, S.ADRESE, K.MAXPARADS, K.NEAPMPAVSK, K.MAXKAVETDIENAS, S.ISN "
                          "FROM N_KLIENT K LEFT JOIN N_KL_STRV S ON S.ISN = :S AND :S > 0 WHERE K.ISN = :K"));
    q.setParam(u"K", klients);
    q.setParam(u"S", strv);
    PvKlients r;
    q.open();
    if (q.eof()) return r;
    // Tests the unit's key and not its code, so a unit key that no longer exists falls back to the
    // client, while an existing unit without a code counts as a unit.
    const bool arVienibu = strv > 0 && !q.field(13).isNull();
    r.isn = q.field(0).asInt();
    r.idkods = q.field(2).asString();
    // Only the code and the second address come from the unit; name, country, postcode and first
    // address remain the client's. A unit with an empty code therefore gives an empty partner
    // code, which the export later warns about.
    r.partneris = {arVienibu ? q.field(8).asString() : r.idkods,
                   q.field(3).asString().trimmed() == u"T",
                   q.field(1).asString(),
                   q.field(4).asString(),
                   q.field(5).asString(),
                   q.field(6).asString(),
                   arVienibu ? q.field(9).asString() : q.field(7).asString()};
    r.maxParads = q.field(10).asDouble();
    r.neapmSk = q.field(11).asDouble();
    r.maxKavet = q.field(12).asDouble();
    return r;
}

struct PvNodala {
    QString kods, nosaukums, adrese;
};

// An unknown department gives empty strings, not an error.
PvNodala pvNodala(db::Connection& c, int nodala) {
    db::Query q(c, QStringLiteral("SELECT KODS, GNOS, ADRESE FROM N_DEPART WHERE ISN = :N"));
    q.setParam(u"N", nodala);
    q.open();
    if (q.eof()) return {};
    return {q.field(0).asString(), q.field(1).asString(), q.field(2).asString()};
}

// Each distinct line against the free stock of the order's department: stock less what the sent
// buyers' orders of the week up to the order's date still have to ship, less the line itself while
// the order is not sent yet. Empty when every line fits.
QString pvAtlikumaKontrole(db::Connection& c, int pasutijums, int nodala, const QDate& datums,
                           bool nosutits) {
    // Items of a group marked T in VISION_NEKONTROL are left out of the check. An item without a
    // group, or with the mark unset, is checked.
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT L.ISPRECE, P.ARTIKULS, P.GNOS, L.DAUDZUMS FROM O_PASPRC L "
                          "JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G ON G.ISN = "
                          "P.ISPRGRUPA WHERE L.ISPASPAV = :H AND COALESCE(G.VISION_NEKONTROL, 'F') <> 'T'"));
    q.setParam(u"H", pasutijums);
    QString pasutijumi;
    for (q.open(); !q.eof(); q.next()) {
        const int prece = q.field(0).asInt();
        const double daudzums = q.field(3).asDouble();
        const double atlikums = TekosaisAtlikums(c, prece, nodala, QStringLiteral("K"));
        QString saraksts;
        // For an order dated the 15th the period runs from the 8th to the 15th. `saraksts` brings
        // back the orders behind the figure, for the message.
        const double rezervets =
            NepiegadatsPasutijumsPerioda(c, prece, nodala, 2, datums.addDays(-7), datums, saraksts);
        if (!saraksts.isEmpty()) pasutijumi += saraksts + QLatin1Char(',');
        // With stock 10, reserved 6 and a line of 5, an order not yet sent gives -1 and is
        // refused. Once sent, its quantity is already among the reserved, so it is not taken off
        // again: 10 - 6 = 4 passes.
        const double brivs = atlikums - rezervets - (nosutits ? 0 : daudzums);
        if (brivs < 0) {
            // Removes the trailing comma; an empty list stays empty.
            pasutijumi.chop(1);
            return QStringLiteral("Precei ") + q.field(1).asString() + QLatin1Char(' ') +
                   q.field(2).asString() +
                   QStringLiteral(
                       "\n nepietiek atlikuma/tā jau ir rezervēta !!!\nPasūtījums netiks sūtīts uz "
                       "VISION \nAtlikums=") +
                   core::formatFloat(u"0.000", atlikums) + QStringLiteral("\nRezervēts=") +
                   core::formatFloat(u"0.000", rezervets) + QStringLiteral("(Pasūtījumos ") + pasutijumi +
                   QStringLiteral(")\nDaudzums=") + core::shortestText(daudzums);
        }
    }
    return {};
}

// The client's debt limit, unpaid waybills and days overdue; empty when none is passed.
QString pvKreditaKontrole(db::Connection& c, const PvKlients& k, double kopsumma, const QDate& datums) {
    if (k.maxParads > 0.001) {
        // The debt is this order's total plus the client's balance up to the end of the order's
        // day.
        const double parads = kopsumma + KlientaBilance(c, k.isn, false, false, db::Condition(),
                                                        QDateTime(datums, QTime(23, 59, 59)));
        // Compared in whole cents, so rounding noise in the sums cannot refuse an order: against a
        // limit of 100.00 a debt of 100.004 passes and 100.01 does not. A debt equal to the limit
        // is accepted.
        if (std::llround(k.maxParads * 100) < std::llround(parads * 100))
            return QString::asprintf("Klients pārsniedzis maksimālo parāda summu. %10.2f Pavadzīmi nedrīkst "
                                     "izrakstīt !!!\n Tekošais parāds ir %10.2f",
                                     std::round(k.maxParads * 100) / 100, std::round(parads * 100) / 100);
    }
    // Reaching the number is enough to refuse, unlike the debt limit: with 3 allowed, the third
    // unpaid waybill already stops the order.
    if (k.neapmSk >= 1 && NeapmaksatoPavadzimjuSkaits(c, k.isn) >= k.neapmSk)
        return QString::asprintf("Klients pārsniedz pieļaujamo neapmaksāto pavadzīmju skaitu %3.0f !!!",
                                 k.neapmSk);
    // Overdue days are counted to today, not to the order's date, so an order with an old date is
    // judged by the client's present state.
    if (k.maxKavet >= 1) {
        const double dienas = KlientaKavejumaDienas(c, k.isn, core::today());
        if (dienas >= k.maxKavet)
            return QString::asprintf("Klients pārsniedz pieļaujamās kavējuma dienas %3.0f (ir %3.0f) !!!",
                                     k.maxKavet, dienas);
    }
    return {};
}

} // namespace

// Sets FTP_STATUSS to 1, the value PasutijumsUzVISION reads as already sent, and stores the time.
// The right is checked for the kind of document the caller names; marking again just replaces the
// time.
void AtzimetPasutijumuNosutitu(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, int pasutijums,
                               const QDateTime& laiks) {
    PrasitTiesibas(l, veids, Darbiba::Labot);
    db::SaveScope s(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = 1, FTP_DATUMS = :D WHERE ISN = :H"));
    u.setParam(u"D", laiks);
    u.setParam(u"H", pasutijums);
    u.exec();
    s.commit();
}

// Empty when no folder is set up; both exports below refuse an empty root.
QString VisionSakne() {
    return pvRegVertiba(QStringLiteral("VisionPath"));
}

// Only a whole number above 0 is accepted: 15 gives 15, while an empty value, 0 or text gives 102.
int VisionNoliktava() {
    bool ok = false;
    const int n = pvRegVertiba(QStringLiteral("VisionNodala")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 102;
}

// A filled kluda means the run stopped, and bridinajumi alone do not stop it. atzimets becomes
// true only after the files are written and the mark is stored, so it is the sign of a complete
// export.
PasutijumsVISIONIznakums PasutijumsUzVISION(db::Connection& c, const Lietotajs& l, int pasutijums,
                                            const QString& sakne, int noliktava) {
    // the run ends in the order's sent mark: refused before any file is written
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    PasutijumsVISIONIznakums r;
    if (sakne.trimmed().isEmpty()) {
        r.kluda = pvTeksts("PastjumueksportsuzVISION1ClickM1",
                           "Nav norādīta VISION mape, pasūtījums netiks sūtīts uz VISION !!!");
        return r;
    }
    db::Query g(c,
                QStringLiteral("SELECT NR_PAVADZ, DATUMS, ISKLIENT, COALESCE(ISKLSTRV, 0), ISNODALA, "
                               "ISNODALAUZ, COALESCE(KOPSUMMA, 0), PIEGADPIRCEJS, COALESCE(FTP_STATUSS, 0) "
                               "FROM O_PASPAV WHERE ISN = :H"));
    g.setParam(u"H", pasutijums);
    g.open();
    // Collected before the checks, so an order with no rows or an impossible quantity is refused
    // without computing stock or balances.
    std::vector<std::pair<QString, double>> rindas; // article, quantity
    {
        // Inside this block `l` is the query and hides the user; the user is visible again after
        // it, where the sent mark needs it.
        db::Query l(c,
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS FROM O_PASPRC L JOIN N_KLPREC P ON P.ISN = "
                                   "L.ISPRECE WHERE L.ISPASPAV = :H ORDER BY L.ISN"));
        l.setParam(u"H", pasutijums);
        for (l.open(); !l.eof(); l.next()) {
            // The limit applies to the whole part: 999999999.5 passes, 1000000000 does not. One
            // such line stops the entire order, not just itself.
            const double daudzums = l.field(1).asDouble();
            // VISION cuts the quantity to nine characters: only the decimals may be lost
            if (daudzums < 0 || std::trunc(daudzums) > 999999999.0) {
                r.kluda = pvTeksts("PastjumueksportsuzVISION1ClickM3",
                                   "Daudzumu nevar nosūtīt uz VISION, pasūtījums netiks sūtīts, prece") +
                          QLatin1Char(' ') + l.field(0).asString() + QStringLiteral(": ") +
                          core::shortestText(daudzums);
                return r;
            }
            rindas.emplace_back(l.field(0).asString(), daudzums);
        }
    }
    // An order that does not exist and one without rows get the same message.
    if (g.eof() || rindas.empty()) {
        r.kluda =
            pvTeksts("PastjumueksportsuzVISION1ClickM2", "Pasūtījumam nav rindu, uz VISION nav ko sūtīt !!!");
        return r;
    }
    // Everything needed from the header is copied out here, before its query is closed.
    const QString numurs = g.field(0).asString();
    const QDate datums = g.field(1).asDate();
    const int klients = g.field(2).asInt();
    const int strv = g.field(3).asInt();
    const int nodala = g.field(4).asInt();
    const int nodalaUz = g.field(5).asInt();
    const double kopsumma = g.field(6).asDouble();
    const int veids = g.field(7).asInt();
    const bool nosutits = g.field(8).asInt() == 1;
    g.close();

    // Only a buyers' order takes goods out against a client's demand, so the other kinds skip the
    // stock check.
    if (veids == 2) {
        r.kluda = pvAtlikumaKontrole(c, pasutijums, nodala, datums, nosutits);
        if (!r.kluda.isEmpty()) return r;
    }
    const PvKlients k = pvKlients(c, klients, strv);
    // Runs for each kind of order that gets this far; a client with no limits set passes without a
    // balance being computed.
    r.kluda = pvKreditaKontrole(c, k, kopsumma, datums);
    if (!r.kluda.isEmpty()) return r;

    // the partner, and the code and address the order file names
    VisionPartneris partneris;
    // Names the partner file: a department's key for kind 3, otherwise the client's key, even when
    // the code comes from a structural unit.
    int partneraAtslega = 0;
    QString pasutijumaVeids, pasutijumaKods, adrese;
    // The partner is the department at the other end from `noliktava`. With 102 as that warehouse,
    // ISNODALA 102 and ISNODALAUZ 5 give an SO for department 5, while ISNODALA 5 gives a PO for
    // department 5.
    if (veids == 3) {
        const bool izNoliktavas = nodala == noliktava;
        partneraAtslega = izNoliktavas ? nodalaUz : nodala;
        const PvNodala n = pvNodala(c, partneraAtslega);
        partneris.kods = n.kods;
        // The buyer flag still comes from the order's client; code and name are the department's.
        partneris.pircejs = k.partneris.pircejs;
        partneris.nosaukums = n.nosaukums;
        pasutijumaVeids = izNoliktavas ? QStringLiteral("SO") : QStringLiteral("PO");
        pasutijumaKods = n.kods;
        adrese = n.adrese;
    } else {
        partneris = k.partneris;
        partneraAtslega = k.isn;
        // Only a warning; the run goes on.
        if (partneris.kods.isEmpty())
            r.bridinajumi << pvTeksts(
                "PastjumueksportsuzVISION1Click1",
                "Klients vai viņa struktūrvienība ir bez koda, nesūtīsies uz VISION !!!");
        // A kind other than 1, 2 or 3 leaves pasutijumaVeids empty, which later means no order
        // file and no sent mark.
        if (veids == 1) {
            pasutijumaVeids = QStringLiteral("PO");
            pasutijumaKods = k.idkods; // an order to a supplier names the client, never its unit
        } else if (veids == 2) {
            pasutijumaVeids = QStringLiteral("SO");
            pasutijumaKods = partneris.kods;
            adrese = partneris.adrese2;
        }
    }

    QStringList preces;
    {
        // The subquery yields each item once, however many lines of the order name it.
        db::Query q(
            c, QStringLiteral("SELECT P.ARTIKULS, P.ARTIKULS2, P.ARTIKULS3, P.GNOS, P.SKKASTE, P.SKPALETE, "
                              "P.GARUMS, P.PLATUMS, P.AUGSTUMS, P.BRUTOSVARS, P.LITRAZA, P.MERVIENIBA, "
                              "G.GNOS2 FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE "
                              "P.ISN IN (SELECT ISPRECE FROM O_PASPRC WHERE ISPASPAV = :H) ORDER BY P.ISN"));
        q.setParam(u"H", pasutijums);
        for (q.open(); !q.eof(); q.next()) {
            VisionPrece p;
            p.artikuls = q.field(0).asString();
            p.artikuls2 = q.field(1).asString();
            p.artikuls3 = q.field(2).asString();
            p.nosaukums = q.field(3).asString();
            p.kaste = q.field(4).asDouble();
            p.palete = q.field(5).asDouble();
            p.garums = q.field(6).asDouble();
            p.platums = q.field(7).asDouble();
            p.augstums = q.field(8).asDouble();
            p.svars = q.field(9).asDouble();
            p.litraza = q.field(10).asDouble();
            p.mervieniba = q.field(11).asString();
            p.grupa2 = q.field(12).asString();
            // The item's record is still added below; the warning only tells the user which item
            // lacks the second group name.
            if (p.grupa2.isEmpty())
                r.bridinajumi << pvTeksts("PastjumueksportsuzVISION1Click2",
                                          "Prece ir bez preču grupas 2. nosaukuma, nesūtīsies uz VISION") +
                                     QLatin1Char(' ') + p.artikuls + QLatin1Char(' ') + p.nosaukums;
            preces << VisionSK(p);
        }
    }
    QStringList pasutijumaIeraksti;
    // The header record has to come first, followed by one record per line in the order the lines
    // were read. All records are ready before the first file is opened.
    if (!pasutijumaVeids.isEmpty()) {
        const bool izejoss = pasutijumaVeids == u"SO";
        pasutijumaIeraksti << (izejoss ? VisionSOGalva(numurs, pasutijumaKods, datums, adrese)
                                       : VisionPOGalva(numurs, pasutijumaKods, datums));
        for (const auto& [artikuls, daudzums] : rindas)
            pasutijumaIeraksti << VisionRinda(artikuls, daudzums, izejoss);
    }

    const QString mape = VisionMape(sakne, {});
    try {
        // The partner and the items are written before the order that refers to them. The partner
        // file is named by the partner's key, the other two by the order's key.
        VisionRakstit(mape, VisionFails(QStringLiteral("SP"), partneraAtslega), {VisionSP(partneris)},
                      r.faili);
        VisionRakstit(mape, VisionFails(QStringLiteral("SK"), pasutijums), preces, r.faili);
        // Without an order kind only the partner and item files are produced, and the order stays
        // unmarked.
        if (pasutijumaVeids.isEmpty()) return r;
        VisionRakstit(mape, VisionFails(pasutijumaVeids, pasutijums), pasutijumaIeraksti, r.faili);
    } catch (const core::Error& e) {
        // Returning here skips the sent mark, so an order whose files failed can be exported again
        // as unsent.
        r.kluda = e.message();
        return r;
    }
    // Stands outside the try block: an error while storing the mark goes to the caller as an
    // exception, not into kluda.
    AtzimetPasutijumuNosutitu(c, l, RakstitajaVeids::Pasutijumi, pasutijums, core::now());
    r.atzimets = true;
    return r;
}

// Writes all clients that have a code into one partner file and returns its path. Unlike the order
// export it reports a missing folder by throwing.
QString KlientiUzVISION(db::Connection& c, const QString& sakne, ui::IProgress& gaita) {
    if (sakne.trimmed().isEmpty())
        throw core::Error(pvTeksts("VisuklientusarakstusttuzVISION1ClickM1",
                                   "Nav norādīta VISION mape, klientu saraksts netiks sūtīts uz VISION !!!"));
    QStringList ieraksti;
    // A client with structural units appears once for each unit that has a code and never under
    // its own code; a client without units appears under its own. The result is sorted by name,
    // then code.
    db::Query q(
        c, QStringLiteral(
               "SELECT K.ISN, K.GNOS, S.KODS, K.PIRCEJS, K.VALSTS, K.ADRESE, S.ADRESE, K.PASTINDEKS "
               "FROM N_KL_STRV S JOIN N_KLIENT K ON K.ISN = S.ISKLIENT WHERE COALESCE(S.KODS, '') <> '' "
               "UNION SELECT K.ISN, K.GNOS, K.IDKODS, K.PIRCEJS, K.VALSTS, K.ADRESE, K.ADRESE2, "
               "K.PASTINDEKS FROM N_KLIENT K WHERE COALESCE(K.IDKODS, '') <> '' AND NOT EXISTS (SELECT 1 "
               "FROM N_KL_STRV S WHERE S.ISKLIENT = K.ISN) ORDER BY 2, 3"));
    // The postcode is column 7 but goes in before the address in column 5, because the partner
    // record expects country, postcode, address, second address. Reordering the query's columns
    // means changing these numbers too.
    for (q.open(); !q.eof(); q.next(), gaita.tick())
        ieraksti << VisionSP({q.field(2).asString(), q.field(3).asString().trimmed() == u"T",
                              q.field(1).asString(), q.field(4).asString(), q.field(7).asString(),
                              q.field(5).asString(), q.field(6).asString()});
    // The list belongs to no single partner, so a fixed 1 stands where the order export puts the
    // partner's key.
    const QString cels = QDir(VisionMape(sakne, {})).filePath(VisionFails(QStringLiteral("SP"), 1));
    VisionRakstit(cels, ieraksti);
    return cels;
}
