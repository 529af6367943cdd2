/*
 * Splits, copies and moves goods lines between sales waybills. The three tools read their lines
 * into memory and check the waybills they will change for blocks before the first write. Split and
 * move repoint ISPAVOUT on existing O_PRCOUT rows, collect log entries beside the updates, and
 * write totals and log just before the commit. Copy builds new rows through TO_prcoutTable, so
 * their stock follows that writer. Split and copy run inside AtkartotPecKonflikta, so their lambda
 * bodies can run more than once and have to reset what they collect.
 */
#include "documents/izrakstisana/rindas/IzrakstRinduParnesana.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The keys are plain Latin-1, while the text holds Latvian letters and has to be read as UTF-8.
QString rpTeksts(const char* logs, const char* atslega, const char* t) {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(t));
}

// An empty function counts as Yes, so a caller without a dialog goes straight on; otherwise only a
// true answer lets the tool continue.
bool rpJa(const std::function<bool(const QString&)>& apstiprinat, const QString& jautajums) {
    return !apstiprinat || apstiprinat(jautajums);
}

// One log entry, held in memory until the updates are done. Rinda is the key of the O_PRCOUT row;
// Prece stays 0 where the tool does not log the goods.
struct RpLogs {
    QString Atslega, Numurs;
    QDate Datums;
    qint64 Rinda = 0;
    int Prece = 0;
    QString Piezimes;
};

// In the unit's own transaction, as the writers log their rows: a thousand self-committing rows would
// cost a thousand commits, and the log holds exactly what was stored.
void rpIerakstitLogus(TMainFormDati& sesija, const std::vector<RpLogs>& l) {
    for (const RpLogs& x : l)
        InsertOperacijaIB(sesija, x.Atslega, x.Numurs, QStringLiteral("O_PRCOUT"), x.Datums, int(x.Rinda),
                          x.Piezimes, {}, x.Prece);
}

} // namespace

// Rows come sorted by kind, highest first, so one pass with a shared index makes one waybill per
// run of equal kinds. Kinds 2, 2, 1, 0 give "-R2" with two lines and "-R1" with one, while the
// line of kind 0 stays where it is.
ReversaSadalijums SadalitPavadzimiReversa(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                          qint64 pavadzime,
                                          const std::function<bool(const QString&)>& apstiprinat) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ReversaSadalijums r;
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // A waybill that is not found gives an empty result with no message.
    if (g.Pavadzime == 0) return r;
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    struct Rinda {
        qint64 Isn;
        int Prece, Veids;
        QString Artikuls;
    };
    std::vector<Rinda> rindas;
    {
        // COALESCE puts a line whose goods row or kind is missing under kind 0. ORDER BY 3 is the
        // kind column; the loop below relies on equal kinds standing together and on the lowest
        // being last.
        db::Query q(
            c, QStringLiteral("SELECT L.ISN, L.ISPRECE, COALESCE(P.PVN_REVERSS, 0), P.ARTIKULS FROM "
                              "O_PRCOUT L LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :H "
                              "ORDER BY 3 DESC, L.ISN"));
        q.setParam(u"H", pavadzime);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back(
                {q.field(0).asInt64(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asString()});
    }
    // True when no two neighbours differ, which also holds for a waybill with no lines. That case
    // therefore ends here, and rindas.back() further down has a row to read.
    const bool vienaLikme =
        std::adjacent_find(rindas.begin(), rindas.end(),
                           [](const Rinda& a, const Rinda& b) { return a.Veids != b.Veids; }) == rindas.end();
    if (vienaLikme) {
        r.Zina = rpTeksts("Izrakstisana", "SadalPavadzimiReverss1",
                          "Pavadzīmē ir viena PVN likme, dalīšana netiks veikta !!!");
        return r;
    }
    // On No both Zina and Pavadzimes stay empty, which is how the caller tells a refusal from the
    // single-kind case above.
    if (!rpJa(apstiprinat, rpTeksts("TIzrakstisana", "SadalReverssQ1",
                                    "Vai tiešām vēlaties sadalīt pa reversā PVN likmēm ?")))
        return r;

    int agents = 1, apmaksasVeids = 0;
    QString serija;
    {
        db::Query h(c,
                    QStringLiteral("SELECT ISAGENTS, ISAPMAKSVEIDS, PZ_SERIJA FROM O_PAVOUT WHERE ISN = :H"));
        h.setParam(u"H", pavadzime);
        h.open();
        agents = h.field(0).asInt();
        apmaksasVeids = h.field(1).asInt();
        serija = h.field(2).asString();
    }
    // Built once outside the retried block, so the new waybills of one split carry the same time
    // even after a repeated attempt.
    const QString komentars = QStringLiteral("Dalīšana Reversās PVN likmēs ") +
                              core::today().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                              QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    std::vector<RpLogs> logi;
    // the split is one unit, undone whole and made again when another workstation holds a row of it:
    // what an attempt noted is set back before the next
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        r.Pavadzimes.clear();
        logi.clear();
        // Opened inside the attempt, so a repeat begins with its own scope; an exception before
        // commit() leaves the attempt unstored.
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT = :ISPAVOUT WHERE ISN = :ISN"));
        // Descending order makes the last row's kind the lowest. The loop stops on reaching it and
        // so never touches the lines that stay. It has no increment of its own, because the inner
        // loop moves i on.
        const int pedejais = rindas.back().Veids;
        for (size_t i = 0; i < rindas.size() && rindas[i].Veids != pedejais;) {
            const int veids = rindas[i].Veids;
            TO_prcoutTable w(c, l);
            w.ISKLIENT = g.Klients;
            w.ISAGENTS = agents;
            w.ISNODALA = g.Nodala;
            w.ISAPMAKSVEIDS = apmaksasVeids;
            w.DATUMS = g.Datums;
            w.PZ_SERIJA = serija;
            // the lines keep their stock: same department, date and approval
            w.NELEGALIZ = g.Nelegaliz.isEmpty() ? QStringLiteral("F") : g.Nelegaliz;
            // Number "A100" with kind 2 becomes "A100-R2"; the trim keeps padding from landing in
            // front of the suffix.
            w.NR_PAVADZ = g.Numurs.trimmed() + QStringLiteral("-R") + QString::number(veids);
            w.PVN_REVERSS = QStringLiteral("T");
            w.KOMENTARS = komentars;
            // Key 0 means no head was made. Throwing leaves before the commit, so waybills already
            // made for higher kinds go too.
            const qint64 jauna = w.O_PAVOUTInsert();
            if (jauna == 0)
                throw core::Error(QStringLiteral("Neizdevās izveidot izrakstīšanas pavadzīmi !!!"));
            w.Saglabat();
            r.Pavadzimes.push_back(jauna);
            // Takes the whole run of this kind and leaves i on the first row of the next one.
            for (; i < rindas.size() && rindas[i].Veids == veids; ++i) {
                u.setParam(u"ISPAVOUT", jauna).setParam(u"ISN", rindas[i].Isn);
                u.exec();
                // The entry carries the number and date of the original waybill, the one the line
                // is leaving.
                logi.push_back(
                    {QStringLiteral("D"), g.Numurs, g.Datums, rindas[i].Isn, rindas[i].Prece,
                     rindas[i].Artikuls.trimmed() + QStringLiteral(" Dalīšana Reversās PVN likmēs")});
            }
            // Totals are computed after the run has moved, since they depend on which lines point
            // at the waybill; the original's follow once the last kind has left it.
            PavadzimesSummuProc(c, int(jauna));
        }
        PavadzimesSummuProc(c, int(pavadzime));
        rpIerakstitLogus(sesija, logi);
        save.commit();
    });
    return r;
}

// Reads the source lines, puts them back in the caller's order and writes each one as a new line
// of merkis. A zero target, an empty list or an unknown waybill returns no copies and no messages.
RinduKopesana KopetIezimetasRindas(db::Connection& c, const Lietotajs& l, qint64 merkis,
                                   const std::vector<qint64>& rindas) {
    RinduKopesana r;
    if (merkis == 0 || rindas.empty()) return r;
    const RindasGalva g = SaglabatasRindasGalva(c, merkis);
    if (g.Pavadzime == 0) return r;
    ParbauditBloku(c, merkis, LabosanasBlokaTeksti());
    struct Avots {
        qint64 Isn;
        int Prece, Sertifikats;
        double Cena, Daudzums, Atlaide;
        bool Pakalpojums;
        QString Nosaukums;
    };
    std::vector<Avots> avoti;
    {
        // Source rows are loaded in full before any write, so lines of the target itself can be
        // copied without the new ones joining the list. IN returns a row once, so a key given
        // twice is copied once.
        db::Query q(c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, L.DAUDZUMS, L.PIECENOJ, L.ISSERTIF, "
                                      "P.PAKALPOJ, P.GNOS FROM O_PRCOUT L LEFT JOIN N_KLPREC P ON P.ISN = "
                                      "L.ISPRECE WHERE L.ISN IN (%1)")
                           .arg(AtslegasTeksts(rindas)));
        // Field numbers follow the SELECT and not the struct: ISSERTIF is field 5 but goes in
        // third.
        for (q.open(); !q.eof(); q.next())
            avoti.push_back({q.field(0).asInt64(), q.field(1).asInt(), q.field(5).asInt(),
                             q.field(2).asDouble(), q.field(3).asDouble(), q.field(4).asDouble(),
                             q.field(6).asString().trimmed() == QLatin1String("T"), q.field(7).asString()});
    }
    // in the order they were remembered
    std::stable_sort(avoti.begin(), avoti.end(), [&rindas](const Avots& a, const Avots& b) {
        // Compares positions in rindas, because IN promises no order: keys 30, 10, 20 are copied
        // in that order even if the query gives 10, 20, 30.
        return std::find(rindas.begin(), rindas.end(), a.Isn) <
               std::find(rindas.begin(), rindas.end(), b.Isn);
    });
    // With "T" here availability is looked up under "K" in place of the waybill's own approval
    // value.
    const bool kopa = db::scalarValue(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"))
                          .toString()
                          .trimmed() == QLatin1String("T");
    // the copied lines are one unit, undone whole and written again when another workstation holds a
    // stock row of it: what an attempt counted is set back before the next
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        r = {};
        // the current stock less what the copied lines take: their stock rows move only as the save's last
        // step, so a goods item's stock read at its first line is its stock from before them
        PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, g.Nodala, kopa ? QStringLiteral("K") : g.Nelegaliz);
        TO_prcoutTable w(c, l);
        w.ISPAVOUT = int(merkis);
        for (const Avots& a : avoti) {
            // Skipped silently, unlike a line short of stock, which adds a message.
            if (a.Daudzums <= 0) continue;
            // Stock 5 with quantity 5 leaves 0, below 0.001, and is refused; stock 5.5 passes.
            // Services skip the test.
            if (!a.Pakalpojums && pieejamie.ir({a.Prece}) - a.Daudzums < 0.001) {
                r.Zinas << QStringLiteral("Precei ") + a.Nosaukums.trimmed() +
                               QStringLiteral(" nav pietiekošā atlikumā !!!");
                continue;
            }
            // One writer serves all the lines and keeps its fields between them, so each pass has
            // to set them all again. PRECKOMENT is cleared because the source's comment is not
            // copied.
            w.ISPRECE = a.Prece;
            w.CENA = a.Cena;
            w.SaglabatCenu = true; // the source's price, also 0
            w.DAUDZUMS = a.Daudzums;
            w.ATLAIDE = a.Atlaide;
            w.ISSERTIF = a.Sertifikats;
            w.PRECKOMENT.clear();
            w.OperacijuPiezimes = QStringLiteral("KOPĒT NO O_PRCOUT Isn=") + QString::number(a.Isn);
            w.KustetAtlikumu = true;
            w.O_PRCOUTInsert();
            if (w.RindasISN == 0) continue; // refused alone: it moves no stock
            // Taken off in memory, so the next line of the same goods sees what is left: with
            // stock 10 and two lines of 6, the first leaves 4 and the second is refused.
            if (!a.Pakalpojums) pieejamie.panemt({a.Prece}, a.Daudzums);
            ++r.Kopetas;
        }
        w.Saglabat();
    });
    return r;
}

// Text comes back only for an empty list; a zero or unknown target, a No and a finished move all
// return an empty string.
QString ParvietotIezimetasRindas(db::Connection& c, TMainFormDati& sesija, qint64 merkis,
                                 const std::vector<qint64>& rindas,
                                 const std::function<bool(const QString&)>& apstiprinat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    if (rindas.empty())
        return rpTeksts("Izrakstisana", "ParvietotIezimetos1", "Nav iezīmētas zovade, kuras pārvieto !!!");
    if (merkis == 0) return {};
    const RindasGalva t = SaglabatasRindasGalva(c, merkis);
    if (t.Pavadzime == 0) return {};
    struct Rinda {
        qint64 Isn, Avots;
        int Prece;
        double Daudzums;
    };
    std::vector<Rinda> l;
    // A set, so a waybill giving several lines is checked, read and totalled once.
    std::set<qint64> avoti;
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISN, ISPAVOUT, ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISN IN (%1) "
                                   "ORDER BY ISN")
                        .arg(AtslegasTeksts(rindas)));
        for (q.open(); !q.eof(); q.next()) {
            const Rinda x{q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asInt(),
                          q.field(3).asDouble()};
            // Already in the target, so neither its stock nor its log needs an entry.
            if (x.Avots == merkis) continue;
            l.push_back(x);
            avoti.insert(x.Avots);
        }
    }
    const BlokaTeksti b = LabosanasBlokaTeksti();
    ParbauditBloku(c, merkis, b);
    std::map<qint64, RindasGalva> galvas;
    // The sources lose lines, so they must pass the block check as well. Their heads are kept for
    // the stock comparison and the log.
    for (const qint64 a : avoti) {
        ParbauditBloku(c, a, b);
        galvas[a] = SaglabatasRindasGalva(c, a);
    }
    if (!rpJa(apstiprinat, rpTeksts("TIzrakstisana", "ParvietotIezimetosQ1",
                                    "Vai tiešām vēlaties pārvietot iezīmētās zovade uz šo pavadzīmi ?")))
        return {};
    std::vector<RpLogs> logi;
    {
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT = :T WHERE ISN = :ISN"));
        for (const Rinda& x : l) {
            const RindasGalva& a = galvas[x.Avots];
            // With department, approval and date equal, the two movements would cancel out and are
            // skipped. Otherwise a line of 3 books +3 under the source's values and -3 under the
            // target's.
            if (a.Nodala != t.Nodala || a.Nelegaliz != t.Nelegaliz || a.Datums != t.Datums) {
                ZovadeKustibaProc(c, x.Prece, a.Nodala, 1, x.Daudzums, a.Nelegaliz, a.Datums);
                ZovadeKustibaProc(c, x.Prece, t.Nodala, 1, -x.Daudzums, t.Nelegaliz, t.Datums);
            }
            u.setParam(u"T", merkis).setParam(u"ISN", x.Isn);
            u.exec();
            logi.push_back({QStringLiteral("L"), a.Numurs, a.Datums, x.Isn, 0,
                            QStringLiteral("Pārvieto uz ISPAVOUT=") + QString::number(merkis)});
        }
        // Runs after the last line has moved, so sources and target are each totalled over their
        // final lines.
        for (const qint64 a : avoti)
            PavadzimesSummuProc(c, int(a));
        PavadzimesSummuProc(c, int(merkis));
        rpIerakstitLogus(sesija, logi);
        save.commit();
    }
    return {};
}
