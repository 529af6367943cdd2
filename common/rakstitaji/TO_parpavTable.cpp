/*
 * Writes stock transfers between two departments: an O_PARPAV header, new or found by one of the
 * searches, and O_PARPRC lines that refer to it through ISPARVPAV. Lines go in one at a time with
 * O_PARPRCInsert(), or are collected with O_PARPRCPievienot() and written together by
 * O_PARPRCIerakstit(). Both ways build the line in rinda(), so price, certificate and stock
 * movements follow the same rules. The members are read when a line is built, so they must be
 * filled before each call.
 */
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

using namespace rakstitaji;

TO_parpavTable::TO_parpavTable(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids)
    : m_dokuments(c, l, veids) {
    // The setting is only a default for the header: when it can't be read, 0 is used and the
    // writer can still be made. A caller may change the member before inserting the header.
    try {
        REKVIZITIFROM = db::scalar<int>(m_dokuments.savienojums(),
                                        QStringLiteral("SELECT FIRST 1 PARVREKVIZITIFROM FROM N_ISI2"));
    } catch (const core::Error&) {
        REKVIZITIFROM = 0;
    }
}

void TO_parpavTable::O_PARPAVInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    // The shortened number stays in the member, since rinda() passes it on with each line and it
    // should match the header.
    NR_PAVADZ = NR_PAVADZ.left(15);
    const Kolonnas kolonnas = {
        {"ISNODALANO", ISNODALANO},
        {"ISNODALAUZ", ISNODALAUZ},
        {"NELEGALIZ", QStringLiteral("F")},
        {"QUIVO_EXPORT", QStringLiteral("F")},
        {"DATUMS", DATUMS},
        {"NR_PAVADZ", NR_PAVADZ},
        {"PZ_SERIJA", PZ_SERIJA},
        {"PASUT_NR", PASUT_NR},
        {"ISMASINA", ISMASINA},
        {"DARIJUMAVEIDS", DARIJUMAVEIDS},
        {"REKVIZITIFROM", REKVIZITIFROM},
        {"D365_ID", D365_ID},
        {"PZ_BLOK", TF(PZ_BLOK)},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    ISPARVPAV = IerakstitRindu(
        m_dokuments, {QStringLiteral("O_PARPAV"), kolonnas, NR_PAVADZ, DATUMS, 0, OperacijuPiezimes, {}},
        QStringLiteral("TO_parpavTable"), QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!\n"));
}

// The line of the goods from the members.
Rinda TO_parpavTable::rinda(const RindasPrece& prece) const {
    // A price of 0 is looked up in list CenasNr unless SaglabatPardCenu asks to keep the 0. The
    // list price is taken as including VAT and is stored without it: 12.10 at 21 gives 12.10 /
    // 1.21 = 10. If the list has no usable entry, 0 is written.
    double pardCena = PARD_CENA;
    if (PARD_CENA == 0 && !SaglabatPardCenu && CenasNr >= 1) {
        const std::optional<double> saraksta =
            CenuSarakstaCena(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), prece.ISN, CenasNr);
        if (saraksta) pardCena = *saraksta / (1 + prece.NODOKLIS / 100);
    }
    // The line's own certificate comes first, then the goods' ISSERTIF1, then 1. The choice is
    // kept in a local, so one line's goods don't decide the certificate of the next.
    int sertifikats = ISSERTIF != 0 ? ISSERTIF : prece.ISSERTIF1;
    if (sertifikats == 0) sertifikats = 1;

    const Kolonnas kolonnas = {
        {"ISPARVPAV", ISPARVPAV},  {"ISPRECE", prece.ISN},
        {"PARD_CENA", pardCena},   {"CENA", CENA},
        {"DAUDZUMS", DAUDZUMS},    {"NODOKLIS", prece.NODOKLIS},
        {"ISSERTIF", sertifikats}, {"PRECKOMENT", PRECKOMENT},
        {"IEVDAT", core::now()},   {"IEVKODS", m_dokuments.lietotajs()},
    };
    // Both stock movements are made at the save, with the document's others, in the goods' order (a
    // movement refused there fails the save whole).
    Rinda r{QStringLiteral("O_PARPRC"), kolonnas, NR_PAVADZ, DATUMS, prece.ISN, OperacijuPiezimes, {}, {}};
    // A transfer is two movements that must stay equal and opposite: 5 pieces from department 2 to
    // 7 give -5 in 2 and +5 in 7. Dropping either would change the total stock.
    if (KustetAtlikumu) {
        r.kustibas.push_back({prece.ISN, ISNODALANO, -DAUDZUMS, TF(NELEGALIZ), DATUMS});
        r.kustibas.push_back({prece.ISN, ISNODALAUZ, DAUDZUMS, TF(NELEGALIZ), DATUMS});
    }
    return r;
}

void TO_parpavTable::O_PARPRCInsert() {
    m_dokuments.PrasitJaunu();
    // Checked before sakt() and before the goods lookup, so a line without a header creates no
    // goods.
    if (!GalvaIr(ISPARVPAV, QStringLiteral("O_parpavTable"), QStringLiteral("O_PARPRCInsert1"),
                 QStringLiteral("Nav izveidota pārvietošanas pavadzīmes galva !!!")))
        return;
    m_dokuments.sakt();

    RindasPrece prece;
    // The key comes first, then both articles together, then the single article, searched as the
    // fifth article when MekletArtikuls5 is set. If the chosen way finds nothing, the others are
    // not tried and new goods are created.
    if (ISPRECE != 0)
        prece = PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
    else if (!ARTIKULS2.isEmpty())
        prece = PrecePecDiviemArtikuliem(m_dokuments.savienojums(), ARTIKULS, ARTIKULS2, 1);
    else
        prece = PrecePecTeksta(m_dokuments.savienojums(), ARTIKULS, MekletArtikuls5 ? 5 : 1);
    if (prece.ISN == 0) {
        prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(),
                              JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, NODOKLIS, MERVIENIBA));
    }
    RindasISN = IerakstitRindu(m_dokuments, rinda(prece), QStringLiteral("TO_parpavTable"),
                               QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!\n"));
}

// Collects a line for goods the caller has already looked up, such as from PrecesPecIsn(). Nothing
// is searched or created here, so goods with ISN 0 must be dealt with before the call. The row
// reaches the table only in O_PARPRCIerakstit(); later changes to the members don't affect it.
void TO_parpavTable::O_PARPRCPievienot(const RindasPrece& prece) {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPARVPAV, QStringLiteral("O_parpavTable"), QStringLiteral("O_PARPRCInsert1"),
                 QStringLiteral("Nav izveidota pārvietošanas pavadzīmes galva !!!")))
        return;
    m_dokuments.sakt();
    m_rindas.push_back(rinda(prece));
}

std::vector<int> TO_parpavTable::O_PARPRCIerakstit() {
    m_dokuments.PrasitJaunu();
    return IerakstitSavaktas(m_dokuments, m_rindas, RindasISN, QStringLiteral("TO_parpavTable"),
                             QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!\n"));
}

// `kur` becomes part of the SQL text, so it must be fixed text with its values passed in
// `parametri`. ISPARVPAV is overwritten even when nothing is found: it becomes 0, so lines can't
// land on a header found earlier.
int TO_parpavTable::atrast(const QString& kur, const std::vector<std::pair<QString, db::Value>>& parametri) {
    db::Query q(m_dokuments.savienojums(),
                QStringLiteral("SELECT FIRST 1 ISN, PASUT_NR FROM O_PARPAV WHERE ") + kur);
    for (const auto& [nosaukums, vertiba] : parametri)
        q.setParam(nosaukums, vertiba);
    q.open();
    ISPARVPAV = q.eof() ? 0 : q.field(0).asInt();
    return ISPARVPAV;
}

// Also takes over the found header's PASUT_NR, or empties it when there is none. The departments
// are only searched by, not stored: lines that move stock use ISNODALANO and ISNODALAUZ, which the
// caller sets.
int TO_parpavTable::AtrastPavadzimi(int nodalaNo, int nodalaUz, const QString& numurs) {
    // The CAST gives the parameter its own length. Without it Firebird types the parameter after
    // the column, and a longer number raises an error instead of matching nothing.
    db::Query q(m_dokuments.savienojums(),
                QStringLiteral("SELECT FIRST 1 ISN, PASUT_NR FROM O_PARPAV WHERE ISNODALANO = :A AND "
                               "ISNODALAUZ = :B AND NR_PAVADZ = CAST(:NR AS VARCHAR(1000))"));
    q.setParam(u"A", nodalaNo).setParam(u"B", nodalaUz).setParam(u"NR", numurs);
    q.open();
    ISPARVPAV = q.eof() ? 0 : q.field(0).asInt();
    PASUT_NR = q.eof() ? QString() : q.field(1).asString();
    NR_PAVADZ = numurs;
    return ISPARVPAV;
}

// Finds a transfer whose waybill number equals its order number. Both members are set before the
// search, so after a result of 0 the caller can insert a header that this same search will find.
int TO_parpavTable::AtrastPecPasutijuma(const QString& numurs) {
    NR_PAVADZ = numurs;
    PASUT_NR = numurs;
    return atrast(
        QStringLiteral("PASUT_NR = CAST(:NR AS VARCHAR(1000)) AND NR_PAVADZ = CAST(:NR AS VARCHAR(1000))"),
        {{QStringLiteral("NR"), numurs}});
}

int TO_parpavTable::AtrastPecPasutijumaUnDatuma(const QString& numurs, const QDate& datums) {
    NR_PAVADZ = numurs;
    PASUT_NR = numurs;
    return atrast(
        QStringLiteral("PASUT_NR = CAST(:NR AS VARCHAR(1000)) AND NR_PAVADZ = CAST(:NR AS VARCHAR(1000)) "
                       "AND DATUMS = :D"),
        {{QStringLiteral("NR"), numurs}, {QStringLiteral("D"), datums}});
}

// Looks only under the current ISPARVPAV, so a header must be found or inserted first. Lines still
// waiting in m_rindas are not seen, and if the goods stand on several lines, any one of them may
// be returned.
int TO_parpavTable::AtrastRindu(int prece) {
    return PirmaAtslega(
        m_dokuments.savienojums(),
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PARPRC WHERE ISPARVPAV = :H AND ISPRECE = :P"),
        {{"H", ISPARVPAV}, {"P", prece}});
}
