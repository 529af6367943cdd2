/*
 * Fills an invoice layout, built by the base class, for one order just before it prints. The
 * constructor asks the base for the packages column and turns off bands this layout leaves out.
 * QuickRep1BeforePrint then sets the mode flags, opens the line query for PasutijumaIsn and writes
 * captions from its rows. Order data repeats on each row, so header texts and stored totals come
 * from a single row, while goods and discount sums are added over the lines. The query must be
 * open before any caption that calls rinda or rinduSumma.
 */
#include "documents/pasutijumi/druka/PrPasutijumiVirselForm.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Saraksti.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

namespace {

// The joins are all inner, so a line appears only if its product, the product's group, the
// department and the client are all found. N_PRGRUP supplies no column and acts purely as such a
// condition. A null tax rate counts as 0 in CENAARPVN.
const QString kSql = QStringLiteral(
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
    "O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, O_PASPRC.DAUDZUMS, "
    "O_PASPAV.KOPSUMMA, "
    "O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, "
    "N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, "
    "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
    "N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ, "
    "O_PASPAV.ISNODALA, O_PASPAV.APMNOTTERMINI, O_PASPAV.ISAPMAKSVEIDS, O_PASPAV.ELEKTRONPZ, "
    "O_PASPAV.GRAUDUPZ FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT, N_PRGRUP WHERE O_PASPAV.ISN = "
    "O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = N_DEPART.ISN AND "
    "O_PASPAV.ISKLIENT = N_KLIENT.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND O_PASPAV.ISN = :ISN ");

// The lines' amount without VAT of goods that are not electronics.
double bezElektronikas(db::Connection& c, int pasutijums) {
    // ATLAIDE is signed and is added to 1, so a reduction is stored as a negative percentage:
    // price 2, quantity 5 and ATLAIDE -10 give 2*5*0.9 = 9. A null discount leaves the amount
    // unchanged. Products with null or 'F' in ELEKTRONIKA are counted.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT SUM(O_PASPRC.CENA*O_PASPRC.DAUDZUMS*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100.00)) AS BEZPVN "
            "FROM O_PASPRC, N_KLPREC WHERE O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
            "(N_KLPREC.ELEKTRONIKA IS NULL OR N_KLPREC.ELEKTRONIKA='' OR "
            "N_KLPREC.ELEKTRONIKA='F') AND O_PASPRC.ISPASPAV = :ISPASPAV"),
        &c.shared());
    q.setParam(u"ISPASPAV", pasutijums);
    q.open();
    return q.eof() ? 0.0 : q.field(0).asDouble();
}

} // namespace

// The final true requests the packages column from the protected base constructor. Each band name
// below must match one the base has built, as the result of josla is dereferenced at once.
TPrPasutijumiVirsel::TPrPasutijumiVirsel(db::Connection& db)
    : TPrPasutijumiRekins(db, QStringLiteral("PrPasutijumiVirsel"),
                          QStringLiteral("Pasūtījums/rēķins ar skaitu iepakojumā"), true) {
    // this layout has no payer, separator or payment-documents band, and never the electronic note
    for (const char* b : {"bndLicence", "bndMaksatajs", "bndAtdalitajs", "bndApmaksasDok", "bndElektroniski"})
        josla(b)->enabled = false;
    el("lbElektroniski")->caption =
        QStringLiteral("Rēķins sagatavots elektroniski un ir derīgs bez paraksta un zīmoga");
}

void TPrPasutijumiVirsel::QuickRep1BeforePrint() {
    // always an invoice with prices before discount, ordered quantities and the issuer's name
    DrukasVeids = 2;
    // These are public fields that a caller may have set, so they are overwritten on each print
    // before the inherited helpers run; izsniedzejaRinda depends on BezIzsniedzeja.
    CenaArAtlaidi = false;
    ApstiprinatieDaudzumi = false;
    BezIzsniedzeja = false;
    SaktIzdruku();
    AtvertRinduSql(kSql, PasutRinduKartiba(RinduKartiba));

    const QString numurs = rinda("NR_PAVADZ").toString().trimmed();
    const bool piegadatajam = rinda("PIEGADPIRCEJS").toInt() == 1;
    // PIEGADPIRCEJS equal to 1 means an order to a supplier, any other value an invoice to a
    // buyer. A configured heading wins over the built-in one, and the trimmed number follows after
    // one space: " 15 " with no configured heading gives "RĒĶINS-FAKTŪRA 15".
    const QString virsraksts =
        Isi2(piegadatajam ? QStringLiteral("PASUT_HEAD_PIEG") : QStringLiteral("PASUT_HEAD_PIRC")).toString();
    el("TitleTXT")->caption = (!virsraksts.isEmpty() ? virsraksts + QLatin1Char(' ')
                               : piegadatajam        ? QStringLiteral("PASŪTĪJUMS ")
                                                     : QStringLiteral("RĒĶINS-FAKTŪRA ")) +
                              numurs;
    el("NosutGNOS")->caption = piegadatajam ? QStringLiteral("Pasūtītājs :") : QStringLiteral("Nosūtītājs :");
    el("SanGNOS")->caption = piegadatajam ? QStringLiteral("Piegādātājs :") : QStringLiteral("Maksātājs :");
    el("lbIzrDatums")->caption =
        QStringLiteral("Izrakst.datums : ") + core::dateText(rinda("DATUMS").toDateTime().date());
    el("lbCenaCap")->caption = QStringLiteral("Cena bez PVN bez atl.");
    el("lbSummaCap")->caption = QStringLiteral("Summa bez PVN bez atlaides");

    sutitajsNoFirmas();
    // the receiver is always the client itself
    const std::pair<const char*, const char*> sanemejs[] = {
        {"SanNos", "KLIENTS"}, {"SanAdrese", "ADRESE"},   {"SanPiegAdrese", "ADRESE2"},
        {"SanRegNr", "REGNR"}, {"SanPvnKods", "PVNKODS"}, {"SanKonts", "KONTS"}};
    for (const auto& [nos, lauks] : sanemejs)
        el(nos)->caption = rinda(lauks).toString();
    // The client row holds only the bank's key, so the name needs a lookup of its own.
    el("SanBanka")->caption = GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"),
                                              rinda("ISBANKA").toInt(), QStringLiteral("GNOS"));
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
    izsniedzejaRinda();

    // The mask is stored in the inherited member as well as on the two price columns, replacing
    // the default for the base helpers. Line amounts keep four fixed decimals whatever the price
    // mask is.
    m_cenasMaska = cenasMaska();
    el("CENAARPVN")->mask = m_cenasMaska;
    el("ShCena")->mask = m_cenasMaska;
    el("ShSumma")->mask = QStringLiteral("#0.0000");

    // There are three outcomes: a missing date, or one up to the zero day 1899-12-30, leaves the
    // whole caption empty; a date from 3000-12-31 on prints the caption without a date; anything
    // between prints both.
    QString apmLidz;
    if (const QDate d = rinda("APM_LIDZ").toDateTime().date(); d.isValid() && d > QDate(1899, 12, 30))
        apmLidz =
            QStringLiteral("Apmaksāt līdz : ") + (d < QDate(3000, 12, 31) ? core::dateText(d) : QString());
    el("lbApmLidz")->caption = apmLidz;
    el("lbApmNoteikumi")->caption = QStringLiteral("Apmaksas noteikumi: ") +
                                    ApmKontaDati(Savienojums(), rinda("ISAPMAKSVEIDS").toInt(), 1).toString();

    // These two are added up from the lines, whereas KOPSUMMA, PVNSUMMA and BEZPVNSUMMA are
    // printed as stored on the order and are not recalculated from them.
    const double bezPvn = rinduSumma("BezPVN"), atlaide = rinduSumma("SumAtlaide");
    const double kopsumma = rinda("KOPSUMMA").toDouble();
    el("KopSumma")->caption = PasutSumma(rinda("KOPSUMMA"));
    el("PvnSumma")->caption = PasutSumma(rinda("PVNSUMMA"));
    el("BezPvnSumma")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
    el("AtlaideSumma")->caption = core::formatFloat(u"#0.000", atlaide);
    el("SumLatVal")->caption =
        ReportSQL.isEmpty() ? QString() : SumLat(core::roundMoney(kopsumma), QString(), QString());
    // only the 12 % rate is split out here
    pvnRakstit(PvnSadalit(0, PasutijumaLikmesPvn(Savienojums(), PasutijumaIsn, 12),
                          rinda("PVNSUMMA").toDouble(), FormasFirma(*this).DEF_PVN));
    apmaksasNosacijumi(kopsumma);

    // The next four settings restore the ordinary state, because the branch below changes these
    // elements only for reverse charge and nothing here would otherwise undo an earlier print.
    el("BrivTekstsBeigas")->caption = QString();
    el("lbBezPvn")->enabled = false;
    el("lbPrecuSummaCap")->caption = QStringLiteral("Preču summa bez PVN");
    el("PrecuSumma")->caption = core::formatFloat(u"#0.000", bezPvn);
    const bool elektronika = rinda("ELEKTRONPZ").toString() == QLatin1String("T");
    // Electronics takes precedence when both marks are 'T': text 4 is used then, and text 5 only
    // for grain alone.
    if (elektronika || rinda("GRAUDUPZ").toString() == QLatin1String("T")) {
        el("BrivTekstsBeigas")->caption = ReversaTeksts(elektronika ? 4 : 5);
        el("lbPrecuSummaCap")->caption = QStringLiteral("PVN apgrieztais *");
        el("lbBezPvn")->enabled = true;
        el("lbBezPvn")->caption = QStringLiteral("Bez PVN ") +
                                  core::formatFloat(u"0.000", bezElektronikas(Savienojums(), PasutijumaIsn));
    }
}
