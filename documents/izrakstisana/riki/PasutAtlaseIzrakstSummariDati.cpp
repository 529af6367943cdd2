/*
 * Finds the orders that may go into a client's sales waybill and turns the chosen ones into its
 * lines. The waybill's comment links the two halves: the writer appends a mark for each order, and
 * the query skips orders whose mark it finds. The order itself gets no flag here, so editing that
 * comment can make an order available again.
 */
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

// Only the text for a locked day differs from those used when a waybill is edited.
BlokaTeksti PasutijumuBlokaTeksti() {
    BlokaTeksti t = LabosanasBlokaTeksti();
    t.Diena = TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("Nopastjumiemsummri1Click"),
                            QStringLiteral("Datums ir bloķēts !!!"));
    return t;
}

std::vector<AtlasesPasutijums> PasutijumiIzrakstam(db::Connection& c, int klients) {
    // The number, not the client's key, leads to the supplier, because the supplier may be another
    // N_KLIENT row with the same registration number.
    const QString regNr =
        db::scalarValue(c, QStringLiteral("SELECT REGNR FROM N_KLIENT WHERE ISN = :K"), {{"K", klients}})
            .toString();
    // an order is taken once a waybill of the client names it between bars in its comment
    db::Query q(c, QStringLiteral(
                       "SELECT P.ISN, P.NR_PAVADZ, P.DATUMS, SUM(L.CENA * L.DAUDZUMS), P.MARSRUTS_NO, "
                       "P.MARSRUTS_UZ, K.GNOS FROM O_PASPAV P JOIN O_PASPRC L ON L.ISPASPAV = P.ISN JOIN "
                       "N_KLPREC G ON G.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = P.ISKLIENT_OTRS WHERE "
                       "K.REGNR = :R AND K.PIEGADAT = 'T' AND P.TRANSP_VEIDS = 1 AND G.ISPRGRUPA = :GR "
                       "AND NOT EXISTS (SELECT 1 FROM O_PAVOUT W WHERE W.ISKLIENT = :K AND W.KOMENTARS "
                       "CONTAINING '|' || COALESCE(TRIM(P.NR_PAVADZ), '') || '|') "
                       "GROUP BY P.ISN, P.NR_PAVADZ, P.DATUMS, P.MARSRUTS_NO, P.MARSRUTS_UZ, K.GNOS ORDER BY "
                       "P.DATUMS DESC, P.ISN DESC"));
    // The bars make the match exact: order 12 is not found in "|123|". An order without a number
    // is looked for as "||". Because the goods are inner-joined and filtered by group, other lines
    // stay out of the sum and an order with no timber line is not listed.
    q.setParam(u"R", regNr);
    q.setParam(u"GR", KokmaterialuGrupa(c));
    q.setParam(u"K", klients);
    std::vector<AtlasesPasutijums> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(LasitPasutijumu(q));
    return r;
}

int IzrakstitNoPasutijumiem(db::Connection& c, TMainFormDati& sesija, const Lietotajs& lietotajs,
                            const FirmasIestatijumi& firma, qint64 pavadzime,
                            const std::vector<AtlasesPasutijums>& pasutijumi) {
    // the orders' lines are new lines of the waybill
    PrasitTiesibas(lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    // The right and the locks are checked before anything is read or written, so a refusal leaves
    // nothing to undo.
    ParbauditBloku(c, pavadzime, PasutijumuBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // A header with no waybill or an empty choice is not an error: nothing is written and 0 lines
    // are reported.
    if (g.Pavadzime == 0 || pasutijumi.empty()) return 0;
    QString zimes;
    for (const AtlasesPasutijums& p : pasutijumi)
        zimes += PasutijumaZime(p.numurs);
    // Built whole before the unit so that its length can be checked first. A comment of 90
    // characters fits one "|12345|" (97) but not two (104), and then none of the orders is
    // written.
    const QString komentars =
        db::scalarValue(c, QStringLiteral("SELECT KOMENTARS FROM O_PAVOUT WHERE ISN = :P"),
                        {{"P", pavadzime}})
            .toString() +
        zimes;
    // the numbers between bars are how a taken order is known: they must fit whole
    if (komentars.size() > 100)
        throw core::Error(TranslateLine(QStringLiteral("Izrakstisana"),
                                        QStringLiteral("PasutijumiKomentars1"),
                                        QStringLiteral("Pavadzīmes komentārā nepietiek vietas pasūtījumu "
                                                       "numuriem (līdz 100 zīmēm) !!!")));
    RindasSaglabasana s;
    s.Jauna = true;
    s.KaIr = true; // the order's line as it is: no set expansion, no deposit tare
    s.Lietotajs = lietotajs.LietotajaVards;
    int rindas = 0;
    // a lock conflict on a stock row writes all the orders' lines again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Each attempt counts from zero; otherwise lines of an attempt that was undone would be in
        // the result.
        rindas = 0;
        IzrVieniba u(c);
        for (const AtlasesPasutijums& p : pasutijumi) {
            // Read again on each attempt, so a repeat works from the order's lines as they are
            // then.
            for (const PasutijumaRinda& l : PasutijumaRindas(c, p.isn, true)) {
                // The order's price is taken as agreed, with a discount of 0; the discount in the
                // waybill's header is not applied, unlike for crate lines.
                RindasVertibas r{
                    {QStringLiteral("ISPRECE"), l.prece}, {QStringLiteral("NODOKLIS"), l.nodoklis},
                    {QStringLiteral("CENA"), l.cena},     {QStringLiteral("DAUDZUMS"), l.daudzums},
                    {QStringLiteral("ISSERTIF"), 1},      {QStringLiteral("PIECENOJ"), 0.0},
                    {QStringLiteral("IEP_CENA"), 0.0},    {QStringLiteral("IS3DVIETA"), 1}};
                SaglabatRindu(c, sesija, lietotajs, firma, r, g, s);
                ++rindas;
            }
        }
        // Written in the same unit as the lines. Lines without the mark would let the order be
        // taken twice, and a mark without lines would hide an order that was never written.
        db::Query k(c, QStringLiteral("UPDATE O_PAVOUT SET KOMENTARS = :KOMENTARS WHERE ISN = :ISN"));
        k.setParam(u"KOMENTARS", komentars);
        k.setParam(u"ISN", pavadzime);
        k.exec();
        u.commit();
    });
    return rindas;
}
