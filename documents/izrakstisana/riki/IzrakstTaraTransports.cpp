/*
 * Adds to a saved sales waybill the crate lines its goods need, or works out its transport charge
 * and stores it in the header. Both read what they need first and open an IzrVieniba only for the
 * writing. Crate lines pass through SaglabatRindu, while the charge is updated directly in
 * O_PAVOUT and followed by the totals procedure.
 */
#include "documents/izrakstisana/riki/IzrakstTaraTransports.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <cmath>

int PievienotTaru(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, const FirmasIestatijumi& f,
                  qint64 pavadzime) {
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // The header's discount as a whole number, given to each crate line. Under the default
    // rounding mode halves go to the even side, so 12.5 becomes 12.
    const double atlaide = std::nearbyint(
        db::scalar<double>(c, QStringLiteral("SELECT COALESCE(PIECENOJ, 0) FROM O_PAVOUT WHERE ISN=:P"),
                           {{"P", pavadzime}}, 0.0));
    // Vajag is the number of crates needed, Ir the number already on the waybill, and Cena the
    // list price with VAT.
    struct TtKaste {
        int Prece;
        double Vajag, Ir, Cena, Nodoklis;
    };
    std::vector<TtKaste> kastes;
    {
        // N_KLPREC is joined twice: K is the goods on the line, T its crate. Goods without a crate
        // or with no pieces per crate are filtered out, which also keeps zero out of the division.
        db::Query q(
            c,
            QStringLiteral(
                "SELECT K.ISTARA, SUM(L.DAUDZUMS / K.SKKASTE), T.PARDCENA1, T.NODOKLIS, (SELECT "
                "COALESCE(SUM(X.DAUDZUMS), 0) FROM O_PRCOUT X WHERE X.ISPAVOUT = :P AND X.ISPRECE = "
                "K.ISTARA) FROM O_PRCOUT L JOIN N_KLPREC K ON K.ISN = L.ISPRECE JOIN N_KLPREC T ON T.ISN = "
                "K.ISTARA WHERE L.ISPAVOUT = :P AND K.SKKASTE > 0 AND K.ISTARA > 0 GROUP BY K.ISTARA, "
                "T.PARDCENA1, T.NODOKLIS ORDER BY K.ISTARA"));
        q.setParam(u"P", pavadzime);
        // Goods sharing a crate are summed before rounding: 18 and 6 pieces at 12 per crate make
        // 1.5 + 0.5 = 2 crates. The 1e-9 stops floating-point noise just above a whole number from
        // adding one more.
        for (q.open(); !q.eof(); q.next())
            kastes.push_back({q.field(0).asInt(), std::ceil(q.field(1).asDouble() - 1e-9),
                              q.field(4).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    }
    int pievienotas = 0;
    // a lock conflict on a stock row writes all the tare lines again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Without this reset a repeated attempt would count its lines on top of those of the
        // attempt before.
        pievienotas = 0;
        IzrVieniba u(c);
        for (const TtKaste& k : kastes) {
            // With 5 needed and 3 present, 2 are added. A surplus is left as it is; no crate line
            // is reduced or removed.
            const double trukst = k.Vajag - k.Ir;
            if (trukst <= 0) continue;
            // The line takes a price without VAT: 1.21 at 21 % becomes 1.21 / 1.21 = 1.00.
            RindasVertibas r = {{QStringLiteral("ISPRECE"), k.Prece},
                                {QStringLiteral("CENA"), k.Cena / (k.Nodoklis / 100 + 1)},
                                {QStringLiteral("DAUDZUMS"), trukst},
                                {QStringLiteral("PIECENOJ"), atlaide},
                                {QStringLiteral("NODOKLIS"), k.Nodoklis},
                                {QStringLiteral("ISSERTIF"), 1}};
            RindasSaglabasana s;
            s.Jauna = true;
            // Writes the crate line as given, without set expansion or deposit tare.
            s.KaIr = true;
            s.Lietotajs = l.LietotajaVards;
            SaglabatRindu(c, sesija, l, f, r, g, s);
            ++pievienotas;
        }
        u.commit();
    });
    // Stands outside the repeated part, so repeated attempts still leave one log row. It is
    // written even when no crate was missing.
    InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PRCOUT"), g.Datums,
                    int(pavadzime), QStringLiteral("PIEVIENOT TARU"));
    return pievienotas;
}

double TransportaAprekins(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // The left join keeps the header row for a waybill without a client; price, threshold and
    // percent are then 0, and so is the charge.
    db::Query k(
        c, QStringLiteral("SELECT COALESCE(K.TRANSP1KG, 0), COALESCE(K.TRANSP_PZ_SUM, 0), "
                          "COALESCE(K.TRANSP_PROC, 0), COALESCE(H.BEZPVNSUMMA, 0) FROM O_PAVOUT H LEFT JOIN "
                          "N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.ISN = :P"));
    k.setParam(u"P", pavadzime);
    k.open();
    const double cena = k.field(0).asDouble(), slieksnis = k.field(1).asDouble(),
                 procents = k.field(2).asDouble(), summa = k.field(3).asDouble();
    k.close();
    double maksa = 0;
    // A sum equal to the threshold falls to the percent. With a threshold of 100, a sum of 250 at
    // 0.05 per unit and 400 units costs 20.00; a sum of 80 at 5 % costs 4.00.
    if (slieksnis < summa) {
        const double svars = db::scalar<double>(
            c,
            QStringLiteral(
                "SELECT COALESCE(SUM(L.DAUDZUMS * COALESCE(P.LITRAZA, 0)), 0) FROM O_PRCOUT L JOIN "
                "N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P"),
            {{"P", pavadzime}}, 0.0);
        maksa = cena * svars;
    } else {
        maksa = summa / 100 * procents;
    }
    // Rounded before the VAT is derived, so the stored VAT belongs to the stored charge: 20.00
    // gives 4.20.
    maksa = core::roundMoney(maksa);
    {
        IzrVieniba u(c);
        // The charge replaces the earlier one, so running this again does not add it twice. The
        // totals procedure must follow the update to work from the new amounts.
        db::Query w(c, QStringLiteral("UPDATE O_PAVOUT SET CITAS_IZM=:M, CITAS_18=:V WHERE ISN=:P"));
        w.setParams({{"M", maksa}, {"V", core::roundMoney(maksa * 0.21)}, {"P", pavadzime}});
        w.exec();
        PavadzimesSummuProc(c, int(pavadzime));
        u.commit();
    }
    InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PAVOUT"), g.Datums,
                    int(pavadzime), QStringLiteral("TRANSPORTA APRĒĶINS"));
    return maksa;
}
