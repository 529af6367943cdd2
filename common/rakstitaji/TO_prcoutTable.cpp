/*
 * Writes a sales waybill header and its lines, the lines either one at a time or gathered in
 * m_rindas and written together. O_PAVOUTInsert or one of the header searches sets ISPAVOUT, which
 * every line needs first. Both line paths then take department, date and VAT state from m_galva,
 * copy the first two into the members and call rinda(), which builds row and stock movement from
 * the members. The order matters: rinda() uses ISNODALA and DATUMS for the price as well as for
 * the stock.
 */
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include <cmath>

using namespace rakstitaji;

// When several client codes are given they are tried in turn and the last one wins: VAT code, then
// ID code, then FTP code. The keys settled on the way stay in the members, and the client's
// defaults are read once the client is final.
int TO_prcoutTable::O_PAVOUTInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    int strv = ISKLSTRV;
    if (!KL_PVNKODS.isEmpty()) ISKLIENT = KlientsPecPVNKoda(m_dokuments.savienojums(), KL_PVNKODS);
    if (!KL_IDKODS.isEmpty()) {
        ISKLIENT = KlientsPecIDKoda(m_dokuments.savienojums(), KL_IDKODS, strv);
        ISKLSTRV = strv;
    }
    ISAGENTS = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_AGENTS"), ISAGENTS);
    ISNODALA = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_DEPART"), ISNODALA);
    ISMASINA = AtslegaVaiViens(m_dokuments.savienojums(), QStringLiteral("N_MASINA"), ISMASINA);
    // The FTP code brings its own delivery point, so the address is used just without one. The
    // address is looked up under ISKLIENT and therefore has to follow the other client codes.
    if (!KL_FTPKODS.isEmpty()) {
        ISKLIENT = KlientsPecFTPKoda(m_dokuments.savienojums(), KL_FTPKODS, strv);
        ISKLSTRV = strv;
    } else if (!KL_STRV_ADRESE.isEmpty()) {
        ISKLSTRV = StrukturvienibaAtrastVaiIevietot(m_dokuments.savienojums(), ISKLIENT, KL_STRV_ADRESE);
    }
    // the client's defaults in one read; a missing client gives none
    double klApmaksasVeids = 0, klKonsign = 0;
    QString quivoTips, quivoPamats;
    {
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("SELECT ISAPMAKSVEIDS, KONSIGN, QUIVOIZRTIPS, QUIVOIZRPAMATS "
                                   "FROM N_KLIENT WHERE ISN = :ISN"));
        q.setParam(u"ISN", ISKLIENT);
        q.open();
        if (!q.eof()) {
            klApmaksasVeids = q.field(0).asDouble();
            klKonsign = q.field(1).asDouble();
            quivoTips = q.field(2).asString();
            quivoPamats = q.field(3).asString();
        }
    }
    // The caller's payment type comes first, then the client's, then 1. The result is kept in a
    // local, so ISAPMAKSVEIDS stays 0 and the next header from this object asks its own client
    // again.
    int apmaksasVeids = ISAPMAKSVEIDS;
    if (apmaksasVeids == 0) {
        apmaksasVeids = int(klApmaksasVeids);
        if (apmaksasVeids == 0) apmaksasVeids = 1;
    }
    const QDate atkr = DatumsDots(DAT_ATKR) ? DAT_ATKR : DATUMS;
    // The member itself is cut, so the lines written later carry the same number as the stored
    // header.
    NR_PAVADZ = NR_PAVADZ.left(15);
    // Without a due date the client's KONSIGN days are added, any fraction dropped: 3 May with 30
    // days gives 2 June, and a missing client gives DATUMS itself.
    const QDate apmLidz = DatumsDots(APM_LIDZ) ? APM_LIDZ : DATUMS.addDays(qint64(klKonsign));

    const Kolonnas kolonnas = {
        {"ISKLIENT", ISKLIENT},
        {"ISNODALA", ISNODALA},
        {"ISAGENTS", ISAGENTS},
        {"DATUMS", DATUMS},
        {"NR_PAVADZ", NR_PAVADZ},
        {"NELEGALIZ", NELEGALIZ},
        {"QUIVO_EXPORT", QStringLiteral("F")},
        {"ATGPRECSUM", 0},
        {"CITAS_IZM", CITAS_IZM},
        {"CITAS2_IZM", CITAS2_IZM},
        {"CITAS_18", CITAS_18},
        {"CITAS2_18", CITAS2_18},
        {"APM_LIDZ", apmLidz},
        {"ISMASINA", ISMASINA},
        {"APMAKS_SUM", APMAKS_SUM},
        {"ISAPMAKSVEIDS", apmaksasVeids},
        {"APMAKS_DOK", APMAKS_DOK},
        {"APMAKS_DAT", APMAKS_DAT.isValid() ? db::Value(APMAKS_DAT) : db::Value()},
        {"DAT_ATKR", atkr},
        {"PZ_SERIJA", PZ_SERIJA},
        {"INTRA_DARV", INTRA_DARV},
        {"KOMENTARS", KOMENTARS.left(100)},
        {"PREC_DEB", PREC_DEB},
        {"PREC_KRED", PREC_KRED},
        {"PRPVN_DEB", PRPVN_DEB},
        {"PRPVN_KRED", PRPVN_KRED},
        {"PASUT_NR", PASUT_NR},
        {"BANK_NR", BANK_NR},
        {"PZSANEMPERS", PZSANEMPERS},
        {"ADRESEFREE", ADRESEFREE},
        {"ISKLSTRV", ISKLSTRV},
        {"PAVADZ_VAL", PAVADZ_VAL},
        {"QUIVOTIPS", quivoTips},
        {"QUIVOPAMATS", quivoPamats},
        {"PVN_REVERSS", PVN_REVERSS},
        {"PLAN_LAIKS", PLAN_LAIKS},
        {"POZ_MARSRUTA", POZ_MARSRUTA},
        {"D365_ID", D365_ID},
        {"PZ_BLOK", TF(PZ_BLOK)},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // The new key becomes the current header. m_galva needs no reset here, as the line methods
    // compare its isn with ISPAVOUT and read again when they differ.
    ISPAVOUT = IerakstitRindu(
        m_dokuments, {QStringLiteral("O_PAVOUT"), kolonnas, NR_PAVADZ, DATUMS, 0, OperacijuPiezimes, {}},
        QStringLiteral("TO_prcoutTable"), QStringLiteral("Neizdevās izveidot izrakstīšanas pavadzīmi !!!\n"));
    return ISPAVOUT;
}

// Department and date come from the header also when its client has no N_KLIENT row.
TO_prcoutTable::GalvasDati TO_prcoutTable::lasitGalvu() const {
    GalvasDati g;
    // Set before the read, so a header that is not found is remembered too and not asked for again
    // by each line. Its department is then 0 and its date NullesDatums().
    g.isn = ISPAVOUT;
    g.datums = NullesDatums();
    db::Query q(m_dokuments.savienojums(),
                QStringLiteral("SELECT P.ISNODALA, P.DATUMS, K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM O_PAVOUT P "
                               "LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", ISPAVOUT);
    q.open();
    if (!q.eof()) {
        g.nodala = q.field(u"ISNODALA").asInt();
        g.datums = q.field(u"DATUMS").asDate();
        g.arpusPvn = q.field(u"NAVAPGRNOD").asString() == QLatin1String("T") ||
                     q.field(u"NAVAPGRNOD2").asString() == QLatin1String("T");
    }
    return g;
}

// The line of the goods from the members, ISNODALA and DATUMS already the header's.
Rinda TO_prcoutTable::rinda(const RindasPrece& prece, bool arpusPvn) {
    // Changes the member, so certificate 1 also holds for the following lines until the caller
    // sets another.
    if (ISSERTIF == 0) ISSERTIF = 1;
    double cena = CENA;
    // A price of 0 means "find the client's price" unless SaglabatCenu says the zero is meant. The
    // price found includes VAT, so 24.20 at 21 % is written as 20.00. ISKLIENT is the member and
    // is not read from the header, so a caller adding to a waybill it has searched for must set
    // it.
    if (CENA == 0 && !SaglabatCenu) {
        const double arPvn = KlientaCena(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), prece.ISN,
                                         ISKLIENT, ISNODALA, DATUMS);
        // a forbidden price number is never written as a price
        cena = arPvn < 0 ? 0 : arPvn / (1 + prece.NODOKLIS / 100);
    }

    const Kolonnas kolonnas = {
        {"ISPAVOUT", ISPAVOUT},
        {"ISPRECE", prece.ISN},
        {"CENA", cena},
        {"DAUDZUMS", DAUDZUMS},
        {"NODOKLIS", arpusPvn ? 0.0 : prece.NODOKLIS},
        {"PIECENOJ", ATLAIDE},
        {"IEP_CENA", IEP_CENA},
        {"ISSERTIF", ISSERTIF},
        {"ISPRECAGENTS", ISPRECAGENTS},
        {"PRECKOMENT", PRECKOMENT},
        {"PRECKOMENT2", PRECKOMENT2},
        {"PVN_REVERSS", prece.PVN_REVERSS},
        {"DAUDZUMS_NOCEN", DAUDZUMS_NOCEN},
        {"CENA_NOCEN", CENA_NOCEN},
        {"VARAIZVIETOT", VARAIZVIETOT},
        {"FLAG", FLAG},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // The number is empty when the caller found the header instead of writing it. It has to be
    // filled before the Rinda below takes it.
    if (NR_PAVADZ.isEmpty()) NolasitGalvu(ISPAVOUT);
    // The line's stock movement is made at the save, with the document's others, in the goods' order (a
    // movement refused there fails the save whole); a line of a caller's unit makes it with the line.
    Rinda r{QStringLiteral("O_PRCOUT"), kolonnas, NR_PAVADZ, DATUMS, prece.ISN, OperacijuPiezimes, {}, {}};
    // The sign is turned because a sale takes goods out: a quantity of 5 moves -5, and a negative
    // quantity of 2 puts 2 back. Without KustetAtlikumu the row is written and the stock stays as
    // it is.
    if (KustetAtlikumu) r.kustibas.push_back({prece.ISN, ISNODALA, -DAUDZUMS, NELEGALIZ, DATUMS});
    return r;
}

void TO_prcoutTable::O_PRCOUTInsert() {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPAVOUT)) return;
    m_dokuments.sakt();

    RindasPrece prece;
    // The key is used just when both articles are empty. In the other case goods not found by
    // article are created from the members, so the line has goods of its own to point to.
    if (ARTIKULS.isEmpty() && ARTIKULS2.isEmpty() && ISPRECE != 0) {
        prece = PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
    } else {
        prece = PrecePecArtikuliem(m_dokuments.savienojums(), ARTIKULS, ARTIKULS2, MekletArtikuls5);
        if (prece.ISN == 0) {
            prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(),
                                  JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, NODOKLIS, MERVIENIBA));
        }
    }
    // the header read once for the lines of one ISPAVOUT, as for gathered lines
    if (!m_galva || m_galva->isn != ISPAVOUT) m_galva = lasitGalvu();
    const GalvasDati g = *m_galva;
    // These replace whatever the caller had set, and must do so before rinda(), which prices the
    // goods and moves the stock by them.
    ISNODALA = g.nodala;
    DATUMS = g.datums;
    RindasISN = IerakstitRindu(m_dokuments, rinda(prece, g.arpusPvn), QStringLiteral("TO_prcoutTable"),
                               QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!\n"));
}

// Differs from O_PRCOUTInsert in that no goods are searched for or created: the key, rate and
// reverse-VAT mark of prece are used as given. The price is looked up now, not at the write.
void TO_prcoutTable::O_PRCOUTPievienot(const RindasPrece& prece) {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPAVOUT)) return;
    m_dokuments.sakt();
    if (!m_galva || m_galva->isn != ISPAVOUT) m_galva = lasitGalvu();
    ISNODALA = m_galva->nodala;
    DATUMS = m_galva->datums;
    // The kept row has its values already, ISPAVOUT among them, so the caller may change DAUDZUMS
    // or CENA for the next goods straight away.
    m_rindas.push_back(rinda(prece, m_galva->arpusPvn));
}

// No header is checked here, because each kept row passed that check when it was added and carries
// its own ISPAVOUT. Rows for more than one header can therefore wait together.
std::vector<int> TO_prcoutTable::O_PRCOUTIerakstit() {
    m_dokuments.PrasitJaunu();
    return IerakstitSavaktas(m_dokuments, m_rindas, RindasISN, QStringLiteral("TO_prcoutTable"),
                             QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!\n"));
}

// All five values must match. The result replaces ISPAVOUT, so lines added next go to this
// waybill, and the first of them reads its header afresh. The CASTs let search texts longer than
// the columns be compared.
int TO_prcoutTable::AtrastPavadzimi(int klients, int nodala, const QDate& datums, const QString& numurs,
                                    const QString& serija) {
    ISPAVOUT =
        PirmaAtslega(m_dokuments.savienojums(),
                     QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = :K AND ISNODALA = :N "
                                    "AND DATUMS = :D AND NR_PAVADZ = CAST(:NR AS VARCHAR(1000)) AND "
                                    "PZ_SERIJA = CAST(:S AS VARCHAR(1000))"),
                     {{"K", klients}, {"N", nodala}, {"D", datums}, {"NR", numurs}, {"S", serija}});
    return ISPAVOUT;
}

// Neither department nor date narrows this search. Where several waybills of the client carry the
// same order number, the query takes one of them without setting an order.
int TO_prcoutTable::AtrastPecPasutijuma(int klients, const QString& pasutijums) {
    ISPAVOUT =
        PirmaAtslega(m_dokuments.savienojums(),
                     QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = :K AND PASUT_NR = "
                                    "CAST(:P AS VARCHAR(1000))"),
                     {{"K", klients}, {"P", pasutijums}});
    return ISPAVOUT;
}

// Looks within the current header, so ISPAVOUT must be set first. RindasISN is left alone.
int TO_prcoutTable::AtrastRindu(int prece) {
    return PirmaAtslega(
        m_dokuments.savienojums(),
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PRCOUT WHERE ISPAVOUT = :H AND ISPRECE = :P"),
        {{"H", ISPAVOUT}, {"P", prece}});
}

// Fills the date and number that go along with each line. If the header does not exist, both
// members keep their values.
int TO_prcoutTable::NolasitGalvu(int galva) {
    db::Query q(m_dokuments.savienojums(),
                QStringLiteral("SELECT DATUMS, NR_PAVADZ FROM O_PAVOUT WHERE ISN = :ISN"));
    q.setParam(u"ISN", galva);
    q.open();
    if (!q.eof()) {
        DATUMS = q.field(u"DATUMS").asDate();
        NR_PAVADZ = q.field(u"NR_PAVADZ").asString();
    }
    return ISPAVOUT;
}
