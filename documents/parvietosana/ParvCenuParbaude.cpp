/*
 * Finds transfer lines whose sale price with VAT differs from the catalogue price and, department
 * by department, revalues the goods if the user agrees. The listing only reads. The revaluing path
 * reads the same rows, asks through a callback, finds or creates the day's act for the department,
 * adds a line for the old stock and sets the catalogue price. Act, line and price are committed
 * together, and the log entry follows.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Vaicajumi.h"

namespace {

// One transfer line with its goods and head data. Cena already includes the line's VAT, which
// makes it comparable with PardCena1 from the catalogue.
struct PcRinda {
    int Prece = 0, NodalaUz = 0;
    double Daudzums = 0, Cena = 0, PardCena1 = 0;
    QString Artikuls, Nosaukums;
    QDate Datums;
};

// The structure is filled by position, so the order of the selected columns and of the fields in
// PcRinda must change together. A null tax counts as 0, and a null date becomes an invalid QDate.
std::vector<PcRinda> pcRindas(TMainFormDati& sesija, int parvietosana) {
    std::vector<PcRinda> r;
    db::Query q(
        GalvenaisSavienojums(sesija),
        QStringLiteral(
            "SELECT L.ISPRECE, H.ISNODALAUZ, L.DAUDZUMS, L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100) CENA, "
            "K.PARDCENA1, K.ARTIKULS, K.GNOS, H.DATUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
            "L.ISPARVPAV JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISPARVPAV = :ISN ORDER BY "
            "L.ISN"));
    q.setParam(u"ISN", parvietosana);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(), q.field(3).asDouble(),
                     q.field(4).asDouble(), q.field(5).asString(), q.field(6).asString(),
                     q.field(7).isNull() ? QDate() : q.field(7).asDate()});
    return r;
}

} // namespace

std::vector<ParvCenuNesakritiba> ParvCenuNesakritibas(TMainFormDati& sesija, int parvietosana) {
    std::vector<ParvCenuNesakritiba> r;
    for (const PcRinda& x : pcRindas(sesija, parvietosana))
        if (!core::sameMoney(x.Cena, x.PardCena1))
            r.push_back({x.Prece, x.Artikuls, x.Nosaukums, x.Daudzums, x.Cena, x.PardCena1});
    return r;
}

// Returns the act of this department and day, with the lowest ISN if there are several, and
// creates one if there is none. Searching and inserting are separate steps, so the caller should
// hold the department's row lock, as ParcenotPreci does. zinojums may be null.
int GetParcenAkts(TMainFormDati& sesija, int nodala, const QDate& datums, const QString& lietotajs,
                  QString* zinojums) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    db::Connection& c = GalvenaisSavienojums(sesija);
    const auto atrast = [&] {
        return db::scalar<int>(
            c,
            QStringLiteral("SELECT FIRST 1 ISN FROM O_PARCPV WHERE DATUMS = :D AND ISNODALA = :N "
                           "ORDER BY ISN"),
            {{"D", datums.startOfDay()}, {"N", nodala}}, 0);
    };
    if (const int a = atrast(); a > 0) return a;
    // automatic numbers are right-aligned with blanks, so they never start with a digit
    const QString max = db::scalar<QString>(
        c,
        QStringLiteral(
            "SELECT MAX(NR_PAVADZ) FROM O_PARCPV WHERE (NR_PAVADZ CONTAINING '1' OR NR_PAVADZ CONTAINING "
            "'2' OR NR_PAVADZ CONTAINING '3' OR NR_PAVADZ CONTAINING '4' OR NR_PAVADZ CONTAINING '5' OR "
            "NR_PAVADZ CONTAINING '6' OR NR_PAVADZ CONTAINING '7' OR NR_PAVADZ CONTAINING '8' OR "
            "NR_PAVADZ CONTAINING '9') AND SUBSTRING(NR_PAVADZ FROM 1 FOR 1) NOT BETWEEN '0' AND '9' "
            "AND NR_PAVADZ NOT STARTING WITH 'SAK_' AND NR_PAVADZ NOT STARTING WITH 'BEIG_'"),
        {}, QString());
    // The numbers are blank-padded to ten characters, so the greatest text is also the greatest
    // number: " 99" sorts below "100". A greatest number of 41 gives 42, and with no earlier
    // number the act gets 1.
    qint64 n = 0;
    if (!max.trimmed().isEmpty()) {
        bool ok = false;
        n = max.trimmed().toLongLong(&ok);
        // Text that is not a whole number restarts the count, so the new act gets 1, and the
        // caller is told which text was met.
        if (!ok) {
            n = 0;
            if (zinojums)
                *zinojums = TranslateLine(QStringLiteral("PrCenuParbaude"), QStringLiteral("GetParcenAkts"),
                                          QStringLiteral("Tiks piešķirts pārcenošanai autonumurs !!!")) +
                            QStringLiteral(" '%1' nav skaitlis").arg(max.trimmed());
        }
    }
    // The date is stored as the start of the day, the same value the search compares with, so the
    // next call finds this act. The user code is cut to 20 characters.
    db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, IEVKODS) VALUES (:N, :D, "
                       ":NR, :K) RETURNING ISN"),
        {{"N", nodala},
         {"D", datums.startOfDay()},
         {"NR", QString::number(n + 1).rightJustified(10, u' ')},
         {"K", lietotajs.left(20)}});
    return atrast();
}

// Offers the change to price p in each department not flagged as 3D. The price p includes VAT, as
// it is written straight to PARDCENA1. Unknown goods, or a price equal after rounding, end the
// call without a question.
void ParcenotPreci(TMainFormDati& sesija, int prece, int nodalaUz, double daudzums, double p,
                   const QDate& datums, const QString& lietotajs,
                   const std::function<bool(const QString&)>& jautat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    db::Connection& c = GalvenaisSavienojums(sesija);
    std::vector<std::pair<int, QString>> nodalas;
    {
        db::Query q(
            c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER "
                              "BY ISN"));
        for (q.open(); !q.eof(); q.next())
            nodalas.emplace_back(q.field(0).asInt(), q.field(1).asString());
    }
    db::Query g(c, QStringLiteral("SELECT PARDCENA1, ARTIKULS, NODOKLIS FROM N_KLPREC WHERE ISN = :ISN"));
    g.setParam(u"ISN", prece);
    g.open();
    if (g.eof()) return;
    // the old price is read once: every department is asked about the same change
    const double o = g.field(0).asDouble();
    const QString artikuls = g.field(1).asString();
    const double nodoklis = g.field(2).asDouble();
    g.close();
    // Both prices are rounded first; the tolerance then only absorbs the inexactness of doubles.
    if (std::abs(core::roundMoney(p) - core::roundMoney(o)) < 0.005) return;
    for (const auto& [nodala, gnos] : nodalas) {
        const int d = nodala; // a lambda below captures it
        double s = ZovadeAtlikumsProc(sesija, prece, d, datums);
        // What arrived with this transfer already carries the new price and is left out: with 12
        // in stock and 5 just received, the question and the act speak of 7.
        if (d == nodalaUz) s -= daudzums;
        const QString jautajums =
            QStringLiteral("Nodaļā ") + gnos + QStringLiteral(" palicis ") +
            core::format(u"%10.2f gab. artikuls %s par veco cenu %7.3f \n Vai pārcenot ?",
                         {s, artikuls, core::roundMoney(o)});
        // A refusal skips only this department. If all refuse, the catalogue price stays as it
        // was.
        if (!jautat(jautajums)) continue;
        int akts = 0;
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            db::SaveScope save(c);
            // the department's row is the lock: two workstations find or number one act
            db::Query l(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN = :ISN WITH LOCK"));
            l.setParam(u"ISN", d);
            l.open();
            // Closing the cursor does not release the row; the lock lasts until the transaction
            // ends.
            l.close();
            akts = GetParcenAkts(sesija, d, datums, lietotajs);
            // Without old stock there is nothing to revalue, so no line is added, but the
            // catalogue price below still changes.
            if (s > 0)
                db::insertReturning(
                    c,
                    QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, DAUDZUMS, NODOKLIS, "
                                   "CENA_NO, CENA_UZ, KADA_CENA) VALUES (:A, :P, :S, :N, :O, :C, 1) "
                                   "RETURNING ISN"),
                    {{"A", akts}, {"P", prece}, {"S", s}, {"N", nodoklis}, {"O", o}, {"C", p}});
            // The price is common to all departments, so each further consent writes the same
            // value again.
            db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=:NEW_CENA WHERE ISN=:ISN"));
            u.setParam(u"NEW_CENA", p);
            u.setParam(u"ISN", prece);
            u.exec();
            save.commit();
        });
        InsertOperacija(sesija, QStringLiteral("J"), QStringLiteral("ISN=%1").arg(akts),
                        QStringLiteral("O_PARCPR"), datums, 0,
                        QStringLiteral("PIE PĀRVIETOŠANAS - ATSKAITĒ"));
    }
}

void ParvParcenotNesakritibas(TMainFormDati& sesija, int parvietosana, const QString& lietotajs,
                              const std::function<bool(const QString&)>& jautat) {
    // With two lines of the same goods at 12.10 and a catalogue price of 11.00, consent on the
    // first sets 12.10 and the second then asks nothing.
    for (const PcRinda& x : pcRindas(sesija, parvietosana)) {
        // the catalogue price may have changed with an earlier line of the same goods
        const double tagad = db::scalar<double>(
            GalvenaisSavienojums(sesija), QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P"),
            {{"P", x.Prece}}, 0.0);
        if (!core::sameMoney(x.Cena, tagad))
            ParcenotPreci(sesija, x.Prece, x.NodalaUz, x.Daudzums, x.Cena, x.Datums, lietotajs, jautat);
    }
}
