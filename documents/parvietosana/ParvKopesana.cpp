/*
 * Copies a whole transfer into a new one and fills a transfer from a list of goods, moving
 * department stock as lines are written. ParvKopet checks the user and the source header first and
 * reads the source lines into memory. It then writes header, lines, stock movements and totals in
 * one save scope that can be repeated after a conflict, and logs only what was committed.
 * ParvNoSaraksta has no scope of its own and passes its entries one at a time to
 * ParvSaglabatRindu. Both leave out goods that are short in stock and report them as "article:
 * quantity" instead of stopping.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Atlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

// The suffix takes 7 characters and the result is cut to 15, so a number of up to 8 characters
// keeps the whole of it. A 12-character number such as "PV-123456789" becomes "PV-123456789-KO".
QString ParvKopijasNumurs(const QString& numurs) {
    return (numurs.trimmed() + QStringLiteral("-KOPIJA")).left(15);
}

// Writes one log row per line of the transfer with a single INSERT from SELECT, so a transfer
// without lines adds none. The lines are read through the log connection, which is why the caller
// commits them first.
void ParvRinduZurnals(db::Connection& zurnals, const QString& lietotajs, const QString& numurs,
                      const QDate& datums, int parvietosana) {
    try {
        db::Query q(
            zurnals,
            QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                           "ISN_BAZE, PIEZIMES, ISPRECE) SELECT 'J', :IEVKODS, :IEVDAT, :DATUMS, :NUMURS, "
                           "'O_PARPRC', ISN, '', ISPRECE FROM O_PARPRC WHERE ISPARVPAV = :H ORDER BY ISN"));
        // User and number are cut to 20 and 15 characters before they are bound, and an invalid
        // date is stored as null.
        q.setParams({{"IEVKODS", lietotajs.left(20)},
                     {"IEVDAT", core::now()},
                     {"DATUMS", datums.isValid() ? db::Value(datums) : db::Value()},
                     {"NUMURS", numurs.left(15)},
                     {"H", parvietosana}});
        q.exec();
    } catch (const core::Error&) {
        // the log never stops the operation it records
    }
}

// A source that is not found gives back an untouched result, a refused header fills only Zinojums,
// and a finished copy sets Isn. Izlaistas then lists the lines that stock did not cover.
ParvKopija ParvKopet(TMainFormDati& sesija, int avots, const QString& lietotajaNodalas,
                     const QString& lietotajs, db::Connection& zurnals) {
    // The result is not looked at, so a refusal can stop the copy only by throwing, and it does so
    // before anything is read.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Jauns);
    ParvKopija k;
    ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(sesija), avots);
    if (g.Isn == 0) return k;
    // the source passes the header checks, so a locked day or transfer is not copied
    const ParvKontrole kontrole = MakePavadzKontrole(GalvenaisSavienojums(sesija), g, lietotajaNodalas,
                                                     [] { return PZNumuraIzvele::Paturet; });
    // Zero stops the copy as well as a negative result; only 1 or more goes on. The number
    // question is answered with Paturet by the lambda above, so no window is needed.
    if (kontrole.Vertiba < 1) {
        k.Zinojums = kontrole.Zinojums;
        return k;
    }
    db::Connection& c = GalvenaisSavienojums(sesija);
    const QString numurs = ParvKopijasNumurs(g.Numurs);
    // "T" here makes the stock test below use the "K" balance instead of the "F" one. An empty
    // N_ISI counts as not "T".
    const bool kopa = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"), {},
                                          QString()) == QLatin1String("T");
    // the copy is approved: its movements and stock test go by "F"
    const QString nelegaliz = QStringLiteral("F");
    // One source line held in memory, so a repeated attempt writes from the same data without
    // reading the source again.
    struct Rinda {
        int Prece = 0, Sertifikats = 0;
        double Daudzums = 0, Cena = 0, PardCena = 0, Nodoklis = 0;
        bool Pakalpojums = false;
        QString Artikuls;
    };
    std::vector<Rinda> rindas;
    {
        // The left join keeps a line whose goods have no N_KLPREC row; it is then treated as
        // goods, not as a service. The order by ISN also decides which lines get the stock when
        // there is not enough for all.
        db::Query q(
            c, QStringLiteral("SELECT L.ISPRECE, L.ISSERTIF, L.DAUDZUMS, L.CENA, L.PARD_CENA, L.NODOKLIS, "
                              "K.PAKALPOJ, K.ARTIKULS FROM O_PARPRC L LEFT JOIN N_KLPREC K ON K.ISN = "
                              "L.ISPRECE WHERE L.ISPARVPAV = :ISN ORDER BY L.ISN"));
        q.setParam(u"ISN", avots);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(),
                              q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble(),
                              q.field(6).asString() == QLatin1String("T"), q.field(7).asString()});
    }
    // whether a stock-taking act may stop a movement is asked once per department: the lines share the date
    const bool aktiNo = AktsPecDatuma(c, g.NodalaNo, g.Datums),
               aktiUz = AktsPecDatuma(c, g.NodalaUz, g.Datums);
    int kopija = 0;
    // The lambda may run more than once, so whatever it fills outside itself must start afresh:
    // Izlaistas is cleared, or skipped lines would be listed twice, and kopija takes the key of
    // the latest attempt.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        k.Izlaistas.clear();
        db::SaveScope save(c);
        // the header's totals once at the end, not summed again after every line
        rakstitaji::SummasVelak summas(c);
        // The header goes first because each line needs its new ISN in ISPARVPAV.
        kopija = int(db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES (:D, "
                ":NR, :NO, :UZ, :F) RETURNING ISN"),
            {{"D", QDateTime(g.Datums, QTime(0, 0))},
             {"NR", numurs},
             {"NO", g.NodalaNo},
             {"UZ", g.NodalaUz},
             {"F", nelegaliz}}));
        db::Query l(c, QStringLiteral(
                           "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA, "
                           "ISSERTIF) VALUES (:H, :P, :Q, :C, :N, :PC, :S)"));
        // With 5 in stock, a line of 4.999 leaves 0.001 and is copied, while a line of 5 leaves 0
        // and goes to Izlaistas. Services skip this test.
        for (const Rinda& r : rindas) {
            // each copied line has moved its stock already: a later line of the goods sees what is left;
            // the margin is compared with room for the binary fractions of stored quantities
            if (!r.Pakalpojums &&
                TekosaisAtlikums(sesija, r.Prece, g.NodalaNo, kopa ? QStringLiteral("K") : nelegaliz) -
                        r.Daudzums <
                    0.001 - 1e-9) {
                k.Izlaistas << QStringLiteral("%1: %2").arg(r.Artikuls, core::shortestText(r.Daudzums, u'.'));
                continue;
            }
            // The two movements mirror each other: a line of 3 takes 3 from the sending department
            // and adds 3 to the receiving one. Both belong to the same save scope as the line.
            ZovadeKustibaProc(c, r.Prece, g.NodalaNo, 1, -r.Daudzums, nelegaliz, g.Datums, aktiNo);
            ZovadeKustibaProc(c, r.Prece, g.NodalaUz, 1, r.Daudzums, nelegaliz, g.Datums, aktiUz);
            l.setParam(u"H", kopija)
                .setParam(u"P", r.Prece)
                .setParam(u"Q", r.Daudzums)
                .setParam(u"C", r.Cena);
            // A source line without a certificate is written with certificate 1.
            l.setParam(u"N", r.Nodoklis)
                .setParam(u"PC", r.PardCena)
                .setParam(u"S", r.Sertifikats > 0 ? r.Sertifikats : 1);
            l.exec();
        }
        // Totals are worked out before the commit, so header and lines become visible together. If
        // every line was skipped, the header is still saved, without lines.
        summas.Pievienot(QStringLiteral("O_PARPRC"), kopija);
        summas.Aprekinat();
        save.commit();
    });
    // log rows follow the commit: the header's, then one per copied line in a single statement, since a
    // self-committing row per line took most of a large copy's time
    InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PARPAV"), g.Datums, kopija,
                    QString());
    ParvRinduZurnals(zurnals, lietotajs, numurs, g.Datums, kopija);
    k.Isn = kopija;
    return k;
}

// Returns a message, with nothing written, when the day or the transfer is locked. Otherwise the
// result is empty even if entries were left out; those short in stock are added to izlaistas when
// the caller passes a list.
QString ParvNoSaraksta(TMainFormDati& sesija, const ParvRindasGalva& g, const QString& lietotajs,
                       const std::vector<ParvSarakstaIeraksts>& ieraksti, QStringList* izlaistas) {
    if (!DienaNavBloketa(sesija, g.Datums))
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParvNoSaraksta1"),
                             QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
    if (g.Blokets)
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NoMirdex1Click1"),
                             QStringLiteral("Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!"));
    db::Connection& c = GalvenaisSavienojums(sesija);
    const bool kopa = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"), {},
                                          QString()) == QLatin1String("T");
    int n = 0;
    for (const ParvSarakstaIeraksts& e : ieraksti) {
        // The first entry without goods ends the list, so anything after it is not read. Entries
        // skipped further down count towards the limit of 5000 too.
        if (e.Prece == 0 || ++n > 5000) break;
        if (e.Daudzums == 0) continue;
        db::Query p(c, QStringLiteral("SELECT PAKALPOJ, NODOKLIS, ARTIKULS FROM N_KLPREC WHERE ISN = :P"));
        p.setParam(u"P", e.Prece);
        p.open();
        if (p.eof()) continue;
        const bool pakalpojums = p.field(0).asString() == QLatin1String("T");
        const double nodoklis = p.field(1).asDouble();
        const QString artikuls = p.field(2).asString();
        p.close();
        // A service gets a fixed 100000 in place of a balance. For goods the balance is read again
        // for each entry, so it reflects the entries saved before it.
        const double ir = pakalpojums ? 100000
                                      : TekosaisAtlikums(sesija, e.Prece, g.NodalaNo,
                                                         kopa ? QStringLiteral("K") : g.Nelegaliz);
        // Taking the whole balance is allowed here: 5 from 5 leaves 0 and passes, while 5.0002
        // leaves -0.0002 and is skipped.
        if (ir - e.Daudzums <= -0.0001) {
            if (izlaistas)
                *izlaistas << QStringLiteral("%1: %2").arg(artikuls, core::shortestText(e.Daudzums, u'.'));
            continue;
        }
        // each entry goes through the line unit as a typed line does: stock moved, log row after
        ParvRinda r;
        r.Prece = e.Prece;
        r.Sertifikats = e.Sertifikats;
        r.Daudzums = e.Daudzums;
        r.Nodoklis = nodoklis;
        // The entry's price is taken as including tax and stored without it: 12.10 at 21 % becomes
        // 10.00.
        r.PardCena = e.Cena / (1 + nodoklis / 100);
        ParvSaglabatRindu(sesija, r, g, lietotajs);
    }
    return {};
}
