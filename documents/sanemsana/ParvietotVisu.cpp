/*
 * Moves a receiving waybill to another department, line by line, but only those lines whose whole
 * quantity is in stock. Rights, the waybill's state and the chosen department are checked first;
 * the lines are then read, compared with a running stock count, written and linked in one
 * repeatable unit. Lines that fall short are collected as messages in izlaistas and do not stop
 * the others. Only after the unit has succeeded is the stored number read back and the proposed
 * number moved on.
 */
#include "documents/sanemsana/ParvietotVisu.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "sesija/Tiesibas.h"
#include <vector>

namespace {

// forma and atslega name the message, and both are empty when the text comes finished from
// ParvietotVisuAtteikums. kluda.nr is 1 for these refusals, unlike the 2 used when no line could
// be moved.
ParvietotVisuRezultats pvvAtteikt(const char* forma, const char* atslega, const QString& teksts) {
    ParvietotVisuRezultats r;
    r.kluda = {1, QString::fromLatin1(forma), QString::fromLatin1(atslega), teksts, {}};
    return r;
}

// One received line with its goods. artikuls and nosaukums serve only the message about a skipped
// line; cena is the purchase price after discount.
struct PvvRinda {
    int isn = 0, prece = 0, sertif = 0;
    double cena = 0, daudz = 0;
    bool pakalpojums = false;
    QString artikuls, nosaukums;
    rakstitaji::RindasPrece prece1; // the goods as the writer takes them
    double ir = 0;                  // current stock in the department, read with the lines
};

} // namespace

// Reads only and changes nothing, so it can be asked before the transfer as well as within it. An
// existing link is reported ahead of the unconfirmed state, so a waybill with both gets the first
// message.
QString ParvietotVisuAtteikums(db::Connection& c, int pavadzime) {
    db::Query g(
        c, QStringLiteral("SELECT NR_PAVADZ, NELEGALIZ, ISPAVOUT, ISPARVPAV FROM O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    if (g.eof()) return QStringLiteral("Pavadzīme nav atrasta !!!");
    const QString nr = g.field(u"NR_PAVADZ").asString();
    if (g.field(u"ISPAVOUT").asInt() > 0 || g.field(u"ISPARVPAV").asInt() > 0)
        return QStringLiteral("Visa pavadzīme Nr.") + nr +
               QStringLiteral(" jau ir izrakstīta vai pārvietota !!!");
    if (g.field(u"NELEGALIZ").asString().trimmed() == QLatin1String("T"))
        return QStringLiteral("Pavadzīme Nr.") + nr +
               QStringLiteral(" ir neapstiprināta, pārvietošana nenotiks !!!");
    return {};
}

ParvietotVisuRezultats ParvietotVisuPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime,
                                              const ParvietotVisuIzvele& iz) {
    if (!VarRakstit(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns))
        return pvvAtteikt("o_pavadz", "ParvietotVisuTiesibas",
                          QStringLiteral("Jums nav tiesību veidot pārvietošanas pavadzīmes !!!"));
    const QString atteikums = ParvietotVisuAtteikums(c, pavadzime);
    if (!atteikums.isEmpty()) return pvvAtteikt("", "", atteikums);
    if (iz.nodalaUz == 0)
        return pvvAtteikt("ParvietotFromMem", "btParvietotClick2", QStringLiteral("Jāizvēlas nodaļa !!!"));
    // No check for a missing row is needed, as ParvietotVisuAtteikums has just refused that case.
    // The left join keeps a waybill whose supplier row is absent; its name is then simply empty in
    // the messages.
    db::Query g(
        c, QStringLiteral("SELECT H.ISNODALA, H.NR_PAVADZ, H.DAT_PAVADZ, K.GNOS FROM O_PAVADZ H LEFT JOIN "
                          "N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    const int nodala = g.field(u"ISNODALA").asInt();
    const QString nr = g.field(u"NR_PAVADZ").asString();
    const QDate datums = g.field(u"DAT_PAVADZ").asDate();
    const QString klients = g.field(u"GNOS").asString();
    g.close();
    ParvietotVisuRezultats rez;
    // Another workstation's lock on a stock row undoes the whole transfer, which is read and
    // written again from its start: the stock it moves may have changed meanwhile.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Besides the header id this clears izlaistas; otherwise a repeated attempt would list
        // each skipped line twice.
        rez = {};
        // Lines, their goods and their current stock in one read; the rate as the goods object reads it.
        std::vector<PvvRinda> rindas;
        {
            // IR adds up the current stock rows of the goods in the source department, or in all
            // departments when the waybill's department is 0. It is the same total for each line
            // of the same goods, not yet reduced by the lines before.
            db::Query q(c,
                        QStringLiteral(
                            "SELECT P.ISN, P.ISPRECE, P.ISSERTIF, P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / "
                            "100) AS CENA, P.DAUDZUMS, K.PAKALPOJ, K.ARTIKULS, K.GNOS, K.ISSERTIF1, "
                            "K.NODOKLIS, (SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = "
                            "P.ISPRECE AND (T.ISNODALA = :N OR :N = 0)) AS IR FROM O_PRECE P JOIN N_KLPREC "
                            "K ON K.ISN = P.ISPRECE WHERE P.ISPAVADZ = :H ORDER BY P.ISN"));
            q.setParam(u"H", pavadzime).setParam(u"N", nodala);
            for (q.open(); !q.eof(); q.next()) {
                PvvRinda r{q.field(u"ISN").asInt(),
                           q.field(u"ISPRECE").asInt(),
                           q.field(u"ISSERTIF").asInt(),
                           q.field(u"CENA").asDouble(),
                           q.field(u"DAUDZUMS").asDouble(),
                           q.field(u"PAKALPOJ").asString().trimmed() == QLatin1String("T"),
                           q.field(u"ARTIKULS").asString(),
                           q.field(u"GNOS").asString(),
                           {},
                           q.field(u"IR").asDouble()};
                r.prece1.ISN = r.prece;
                r.prece1.NODOKLIS = PrecesPVNLikme(q.field(u"NODOKLIS").asDouble());
                r.prece1.ISSERTIF1 = q.field(u"ISSERTIF1").asInt();
                rindas.push_back(r);
            }
        }
        // A refusal inside the unit is put into rez and followed by return, so it ends normally
        // with nothing written rather than by an exception.
        if (rindas.empty()) {
            rez = pvvAtteikt("ParvietotVisu", "btParvietotClick1",
                             QStringLiteral("Nav datu, ko pārvietot !!!"));
            return;
        }
        if (iz.nodalaUz == nodala) {
            rez = pvvAtteikt(
                "ParvietotFromMem", "btParvietotClick3",
                QStringLiteral("Nodala uz kuru tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"));
            return;
        }

        TO_parpavTable w(c, l);
        w.ISNODALANO = nodala;
        w.ISNODALAUZ = iz.nodalaUz;
        w.DATUMS = core::today();
        w.ISMASINA = iz.masina;
        w.KustetAtlikumu = true;
        // An empty number field means the transfer takes over the number of the receiving waybill.
        w.NR_PAVADZ = iz.numurs.isEmpty() ? nr : iz.numurs;
        // Writes all queued lines and throws on the first zero id, which keeps the link and the
        // final save from being reached.
        auto ierakstit = [&w] {
            for (const int isn : w.O_PARPRCIerakstit())
                if (isn == 0)
                    throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!"));
        };
        // the same goods again: the stock read with the lines less what the lines before it took, as the
        // lines' stock rows move only as the save's last step
        PieejamieAtlikumi pieejamie;
        // The stock of all goods is entered before the first line is judged; the loop below then
        // only subtracts from it.
        for (const PvvRinda& r : rindas)
            pieejamie.zinams({r.prece}, r.ir);
        for (const PvvRinda& r : rindas) {
            const double ir = r.pakalpojums ? PakalpojumaAtlikums : pieejamie.ir({r.prece});
            // A line moves in full or not at all. With 10 in stock and lines of 6, 6 and 3, the
            // first leaves 4, the second is skipped with a message because 4 < 6, and the third
            // still goes.
            if (ir < r.daudz) {
                rez.izlaistas << QStringLiteral("Prece ") + r.artikuls + QLatin1Char(' ') + r.nosaukums +
                                     QStringLiteral("\n netiks pārvietots no pavadzīmes ") +
                                     datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                                     klients + QLatin1Char(' ') + nr +
                                     QStringLiteral("\n\nAtlikumā nav tik daudz preču !!!");
                continue;
            }
            // The header waits for the first line that can be moved, so a waybill with none leaves
            // no empty transfer. Its remark names the O_PAVADZ row; each line then replaces the
            // remark with its own O_PRECE row.
            if (rez.parvpav == 0) {
                w.OperacijuPiezimes = QStringLiteral("PĀRV.VISA P/Z NO O_PAVADZ Isn=%1").arg(pavadzime);
                w.O_PARPAVInsert();
                if (w.ISPARVPAV == 0)
                    throw core::Error(QStringLiteral("Neizdevās izveidot pavadzīmes galvu !!!"));
                rez.parvpav = w.ISPARVPAV;
            }
            w.ISPRECE = r.prece;
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.CENA = r.cena;
            w.CenasNr = iz.cenasNr;
            w.DAUDZUMS = r.daudz;
            w.ISSERTIF = r.sertif;
            w.OperacijuPiezimes = QStringLiteral("PARV.VISU P/Z NO O_PRECE Isn=%1").arg(r.isn);
            w.O_PARPRCPievienot(r.prece1);
            // Services are left out of the count, because their stock is the constant
            // PakalpojumaAtlikums and never runs down.
            if (!r.pakalpojums) pieejamie.panemt({r.prece}, r.daudz);
            ++rez.rindas;
        }
        ierakstit();
        // Only kluda is set here, so the messages in izlaistas survive and the user learns why
        // each line stayed.
        if (rez.rindas == 0) {
            rez.kluda = {2,
                         QStringLiteral("o_pavadz"),
                         QStringLiteral("ParvietotVisuNekas"),
                         QStringLiteral("Nevienu preci nevar pārvietot, pavadzīme netika pārvietota !!!"),
                         {}};
            return;
        }
        // Marks the receiving waybill inside the same unit; from then on ParvietotVisuAtteikums
        // refuses it.
        db::Query u(c, QStringLiteral("UPDATE O_PAVADZ SET ISPARVPAV = :P WHERE ISN = :H"));
        u.setParam(u"P", rez.parvpav);
        u.setParam(u"H", pavadzime);
        u.exec();
        w.Saglabat();
    });
    // Anything refused within the unit stops here, so the proposed number isn't used up by a
    // transfer that was not written.
    if (rez.kluda.nr != 0) return rez;
    // Read back from the table, because the message to the user has to show the number as stored,
    // not as typed.
    rez.numurs = db::scalar<QString>(c, QStringLiteral("SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN = :P"),
                                     {{"P", rez.parvpav}});
    NakamaisTekPZNr(iz.numurs, iz.tekPZNr);
    return rez;
}
