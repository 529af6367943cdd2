/*
 * Carries a price from a receiving line into the rest of the system, along two separate paths. One
 * writes revaluation acts department by department for the stock on the receiving day; the other
 * updates the catalogue or the department's special prices, the product's supplier and one further
 * price column. Neither talks to the user directly: questions go through the callbacks in the
 * parameters, and settings can answer some of them in advance. Both treat prices that agree after
 * rounding as unchanged.
 */
#include "documents/sanemsana/SanemCenas.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/RindasIevade.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include <QSet>
#include <cmath>

namespace {

QString scNauda(double v) {
    return core::formatFloat(u"0.00", v, QLatin1Char('.'));
}

// Price columns are PARDCENA1 … PARDCENA16; any other number never reaches SQL.
QString scCenasKolonna(const char* saknes, int n) {
    // A column name cannot be bound as a parameter and is pasted into the SQL text, so the number
    // is checked here and a bad one throws.
    if (n < 1 || n > 16) throw core::Error(QStringLiteral("Nav tādas cenas numura: %1").arg(n));
    return QStringLiteral("%1%2").arg(QLatin1String(saknes)).arg(n);
}

// The column name goes into the SQL as it is, so pass only fixed names or the result of
// scCenasKolonna. A product that is not found gives 0, and key columns are read through the same
// double and cast by the caller.
double scPrecesKolonna(db::Connection& c, int prece, const QString& kolonna) {
    return db::scalar<double>(c, QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(kolonna),
                              {{"P", prece}}, 0);
}

void scLogs(TMainFormDati& sesija, const CenuMainasDati& d, const QString& tabula, const QString& piezime) {
    InsertOperacijaIB(sesija, QStringLiteral("L"), d.nrPavadz, tabula, d.sanem, d.prece, piezime, {},
                      d.prece);
}

} // namespace

// Returns the number of act lines written. It is 0 when the setting is off, the product is missing
// or the price has not changed.
int SanemsanasParcenosana(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                          const FirmasIestatijumi& f, const ParcenDati& d, const ParcenJautajumi& j) {
    if (db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIAUTPARC FROM N_ISI"), {}).trimmed() !=
        QLatin1String("T"))
        return 0;
    // An empty set means no restriction, so the loop below takes all departments that are not
    // excluded by their own flags. A text shorter than two characters after trimming is not parsed
    // and so restricts nothing.
    QSet<int> lietotaja;
    if (d.lietotajaNodalas.trimmed().size() >= 2)
        for (const qint64 k : db::parseKeyList(d.lietotajaNodalas))
            lietotaja.insert(int(k));
    struct Nodala {
        int isn;
        QString gnos;
    };
    std::vector<Nodala> nodalas;
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') <> 'T' AND "
                                   "COALESCE(NEPARCENOT, 'F') <> 'T' ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            if (lietotaja.isEmpty() || lietotaja.contains(q.field(0).asInt()))
                nodalas.push_back({q.field(0).asInt(), q.field(1).asString()});
    }
    db::Query g(c, QStringLiteral("SELECT * FROM N_KLPREC WHERE ISN = :P"));
    g.setParam(u"P", d.prece);
    g.open();
    if (g.eof()) return 0;
    const double cena1 = g.field(u"PARDCENA1").asDouble();
    const QString artikuls = g.field(u"ARTIKULS").asString();
    // The price to compare with is price 1, unless the receiving department is flagged to use its
    // own price number and that price is not 0.
    double veca = cena1;
    if (db::scalar<QString>(c, QStringLiteral("SELECT CENNRREGFLAG FROM N_DEPART WHERE ISN = :N"),
                            {{"N", d.nodala}})
            .trimmed() == QLatin1String("T")) {
        const double p = g.field(scCenasKolonna("PARDCENA", NodalasCenasNr(c, d.nodala))).asDouble();
        if (p != 0) veca = p;
    }
    g.close();
    veca = core::roundMoney(veca);
    const double jauna = core::roundMoney(d.pardCena);
    // Both sides are already rounded to cents, so the 0.005 only absorbs floating-point noise.
    // From 2.50 to 2.504 rounds to 2.50 and stops here; 2.506 rounds to 2.51 and goes on.
    if (std::fabs(jauna - veca) < 0.005) return 0;

    int rindas = 0;
    auto pievienot = [&](int nodala, double atlikums) {
        // The kind is asked for outside the retried block and once per act line; without the
        // callback it stays empty.
        const QString veids = j.veids ? j.veids() : QString();
        // the act alone again after a lock conflict, without asking for its kind twice
        rakstitaji::SaglabatAtkartojot(c, [&] {
            TO_parcpvTable w(c, l, f);
            w.AtrastAktu(nodala, QString(), d.sanem, 0, veids);
            w.ISPRECE = d.prece;
            w.DATUMS = d.sanem;
            w.DAUDZUMS = atlikums;
            w.CENA_NO = cena1;
            w.CENA_UZ = d.pardCena;
            w.KADA_CENA = 1;
            w.O_PARCPRInsert();
            w.Saglabat();
        });
        ++rindas;
    };
    for (const Nodala& n : nodalas) {
        const double atlikums = ZovadeAtlikumsProc(sesija, d.prece, n.isn, d.sanem);
        // An answer already in force is used without asking when it covers all departments:
        // revalue all, revalue none or recalculate the catalogue. Any other value, including none
        // given, leads to the question for this department. The callback is read again on each
        // pass, so an answer that takes effect midway counts from the next department on.
        ParcenAtbilde a = j.speka ? j.speka() : ParcenAtbilde::Nav;
        if (a != ParcenAtbilde::ParcenotVisas && a != ParcenAtbilde::NeparcenotNevienu &&
            a != ParcenAtbilde::ParrekinatKlasif)
            a = j.jautat(QStringLiteral("Nodaļā ") + n.gnos + QStringLiteral(" palicis "),
                         QString::asprintf("%10.2f gab. artikuls %s par veco cenu %7.3f ", atlikums,
                                           artikuls.toUtf8().constData(), core::roundMoney(cena1)));
        // Stops the loop but does not undo anything: lines written for earlier departments stay in
        // the count.
        if (a == ParcenAtbilde::NeparcenotNevienu || a == ParcenAtbilde::ParrekinatKlasif) break;
        if (a == ParcenAtbilde::Parcenot || a == ParcenAtbilde::ParcenotVisas) {
            pievienot(n.isn, atlikums);
        } else if (a == ParcenAtbilde::ParcenotTikaiSanem) {
            // The line goes to the receiving department with that department's own stock,
            // whichever department the question was about, and the loop ends so that it is not
            // written again.
            pievienot(d.nodala, ZovadeAtlikumsProc(sesija, d.prece, d.nodala, d.sanem));
            break;
        }
    }
    return rindas;
}

// Returns true only if the selling price was written; the supplier and the price column iepNr may
// change even when it returns false. The function opens no save scope of its own, so keeping its
// writes together is up to the caller.
bool UpdateKlasifCenuKlientu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                             const CenuMainasDati& d, const CenuMainasIestatijumi& ie,
                             const CenuMainasJautajumi& j) {
    // the catalogue takes the prices of a receiving line as part of its save: its own right
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, d.rinda);
    // A blocked selling price ends everything here, so the supplier and the iepNr price are left
    // alone too.
    if (ie.pardCenaBloketa) return false;
    db::Query nq(c, QStringLiteral("SELECT IEPCENANRPRECKLAS, CENKODS FROM N_DEPART WHERE ISN = :N"));
    nq.setParam(u"N", d.nodala);
    nq.open();
    const int iepNr = nq.eof() ? 0 : int(nq.field(0).asDouble());
    const int cenkods = nq.eof() ? 0 : int(nq.field(1).asDouble());
    nq.close();
    // 0 and 1 both mean price 1, in department-price mode too
    int n = cenkods <= 1 ? 1 : cenkods;
    const int piegadatajs = int(scPrecesKolonna(c, d.prece, QStringLiteral("ISPRKLIENT")));
    double veca = 0;
    // In department-price mode the old price is the special price still valid on the receiving
    // day, the latest start first; without one it is 0. Otherwise it is the catalogue column with
    // number n.
    if (ie.nodalasCenas) {
        db::Query s(c,
                    QStringLiteral("SELECT FIRST 1 CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND CENAS_NR = "
                                   ":NR AND ISKLIENT = :N AND FLAG = 1 AND KLIENTNODALAFLAG = 2 AND DAT_LIDZ "
                                   ">= :D ORDER BY DAT_NO DESC, ISN DESC"));
        s.setParam(u"P", d.prece).setParam(u"NR", n).setParam(u"N", d.nodala).setParam(u"D", d.sanem);
        s.open();
        veca = s.eof() ? 0 : s.field(0).asDouble();
    } else {
        veca = scPrecesKolonna(c, d.prece, scCenasKolonna("PARDCENA", n));
    }
    // A missing price is filled without a question: at 0 the old price makes vienadas true, the
    // block of questions is skipped and mainit keeps this value.
    bool mainit = veca < 0.01;
    const bool akcija = ie.nemainitAkcijas && SanemPreceAkcija(c, d.prece, d.nodala, d.sanem);
    const bool vienadas = std::fabs(core::roundMoney(veca) - core::roundMoney(d.pardCena)) <= 0.0005 ||
                          veca < 0.0005 || d.pardCena <= 0.01;
    if (!akcija && !vienadas) {
        const QString vecaTeksts = QLatin1Char(' ') + scNauda(core::roundMoney(veca));
        // One possible number gives a yes or no question. With cenkods above 1 in catalogue mode
        // there are two candidates, so the user picks the number instead.
        if (IrCenaAizliegta(ie.aizliegtas, n) && (ie.nodalasCenas || cenkods <= 1)) {
            // nothing to ask about: the number may not be written anyway
        } else if (ie.nodalasCenas || cenkods <= 1) {
            const QString teksts =
                ie.nodalasCenas
                    ? TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("InsertInParcenosanaQ1"),
                                    QStringLiteral("Vai mainīt klasifikatora pārdošanas cenu ? Vecā cena ir"))
                    : TranslateLine(
                          QStringLiteral("To_pavadz"), QStringLiteral("BtSavePRClickQ4"),
                          QStringLiteral("Vai mainīt klasifikatora 1. pārdošanas cenu ? Vecā cena ir"));
            mainit = ie.bezJautajuma || j.jautat(teksts + vecaTeksts);
        } else if (ie.bezJautajuma) {
            // Without questions n stays at cenkods, so price 1 is not touched in this case.
            mainit = true;
        } else {
            QList<int> numuri;
            // Forbidden numbers are not offered: with cenkods 3 and price 1 forbidden the list
            // holds only 3. An empty list skips the question, and a choice of 0 means no change.
            for (const int k : {1, cenkods})
                if (!IrCenaAizliegta(ie.aizliegtas, k)) numuri << k;
            const int izvele = numuri.isEmpty() ? 0 : j.izveleties(numuri);
            mainit = izvele != 0;
            if (mainit) n = izvele;
        }
    }
    // a price number the user may not change is never written, asked or not
    bool rakstits = false;
    if (mainit && !IrCenaAizliegta(ie.aizliegtas, n)) {
        if (ie.nodalasCenas) {
            const QDate beigas(3000, 12, 31);
            // Looks for an open-ended row that already starts on the receiving day. If there is
            // one, the statement below overwrites it, and closing it first would move its end date
            // so that it no longer matched. If there is none, running prices are ended the day
            // before: for a receipt on the 10th the old price ends on the 9th and the new one
            // starts on the 10th.
            const int atverta = db::scalar<int>(
                c,
                QStringLiteral("SELECT FIRST 1 ISN FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N AND "
                               "FLAG = 1 AND KLIENTNODALAFLAG = 2 AND DAT_NO = :D AND DAT_LIDZ = :B AND "
                               "CENAS_NR = :NR"),
                {{"P", d.prece}, {"N", d.nodala}, {"D", d.sanem}, {"B", beigas}, {"NR", n}}, 0);
            if (atverta == 0) {
                db::Query b(c,
                            QStringLiteral("UPDATE O_SPECCENAS SET DAT_LIDZ = :V WHERE ISPRECE = :P AND "
                                           "ISKLIENT = :N AND FLAG = 1 AND KLIENTNODALAFLAG = 2 AND CENAS_NR "
                                           "= :NR AND DAT_LIDZ >= :D"));
                b.setParam(u"V", d.sanem.addDays(-1)).setParam(u"P", d.prece).setParam(u"N", d.nodala);
                b.setParam(u"NR", n).setParam(u"D", d.sanem);
                b.exec();
            }
            db::Query u(c, QStringLiteral(
                               "UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
                               "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, PIECENOJUMS, IEVDAT, IEVKODS) "
                               "VALUES (:P, :N, :C, 0, 1, 2, :D, :B, :NR, :PIEC, :T, :K) MATCHING (ISPRECE, "
                               "ISKLIENT, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR)"));
            u.setParam(u"P", d.prece).setParam(u"N", d.nodala).setParam(u"C", d.pardCena);
            u.setParam(u"D", d.sanem)
                .setParam(u"B", beigas)
                .setParam(u"NR", n)
                .setParam(u"PIEC", d.piecenojums);
            u.setParam(u"T", core::now()).setParam(u"K", l.LietotajaVards);
            u.exec();
            scLogs(sesija, d, QStringLiteral("O_SPECCENAS"),
                   QStringLiteral("PARDCENA Nr.%1->%2 PIECENOJUMS->%3 Isnodala=%4")
                       .arg(n)
                       .arg(scNauda(d.pardCena), scNauda(d.piecenojums))
                       .arg(d.nodala));
        } else {
            db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :C, %2 = :PIEC WHERE ISN = :P")
                               .arg(scCenasKolonna("PARDCENA", n), scCenasKolonna("PIECEN", n)));
            u.setParam(u"C", d.pardCena).setParam(u"PIEC", d.piecenojums).setParam(u"P", d.prece);
            u.exec();
            scLogs(sesija, d, QStringLiteral("N_KLPREC"),
                   QStringLiteral("PARDCENA%1->%2 PIECEN%1->%3")
                       .arg(n)
                       .arg(scNauda(d.pardCena), scNauda(d.piecenojums)));
        }
        rakstits = true;
    }
    // A supplier key of 0 or 1 counts as not set and is filled without asking. A different real
    // supplier is replaced only after a yes or when questions are switched off, and the same
    // supplier causes no write.
    if (piegadatajs <= 1 || piegadatajs != d.klients) {
        const bool bez = ie.bezJautajuma || piegadatajs <= 1;
        if (bez ||
            j.jautat(TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("UpdateKlasifCenuKlientuQ1"),
                                   QStringLiteral("Vai mainīt klasifikatora piegādātāju ?")))) {
            db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = :K WHERE ISN = :P"));
            u.setParam(u"K", d.klients).setParam(u"P", d.prece);
            u.exec();
            scLogs(sesija, d, QStringLiteral("N_KLPREC"), QStringLiteral("ISPRKLIENT->%1").arg(d.klients));
        }
    }
    // Number 0 means the department keeps no such column. Otherwise iepCenaArPvn is written
    // without a question, whatever was decided about the selling price; if iepNr equals n in
    // catalogue mode, this later write is the one that remains.
    if (iepNr != 0 && !IrCenaAizliegta(ie.aizliegtas, iepNr)) {
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :C WHERE ISN = :P")
                           .arg(scCenasKolonna("PARDCENA", iepNr)));
        u.setParam(u"C", d.iepCenaArPvn).setParam(u"P", d.prece);
        u.exec();
        scLogs(sesija, d, QStringLiteral("N_KLPREC"),
               QStringLiteral("PARDCENA%1->%2").arg(iepNr).arg(scNauda(d.iepCenaArPvn)));
    }
    return rakstits;
}
