/*
 * Takes waybills out of use one at a time, either by deleting them or by moving them to the
 * deletion department, as the N_ISI2 settings decide for the whole call. Each waybill is read,
 * passed through the checks that may refuse it, changed inside its own SaveScope and logged after
 * the commit. Refusals and failures go to zinojums and the loop goes on, so earlier waybills stay
 * done when a later one fails.
 */
#include "documents/izrakstisana/operacijas/IzrakstDzesana.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QLocale>

namespace {

// A copy of the line kept in memory, because the log is written when the row itself may already be
// deleted.
struct IzDzesamaRinda {
    int Isn = 0, Prece = 0;
    double Daudzums = 0;
};

} // namespace

int DzestPavadzimes(db::Connection& c, TMainFormDati& sesija, const std::vector<qint64>& pavadzimes,
                    const std::function<void(const QString&)>& zinojums) {
    // Asked once, before the loop and outside the try block, so an error raised here reaches the
    // caller and not zinojums.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Dzest);
    db::Query s(c, QStringLiteral("SELECT FIRST 1 ISDELNODALA, DELNODMAINA FROM N_ISI2"));
    s.open();
    const int dzesanasNodala = s.eof() ? 0 : s.field(0).asInt();
    // Moving needs both the flag "T" and a department key above 0. Without a settings row, or with
    // either missing, the waybills are really deleted.
    const bool parvietot = !s.eof() && s.field(1).asString() == QLatin1String("T") && dzesanasNodala > 0;
    s.close();

    int skaits = 0;
    for (const qint64 isn : pavadzimes) {
        db::Query g(
            c, QStringLiteral("SELECT NR_PAVADZ, APMAKS_SUM, DATUMS, PZ_BLOK, ISNODALA, NELEGALIZ, ISKLIENT, "
                              "D365_SENT, D365_ID FROM O_PAVOUT WHERE ISN=:ISN"));
        g.setParam(u"ISN", isn);
        g.open();
        // A key that no longer has a waybill is passed over without a message and is not counted.
        if (g.eof()) continue;
        const QString numurs = g.field(0).asString();
        const double apmaksa = g.field(1).asDouble();
        const QDate datums = g.field(2).asDate();
        const bool blokets = g.field(3).asString() == QLatin1String("T");
        const int nodala = g.field(4).asInt(), klients = g.field(6).asInt();
        const QString nelegaliz = g.field(5).asString();
        const bool eksporteta = IrEksporteta(g.field(7).value(), g.field(8).asString());
        g.close();
        // Any payment other than zero blocks, a negative one too. The checks run in turn and each
        // ends the round, so a waybill that is both paid and locked is reported as paid only.
        if (apmaksa != 0) {
            zinojums(QStringLiteral("Pavadzīme Nr") + numurs +
                     QStringLiteral(" ir apmaksāta. Ar apmaksu dzēst nedrīkst !!!"));
            continue;
        }
        if (!DienaNavBloketa(sesija, datums)) {
            zinojums(QStringLiteral("Pavadzīmei ") + numurs +
                     QStringLiteral(" datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
            continue;
        }
        if (blokets) {
            zinojums(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("BtDeleteClick3"),
                                   QStringLiteral("Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!")));
            continue;
        }
        if (eksporteta) {
            zinojums(QStringLiteral("Pavadzīme Nr") + numurs +
                     QStringLiteral(" ir eksportēta, dzēst nedrīkst !!!"));
            continue;
        }

        std::vector<IzDzesamaRinda> rindas;
        try {
            // Opened per waybill and before the lines are read, so that the stock movements, the
            // line changes and the header change stand or fall together.
            db::SaveScope save(c);
            db::Query r(c,
                        QStringLiteral(
                            "SELECT ISN, ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISPAVOUT=:ISN ORDER BY ISN"));
            r.setParam(u"ISN", isn);
            for (r.open(); !r.eof(); r.next())
                rindas.push_back({r.field(0).asInt(), r.field(1).asInt(), r.field(2).asDouble()});
            // The lines are copied out and the query closed before the loops below change stock
            // and delete from the same table.
            r.close();
            QString piezime;
            if (parvietot) {
                for (const IzDzesamaRinda& x : rindas) {
                    // A positive quantity gives stock back, a negative one takes it. For a line of
                    // 5, the old department gets 5 back and the deletion department loses 5, as if
                    // the waybill had been issued there.
                    ZovadeKustibaProc(c, x.Prece, nodala, 1, x.Daudzums, nelegaliz, datums);
                    ZovadeKustibaProc(c, x.Prece, dzesanasNodala, 1, -x.Daudzums, nelegaliz, datums);
                }
                const QDateTime tagad = core::now();
                // Only the header changes: the lines stay and follow it through ISPAVOUT. The
                // previous KOMENTARS is replaced by the note with the time of the move.
                db::Query u(
                    c, QStringLiteral(
                           "UPDATE O_PAVOUT SET ISNODALA=:ISNODALA, KOMENTARS=:KOMENTARS WHERE ISN=:ISN"));
                u.setParam(u"ISNODALA", dzesanasNodala);
                u.setParam(u"KOMENTARS",
                           (QStringLiteral("Dzēšana ar nodaļas maiņu ") +
                            tagad.date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                            tagad.time().toString(QStringLiteral("HH:mm:ss")))
                               .left(100));
                u.setParam(u"ISN", isn);
                u.exec();
                piezime = QStringLiteral("Dzēšana ar nodaļas maiņu - visa pavadzīme");
            } else {
                for (const IzDzesamaRinda& x : rindas) {
                    ZovadeKustibaProc(c, x.Prece, nodala, 1, x.Daudzums, nelegaliz, datums);
                    db::Query d(c, QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN=:ISN"));
                    d.setParam(u"ISN", x.Isn);
                    d.exec();
                    // The order gets back the quantity of this line, identified by the key of the
                    // row just deleted; both lie in the same unit as the stock movement.
                    PasutijumaAtkrausana(sesija, klients, x.Prece, x.Isn, x.Daudzums, false);
                }
                // The header goes last, so that no line is left pointing to a deleted waybill.
                db::Query d(c, QStringLiteral("DELETE FROM O_PAVOUT WHERE ISN=:ISN"));
                d.setParam(u"ISN", isn);
                d.exec();
            }
            save.commit();
            // Lines are logged as deleted only when they were; after a move they still exist, and
            // the header's log row alone carries the note.
            if (!parvietot)
                for (const IzDzesamaRinda& x : rindas)
                    InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_PRCOUT"), datums,
                                    x.Isn, {}, {}, x.Prece);
            InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_PAVOUT"), datums, int(isn),
                            piezime);
            ++skaits;
        } catch (const core::Error& e) {
            zinojums(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("BtDeleteClick1"),
                                   QStringLiteral("Dzēst nevar\n\n")) +
                     QLatin1Char(' ') + e.message());
        }
    }
    return skaits;
}
