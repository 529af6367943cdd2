/*
 * Turns the members of a return waybill writer into an O_ATGPAV header and its O_ATGPRC lines. The
 * caller fills the members and inserts the header, whose key stays in ISATGPAV and ties the lines
 * to it, then refills the members for each line. A line settles its goods first, takes department
 * and date from the stored header, and hands its row and stock movement to m_dokuments. Saglabat()
 * comes last.
 */
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"

using namespace rakstitaji;

int TO_atgpavTable::O_ATGPAVInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    ISNODALA = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_DEPART"), ISNODALA);
    ISAGENTS = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_AGENTS"), ISAGENTS);
    // A client code takes precedence over an ISKLIENT the caller has set: the lookup's answer
    // replaces it, and an answer of 0 then ends as client 1 below.
    if (!KL_IDKODS.isEmpty()) {
        int strv = 0; // a delivery point found by the code is not used here
        ISKLIENT = KlientsPecIDKoda(m_dokuments.savienojums(), KL_IDKODS, strv);
    }
    if (ISKLIENT == 0) ISKLIENT = 1;
    ISMASINA = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_MASINA"), ISMASINA);
    // Cut in the member and not only in the column, because the lines pass NR_PAVADZ on with their
    // own rows and must carry the number the header was stored under.
    NR_PAVADZ = NR_PAVADZ.left(15);
    const QDate atkr = DatumsDots(DAT_ATKR) ? DAT_ATKR : DATUMS;

    const Kolonnas kolonnas = {
        {"ISNODALA", ISNODALA},   {"ISAGENTS", ISAGENTS},       {"ISKLIENT", ISKLIENT},
        {"ISKLSTRV", ISKLSTRV},   {"ISMASINA", ISMASINA},       {"NR_PAVADZ", NR_PAVADZ},
        {"PZ_SERIJA", PZ_SERIJA}, {"DATUMS", DATUMS},           {"DAT_ATKR", atkr},
        {"NELEGALIZ", NELEGALIZ}, {"FROM_WHAT", FROM_WHAT},     {"INTRA_DARV", INTRA_DARV},
        {"BANK_NR", BANK_NR},     {"PVN_REVERSS", PVN_REVERSS}, {"KOMENTARS", KOMENTARS.left(200)},
        {"D365_ID", D365_ID},     {"IEVDAT", core::now()},      {"IEVKODS", m_dokuments.lietotajs()},
    };
    ISATGPAV = IerakstitRindu(
        m_dokuments, {QStringLiteral("O_ATGPAV"), kolonnas, NR_PAVADZ, DATUMS, 0, OperacijuPiezimes, {}},
        QStringLiteral("TO_atgpavTable"), QStringLiteral("Neizdevās izveidot atgriešanas pavadzīmi !!!\n"));
    return ISATGPAV;
}

void TO_atgpavTable::O_ATGPRCInsert() {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISATGPAV)) return;
    m_dokuments.sakt();

    RindasPrece prece;
    // A key above 0 decides alone. Without one the articles are searched; if they find nothing, a
    // line with no GNOS falls back to goods 1, and only a line with a GNOS creates new goods.
    if (ISPRECE > 0) {
        prece = PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
    } else {
        prece = PrecePecArtikuliem(m_dokuments.savienojums(), ARTIKULS, ARTIKULS2, MekletArtikuls5);
        if (prece.ISN == 0) {
            if (GNOS.isEmpty()) {
                prece = PrecePecIsn(m_dokuments.savienojums(), 1);
            } else {
                JaunaPrece jauna = JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, NODOKLIS, MERVIENIBA);
                jauna.ARTIKULS7 = ARTIKULS7;
                prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), jauna);
            }
        }
    }
    if (ISSERTIF == 0) ISSERTIF = 1;

    // Set when either client flag is "T"; the line's NODOKLIS is then 0 whatever the goods carry,
    // so goods at 21 are written with 0.
    bool arpusPvn = false;
    {
        // Read from the stored header for each line, so the stock moves in the header's department
        // and on its date even if the members were changed since. The LEFT JOIN still gives both
        // when the client row is missing.
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("SELECT A.ISNODALA, A.DATUMS, K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM O_ATGPAV A "
                                   "LEFT JOIN N_KLIENT K ON K.ISN = A.ISKLIENT WHERE A.ISN = :ISN"));
        q.setParam(u"ISN", ISATGPAV);
        q.open();
        if (!q.eof()) {
            ISNODALA = q.field(u"ISNODALA").asInt();
            DATUMS = q.field(u"DATUMS").asDate();
            arpusPvn = q.field(u"NAVAPGRNOD").asString() == QLatin1String("T") ||
                       q.field(u"NAVAPGRNOD2").asString() == QLatin1String("T");
        }
    }

    const Kolonnas kolonnas = {
        {"ISPRECE", prece.ISN},
        {"ISSERTIF", ISSERTIF},
        {"CENA", CENA},
        {"DAUDZUMS", DAUDZUMS},
        {"NODOKLIS", arpusPvn ? 0.0 : prece.NODOKLIS},
        {"PIECENOJ", PIECENOJ},
        {"IEP_CENA", IEP_CENA},
        {"ISATGPAV", ISATGPAV},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // The line's stock movement is made at the save, with the document's others, in the goods' order (a
    // movement refused there fails the save whole); a line of a caller's unit makes it with the line.
    auto kustiba = [&](int) {
        // With DAUDZUMS 5, FROM_WHAT 1 moves -5 and any other value moves +5. The lambda holds
        // references to this call's locals, so it may run only while the line is being written.
        if (KustetAtlikumu)
            ZovadeKustibaProc(m_dokuments.savienojums(), prece.ISN, ISNODALA, 1,
                              FROM_WHAT == 1 ? -DAUDZUMS : DAUDZUMS, NELEGALIZ, DATUMS);
    };
    Rinda r{QStringLiteral("O_ATGPRC"), kolonnas, NR_PAVADZ, DATUMS, prece.ISN, OperacijuPiezimes, {}, {}};
    // Exactly one of the two routes is taken, otherwise the same quantity would move twice. Both
    // must keep the same sign rule and the same KustetAtlikumu condition.
    if (!m_dokuments.KustibasVelak())
        r.pec = kustiba;
    else if (KustetAtlikumu)
        r.kustibas.push_back({prece.ISN, ISNODALA, FROM_WHAT == 1 ? -DAUDZUMS : DAUDZUMS, NELEGALIZ, DATUMS});
    RindasISN = IerakstitRindu(m_dokuments, r, QStringLiteral("TO_atgpavTable"),
                               QStringLiteral("Neizdevās ievietot preci atgriešanas pavadzīmē !!!\n"));
}
