/*
 * Changes transfers that are already saved: it joins repeated lines, merges whole transfers,
 * recalculates or discounts prices, changes the vehicle and clears checked quantities. The public
 * operations test rights and locks first, collect what they need, and then write inside a
 * SaveScope. Where an operation is logged, the entry follows the commit. Operations that return
 * text use an empty string for success, so the caller shows whatever else comes back.
 */
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parvietosana/ParvRakstisana.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

namespace {

QString paTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Either mark is enough: a filled D365_SENT or a non-empty D365_ID. COALESCE makes a null id count
// like an empty one, so a transfer with neither is not held as sent.
bool paNosutita(TMainFormDati& sesija, int isn) {
    return db::scalar<int>(
               GalvenaisSavienojums(sesija),
               QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :ISN AND (D365_SENT IS NOT "
                              "NULL OR COALESCE(D365_ID, '') <> '')"),
               {{"ISN", isn}}, 0) > 0;
}

} // namespace

// Returns the first reason that forbids editing, or an empty string when editing is allowed. The
// head is read first because the date and lock tests need it; a head with Isn 0 means that no such
// transfer was found. With a blocked day and a locked transfer together, only the day is reported.
QString ParvLabosanasAizliegums(TMainFormDati& sesija, int isn) {
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
    if (isn == 0 || g.Isn == 0)
        return paTl("o_parpav", "ApvienotIzemetos1", "Nav izvēlēta pavadzīme, kurā ievietot zovade !!!");
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot))
        return paTl("o_parpav", "AttiritParbDaudzumu2", "Jums nav tiesības labot !!!");
    if (!DienaNavBloketa(sesija, g.Datums))
        return paTl("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    if (g.Blokets)
        return paTl("o_parpav", "MakePavadzKontrole6", "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
    if (paNosutita(sesija, isn))
        return paTl("o_parpav", "Nosutita1", "Pavadzīme ir nosūtīta, labošanu izdarīt nedrīkst !!!");
    return {};
}

bool ParvDrikstLabot(TMainFormDati& sesija, int isn) {
    return ParvLabosanasAizliegums(sesija, isn).isEmpty();
}

// One line whose goods have ALKOHOLS above zero is enough, so the query stops at the first. A null
// ALKOHOLS does not match the condition and counts as no alcohol.
bool ParvIrAlkohols(TMainFormDati& sesija, int isn) {
    return db::scalar<int>(
               GalvenaisSavienojums(sesija),
               QStringLiteral("SELECT FIRST 1 L.ISN FROM O_PARPRC L JOIN N_KLPREC K ON K.ISN = L.ISPRECE "
                              "WHERE L.ISPARVPAV = :ISN AND K.ALKOHOLS > 0"),
               {{"ISN", isn}}, 0) > 0;
}

// Returns how many lines were removed, and 0 both when nothing repeats and when editing is
// refused. Lines of 5, 3 and 2 pieces with the same goods, prices and VAT become one line of 10,
// and the result is 2.
int ApvienotAtkartotosArtikulus(TMainFormDati& sesija, int isn) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot) ||
        !ParvDrikstLabot(sesija, isn))
        return 0;
    db::Connection& c = GalvenaisSavienojums(sesija);
    int apvienotas = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // The counter lives outside the body, which may be run again; without this reset the lines
        // of an abandoned run would be counted twice.
        apvienotas = 0;
        db::SaveScope save(c);
        struct Rinda {
            int isn, prece;
            double daudzums, cena, pardCena, nodoklis;
        };
        std::vector<Rinda> rindas;
        // The order by ISN decides which line survives: the lowest number of each group. COALESCE
        // lets a null price or VAT match a zero one.
        db::Query q(c,
                    QStringLiteral("SELECT ISN, ISPRECE, DAUDZUMS, COALESCE(CENA,0), COALESCE(PARD_CENA,0), "
                                   "COALESCE(NODOKLIS,0) FROM O_PARPRC WHERE ISPARVPAV = :P ORDER BY ISN"));
        q.setParam(u"P", isn);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(),
                              q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble()});
        q.close();
        // lines of one goods item merge into the first only at equal prices and VAT: a line at another
        // price keeps its own row, so no line's value changes by the merge
        std::vector<bool> apstradata(rindas.size(), false);
        for (size_t i = 0; i < rindas.size(); ++i) {
            if (apstradata[i]) continue;
            const Rinda& r = rindas[i];
            double summa = r.daudzums;
            std::vector<int> dzest;
            for (size_t j = i + 1; j < rindas.size(); ++j) {
                const Rinda& o = rindas[j];
                // Prices are compared exactly, without rounding, so 1.20 and 1.2001 stay on
                // separate lines. A line already taken into an earlier group is skipped, which
                // keeps its quantity from being added twice.
                if (apstradata[j] || o.prece != r.prece || o.cena != r.cena || o.pardCena != r.pardCena ||
                    o.nodoklis != r.nodoklis)
                    continue;
                apstradata[j] = true;
                summa += o.daudzums;
                dzest.push_back(o.isn);
            }
            // A line without repeats is not written at all.
            if (dzest.empty()) continue;
            // The new sum and the deletions belong to the same transaction; a commit between them
            // would show the quantity twice.
            db::Query u(c, QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = :D WHERE ISN = :ISN"));
            u.setParam(u"D", summa);
            u.setParam(u"ISN", r.isn);
            u.exec();
            for (const int d : dzest) {
                db::Query x(c, QStringLiteral("DELETE FROM O_PARPRC WHERE ISN = :ISN"));
                x.setParam(u"ISN", d);
                x.exec();
            }
            apvienotas += int(dzest.size());
        }
        save.commit();
    });
    if (apvienotas > 0)
        InsertOperacija(sesija, QStringLiteral("L"), QString::number(isn), QStringLiteral("O_PARPRC"),
                        core::today(), isn,
                        QStringLiteral("Apvienoti atkārtotie artikuli: %1").arg(apvienotas));
    return apvienotas;
}

// Moves the lines of the marked transfers into merkis and deletes their heads. All sources are
// checked before the first write, so a single refused transfer stops the whole merge and its
// number is given in the message. With no sources left after the checks, nothing is written and
// the result is still empty.
QString ParvApvienot(TMainFormDati& sesija, int merkis, const std::vector<int>& iezimetas) {
    const ParvGalva m = ParvLasitGalvu(GalvenaisSavienojums(sesija), merkis);
    // The day is tested here ahead of the general check only to give the text about deleting;
    // otherwise the general check would answer with the text about editing.
    if (m.Isn != 0 && !DienaNavBloketa(sesija, m.Datums))
        return paTl("Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!");
    if (const QString a = ParvLabosanasAizliegums(sesija, merkis); !a.isEmpty()) return a;
    std::vector<ParvGalva> avoti;
    for (const int isn : iezimetas) {
        // The target may be among the marked transfers. It must be passed over, since its head
        // would otherwise be deleted with the sources.
        if (isn == merkis) continue;
        const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
        if (g.Isn == 0) continue;
        // a transfer that may not be changed, or that moved other stock, is not merged
        QString iemesls = ParvLabosanasAizliegums(sesija, isn);
        // Tested only when no earlier reason was found, so the lock message is not replaced. Equal
        // departments and approval state let the lines take the target's head without a change in
        // where their stock moved.
        if (iemesls.isEmpty() &&
            (g.NodalaNo != m.NodalaNo || g.NodalaUz != m.NodalaUz || g.Nelegaliz != m.Nelegaliz))
            iemesls = paTl("o_parpav", "ApvienotIzemetos4",
                           "Pavadzīmēm jābūt ar vienādām nodaļām un apstiprinājumu !!!");
        if (!iemesls.isEmpty())
            return paTl("o_parpav", "ApvienotIzemetos5", "Pavadzīmi nevar apvienot:") + QLatin1Char(' ') +
                   g.Numurs + QLatin1Char('\n') + iemesls;
        avoti.push_back(g);
    }
    // the merged transfers are deleted
    if (!avoti.empty() && !VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Dzest))
        return AtteikumaZina(RakstitajaVeids::Parvietosana, Darbiba::Dzest);
    db::Connection& c = GalvenaisSavienojums(sesija);
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        for (const ParvGalva& g : avoti) {
            // a line that arrives on another date is booked at the target's date, as a date change is
            if (g.Datums != m.Datums)
                for (const ParvLinija& r : ParvGalvasRindas(GalvenaisSavienojums(sesija), g.Isn)) {
                    ZovadeKustibaProc(c, r.Prece, g.NodalaNo, 1, r.Daudzums, g.Nelegaliz, g.Datums);
                    ZovadeKustibaProc(c, r.Prece, g.NodalaUz, 1, -r.Daudzums, g.Nelegaliz, g.Datums);
                    ZovadeKustibaProc(c, r.Prece, m.NodalaNo, 1, -r.Daudzums, m.Nelegaliz, m.Datums);
                    ZovadeKustibaProc(c, r.Prece, m.NodalaUz, 1, r.Daudzums, m.Nelegaliz, m.Datums);
                }
            // Waybills and lines are pointed at the target before the old head is deleted, so
            // neither is left tied to a head that is gone.
            for (const char* sql : {"UPDATE O_PAVADZ SET ISPARVPAV = :JAUNA WHERE ISPARVPAV = :VECA",
                                    "UPDATE O_PARPRC SET ISPARVPAV = :JAUNA WHERE ISPARVPAV = :VECA"}) {
                db::Query u(c, QString::fromLatin1(sql));
                u.setParam(u"JAUNA", merkis).setParam(u"VECA", g.Isn);
                u.exec();
            }
            db::Query d(c, QStringLiteral("DELETE FROM O_PARPAV WHERE ISN = :ISN"));
            d.setParam(u"ISN", g.Isn);
            d.exec();
        }
        save.commit();
    });
    // The source rows no longer exist here; number and date come from the copies in avoti. Each
    // source gets two entries, one for the merge and one for the deletion.
    for (const ParvGalva& g : avoti) {
        InsertOperacija(sesija, QStringLiteral("APVIEN"), g.Numurs, QStringLiteral("O_PARPAV"), g.Datums,
                        g.Isn, QStringLiteral("Apvienots ar %1").arg(merkis));
        InsertOperacija(sesija, QStringLiteral("D PIE APV"), g.Numurs, QStringLiteral("O_PARPAV"), g.Datums,
                        g.Isn, QStringLiteral("Dzēšana pie apvienošanas"));
    }
    return {};
}

// Fills PARD_CENA when pardCenas is set, otherwise CENA, on each line of the transfer. All prices
// are worked out before the transaction opens, so a repeated write uses the same figures and does
// not calculate again.
QString ParvCenasNoIepirkuma(TMainFormDati& sesija, int isn, bool pardCenas, TVidSvPasizm& vid) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot))
        return paTl("o_parpav", "AttiritParbDaudzumu2", "Jums nav tiesības labot !!!");
    if (const QString a = ParvLabosanasAizliegums(sesija, isn); !a.isEmpty()) return a;
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
    db::Connection& c = GalvenaisSavienojums(sesija);
    // The first row of N_ISI selects the method. Without a row the default 0 leads to the weighted
    // average.
    const bool fifo = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISIFIFO FROM N_ISI"), {}, 0) == 1;
    struct Cena {
        int Isn, Prece;
        double Vertiba;
    };
    std::vector<Cena> cenas;
    for (const ParvLinija& r : ParvGalvasRindas(GalvenaisSavienojums(sesija), isn)) {
        double cena = 0;
        if (fifo) {
            QStringList partijas;
            // The FIFO price is taken for the sending department whichever column is being filled.
            // In the other branch the null time becomes midnight, so a transfer dated the 10th
            // asks for the average as of the 9th at 00:00.
            cena =
                InventarizacijasCena(sesija, r.Prece, g.NodalaNo, partijas, g.Datums, r.Daudzums, r.Daudzums,
                                     ZovadeAtlikumsProc(sesija, r.Prece, g.NodalaNo, g.Datums));
        } else {
            // the sale price from the receiving department's average, the purchase price from the sender's
            cena = vid.VidejaSvertaPasizmaksa(r.Prece, pardCenas ? g.NodalaUz : g.NodalaNo, false, false,
                                              QDateTime(g.Datums.addDays(-1), QTime()));
        }
        cenas.push_back({r.Isn, r.Prece, cena});
    }
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // One statement serves all lines and only its parameters change. The column name is chosen
        // between two fixed texts because it cannot be a parameter.
        db::Query u(c, pardCenas ? QStringLiteral("UPDATE O_PARPRC SET PARD_CENA = :CENA WHERE ISN = :ISN")
                                 : QStringLiteral("UPDATE O_PARPRC SET CENA = :CENA WHERE ISN = :ISN"));
        for (const Cena& x : cenas) {
            u.setParam(u"CENA", x.Vertiba).setParam(u"ISN", x.Isn);
            u.exec();
        }
        save.commit();
    });
    InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums, isn,
                    pardCenas ? QStringLiteral("PĀRDOŠANAS CENAS MAIŅA UZ IEP.CENU")
                              : QStringLiteral("IEPIRKUMA CENU PĀRRĒĶINS"));
    return {};
}

// Changes the sale price by a signed percentage: -10 turns 20.00 into 18.00, while 10 gives 22.00.
// The calculation starts from the stored price, so calls add up: -10 applied twice to 20.00 leaves
// 16.20. A null price stays null.
QString ParvAtlaide(TMainFormDati& sesija, int isn, double procenti) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot))
        return paTl("o_parpav", "AttiritParbDaudzumu2", "Jums nav tiesības labot !!!");
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
    if (!DienaNavBloketa(sesija, g.Datums))
        return paTl("o_parpav", "btAtlaideClick1", "Datums ir bloķēts, atlaidi piešķirt nedrīkst !!!");
    if (g.Blokets)
        return paTl("o_parpav", "btAtlaideClick2", "Pavadzīme ir bloķēta, atlaidi piešķirt nedrīkst !!!");
    // Zero would change no price, so it ends before the write and leaves no log entry.
    if (procenti == 0) return {};
    db::Connection& c = GalvenaisSavienojums(sesija);
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        db::Query u(
            c, QStringLiteral("UPDATE O_PARPRC SET PARD_CENA = PARD_CENA * (1 + :P / 100.0) WHERE ISPARVPAV "
                              "= :H"));
        u.setParam(u"P", procenti).setParam(u"H", isn);
        u.exec();
        save.commit();
    });
    InsertOperacija(sesija, QStringLiteral("ATLAIDE"), g.Numurs, QStringLiteral("O_PARPAV"), g.Datums, isn,
                    QStringLiteral("%1 %").arg(procenti));
    return {};
}

// Choosing the vehicle already set counts as success but writes and logs nothing. The head read
// before the update supplies the old number for the log, as in "ISMASINA 3->7".
QString ParvMainitMasinu(TMainFormDati& sesija, int isn, int masina) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot))
        return paTl("o_parpav", "AttiritParbDaudzumu2", "Jums nav tiesības labot !!!");
    if (const QString a = ParvLabosanasAizliegums(sesija, isn); !a.isEmpty()) return a;
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
    if (g.Masina == masina) return {};
    db::Connection& c = GalvenaisSavienojums(sesija);
    {
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PARPAV SET ISMASINA = :M WHERE ISN = :ISN"));
        u.setParam(u"M", masina).setParam(u"ISN", isn);
        u.exec();
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PARPAV"), g.Datums, isn,
                    QStringLiteral("ISMASINA %1->%2").arg(g.Masina).arg(masina));
    return {};
}

// Sets DAUDZUMS_PARB to 0 on the lines of all listed transfers in one transaction, so a failure
// halfway does not leave some of them cleared.
QString ParvAttiritParbaudi(TMainFormDati& sesija, const std::vector<int>& parvietosanas) {
    if (parvietosanas.empty())
        return paTl("o_parpav", "AttiritParbDaudzumu1", "Nav atzīmētas pavadzīmes, kurām attīrīt !!!");
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Labot))
        return paTl("o_parpav", "AttiritParbDaudzumu2", "Jums nav tiesības labot !!!");
    db::Connection& c = GalvenaisSavienojums(sesija);
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS_PARB = 0 WHERE ISPARVPAV = :P"));
        for (const int p : parvietosanas) {
            u.setParam(u"P", p);
            u.exec();
        }
        save.commit();
    });
    return {};
}
