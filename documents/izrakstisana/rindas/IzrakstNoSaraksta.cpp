/*
 * Turns the entries chosen in the goods picker into saved sales lines, and finds which price
 * number the picker should use. The lock check and the header reads come first; the writing then
 * runs inside a retried block that opens its own unit on each attempt. Within an attempt one
 * writer object is refilled for each entry, while an in-memory stock figure decides whether the
 * entry still fits.
 */
#include "documents/izrakstisana/rindas/IzrakstNoSaraksta.h"
#include "common/data/Lietotajs.h"
#include "sesija/Atlikumi.h"

#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"

int IzrSarakstaCenasNr(db::Connection& c, qint64 pavadzime) {
    // A missing waybill or client gives 0, which counts as no price group and leads on to the
    // department's number.
    const int grupa =
        db::scalar<int>(c,
                        QStringLiteral("SELECT N_KLIENT.CENUGRUPA FROM O_PAVOUT JOIN N_KLIENT ON "
                                       "N_KLIENT.ISN = O_PAVOUT.ISKLIENT WHERE O_PAVOUT.ISN = :P"),
                        {{"P", pavadzime}}, 0);
    if (grupa >= 1) return grupa;
    return db::scalar<int>(
        c,
        QStringLiteral("SELECT N_DEPART.CENKODS FROM O_PAVOUT JOIN N_DEPART ON N_DEPART.ISN = "
                       "O_PAVOUT.ISNODALA WHERE O_PAVOUT.ISN = :P"),
        {{"P", pavadzime}}, 0);
}

int IerakstitIzrNoSaraksta(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                           const std::vector<IzrSarakstaIeraksts>& ieraksti) {
    BlokaTeksti t = LabosanasBlokaTeksti();
    t.Diena = TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutNoSar1"),
                            QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!"));
    t.Bloks = TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("Izrakstananosaraksta1Click1"),
                            QStringLiteral("Pavadzīme ir bloķēta, datus pievienot nedrīkst !!!"));
    ParbauditBloku(c, pavadzime, t);
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // No header means nothing to attach lines to, so 0 is returned before a writer or unit exists.
    if (g.Pavadzime == 0) return 0;
    const double atlaide =
        db::scalarValue(c, QStringLiteral("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN = :P"), {{"P", pavadzime}})
            .toDouble();
    const bool kopa = db::scalarValue(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"))
                          .toString()
                          .trimmed() == QLatin1String("T");
    int rindas = 0;
    // a lock conflict on a stock row writes every line again from the start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The block may run more than once; without this reset the lines of an undone attempt
        // would be counted again.
        rindas = 0;
        IzrVieniba save(c);
        // the current stock less what the waybill's lines take: their stock rows move only as the save's
        // last step, so a goods item's stock read at its first line is its stock from before them
        PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, g.Nodala, kopa ? QStringLiteral("K") : g.Nelegaliz);
        TO_prcoutTable w(c, l);
        SaglabatasPavadzimesRakstitajs(w, g, QStringLiteral("IZR NO SARAKSTA"));
        w.SaglabatCenu = true; // the picked price, also 0
        for (const IzrSarakstaIeraksts& e : ieraksti) {
            if (e.prece <= 0 || e.daudzums == 0) continue;
            db::Query q(c, QStringLiteral("SELECT PAKALPOJ, NODOKLIS FROM N_KLPREC WHERE ISN = :P"));
            q.setParam(u"P", e.prece);
            q.open();
            if (q.eof()) continue;
            const bool pakalpojums = q.field(0).asString().trimmed() == QLatin1String("T");
            const double nodoklis = q.field(1).asDouble();
            // A service has no stock of its own and gets a large fixed figure, so the one test
            // below serves both kinds.
            const double atlikums = pakalpojums ? 100000.0 : pieejamie.ir({e.prece});
            // The small tolerance absorbs floating-point noise: stock 5 and quantity 5 give 0 and
            // pass, quantity 5.001 gives -0.001 and is skipped.
            if (atlikums - e.daudzums <= -0.0001) continue;
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.ISPRECE = e.prece;
            w.ISSERTIF = e.sertifikats > 0 ? e.sertifikats : 0;
            w.DAUDZUMS = e.daudzums;
            w.ATLAIDE = atlaide;
            // The picker's price includes VAT while CENA does not: 12.10 at 21 % is stored as
            // 10.00.
            w.CENA = e.cena / (1 + nodoklis / 100);
            w.O_PRCOUTInsert();
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
            // Entries for the same goods share one stock: with 5 in stock and two entries of 3,
            // the second sees 2 and is skipped.
            if (!pakalpojums) pieejamie.panemt({e.prece}, e.daudzums);
            ++rindas;
        }
        if (rindas > 0) w.Saglabat();
        save.commit();
    });
    return rindas;
}
