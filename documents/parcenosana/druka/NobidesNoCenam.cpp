/*
 * Compares the prices on waybill lines with the prices the goods should have had, for sales and
 * for receipts, and can turn the sales result into repricing act lines. Both readers build their
 * query alike: nnNosacijumi gathers the selection, nnSql appends it to the fixed text, and
 * nnSaistit binds its values and the period. PardCenuNobides then asks TN_KlprecInfo for the
 * defined price of each line, while IepCenuNobides lets the query compare with the purchase price
 * stored on the goods. AktsNoNobidem takes the rows of PardCenuNobides, whose unrounded prices go
 * into the act as they are.
 */
#include "documents/parcenosana/druka/NobidesNoCenam.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <cmath>

namespace {

// The columns the selection may name, for a query whose document header is `galva`.
db::ColumnList nnKolonnas(const QString& galva) {
    // A condition can name only the columns listed here. ISNODALA and ISKLIENT belong to the
    // document header, so they get the alias of the query's own header table: O_PAVOUT for sales,
    // O_PAVADZ for receipts.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"));
    k.add(QStringLiteral("ISKLIENT"), galva + QStringLiteral(".ISKLIENT"));
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"));
    k.add(QStringLiteral("N_KLPREC.ISN"));
    for (const char* g : {"ISPAPILDGRUP1", "ISPAPILDGRUP2", "ISPAPILDGRUP3"}) {
        const QString n = QString::fromLatin1(g);
        k.add(n, QStringLiteral("N_KLPREC.") + n);
        k.add(QStringLiteral("N_KLPREC.") + n);
    }
    return k;
}

db::Condition nnNosacijumi(const NobidesAtlase& a) {
    db::Condition c;
    for (const db::Condition* n :
         {&a.nodalas, &a.grupas, &a.klienti, &a.preces, &a.papild1, &a.papild2, &a.papild3})
        c.add(*n);
    return c;
}

// The whole query with the selection; dates bound as :NO and :LIDZ (the day after the end).
QString nnSql(const QString& sql, const db::Condition& n, const QString& galva, const QString& kartiba) {
    // The selection is joined on with AND, so `sql` must already end inside a WHERE clause. An
    // empty selection adds nothing.
    QString s = sql;
    if (!n.isEmpty()) s += QStringLiteral(" AND ") + n.sql(nnKolonnas(galva));
    return s + QStringLiteral(" ORDER BY ") + kartiba;
}

// Takes the same condition that went into nnSql, otherwise the parameters and the query text part
// ways. With an end date of 31.01 LIDZ becomes 01.02, and since the queries compare with "<", a
// waybill stamped 31.01 15:30 still counts.
void nnSaistit(db::Query& q, const db::Condition& n, const NobidesAtlase& a) {
    n.bind(q);
    q.setParam(u"NO", a.no).setParam(u"LIDZ", a.lidz.addDays(1));
}

} // namespace

// The sign does not matter: -0.5 prints and 0.4 does not. A line without a defined price has no
// percentage and is not printed.
bool PardNobide::drukajama() const {
    return NobProcents && std::fabs(*NobProcents) >= 0.5;
}

std::vector<PardNobide> PardCenuNobides(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        const NobidesAtlase& a) {
    const db::Condition nos = nnNosacijumi(a);
    // The price sold includes tax, line discount and further discount, multiplied one after
    // another, with NULL counted as 0: 10.00 with tax 21 and PIECENOJ -10 gives 10 * 1.21 * 0.9 =
    // 10.89. The client is a LEFT JOIN, so a waybill without one stays in the list.
    db::Query q(
        c,
        nnSql(
            QStringLiteral(
                "SELECT O_PAVOUT.ISNODALA, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISKLIENT, "
                "N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / "
                "100) * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * (1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / "
                "100), O_PRCOUT.DAUDZUMS, O_PRCOUT.ISPRECE, O_PRCOUT.PIECENOJ, N_KLIENT.ATLAIDE, "
                "N_KLIENT.GNOS "
                "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON "
                "N_KLPREC.ISN = O_PRCOUT.ISPRECE LEFT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                "WHERE O_PAVOUT.DATUMS >= :NO AND O_PAVOUT.DATUMS < :LIDZ"),
            nos, QStringLiteral("O_PAVOUT"),
            QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.ARTIKULS, O_PRCOUT.ISN")));
    nnSaistit(q, nos, a);
    std::vector<PardNobide> r;
    std::optional<TN_KlprecInfo> info;
    for (q.open(); !q.eof(); q.next()) {
        PardNobide n;
        n.ISNODALA = q.field(0).asInt();
        n.DATUMS = q.field(1).asDate();
        n.NR_PAVADZ = q.field(2).asString();
        n.ISKLIENT = q.field(3).asInt();
        n.ARTIKULS = q.field(4).asString();
        n.PRECE = q.field(5).asString();
        n.PARD_CENA = q.field(6).asDouble();
        n.DAUDZUMS = q.field(7).asDouble();
        n.ISPRECE = q.field(8).asInt();
        n.PIECENOJ = q.field(9).asDouble();
        n.ATLAIDE = q.field(10).asDouble();
        n.KLIENTS = q.field(11).asString();
        // One price object serves all rows. It is made at the first row because its constructor
        // wants a goods number, so an empty result never makes it.
        if (!info) info.emplace(c, l, f, n.ISPRECE);
        info->ISN = n.ISPRECE;
        info->ISKLIENT = n.ISKLIENT;
        info->ISNODALA = n.ISNODALA;
        info->KLIENTNODALAFLAG = 1;
        info->DATUMS = q.field(1).asDateTime();
        // The goods, client, department and time of this row must be set before the load, and the
        // client's discount goes in after it, just before the price is asked.
        info->IeladetPecISN();
        info->NoklAtlaide = n.ATLAIDE;
        n.DefinetaPardCena = info->Cena();
        n.AprAtlaide = info->Atlaide;
        // a discount within half a percent of the line's counts as given on the line
        if (n.AprAtlaide != 0 && std::fabs(n.PIECENOJ - n.AprAtlaide) < 0.5)
            n.DefinetaPardCena *= 1 + n.PIECENOJ / 100;
        n.Nobide = n.PARD_CENA - n.DefinetaPardCena;
        // Defined 12.00, sold at 9.00, quantity 4: the deviation is -3.00 a unit, -25 percent and
        // -12.00 in all. A defined price of 0 leaves the percentage unset instead of dividing by
        // it.
        if (n.DefinetaPardCena != 0) n.NobProcents = n.Nobide / n.DefinetaPardCena * 100;
        n.NobideSumma = n.Nobide * n.DAUDZUMS;
        r.push_back(std::move(n));
    }
    return r;
}

int AktsNoNobidem(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                  const std::vector<PardNobide>& rindas, const QDate& datums) {
    int skaits = 0;
    TO_parcpvTable w(c, l, f);
    for (const PardNobide& n : rindas) {
        // The money decides here, not the percentage, so a line too small in percent for the
        // printed report can still enter the act.
        if (std::fabs(core::roundMoney(n.NobideSumma)) <= 0.005) continue;
        // Asked again for each line, because the rows come in date order and the department may
        // change from one to the next.
        w.AtrastAktu(n.ISNODALA, {}, datums, 0, {});
        w.ISPRECE = n.ISPRECE;
        w.DAUDZUMS = n.DAUDZUMS;
        w.CENA_NO = n.DefinetaPardCena;
        w.CENA_UZ = n.PARD_CENA;
        w.KADA_CENA = 1;
        w.MainitCenas = false;
        w.O_PARCPRInsert();
        ++skaits;
    }
    w.Saglabat();
    return skaits;
}

std::vector<IepNobide> IepCenuNobides(db::Connection& c, const NobidesAtlase& a) {
    const db::Condition nos = nnNosacijumi(a);
    // The query itself drops goods whose purchase price is 0 or NULL and lines where the two
    // prices are equal. The comparison is unrounded, so a difference far below a cent still gives
    // a row. A price of 10.00 with ATLAIDE -5 is 9.50; against a purchase price of 9.00 and
    // quantity 20 that makes 0.50 a unit and 10.00 in all.
    db::Query q(
        c, nnSql(QStringLiteral(
                     "SELECT O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, "
                     "O_PRECE.DAUDZUMS, O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100), "
                     "N_KLPREC.NEWIEPCENA "
                     "FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON "
                     "N_KLPREC.ISN = "
                     "O_PRECE.ISPRECE WHERE O_PAVADZ.DAT_PAVADZ >= :NO AND O_PAVADZ.DAT_PAVADZ < :LIDZ AND "
                     "N_KLPREC.NEWIEPCENA <> 0 AND N_KLPREC.NEWIEPCENA <> O_PRECE.CENA * (1 + "
                     "COALESCE(O_PRECE.ATLAIDE, 0) / 100)"),
                 nos, QStringLiteral("O_PAVADZ"),
                 QStringLiteral("O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, N_KLPREC.ARTIKULS, O_PRECE.ISN")));
    nnSaistit(q, nos, a);
    std::vector<IepNobide> r;
    for (q.open(); !q.eof(); q.next()) {
        IepNobide n;
        n.DATUMS = q.field(0).asDate();
        n.NUMURS = q.field(1).asString();
        n.ARTIKULS = q.field(2).asString();
        n.PRECE = q.field(3).asString();
        n.DAUDZUMS = q.field(4).asDouble();
        n.PAV_CENA = q.field(5).asDouble();
        n.KL_CENA = q.field(6).asDouble();
        n.Cenu_starp = n.PAV_CENA - n.KL_CENA;
        n.Summa = n.Cenu_starp * n.DAUDZUMS;
        r.push_back(std::move(n));
    }
    return r;
}
