/*
 * Writes receiving waybills: a header in O_PAVADZ, then lines in O_PRECE that find or create their
 * goods and put them into stock. The lines share what they need of the header through a
 * SanemsanasGalvasDati, which is the caller's, the writer's own m_galva, or a local one read for a
 * single line. ISPAVADZ must be set by an insert or a search before a line is written. The stock
 * movement is either queued with the document or run along with the row, depending on
 * KustibasVelak().
 */
#include "common/rakstitaji/TO_preceTable.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

using namespace rakstitaji;

void TO_preceTable::O_PAVADZInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    // Forgets the previous waybill, so the new one's lines do not reuse its department, price
    // number or act check.
    m_galva = {};
    int strv = 0;
    // Each code given overrides the client found before it, so KL_FTPKODS2 has the last word. It
    // is also the one lookup whose delivery point is kept; strv from the others is dropped.
    if (!KL_PVNKODS.isEmpty()) ISKLIENT = KlientsPecPVNKoda(m_dokuments.savienojums(), KL_PVNKODS);
    if (!KL_FTPKODS.isEmpty()) ISKLIENT = KlientsPecFTPKoda(m_dokuments.savienojums(), KL_FTPKODS, strv);
    if (!KL_IDKODS.isEmpty()) ISKLIENT = KlientsPecIDKoda(m_dokuments.savienojums(), KL_IDKODS, strv);
    if (!KL_FTPKODS2.isEmpty()) {
        ISKLIENT = KlientsPecFTPKoda(m_dokuments.savienojums(), KL_FTPKODS2, strv);
        ISKLSTRV = strv;
    }
    // The fallback must come before the two QUIVO reads, which go by this key.
    if (ISKLIENT == 0) ISKLIENT = 1;
    const QString quivoTips = GetNotUseString(m_dokuments.savienojums(), QStringLiteral("N_KLIENT"), ISKLIENT,
                                              QStringLiteral("QUIVOSANTIPS"));
    const QString quivoPamats = GetNotUseString(m_dokuments.savienojums(), QStringLiteral("N_KLIENT"),
                                                ISKLIENT, QStringLiteral("QUIVOSANPAMATS"));
    if (ISAGENTS == 0) ISAGENTS = 1;
    // The EDISOFT code goes before the plain department code, and either replaces the caller's
    // ISNODALA. A lookup that ends in 0 gives department 1.
    if (!NOD_EDISOFT_KODS.isEmpty())
        ISNODALA = NodalaPecKoda(m_dokuments.savienojums(), NOD_EDISOFT_KODS, 3);
    else if (!NOD_KODS.isEmpty())
        ISNODALA = NodalaPecKoda(m_dokuments.savienojums(), NOD_KODS, 1);
    if (ISNODALA == 0) ISNODALA = 1;
    // A waybill without a date of its own takes the receiving date. The member is changed too,
    // because the lines pass DAT_PAVADZ on with their rows.
    if (!DatumsDots(DAT_PAVADZ, 1)) DAT_PAVADZ = DAT_SANEM;
    if (ISAPMAKSVEIDS == 0) ISAPMAKSVEIDS = 1;

    const Kolonnas kolonnas = {
        {"ISKLIENT", ISKLIENT},
        {"ISAGENTS", ISAGENTS},
        {"ISNODALA", ISNODALA},
        {"DAT_SANEM", DAT_SANEM},
        {"DAT_PAVADZ", DAT_PAVADZ},
        {"NR_PAVADZ", NR_PAVADZ.left(15)},
        {"PZ_SERIJA", PZ_SERIJA},
        {"CITAS_IZM", CITAS_IZM},
        {"CITAS_18", CITAS_18},
        {"PIECENOJ", ATLAIDE},
        {"APM_LIDZ", APM_LIDZ.isValid() ? db::Value(APM_LIDZ) : db::Value()},
        {"ATGPRECSUM", 0},
        {"APMAKS_SUM", APMAKS_SUM},
        {"ISAPMAKSVEIDS", ISAPMAKSVEIDS},
        {"APMAKS_DOK", APMAKS_DOK},
        {"APMAKS_DAT", APMAKS_DAT.isValid() ? db::Value(APMAKS_DAT) : db::Value()},
        {"QUIVO_EXPORT", QStringLiteral("F")},
        {"NELEGALIZ", TF(NELEGALIZ)},
        {"PASUT_NR", PASUT_NR.left(100)},
        {"CAV_NR", CAV_NR},
        {"KADASTRA_NR", KADASTRA_NR},
        {"PVN_REVERSS", PVN_REVERSS},
        {"QUIVOTIPS", quivoTips},
        {"QUIVOPAMATS", quivoPamats},
        {"KOMENTARS", KOMENTARS.left(250)},
        {"D365_ID", D365_ID},
        {"PZ_BLOK", TF(PZ_BLOK)},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // The same BezKludasLoga and KludasTeksts go with the header and with each line, so a caller
    // gets errors from both in the same way.
    ISPAVADZ = IerakstitRindu(
        m_dokuments, {QStringLiteral("O_PAVADZ"), kolonnas, NR_PAVADZ, DAT_PAVADZ, 0, OperacijuPiezimes, {}},
        QStringLiteral("TO_preceTable"), QStringLiteral("Neizdevās izveidot saņemšanas pavadzīmi !!!\n"),
        !BezKludasLoga, &KludasTeksts);
}

namespace {
// The department's price number (1..15, 1 for any other) when it asks for the goods' sale price on
// receiving, else 0.
int sanemsanasCenasNr(db::Connection& c, int nodala) {
    // Anything but "T", an empty value included, means the department does not ask for a price,
    // and 0 tells the caller to keep the loaded one.
    if (GetNotUseString(c, QStringLiteral("N_DEPART"), nodala, QStringLiteral("CENNRREGFLAG")) !=
        QLatin1String("T"))
        return 0;
    const int nr = int(GetNotUseFloat(c, QStringLiteral("N_DEPART"), nodala, QStringLiteral("CENKODS")));
    // 7 stays 7, while 0 and 16 both become 1. This range is what lets the number be put into a
    // column name below.
    return nr < 1 || nr > 15 ? 1 : nr;
}

// The goods' sale price of that price number, else the price as loaded.
double sanemsanasPardCena(db::Connection& c, int prece, int nr, double ieladeta) {
    if (nr == 0) return ieladeta;
    try {
        // A column name cannot be a parameter, so the number goes into the SQL text: price number
        // 4 reads PARDCENA4. If that price is 0, PARDCENA1 is used. Goods that are gone or a
        // failed read give the loaded price, so a database error here does not stop the line.
        db::Query q(c, QStringLiteral("SELECT PARDCENA%1, PARDCENA1 FROM N_KLPREC WHERE ISN = :ISN").arg(nr));
        q.setParam(u"ISN", prece);
        q.open();
        if (q.eof()) return ieladeta;
        const double cena = q.field(0).asDouble();
        return cena != 0 ? cena : q.field(1).asDouble();
    } catch (const core::Error&) {
        return ieladeta;
    }
}

// Without a header row atrasta keeps its default and the line works from the caller's members. The
// LEFT JOIN still finds a header whose client is gone; both flags are then not "T" and VAT
// applies.
SanemsanasGalvasDati sanemsanasGalva(db::Connection& c, int pavadzime) {
    SanemsanasGalvasDati g;
    g.pavadzime = pavadzime;
    db::Query q(
        c, QStringLiteral("SELECT P.ISNODALA, P.DAT_SANEM, K.PERSONA, K.ARZEMPIEG FROM O_PAVADZ P LEFT JOIN "
                          "N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return g;
    g.atrasta = true;
    g.nodala = q.field(u"ISNODALA").asInt();
    g.sanem = q.field(u"DAT_SANEM").asDate();
    g.bezPvn = q.field(u"PERSONA").asString() == QLatin1String("T") ||
               q.field(u"ARZEMPIEG").asString() == QLatin1String("T");
    return g;
}
} // namespace

// Goes from goods to header data to row and movement, in that order, since the sale price needs
// both the goods and the department. ISNODALA, DAT_SANEM and VAL_KURSS may be changed on the way,
// and RindasISPRECE tells the caller which goods the line got.
void TO_preceTable::O_PRECEInsert() {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPAVADZ)) return;
    // A line inside the caller's own unit must not start the writer's document. That also decides
    // below whether m_galva may be used.
    if (!SaucejaVieniba) m_dokuments.sakt();

    RindasPrece prece;
    bool nolasita = true; // the catch-all goods put in for nothing found is not read
    bool izveidota = false;
    // With nothing to identify the goods, the line goes to goods 1 without a search, and its sale
    // price is written as 0.
    if (ISPRECE == 0 && ARTIKULS.isEmpty() && ARTIKULS2.isEmpty() && GNOS.isEmpty()) {
        prece.ISN = 1;
        nolasita = false;
    } else {
        // The first way that applies is taken: key, both articles, search 5, name, then article.
        // Goods the caller has read already are reused just when their key matches, so one left
        // over from another line is not taken by mistake.
        if (ISPRECE > 0)
            prece = NolasitaPrece && NolasitaPrece->ISN == ISPRECE
                        ? *NolasitaPrece
                        : PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
        else if (!ARTIKULS2.isEmpty())
            prece = PrecePecDiviemArtikuliem(m_dokuments.savienojums(), ARTIKULS, ARTIKULS2, 1);
        else if (MekletArtikuls5)
            prece = PrecePecTeksta(m_dokuments.savienojums(), ARTIKULS, 5);
        else if (ARTIKULS.isEmpty())
            prece = PrecePecTeksta(m_dokuments.savienojums(), GNOS, 2);
        else
            prece = PrecePecTeksta(m_dokuments.savienojums(), ARTIKULS, 1);
        // Unknown goods are created when there is a name to give them; without a name the line
        // falls to goods 1. The struct is emptied first, so nothing from the failed search reaches
        // the row.
        if (prece.ISN == 0) {
            if (GNOS.isEmpty()) {
                prece = RindasPrece{};
                prece.ISN = 1;
                nolasita = false;
            } else {
                JaunaPrece jauna = JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, NODOKLIS, MERVIENIBA);
                jauna.ARTIKULS7 = ARTIKULS7;
                jauna.PVN_REVERSS = ZovadePVNReverss;
                prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), jauna);
                izveidota = true;
            }
        }
    }
    // Covers an insert that returned no key, so the line still points to goods 1.
    if (prece.ISN == 0) prece.ISN = 1;
    RindasISPRECE = prece.ISN;

    db::Value pap2, pap3; // null unless given or filled from the purchase price
    // Both extra prices must be given to be used. Otherwise, if the setting is on, both are filled
    // from the purchase price: CENA 10 with PARDCENA7 of 1.3 gives 13 in each.
    if (CENA_PAP2 != 0 && CENA_PAP3 != 0) {
        pap2 = CENA_PAP2;
        pap3 = CENA_PAP3;
    } else if (m_iestatijumi.FILL2IEPCENA) {
        const double koef = db::scalar<double>(
            m_dokuments.savienojums(), QStringLiteral("SELECT PARDCENA7 FROM N_KLPREC WHERE ISN = :ISN"),
            {{"ISN", prece.ISN}});
        pap2 = CENA * koef;
        pap3 = CENA * koef;
    }

    // without the caller's, the writer's own document keeps what its lines share
    SanemsanasGalvasDati vietejie;
    const bool savi = !GalvasDati && m_dokuments.sakta();
    // A reference, so what is read below stays for the next line when the data belongs to the
    // caller or to m_galva. The local one ends with this call.
    SanemsanasGalvasDati& galva = GalvasDati ? *GalvasDati : savi ? m_galva : vietejie;
    // Read again when the data is for another waybill, and each time when nothing is shared
    // between lines.
    if (galva.pavadzime != ISPAVADZ || (!GalvasDati && !savi)) {
        galva = sanemsanasGalva(m_dokuments.savienojums(), ISPAVADZ);
        galva.pardCenasNr = -1; // read below, for the department the line ends up in
    }
    // The stored header outranks the members, so price, row and stock all go by its department and
    // date. If it was not found, the caller's values remain.
    if (galva.atrasta) {
        ISNODALA = galva.nodala;
        DAT_SANEM = galva.sanem;
    }
    const bool bezPvn = galva.bezPvn;
    // -1 means not read yet, so lines sharing a header ask once. Without a header the number is
    // read each time, because ISNODALA is then the caller's and may differ from line to line.
    if (nolasita && (galva.pardCenasNr < 0 || !galva.atrasta))
        galva.pardCenasNr = sanemsanasCenasNr(m_dokuments.savienojums(), ISNODALA);
    int sertifikats = ISSERTIF != 0 ? ISSERTIF : prece.ISSERTIF1;
    if (sertifikats == 0) sertifikats = 1;
    if (VAL_KURSS == 0) VAL_KURSS = 1;

    // A rate given in RindasNODOKLIS wins, even one of 0; next comes 0 for a client outside VAT,
    // and last the goods' own rate.
    const Kolonnas kolonnas = {
        {"ISPAVADZ", ISPAVADZ},
        {"ISPRECE", prece.ISN},
        {"CENA", CENA},
        {"DAUDZUMS", DAUDZUMS},
        {"NODOKLIS", RindasNODOKLIS ? *RindasNODOKLIS
                     : bezPvn       ? 0.0
                                    : prece.NODOKLIS},
        {"ATLAIDE", ATLAIDE},
        {"PARD_CENA", nolasita ? sanemsanasPardCena(m_dokuments.savienojums(), prece.ISN, galva.pardCenasNr,
                                                    prece.PardCena)
                               : 0.0},
        {"ISSERTIF", sertifikats},
        {"PIEMAKSA", PIEMAKSA},
        {"IETUREJUMI", IETUREJUMI},
        {"TRANSP_M3", TRANSP_M3},
        {"PRECKOMENT", PRECKOMENT},
        {"PRECKOMENT2", PRECKOMENT2},
        {"VALUTA", VALUTA.left(3)},
        {"VAL_KURSS", VAL_KURSS},
        {"CENA_PAP2", pap2},
        {"CENA_PAP3", pap3},
        {"PVN_REVERSS", prece.PVN_REVERSS},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // goods just read carry their article; new goods may have been given another on insert
    const QString piezimes = OperacijuPiezimes + QLatin1Char(' ') +
                             (nolasita && !izveidota && !prece.ARTIKULS.isEmpty()
                                  ? prece.ARTIKULS
                                  : GetNotUseString(m_dokuments.savienojums(), QStringLiteral("N_KLPREC"),
                                                    prece.ISN, QStringLiteral("ARTIKULS")));
    // The line's stock movement is made at the save, with the document's others, in the goods' order (a
    // movement refused there fails the save whole); a line of a caller's unit makes it with the line.
    auto kustiba = [&](int) {
        if (!KustetAtlikumu) return;
        // a waybill's lines share department and date: with no act after them no goods needs its check
        const bool kopigi = (GalvasDati || savi) && galva.atrasta;
        // aktsPec starts below zero as unknown and is settled by the first line that moves stock.
        // With shared data and a result of 0 the later lines skip the check; a line on its own has
        // it made each time.
        if (kopigi && galva.aktsPec < 0)
            galva.aktsPec = AktsPecDatuma(m_dokuments.savienojums(), ISNODALA, DAT_SANEM) ? 1 : 0;
        ZovadeKustibaProc(m_dokuments.savienojums(), prece.ISN, ISNODALA, 1, DAUDZUMS, TF(NELEGALIZ),
                          DAT_SANEM, !kopigi || galva.aktsPec != 0);
    };
    Rinda r{QStringLiteral("O_PRECE"), kolonnas, NR_PAVADZ, DAT_PAVADZ, prece.ISN, piezimes, {}, {}};
    // One of the two ways is chosen, never both, so the goods enter stock once. The lambda holds
    // references to locals of this method, so it must run before the method returns.
    if (!m_dokuments.KustibasVelak())
        r.pec = kustiba;
    else if (KustetAtlikumu)
        r.kustibas.push_back({prece.ISN, ISNODALA, DAUDZUMS, TF(NELEGALIZ), DAT_SANEM});
    // RindasISN takes the result of this write, so a caller reads it before inserting the next
    // line.
    RindasISN = IerakstitRindu(m_dokuments, r, QStringLiteral("TO_preceTable"),
                               QStringLiteral("Neizdevās ievietot preci saņemšanas pavadzīmē !!!\n"),
                               !BezKludasLoga, &KludasTeksts);
}

// Goes by client and number, with no date. Changing ISPAVADZ is enough to make the next line read
// the new header, since the shared data remembers its own waybill.
int TO_preceTable::AtrastPavadzimi(int klients, const QString& numurs) {
    ISPAVADZ =
        PirmaAtslega(m_dokuments.savienojums(),
                     QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE ISKLIENT = :K AND NR_PAVADZ = "
                                    "CAST(:NR AS VARCHAR(1000))"),
                     {{"K", klients}, {"NR", numurs}});
    return ISPAVADZ;
}

// Needs ISPAVADZ set, as it looks for the goods within that waybill alone.
int TO_preceTable::AtrastRindu(int prece) {
    return PirmaAtslega(
        m_dokuments.savienojums(),
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :P"),
        {{"H", ISPAVADZ}, {"P", prece}});
}
