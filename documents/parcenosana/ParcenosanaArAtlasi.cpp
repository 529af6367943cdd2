/*
 * Fills an existing repricing act with one line for each goods item that a selection condition
 * finds, and for an act that is not a promotion writes the new price to the price source as well.
 * ParcenotArAtlasi checks the rights and the settings, builds one query that reads old price, tax
 * and stock together, then inserts and updates row by row inside one save. AtlasesJaunaCena does
 * the arithmetic and touches no data.
 */
#include "documents/parcenosana/ParcenosanaArAtlasi.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"

namespace {

// Translates the message by window and key; fokuss is the object name of the control the dialog
// should focus, left empty when there is none to point at.
ParcenKluda paKluda(const char* logs, const char* atslega, const char* teksts, const char* fokuss = "") {
    return ParcenKluda{
        TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts)),
        QString::fromLatin1(fokuss), 0};
}

// The columns a goods selection may name; anything else is refused by the condition.
const db::ColumnList& paKolonnas() {
    // Built on the first call and shared afterwards. The bare names map to columns qualified with
    // N_KLPREC, the table the goods query selects from.
    static const db::ColumnList k = [] {
        db::ColumnList l;
        for (const char* n : {"ISPRGRUPA", "ISPAPILDGRUP1", "ISPAPILDGRUP2", "ISPAPILDGRUP3", "ISPRKLIENT"})
            l.add(QString::fromLatin1(n), QStringLiteral("N_KLPREC.") + QString::fromLatin1(n));
        l.add(QStringLiteral("N_KLPREC.ISN"));
        return l;
    }();
    return k;
}

} // namespace

double AtlasesJaunaCena(double vecaCena, const ParcenAtlasesIestatijumi& i) {
    // With -10 percent 19.99 gives 17.991, rounded to 17.99, and to 18 when whole euros are asked.
    // With an amount of 0.50 a price of 2.00 gives 2.50, which goes to 2 in whole euros because a
    // half goes to the even number.
    const double c = i.summa ? vecaCena + i.izmaina : core::roundMoney(vecaCena * (1 + i.izmaina / 100));
    return i.apalot ? core::roundHalfEven(c, 0) : c;
}

ParcenAtlasesRezultats ParcenotArAtlasi(TMainFormDati& sesija, db::Connection& c,
                                        const FirmasIestatijumi& firma, int akts,
                                        const ParcenAtlasesIestatijumi& i, const db::Condition& atlase,
                                        ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    ParcenAtlasesRezultats r;
    if (akts == 0) {
        r.kluda = paKluda("Parcenosana", "BtNewClick1", "Nav izveidota pārcenošanas akta galva !!!");
        return r;
    }
    // The number becomes part of a column name further down, so it must be in range before the SQL
    // is built.
    if (i.cenasNr < 1 || i.cenasNr > ParcenAtlasesCenuSkaits) {
        r.kluda = paKluda("ParcenosanaArAtlasi", "BtNewClick2",
                          "Nav izvēlēta pārdošanas cena, ko pārcenot !!!", "cmbCenasNr");
        return r;
    }
    if (i.izmaina == 0) {
        r.kluda = paKluda("ParcenosanaArAtlasi", "BtNewClick3", "Nav ievadīts nocenojuma/uzcenojuma % !!!",
                          "edNocenojums");
        return r;
    }
    if (atlase.isEmpty()) {
        r.kluda = paKluda("ParcenosanaArAtlasi", "BtNewClick5", "Pārcenot uzreiz visu nevar !!!");
        return r;
    }
    const ParcenGalva g = LasitGalvu(c, akts);
    const bool akcija = g.PZ_VEIDS == 1;
    // Decides where the price is read and written: the department's rows in O_SPECCENAS valid on
    // the act's date, or a PARDCENA column of the goods. The SELECT and the UPDATE must use the
    // same source.
    const bool nodalam = firma.PARDCENASAR;
    // the price number is a whole number from 1 to 13, checked above
    const QString cena = nodalam
                             ? QStringLiteral("(SELECT FIRST 1 S.CENA_1 FROM O_SPECCENAS S WHERE S.ISPRECE = "
                                              "N_KLPREC.ISN AND S.ISKLIENT = :NOD AND S.KLIENTNODALAFLAG = 2 "
                                              "AND S.CENAS_NR = :NR AND S.DAT_NO <= :D AND S.DAT_LIDZ >= :D)")
                             : QStringLiteral("N_KLPREC.PARDCENA%1").arg(i.cenasNr);
    // COALESCE turns a missing price or an empty stock sum into 0, so such goods still get a line.
    db::Query q(
        c, QStringLiteral("SELECT N_KLPREC.ISN, COALESCE(%1, 0), N_KLPREC.NODOKLIS, (SELECT "
                          "COALESCE(SUM(T.ATLIKUMS), 0) FROM O_TEKATLIK T WHERE T.ISPRECE = N_KLPREC.ISN "
                          "AND T.ISNODALA = :NOD) FROM N_KLPREC WHERE %2 ORDER BY N_KLPREC.ISN")
               .arg(cena, atlase.sql(paKolonnas())));
    atlase.bind(q);
    q.setParam(u"NOD", g.ISNODALA);
    // NR and D stand only in the special price subselect, while NOD is also used by the stock
    // subselect and is therefore set in both cases.
    if (nodalam) q.setParam(u"NR", i.cenasNr).setParam(u"D", g.DATUMS);
    {
        // Lines and prices share this save; leaving the block before the commit, as a stop at
        // progress.tick does, undoes them together.
        db::SaveScope save(c);
        db::Query ins(c,
                      QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, DAUDZUMS, NODOKLIS, CENA_NO, "
                                     "CENA_UZ, KADA_CENA) VALUES (:A, :P, :D, :N, :NO, :UZ, :K)"));
        db::Query upd(c);
        if (nodalam) {
            upd.setSql(
                QStringLiteral("UPDATE O_SPECCENAS SET CENA_1 = :C WHERE ISPRECE = :P AND ISKLIENT = :NOD "
                               "AND KLIENTNODALAFLAG = 2 AND CENAS_NR = :NR AND DAT_NO <= :D AND "
                               "DAT_LIDZ >= :D"));
            // These values are the same for the whole run; the loop sets just C and P.
            upd.setParam(u"NOD", g.ISNODALA).setParam(u"NR", i.cenasNr).setParam(u"D", g.DATUMS);
        } else {
            upd.setSql(QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :C WHERE ISN = :P").arg(i.cenasNr));
        }
        for (q.open(); !q.eof(); q.next()) {
            progress.tick();
            const int prece = q.field(0).asInt();
            const double veca = q.field(1).asDouble();
            const double jauna = AtlasesJaunaCena(veca, i);
            ins.setParam(u"A", akts).setParam(u"P", prece).setParam(u"D", q.field(3).asDouble());
            ins.setParam(u"N", q.field(2).asDouble()).setParam(u"NO", veca).setParam(u"UZ", jauna);
            ins.setParam(u"K", i.cenasNr);
            ins.exec();
            // A promotion act records the new price in its line but leaves the price in force as
            // it is.
            if (!akcija) {
                upd.setParam(u"C", jauna).setParam(u"P", prece);
                upd.exec();
            }
            ++r.rindas;
        }
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("AUTO ATL"), {}, QStringLiteral("O_PARCPR"), core::today(), 0, {});
    return r;
}
