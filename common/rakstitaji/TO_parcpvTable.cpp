/*
 * Writes repricing acts: an O_PARCPV header, either new or found by AtrastAktu(), then O_PARCPR
 * lines tied to it through ISPARCPV. A line finds or creates its goods and has its price number
 * checked before its row is written; the new prices are put in force from the row's own callback,
 * so they belong to the same attempt as the row. The firm settings decide whether a sale price
 * goes to the price list O_SPECCENAS or to a numbered column of the goods. The members carry all
 * input and keep their values between calls.
 */
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/data/Operacijas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"

using namespace rakstitaji;

int TO_parcpvTable::O_PARCPVInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    if (ISNODALA == 0) ISNODALA = 1;
    // Promotion dates are stored only for acts with PZ_VEIDS 1 and a date that counts as given; in
    // other cases the column gets NULL, so an act of another kind never shows a promotion period
    // left in the members.
    auto akcijasDatums = [&](const QDate& d) {
        return PZ_VEIDS == 1 && DatumsDots(d, 0) ? db::Value(d) : db::Value();
    };
    // Taken once, so that a new row has exactly the same time in IEVDAT and EDITDAT.
    const QDateTime tagad = core::now();
    const Kolonnas kolonnas = {
        {"ISNODALA", ISNODALA},
        {"DATUMS", DATUMS},
        {"NR_PAVADZ", NR_PAVADZ.left(15)},
        {"PZ_VEIDS", PZ_VEIDS},
        {"IEVKODS", m_dokuments.lietotajs()},
        {"IEVDAT", tagad},
        {"EDITKODS", m_dokuments.lietotajs()},
        {"EDITDAT", tagad},
        {"AKCIJA_NO", akcijasDatums(AKCIJA_NO)},
        {"AKCIJA_LIDZ", akcijasDatums(AKCIJA_LIDZ)},
        {"AKCIJAS_VEIDS", AKCIJAS_VEIDS.left(100)},
        {"AKCIJA_IEPC_NO", akcijasDatums(AKCIJA_IEPC_NO)},
        {"AKCIJA_IEPC_LIDZ", akcijasDatums(AKCIJA_IEPC_LIDZ)},
    };
    // Cleared first because the write may throw: the key of an earlier act would otherwise stay
    // here and later lines could be added to that act.
    ISPARCPV = 0;
    ISPARCPV = IerakstitVienreiz(
        m_dokuments, {QStringLiteral("O_PARCPV"), kolonnas, NR_PAVADZ, DATUMS, 0, OperacijuPiezimes, {}});
    return ISPARCPV;
}

// Gives the key of an act with this date, department, kind and promotion kind, or inserts one. An
// empty number is left out of the search, so an act with any number will do. The members are set
// before the search because the insert takes its header from them.
int TO_parcpvTable::AtrastAktu(int nodala, const QString& numurs, const QDate& datums, int veids,
                               const QString& akcijasVeids) {
    // the act is written under department 1 for 0, so it is searched there too
    ISNODALA = nodala == 0 ? 1 : nodala;
    NR_PAVADZ = numurs;
    AKCIJAS_VEIDS = akcijasVeids.left(100);
    DATUMS = datums;
    QString sql =
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PARCPV WHERE DATUMS = :D AND ISNODALA = :N AND PZ_VEIDS = "
                       ":V AND AKCIJAS_VEIDS = :A");
    if (!numurs.isEmpty()) sql += QStringLiteral(" AND NR_PAVADZ = :NR");
    db::Query q(m_dokuments.savienojums(), sql);
    // The search values are cut as the insert cuts them, to 100 and 15 characters; an uncut longer
    // text would miss the stored act and a second one would be made.
    q.setParam(u"D", datums).setParam(u"N", ISNODALA).setParam(u"V", veids).setParam(u"A", AKCIJAS_VEIDS);
    if (!numurs.isEmpty()) q.setParam(u"NR", numurs.left(15));
    q.open();
    const int atrasts = q.eof() ? 0 : q.field(0).asInt();
    if (atrasts != 0) {
        ISPARCPV = atrasts;
        return ISPARCPV;
    }
    PZ_VEIDS = veids;
    return O_PARCPVInsert();
}

void TO_parcpvTable::O_PARCPRInsert() {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPARCPV, QStringLiteral("Parcenosana"), QStringLiteral("BtNewClick1"),
                 QStringLiteral("Nav izveidota pārcenošanas akta galva !!!")))
        return;
    m_dokuments.sakt();

    RindasPrece prece;
    // Here the articles take precedence over the key: ISPRECE counts only when both are empty. On
    // that path a CENA_NO of 0 means not given, and the goods' present price fills it.
    if (ARTIKULS.isEmpty() && ARTIKULS2.isEmpty() && ISPRECE != 0) {
        prece = PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
        if (CENA_NO == 0) CENA_NO = prece.PardCena;
    } else {
        prece = PrecePecArtikuliem(m_dokuments.savienojums(), ARTIKULS, ARTIKULS2, MekletArtikuls5);
        if (prece.ISN == 0) {
            // New goods get the firm's DEF_PVN, as the writer has no rate among its members.
            JaunaPrece jauna = JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, m_iestatijumi.DEF_PVN, MERVIENIBA);
            jauna.LITRAZA = LITRAZA;
            prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), jauna);
        }
    }
    // The number becomes part of a column name in mainitCenas(), so 1 to 16 pass and 17 is refused
    // before the row is written. With price lists it is only a bound parameter, and without a new
    // sale price it is not used, so neither case is checked.
    if (MainitCenas && CENA_UZ > 0 && !m_iestatijumi.PARDCENASAR && (KADA_CENA < 1 || KADA_CENA > 16))
        throw core::Error(QStringLiteral("Nav tādas cenas numura: %1").arg(KADA_CENA));

    const QDateTime tagad = core::now();
    const Kolonnas kolonnas = {
        {"ISPARCPV", ISPARCPV},     {"ISPRECE", prece.ISN},
        {"DAUDZUMS", DAUDZUMS},     {"NODOKLIS", prece.NODOKLIS},
        {"CENA_NO", CENA_NO},       {"CENA_UZ", CENA_UZ},
        {"NEWIEPCENA", NEWIEPCENA}, {"NEWIEPCENA_NO", NEWIEPCENA_NO},
        {"KADA_CENA", KADA_CENA},   {"IEVKODS", m_dokuments.lietotajs()},
        {"IEVDAT", tagad},          {"EDITKODS", m_dokuments.lietotajs()},
        {"EDITDAT", tagad},
    };
    RindasISN = 0;
    RindasISN = IerakstitVienreiz(m_dokuments, {QStringLiteral("O_PARCPR"), kolonnas, NR_PAVADZ, DATUMS,
                                                prece.ISN, OperacijuPiezimes, [&](int rinda) {
                                                    if (MainitCenas) mainitCenas(prece.ISN, rinda);
                                                }});
}

// Puts a written line's prices in force and logs each change under the line's key. Sale price and
// NEWIEPCENA are independent, and a value of 0 or less leaves that price alone. With PARDCENASAR
// off, KADA_CENA 3 and CENA_UZ 1.5, PARDCENA3 becomes 1.5 and the log shows 1.500.
void TO_parcpvTable::mainitCenas(int prece, int rinda) {
    const QString piezime = QStringLiteral("Cenas maiņa pie pārcenošanas Isprece=%1").arg(prece);
    auto logs = [&](const QString& tabula, const QString& teksts) {
        InsertOperacijaIB(m_dokuments.savienojums(), m_dokuments.lietotajs(), QStringLiteral("L"), NR_PAVADZ,
                          tabula, DATUMS, rinda, teksts, {}, prece);
    };
    if (CENA_UZ > 0 && m_iestatijumi.PARDCENASAR) {
        // Changes only list entries that already exist for the department and are valid on DATUMS,
        // both end dates included. With KLIENTNODALAFLAG 2 the ISKLIENT column is matched against
        // a department, hence ISNODALA as its parameter.
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("UPDATE O_SPECCENAS SET CENA_1 = :C WHERE ISPRECE = :P AND ISKLIENT "
                                   "= :N AND KLIENTNODALAFLAG = 2 AND CENAS_NR = :NR AND DAT_NO <= :D "
                                   "AND DAT_LIDZ >= :D"));
        q.setParam(u"C", CENA_UZ).setParam(u"P", prece).setParam(u"N", ISNODALA);
        q.setParam(u"NR", KADA_CENA).setParam(u"D", DATUMS);
        q.exec();
        logs(QStringLiteral("O_SPECCENAS"), piezime + QStringLiteral(" Isnodala=%1 Pārd.CenaUz=%2")
                                                          .arg(ISNODALA)
                                                          .arg(QString::number(CENA_UZ, 'f', 3)));
    } else if (CENA_UZ > 0) {
        // the column is one of PARDCENA1..16, checked before the line was written
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :C WHERE ISN = :P").arg(KADA_CENA));
        q.setParam(u"C", CENA_UZ).setParam(u"P", prece);
        q.exec();
        logs(QStringLiteral("N_KLPREC"),
             piezime + QStringLiteral(" Pārd.CenaUz=") + QString::number(CENA_UZ, 'f', 3));
    }
    if (NEWIEPCENA > 0) {
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = :C WHERE ISN = :P"));
        q.setParam(u"C", NEWIEPCENA).setParam(u"P", prece);
        q.exec();
        logs(QStringLiteral("N_KLPREC"),
             piezime + QStringLiteral(" Iep.CenaUz=") + QString::number(NEWIEPCENA, 'f', 3));
    }
}
