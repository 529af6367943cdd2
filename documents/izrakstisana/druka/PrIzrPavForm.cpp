/*
 * Builds and fills the printed waybill: sender and receiver blocks, goods lines in columns chosen
 * by settings, totals, closing texts and signatures. The bands are created once in the
 * constructor; each run then opens the waybill and its lines, fills the header blocks and lays the
 * columns out again. While the lines are read, calculated fields are worked out per line and
 * deposit packaging is added up. The totals block is filled last, just before it prints, because
 * it needs the finished sums. Settings come from the firm or, when the client has its own layout,
 * from the client's record. Most amounts are divided by the waybill's rate, and those that are not
 * are shown as EUR or kept raw on purpose.
 */
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "platform/core/Clock.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/data/Atlase.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Saraksti.h"
#include "common/output/Faili.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Format.h"

#include <QImage>
#include <cmath>

namespace {

// Lets a size be given in pixels where the rest of the layout is in millimetres. Heights written
// as izrU(19) and plain heights such as 22 therefore stand side by side in the same band chain.
double izrU(double px) {
    return rep::pxToMm(px);
}

// The result is trimmed, so the width in a format such as %10.2f adds no leading spaces: 7.5 gives
// "7.50". The right alignment of the amounts comes from the labels.
QString izrF(const char* fmt, double v) {
    return core::format(QString::fromLatin1(fmt), {v}).trimmed();
}

// Flags are stored as text. Exactly "T" is true; a lower case "t", an "F" or an empty text is
// false.
bool izrT(const db::Value& v) {
    return v.toString() == QLatin1String("T");
}

// A null and the database's zero date both become an invalid QDate, so callers have one test,
// isValid, for "no date entered".
QDate izrDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

// Maps a reverse-charge code to the article of the VAT law and returns the whole footnote. Codes 3
// and 9 share article 142. Code 6, 0 and unknown codes give an empty text, which beiguTeksti
// relies on to print no note. Code 4, for example, yields "143.1.pantu".
QString izrLikumaTeksts(int kods) {
    const char* pants = nullptr;
    switch (kods) {
    case 1:
        pants = "141";
        break;
    case 2:
        pants = "143";
        break;
    case 3:
    case 9:
        pants = "142";
        break;
    case 4:
        pants = "143.1";
        break;
    case 5:
        pants = "143.2";
        break;
    case 7:
        pants = "143.4";
        break;
    case 8:
        pants = "143.5";
        break;
    default:
        return QString();
    }
    return QStringLiteral("* Saskaņā ar PVN likuma %1.pantu - PVN Nodokļa apgrieztā maksāšana.")
        .arg(QLatin1String(pants));
}

// One line column: the setting that shows it (empty: always) and its cells.
struct IzrKolonna {
    const char* iestatijums;
    rep::Column kolonna;
};

// The single list of possible line columns, built once and shared by all forms of this class. Its
// order is the left-to-right order on paper. veidotJoslas copies it into the table and into
// m_iestatijumi, and izvietotKolonnas reads it again by index, so the three must keep the same
// order and length. A new column belongs here and nowhere else, unless it needs its own format or
// caption.
const std::vector<IzrKolonna>& izrKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    static const std::vector<IzrKolonna> k = {
        {"ISIIZRNRPK", C{.caption = "Nr.", .field = "ISN", .width = 7, .align = r, .name = "DTNrPk"}},
        {"ISIIZRARTIKULS", C{.caption = "Artikuls", .field = "ARTIKULS", .width = 20, .name = "DTArtikuls"}},
        {"IZRBARCODE", C{.caption = "Svītru kods", .field = "BarCode", .width = 30, .name = "DTBarCode"}},
        {"ISIIZR2ARTIKULS",
         C{.caption = "2. Artikuls", .field = "ARTIKULS2", .width = 20, .name = "DTArtikuls2"}},
        {"ISIIZR3ARTIKULS",
         C{.caption = "3. Artikuls", .field = "ARTIKULS3", .width = 20, .name = "DTArtikuls3"}},
        {"ISIIZR4ARTIKULS",
         C{.caption = "4. Artikuls", .field = "ARTIKULS4", .width = 20, .name = "DTArtikuls4"}},
        {"ISIIZR5ARTIKULS",
         C{.caption = "5. Artikuls", .field = "ARTIKULS5", .width = 20, .name = "DTArtikuls5"}},
        {"ISIIZR6ARTIKULS",
         C{.caption = "6. Artikuls", .field = "ARTIKULS6", .width = 20, .name = "DTArtikuls6"}},
        {"ISIIZR7ARTIKULS",
         C{.caption = "7. Artikuls", .field = "ARTIKULS7", .width = 20, .name = "DTArtikuls7"}},
        {"", C{.caption = "Zovade nosaukums",
               .field = "PreceunSertif",
               .width = 55,
               .name = "DTNosaukums",
               .stretch = true}},
        {"ISIIZR2NOS",
         C{.caption = "Zovade otrs nosaukums", .field = "GNOS2", .width = 35, .name = "DTGnos2"}},
        {"IZRGNOS3", C{.caption = "Zovade 3. nosaukums", .field = "GNOS3", .width = 35, .name = "DTGnos3"}},
        {"ISIIZRINOS",
         C{.caption = "Zovade īsais nosaukums", .field = "INOS", .width = 25, .name = "DTInos"}},
        {"ISIIZRVALSTS",
         C{.caption = "Izcelsmes valsts", .field = "VALSTS", .width = 18, .name = "DTValsts"}},
        {"ISIIZRLITRAZA", C{.caption = "Zovade litrāža/svars",
                            .field = "LITRAZA",
                            .width = 18,
                            .align = r,
                            .name = "DTLitraza"}},
        {"ISIIZRMERVIEN", C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 10, .name = "DTMervieniba"}},
        {"ISIIZRLITRAZA_SUM", C{.caption = "Litr/svara summa",
                                .field = "LITRAZASSUMMA",
                                .width = 18,
                                .align = r,
                                .sum = "SumLitrazas",
                                .sumMask = "#0.000",
                                .name = "DTLitrazasSumma"}},
        {"ISIIZRKASTES", C{.caption = "Iepakojumu skaits",
                           .field = "IepakSkaitsSTR",
                           .width = 22,
                           .align = r,
                           .name = "DTIepakSkaitsStr"}},
        {"IZRKASTES2", C{.caption = "Iepak. skaits",
                         .field = "IepakSkaits",
                         .width = 15,
                         .align = r,
                         .sum = "SumIepak",
                         .sumMask = "#0.000",
                         .name = "DTIepakSkaits"}},
        {"", C{.caption = "Daudzums",
               .field = "DAUDZUMS",
               .width = 18,
               .align = r,
               .sum = "SumDaudzums",
               .sumMask = "#0.000",
               .name = "DTDaudzums"}},
        {"ISIIZRAPJOMSUM", C{.caption = "Zovade apjoma summa",
                             .field = "APJOMASUMMA",
                             .width = 18,
                             .align = r,
                             .sum = "SumApjoma",
                             .sumMask = "#0.000",
                             .name = "DTApjomaSumma"}},
        {"ISIIZRPVNLIKME",
         C{.caption = "PVN likme %", .field = "NODOKLIS", .width = 12, .align = r, .name = "DTNodoklis"}},
        {"ISIIZRFAKTDAUDZ", C{.caption = "Faktiskais daudzums", .width = 18, .name = "DTFaktDaudz"}},
        {"ISIIZRCENABEZPVN",
         C{.caption = "Cena bez PVN", .field = "CENA", .width = 18, .align = r, .name = "DTCena"}},
        {"ISIIZRPVNSUMMA",
         C{.caption = "PVN summa", .field = "PVNSUMMA", .width = 18, .align = r, .name = "DTPvnSumma"}},
        {"ISIIZRCENAARPVN", C{.caption = "Cena ar PVN bez atlaides",
                              .field = "CENAARPVNBEZATLAIDES",
                              .width = 20,
                              .align = r,
                              .name = "DTCenaArPvn"}},
        {"ISIIZRATLPROC",
         C{.caption = "Atlaide (%)", .field = "PIECENOJ", .width = 14, .align = r, .name = "DTAtlaide"}},
        {"ISIIZRCENAARATL", C{.caption = "Cena bez PVN, ar atlaidi",
                              .field = "CENABEZPVNARATLAIDI",
                              .width = 20,
                              .align = r,
                              .name = "DTCenaArAtl"}},
        {"ISIIZRCENAARPVNUNATL", C{.caption = "Cena ar PVN, ar atlaidi",
                                   .field = "CENAARPVNARATLAIDI",
                                   .width = 20,
                                   .align = r,
                                   .name = "DTCenaArPvnAtl"}},
        {"ISIIZRSUMBEZPVN", C{.caption = "Summa bez PVN",
                              .field = "SUMBEZPVN",
                              .width = 20,
                              .align = r,
                              .sum = "SumBezPvn",
                              .sumMask = "#0.000",
                              .name = "DTSumBezPvn"}},
        {"ISIIZRSUMBEZPVNARATL", C{.caption = "Summa bez PVN ar atlaidi",
                                   .field = "SUMBEZPVNARATL",
                                   .width = 20,
                                   .align = r,
                                   .sum = "SumBezPvnArAtl",
                                   .sumMask = "#0.000",
                                   .name = "DTSumBezPvnArAtl"}},
        {"ISIIZRSUMARPVN", C{.caption = "Summa ar PVN",
                             .field = "SUMARPVN",
                             .width = 20,
                             .align = r,
                             .sum = "SumArPvn",
                             .sumMask = "#0.000",
                             .name = "DTSumArPvn"}},
        {"ISIIZRSUMARATL", C{.caption = "Summa ar PVN, ar atlaidi",
                             .field = "SUMARPVNARATL",
                             .width = 20,
                             .align = r,
                             .name = "DTSumArPvnAtl"}},
        {"ISIIZRDERTERM", C{.caption = "Derīguma termiņš (diena, laiks)",
                            .field = "DerigsLidz",
                            .width = 21,
                            .name = "DTDerigs"}},
        {"ISIIZRTEMPERATURA",
         C{.caption = "Uzglab. temp.", .field = "GLABTEMP", .width = 14, .name = "DTTemp"}},
        {"ISIIZRMUITASKODS",
         C{.caption = "Muitas kods", .field = "MUITASKODS", .width = 18, .name = "DTMuita"}},
        {"ISIGARANTTALONS", C{.caption = "Garantijas talonu sk.",
                              .field = "GarantTalonuSkaits",
                              .width = 16,
                              .align = r,
                              .sum = "SumGarant",
                              .sumMask = "#0",
                              .name = "DTGarant"}},
        {"ISIIZR9CENA",
         C{.caption = "9. cena", .field = "PARDCENA9", .width = 16, .align = r, .name = "DTCena9"}},
        {"IZR9CENASUM", C{.caption = "9. cenas summa",
                          .field = "CENA9SUMMA",
                          .width = 18,
                          .align = r,
                          .sum = "SumCena9",
                          .sumMask = "#0.00",
                          .name = "DTCena9Summa"}},
    };
    return k;
}

} // namespace

TPrIzrPav::TPrIzrPav(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrIzrPav"), QStringLiteral("Pavadzīme")) {
    // The names bind to the members themselves, so later code reads the current values straight
    // from KartotPecGrupas and the others.
    Sasaistit("KartotPecGrupas", &KartotPecGrupas);
    Sasaistit("KartotPecPazimes", &KartotPecPazimes);
    Sasaistit("RindasKartiba", &RindasKartiba);
    Sasaistit("OtraisVirsraksts", &OtraisVirsraksts);
    Sasaistit("VeidotXLS", &VeidotXLS);
    // A waybill without lines still prints its header blocks and totals.
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.bottomMm = 20;
    Bloket = Bloksana::ArIznemumu;
    NodotApmainai = Apmaina::PecDrukas;

    // These calculated fields have to exist before the lines are opened, since ReportSQLCalcFields
    // writes to them by name and the table columns read them by name. The text size of 250 is the
    // limit to which the goods name is cut there.
    for (const char* f :
         {"IepakSkaitsSTR", "DerigsLidz", "Sertifikats", "PreceunSertif", "LicenceSanem", "BarCode"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Text, 250);
    ReportSQL.addCalcField(QStringLiteral("IepakSkaits"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("GarantTalonuSkaits"), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    // These sums belong to the report and not to a column, so they run even when the settings hide
    // the matching columns. beiguTeksti takes the goods sum, the discounted sum and the VAT from
    // them.
    m_sumBez = QuickRep1.addSum(QStringLiteral("izrSumBezPvn"), QStringLiteral("SUMBEZPVN"));
    m_sumAratl = QuickRep1.addSum(QStringLiteral("izrSumAratl"), QStringLiteral("SUMBEZPVNARATL"));
    m_sumPvn = QuickRep1.addSum(QStringLiteral("izrSumPvn"), QStringLiteral("PVNSUMMA"));
    veidotJoslas();
}

// Looks a setting up under the same name in one of two places: the client's record when the client
// has its own layout, otherwise the firm's settings. KlientaIzskats must therefore be settled, and
// the waybill opened for ISKLIENT, before this is called. The answer is text, so flags are
// compared with "T" and numbers are parsed by the caller.
QString TPrIzrPav::iestatijums(const QString& name) const {
    if (KlientaIzskats)
        return GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(), name);
    return Isi(name).toString();
}

// Creates the bands and labels once, most of them with empty captions. galvasBloki,
// izvietotKolonnas and beiguTeksti find them again by name at each run, so a name changed here has
// to change there too. Every header block is added as a child of the block before it, which fixes
// their order on paper; a block in the middle is switched off by its height or its enabled flag
// and not by removing it.
void TPrIzrPav::veidotJoslas() {
    using rep::BandKind;
    const QFont f8 = rep::defaultFont(8), f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), izrU(75));
    galva->addImage(QStringLiteral("QRDBImage1"), 0, 0, 61, 17)->field = QStringLiteral("ISILOGO");
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 4,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = right;
    lapa->font = f8;
    // The three right-aligned labels stack below the page number at 4, 8 and 12 mm.
    double y = 4;
    for (const char* n : {"lbPasutNr", "lbIeksNr", "lbSysDate"}) {
        rep::Element* e = galva->addLabel(QString::fromLatin1(n), 100, y, 90, 4, QString());
        e->align = right;
        e->font = f8;
        y += 4;
    }

    rep::Band* nr = galva->addChild(QStringLiteral("ChildBand1"), 14);
    rep::Element* virsraksts = nr->addLabel(QStringLiteral("TitleTXT"), 0, 0, 70, 6, QString());
    virsraksts->font = rep::defaultFont(12, true);
    virsraksts->align = right;
    nr->addLabel(QStringLiteral("TextNumurs"), 71, 0, 70, 6, QString())->font = rep::defaultFont(12, true);
    nr->addLabel(QStringLiteral("lbIzrDatums"), 0, 7, 40, 5, QStringLiteral("Izrakstīšanas datums:"))->font =
        f9;
    nr->addLabel(QStringLiteral("TextDatums"), 40, 7, 90, 5, QString())->font = b9;
    nr->addQr(QStringLiteral("QRKods"), 160, 0, 25);

    // Sender, then the chain of the header blocks.
    rep::Band* nos = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand2"), 22);
    // Adds a caption and its value side by side. The caption takes 28 mm and the value starts 29
    // mm to the right of x: with x = 95 it runs from 124 to 184 mm at a width of 60. With a null
    // caption the value starts at x itself, which is why the callers pass it nullptr for free text
    // lines.
    auto rinda2 = [&](rep::Band* b, const char* cap, const char* name, double x, double y, double w,
                      const char* capText) {
        if (cap) b->addLabel(QString::fromLatin1(cap), x, y, 28, 4.5, QString::fromUtf8(capText))->font = f9;
        b->addLabel(QString::fromLatin1(name), x + (cap ? 29 : 0), y, w, 4.5, QString())->font = f9;
    };
    rinda2(nos, "lbPiegCap", "NosutGNOS", 0, 0, 160, "Piegādātājs :");
    nos->element(QStringLiteral("NosutGNOS"))->font = rep::defaultFont(10, true);
    rinda2(nos, "lbJurAdrCap", "NosutAdrese", 0, 5, 160, "Jurid.adrese :");
    rinda2(nos, "lbIzsnAdrCap", "NosutTirdzAdrese", 0, 9, 160, "Izsn.v.adrese :");
    rinda2(nos, "lbNosutPvnCap", "NosutPvnNr", 0, 13, 60, "PVN Nr.");
    rinda2(nos, "lbNosutRegCap", "NosutRegNr", 95, 13, 60, "Reģ.Nr.");
    rinda2(nos, "lbNosutBankaCap", "NosutBanka", 0, 17, 60, "Banka :");
    rinda2(nos, "lbNosutKontsCap", "NosutKonts", 95, 17, 60, "Konts");
    // The second and third bank have no caption of their own. Their names start at 29 mm, directly
    // under the value of the first bank, which sits at 0 + 29.
    rep::Band* b2 = nos->addChild(QStringLiteral("bndBanka2"), 5);
    rinda2(b2, nullptr, "NosutBanka2", 29, 0, 60, "");
    rinda2(b2, "lbKonts2Cap", "NosutKonts2", 95, 0, 60, "Konts");
    rep::Band* b3 = b2->addChild(QStringLiteral("bndBanka3"), 5);
    rinda2(b3, nullptr, "NosutBanka3", 29, 0, 60, "");
    rinda2(b3, "lbKonts3Cap", "NosutKonts3", 95, 0, 60, "Konts");
    // The licence and payer bands get a height here, but galvasBloki sets it anew at each run and
    // uses 0 to drop the block.
    rep::Band* lic = b3->addChild(QStringLiteral("bndLicence"), izrU(19));
    rinda2(lic, nullptr, "lbLicence", 0, 0, 190, "");
    rep::Band* maks = lic->addChild(QStringLiteral("bndMaksatajs"), izrU(19));
    rinda2(maks, nullptr, "lbMaksatajs", 0, 0, 190, "");

    rep::Band* san = maks->addChild(QStringLiteral("bndSanemejs"), 31);
    rinda2(san, nullptr, "SanGNOS", 0, 1, 150, "");
    san->element(QStringLiteral("SanGNOS"))->font = rep::defaultFont(10, true);
    rinda2(san, nullptr, "SanTelefons", 150, 1, 40, "");
    rinda2(san, "lbSanJurAdrCap", "SanAdrese", 0, 6, 160, "Jurid.adrese :");
    rinda2(san, "lbSanPiegAdrCap", "SanPiegAdrese", 0, 10, 160, "Piegādes adrese :");
    rinda2(san, "lbSanPvnCap", "SanPvnNr", 0, 14, 60, "PVN Nr.");
    rinda2(san, "lbSanRegCap", "SanRegNr", 95, 14, 60, "Reģ.Nr.");
    rinda2(san, "lbSanBankaCap", "SanBanka", 0, 18, 60, "Banka :");
    rinda2(san, "lbSanKontsCap", "SanKonts", 95, 18, 60, "Konts");
    rinda2(san, nullptr, "SanKods", 0, 22, 60, "");
    rinda2(san, "lbSoferisCap", "SanSoferis", 0, 26, 160, "Pārvadātājs:");
    rep::Band* sLic = san->addChild(QStringLiteral("bndSanLicence"), izrU(19));
    rinda2(sLic, nullptr, "lbSanLicence", 0, 0, 190, "");
    rep::Band* apm = sLic->addChild(QStringLiteral("bndApmaksa"), 10);
    rinda2(apm, nullptr, "lbApmLidz", 0, 0, 70, "");
    rinda2(apm, nullptr, "lbApmNoteik", 70, 0, 70, "");
    rinda2(apm, nullptr, "lbKlBilance", 140, 0, 50, "");
    rinda2(apm, nullptr, "lbApraksts", 0, 5, 190, "");
    rep::Band* ag = apm->addChild(QStringLiteral("bndAgents"), izrU(20));
    rinda2(ag, "lbAgentsCap", "lbAgents", 0, 0, 150, "Aģents :");
    rep::Band* lig = ag->addChild(QStringLiteral("bndLigums"), izrU(17));
    rinda2(lig, nullptr, "lbLigums", 0, 0, 190, "");
    rep::Band* apmKom = lig->addChild(QStringLiteral("bndApmKoment"), 5);
    rinda2(apmKom, nullptr, "mmApmKoment", 0, 0, 190, "");
    // The comment may run over several lines, so the label grows with its text; the 5 mm of the
    // band are a starting height.
    apmKom->element(QStringLiteral("mmApmKoment"))->stretch = true;
    rep::Band* kompl = apmKom->addChild(QStringLiteral("bndKomplektetajs"), 5);
    rinda2(kompl, nullptr, "lbKomplektetajs", 0, 0, 190, "");
    rep::Band* apmaksas = kompl->addChild(QStringLiteral("bndApmaksas"), 5);
    rinda2(apmaksas, nullptr, "lbApmaksas", 0, 0, 190, "");
    apmaksas->element(QStringLiteral("lbApmaksas"))->stretch = true;
    rep::Band* gk = apmaksas->addChild(QStringLiteral("bndGalvasKoment"), 5);
    rinda2(gk, nullptr, "mmGalvasKoment", 0, 0, 190, "");
    gk->element(QStringLiteral("mmGalvasKoment"))->stretch = true;
    rep::Band* auto_ = gk->addChild(QStringLiteral("bndAuto"), 10);
    rinda2(auto_, "lbAutoModelisCap", "lbAutoModelis", 0, 0, 66, "Modelis :");
    rinda2(auto_, "lbAutoVinCap", "lbAutoVin", 95, 0, 66, "VIN:");
    rinda2(auto_, "lbAutoRegNrCap", "lbAutoRegNr", 0, 5, 30, "Reģ.Nr. :");
    rinda2(auto_, "lbAutoGadsCap", "lbAutoGads", 60, 5, 15, "Izl.gads:");
    rinda2(auto_, "lbAutoNobrCap", "lbAutoNobraukums", 105, 5, 30, "Nobraukums:");
    rep::Band* klKom = auto_->addChild(QStringLiteral("bndKlKoment"), 5);
    rinda2(klKom, nullptr, "lbKlKoment", 0, 0, 190, "");
    klKom->element(QStringLiteral("lbKlKoment"))->stretch = true;

    // The line columns; placed at every run.
    std::vector<rep::Column> kol;
    // The columns and their settings are collected in the same loop, so that entry i of
    // m_iestatijumi decides about column i of the table.
    for (const IzrKolonna& k : izrKolonnas()) {
        kol.push_back(k.kolonna);
        m_iestatijumi << QString::fromLatin1(k.iestatijums);
    }
    Tabula = rep::addTable(QuickRep1, kol,
                           {.header = QStringLiteral("ColumnHeaderBand1"),
                            .detail = QStringLiteral("DetailBand1"),
                            .summary = QStringLiteral("SummaryBand1")});
    // The number column counts the printed rows and does not show the line's key. The ISN field is
    // needed to create the cell, then cleared and replaced by an expression. The count is read
    // before the current row is added, hence the + 1: the first row has 0 rows before it and
    // prints 1.
    Tabula.value(QStringLiteral("DTNrPk"))->kind = rep::ElementKind::Expression;
    Tabula.value(QStringLiteral("DTNrPk"))->field.clear();
    Tabula.value(QStringLiteral("DTNrPk"))->expression = [this] { return QuickRep1.printedRows() + 1; };
    // Draws the BarCode field as a bar code. ReportSQLCalcFields pads the article to 13 characters
    // for it.
    Tabula.value(QStringLiteral("DTBarCode"))->kind = rep::ElementKind::Ean13;
    // The tests run from the special to the general, and the first hit wins. Zero-rated deposit
    // packaging prints "-". On a reverse-charge waybill, goods with a code print that code.
    // Zero-rated goods marked PVN_138 print "*", the sign with which the note on used goods in
    // beiguTeksti begins. Every other line keeps its rate.
    Tabula.value(QStringLiteral("DTNodoklis"))->onPrint = [this](QString& v) {
        const double likme = rinda("NODOKLIS").toDouble();
        if (likme == 0 && izrT(rinda("DEPOZITATARA")))
            v = QStringLiteral("-");
        else if (izrT(pz("PVN_REVERSS")) && rinda("PVN_REVERSS_PRC").toInt() > 0)
            v = PVNReversaKods(rinda("PVN_REVERSS_PRC").toInt());
        else if (likme == 0 && izrT(rinda("PVN_138")))
            v = QStringLiteral("*");
    };
    // Corrects the text that ReportSQLCalcFields worked out. A "0" is blanked. A shelf life of -1
    // means "see the packaging"; the calculation treats it as an ordinary number of days, so its
    // result is overwritten here.
    Tabula.value(QStringLiteral("DTDerigs"))->onPrint = [this](QString& v) {
        if (v == QLatin1String("0")) v.clear();
        if (rinda("DERDIENAS").toDouble() == -1) v = QStringLiteral("Sk.uz iep.");
    };
    // Adds up deposit packaging as the lines print, at the discounted sum without VAT. beiguTeksti
    // later takes this amount out of the goods sum and shows it in a row of its own. A line that
    // was not printed is left out. QuickRep1BeforePrint has to clear the sum first, since this
    // code only ever adds.
    Tabula.detail->afterPrint = [this](bool printed) {
        if (printed && izrT(rinda("DEPOZITATARA"))) DepozitaSumma += rinda("SUMBEZPVNARATL").toDouble();
    };
    // Totals of the waybill itself under the VAT and total-with-VAT columns.
    rep::Band* summa = Tabula.summary;
    // The position and width given here are provisional: izvietotKolonnas moves both labels under
    // their columns and hides them together with those columns.
    summa->addLabel(QStringLiteral("SumPvnKop"), 0, 1, 18, 4, QString())->align = Qt::AlignRight;
    summa->addLabel(QStringLiteral("SumKopsumma"), 0, 1, 20, 4, QString())->align = Qt::AlignRight;

    // Totals block, free comment, reverse-charge breakdown, signatures, electronic statement.
    rep::Band* kop = summa->addChild(QStringLiteral("bndKopsummas"), 50);
    // One row of the totals block: the caption is right-aligned between 90 and 160 mm, the value
    // follows up to 190 mm. The rows are 4.5 mm apart, the height of a label.
    auto kopRinda = [&](const char* cap, const char* capText, const char* val, double y) {
        rep::Element* c = kop->addLabel(QString::fromLatin1(cap), 90, y, 70, 4.5, QString::fromUtf8(capText));
        c->font = f9;
        c->align = right;
        rep::Element* v = kop->addLabel(QString::fromLatin1(val), 160, y, 30, 4.5, QString());
        v->font = b9;
        v->align = right;
    };
    kopRinda("lbPrecuSummaCap", "Preču summa bez PVN", "lbPrecuSumma", 0);
    kopRinda("lbAtlaideCap", "Atlaide", "lbAtlaide", 4.5);
    kop->addLabel(QStringLiteral("lbAtlaideProc"), 60, 4.5, 20, 4.5, QString())->font = f9;
    kopRinda("lbCitasCap", "Citas izm.", "lbCitas", 9);
    kop->addLabel(QStringLiteral("lbCitasProc"), 60, 9, 20, 4.5, QString())->font = f9;
    kopRinda("lbKopaCap", "Kopā ar atlaidi", "lbKopa", 13.5);
    kopRinda("lbPvnCap", "PVN 21 %", "lbPvn", 18);
    kopRinda("lbPvn5Cap", "PVN 5 %", "lbPvn5", 22.5);
    kopRinda("lbPvn12Cap", "PVN 12 %", "lbPvn12", 27);
    kopRinda("lbApmaksaiCap", "Summa apmaksai :", "lbApmaksai", 31.5);
    // Stands to the right of the value column. beiguTeksti shows it at a rate of exactly 1 and
    // hides it for amounts in another currency.
    kop->addLabel(QStringLiteral("lbEUR"), 190, 31.5, 10, 4.5, QStringLiteral("EUR"))->font = f9;
    kop->addLabel(QStringLiteral("lbPapildBezPvn"), 0, 0, 80, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("lbSkonto"), 0, 4.5, 80, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("lbKontiCap"), 0, 9, 80, 4.5, QStringLiteral("Nosūtītāja kontējumi :"))
        ->font = f9;
    kop->addLabel(QStringLiteral("shSummaKonti"), 0, 13.5, 80, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("shPVNKonti"), 0, 18, 80, 4.5, QString())->font = f9;
    rep::Element* vardi = kop->addLabel(QStringLiteral("lbVardiem"), 0, 36, 190, 4.5, QString());
    vardi->font = f9;
    vardi->stretch = true;
    rep::Element* beigas = kop->addLabel(QStringLiteral("lbBeiguTeksts"), 0, 41, 190, 4.5, QString());
    beigas->font = f9;
    beigas->stretch = true;
    kop->addLabel(QStringLiteral("lbAkcize"), 0, 45.5, 190, 4.5, QString())->font = f9;
    // The totals are filled at this late moment because the report sums and DepozitaSumma are
    // complete only after the last line. The bands that follow in the chain, such as the
    // reverse-charge breakdown, can still be switched on from here. Returning true lets the band
    // print.
    kop->beforePrint = [this] {
        beiguTeksti();
        return true;
    };
    rep::Band* brivs = kop->addChild(QStringLiteral("bndBrivsKoment"), 5);
    brivs->addLabel(QStringLiteral("mmBrivsKoment"), 0, 0, 190, 4.5, QString())->stretch = true;
    rep::Band* rev = brivs->addChild(QStringLiteral("bndReverss"), 5);
    rev->addLabel(QStringLiteral("mmReverss"), 0, 0, 190, 4.5, QString())->stretch = true;
    rep::Band* par = rev->addChild(QStringLiteral("bndParaksti"), 30);
    par->addLabel(QStringLiteral("lbIzsniedzaCap"), 0, 2, 90, 4.5, QStringLiteral("Izsniedza/Noformēja :"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbPienemaCap"), 100, 2, 90, 4.5, QStringLiteral("Pieņēma :"))->font = f9;
    par->addLabel(QStringLiteral("lbIzsniedzejs"), 0, 7, 90, 4.5, QStringLiteral("Vārds, Uzvārds : ________"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbSanemejs"), 100, 7, 90, 4.5, QStringLiteral("Vārds, Uzvārds : ________"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbIzsnDatums"), 0, 12, 90, 4.5, QString())->font = f9;
    par->addLabel(QStringLiteral("lbSanDatums"), 100, 12, 90, 4.5, QString())->font = f9;
    par->addLabel(QStringLiteral("lbPiegDatums"), 0, 17, 90, 4.5, QString())->font = f9;
    par->addLabel(QStringLiteral("lbParaksts1"), 0, 24, 60, 4.5, QStringLiteral("(paraksts)"))->font = f8;
    par->addLabel(QStringLiteral("lbParaksts2"), 100, 24, 60, 4.5, QStringLiteral("(paraksts)"))->font = f8;
    par->addImage(QStringLiteral("imgParaksts"), 35, 14, 40, 14);
    // Both crate rows lie near or beyond the 30 mm of the band. galvasBloki raises the height to
    // 39 mm when they are shown: the second one starts at 34 and ends at 38.5 mm.
    par->addLabel(QStringLiteral("lbKastes1"), 0, 29, 190, 4.5,
                  QStringLiteral("Maize : Nosūtītās kastes  ________   Atgrieztās kastes __________"))
        ->font = f9;
    par->addLabel(QStringLiteral("lbKastes2"), 0, 34, 190, 4.5,
                  QStringLiteral("Konditoreja : Nosūtītās kastes  ________   Atgrieztās kastes __________"))
        ->font = f9;
    rep::Band* el = par->addChild(QStringLiteral("bndElektroniski"), 6);
    el->addLabel(QStringLiteral("lbElektroniski"), 0, 1, 190, 4.5,
                 QStringLiteral("Dokuments sagatavots elektroniski un ir derīgs bez paraksta"))
        ->font = f9;
}

// The order is appended as it stands, so it has to start with its own space and ORDER BY. The
// form's own run passes an empty text here and gives the order to AtvertRinduSql separately.
QString TPrIzrPav::RinduSql(const QString& kartiba) const {
    return IzrRinduSql(Kurss) + kartiba;
}

// Returns the select for the lines of one waybill without an order; the caller binds :ISN. All the
// marked prices and sums are divided by the same rate expression, while the ninth price, the
// amount paid and the skonto are read undivided. PIECENOJ is a percentage added to the price, so a
// discount is negative, and a null discount or VAT rate counts as 0.
QString IzrRinduSql(double kurss) {
    const QString R = KurssSql(kurss);
    // At a rate of 1, price 10, quantity 2, PIECENOJ -10 and VAT 21 give SUMBEZPVN 20,
    // SUMBEZPVNARATL 18, PVNSUMMA 3.78, SUMARPVN 24.20 and SUMARPVNARATL 21.78. The unit prices
    // are 9 after discount, 12.10 with VAT and 10.89 with both. The waybill totals repeat on each
    // row. Department, client and group are outer joins, so a missing one leaves its fields null
    // and keeps the line.
    QString sql =
        QStringLiteral(
            "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZMAINCEN, N_KLPREC.GNOS PRECE, "
            "O_PRCOUT.ISN, "
            "O_PRCOUT.ISPAVOUT, O_PAVOUT.ISNODALA, N_KLPREC.GNOS2, N_KLPREC.GNOS3, O_PRCOUT.CENA/%1 CENA, "
            "O_PRCOUT.DAUDZUMS, O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PAVOUT.PIECENOJ PZ_PIECENOJ, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100.00*O_PRCOUT.DAUDZUMS/%1 "
            "PVNSUMMA, "
            "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS/%1 SUMBEZPVN, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*O_PRCOUT.DAUDZUMS/%1 SUMBEZPVNARATL, "
            "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100.00)*O_PRCOUT.DAUDZUMS/%1 SUMARPVN, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100.00)*O_PRCOUT.DAUDZUMS/%1 "
            "SUMARPVNARATL, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100.00)/%1 "
            "CENAARPVNARATLAIDI, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)/%1 CENABEZPVNARATLAIDI, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.NODOKLIS,0)/100.00)/%1 CENAARPVNBEZATLAIDES, "
            "O_PRCOUT.DAUDZUMS*N_KLPREC.LITRAZA LITRAZASSUMMA, O_PRCOUT.DAUDZUMS*N_KLPREC.APJOMS "
            "APJOMASUMMA, "
            "O_PRCOUT.PRECKOMENT, N_KLPREC.ARTIKULS, N_DEPART.GNOS NODALA, N_DEPART.LICENCE LICENCE_NOSUT, "
            "N_DEPART.LICENCE_BEZALK LICENCE_BEZALK_NOSUT, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, "
            "N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, N_KLPREC.ARTIKULS6, N_KLPREC.ARTIKULS7, "
            "N_KLPREC.PARDCENA9, "
            "N_KLPREC.PARDCENA9*O_PRCOUT.DAUDZUMS CENA9SUMMA, N_KLPREC.INOS, N_KLPREC.VALSTS, "
            "N_KLPREC.LITRAZA, "
            "N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, N_KLPREC.DERDIENAS, N_KLPREC.GLABTEMP, "
            "N_KLPREC.MUITASKODS, "
            "N_KLPREC.PVN_138, O_PRCOUT.ISSERTIF, N_KLIENT.ISLICENC ISLICENCSANEM, "
            "O_PAVOUT.KOPSUMMA/%1 KOPSUMMA, O_PAVOUT.PVNSUMMA/%1 PVNKOPSUMMA, O_PAVOUT.BEZPVNSUMMA/%1 "
            "BEZPVNSUMMA, "
            "(COALESCE(O_PAVOUT.CITAS_IZM,0)+COALESCE(O_PAVOUT.CITAS2_IZM,0))/%1 CITAS_IZM, "
            "O_PAVOUT.CITAS1_PROC, "
            "N_KLPREC.GARANTTALONS, N_KLPREC.PVN_REVERSS PVN_REVERSS_PRC, N_KLPREC.DEPOZITATARA, "
            "O_PAVOUT.APMAKS_SUM, O_PAVOUT.SKONTO_ATL, O_PAVOUT.SKONTO_SUM "
            // goods without a group print too: the totals count them
            "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
            "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
            "LEFT JOIN N_DEPART ON O_PAVOUT.ISNODALA = N_DEPART.ISN "
            "LEFT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
            "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
            "WHERE O_PAVOUT.ISN = :ISN")
            .arg(R);
    return sql;
}

// Prepares one run, and the order matters. The waybill is opened first, because the client, the
// settings and the header blocks depend on it. The client's layout flag comes next, since
// iestatijums looks at it. After the lines are open, the header blocks are filled and the columns
// placed.
void TPrIzrPav::QuickRep1BeforePrint() {
    SaktIzdruku();
    // These members collect values during a run. DepozitaSumma is only added to, and the two flags
    // are only ever switched on later, so a second run of the same form would inherit the first
    // one's results without this reset.
    SvitrkodsRadits = false;
    RaditKomentarus = false;
    DepozitaSumma = 0;
    RinduSumma = 0;
    SummaVardiem = 0;

    AtvertPavadzimi();
    // From here on iestatijums reads the client's record when this flag is set. The flag itself
    // has to be read directly, as iestatijums depends on it.
    KlientaIzskats = GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(),
                                     QStringLiteral("KLSPECPZIZSKATS")) == QLatin1String("T");
    // These two settings are kept in members because ReportSQLCalcFields needs them for each line.
    IzrDerTermDienas = Isi2(QStringLiteral("IZRDERTERMDIENAS")).toString();
    IzrKomentGnos = Isi2(QStringLiteral("IZRKOMENT_GNOS")).toString();
    RindasAugstums = Isi2(QStringLiteral("IZRRINDHEIGHT")).toInt();

    // The dotted rule under each line is an option, and the frame is set in both cases so that an
    // earlier run leaves nothing behind.
    Tabula.detail->frame.bottom = izrT(Isi(QStringLiteral("ISIIZRSEPARATOR")));
    Tabula.detail->frame.style = Qt::DotLine;

    // Order: the register's sort only when it names a column of the lines grid, else entry order.
    AtvertRinduSql(RinduSql(QString()), IzrRinduKartiba(KartotPecPazimes, KartotPecGrupas, RindasKartiba));
    // The export reuses the select of the opened lines with the same waybill number, so the sheet
    // and the paper share one source. It is skipped without lines, as the file name is built from
    // the waybill number on the first row.
    if (VeidotXLS && !ReportSQL.isEmpty())
        OutputToXLSX(Savienojums(), PavadzimesXlsFails(ReportSQL.field(u"NR_PAVADZ").asString()),
                     ReportSQL.selectSql(), {{QStringLiteral("ISN"), PavadzISN}});

    // VAT at the reduced rates.
    const std::vector<double> likmes = LikmjuPvnGrupas(Savienojums(), PavadzISN, {{5}, {12}});
    // The undivided 5 % amount is kept for the account entries in beiguTeksti, while PVN5Summa and
    // PVN12Summa are divided by the rate and rounded to money for printing.
    m_pvn5 = likmes[0];
    PVN5Summa = core::roundMoney(likmes[0] / Kurss);
    PVN12Summa = core::roundMoney(likmes[1] / Kurss);
    // The two rates appear together or not at all. With 2.50 at 5 % and nothing at 12 %, both rows
    // print, the second as 0.00.
    const bool samazinatas = PVN5Summa + PVN12Summa > 0;
    for (const char* n : {"lbPvn5Cap", "lbPvn5", "lbPvn12Cap", "lbPvn12"})
        el(n)->enabled = samazinatas;
    el("lbPvn5")->caption = izrF("%10.2f", PVN5Summa);
    el("lbPvn12")->caption = izrF("%10.2f", PVN12Summa);

    // Both steps work on the bands from veidotJoslas and need the waybill, the rate and
    // KlientaIzskats to be in place.
    galvasBloki();
    izvietotKolonnas();
}

// Fills the blocks above the lines, along with the free comment and the signatures below them.
// Each block is looked up by name and gets its text, and where it is optional also its visibility,
// at each run, because the bands outlive the run. Optional blocks are dropped either with enabled
// or with a height of 0. The closing totals are left to beiguTeksti.
void TPrIzrPav::galvasBloki() {
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    const int pavadzime = PavadzISN;

    // Page header.
    const QString pasut = pz("PASUT_NR").toString();
    el("lbPasutNr")->enabled = !pasut.isEmpty();
    el("lbPasutNr")->caption = QStringLiteral("Pasūtījuma Nr ") + pasut;
    el("lbIeksNr")->enabled = izrT(Isi2(QStringLiteral("IZRIEKS_NR")));
    el("lbIeksNr")->caption = QStringLiteral("Iekšējais Nr ") + QString::number(pavadzime);
    el("lbSysDate")->enabled = izrT(Isi2(QStringLiteral("IZRDRUKASLAIKS")));
    // A clock set on the report replaces the system time, which makes a print repeatable.
    // ReportSQLCalcFields follows the same rule.
    const QDateTime tagad = QuickRep1.clock ? QuickRep1.clock() : core::now();
    el("lbSysDate")->caption =
        QStringLiteral("Drukāts :") + tagad.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // A missing setting gives the header 75 pixels. A stored 0 is a real value here and leaves the
    // band without height.
    const db::Value augstums = Isi2(QStringLiteral("IZRPZHEADGAR"));
    QuickRep1.band(QStringLiteral("QRBand1"))->height = izrU(augstums.isNull() ? 75 : augstums.toInt());
    // The logo is loaded from the settings, so the field name from the design is removed and the
    // picture is set directly. Bytes that cannot be read as an image give an empty picture.
    el("QRDBImage1")->field.clear();
    el("QRDBImage1")->image = QImage::fromData(Isi(QStringLiteral("ISILOGO")).toBytes());

    // Number band.
    QString virsraksts = Isi(QStringLiteral("ISIIZRPAVHEAD")).toString();
    // The heading is chosen in steps: "Pavadzīme" by default, the firm's heading if it has one,
    // and the second heading when it is both asked for and filled in.
    if (virsraksts.isEmpty()) virsraksts = QStringLiteral("Pavadzīme");
    const QString otrais = Isi2(QStringLiteral("IZRPAVHEAD2")).toString();
    if (OtraisVirsraksts && !otrais.isEmpty()) virsraksts = otrais;
    el("TitleTXT")->caption = virsraksts;
    const QString serija = pz("PZ_SERIJA").toString().trimmed(),
                  numurs = pz("NR_PAVADZ").toString().trimmed();
    // Series AB and number 123 print as " AB-123"; without a series the number stands alone. The
    // QR code below joins both without a hyphen, as "AB123".
    el("TextNumurs")->caption =
        serija.isEmpty() ? numurs : QLatin1Char(' ') + serija + QLatin1Char('-') + numurs;
    el("TextDatums")->caption = DatumsVardiem(izrDatums(pz("DATUMS")));
    rep::Element* qr = el("QRKods");
    qr->enabled = iestatijums(QStringLiteral("IZRQR_CODE")) == QLatin1String("T");
    qr->caption = serija + numurs;
    QuickRep1.band(QStringLiteral("ChildBand1"))->height = qr->enabled ? izrU(44) : 14;

    // Sender.
    auto set = [&](const char* n, const QString& v) { el(n)->caption = v; };
    // The sender comes from one of three sources. A client named in ISKLIENTREKVIZ takes
    // precedence; otherwise bank number 2 or 3 selects the department's details; any other number
    // selects the firm's own settings.
    const int citsKlients = pz("ISKLIENTREKVIZ").toInt();
    const int bankNr = pz("BANK_NR").toInt();
    // Both flags stay false for a sender taken from a client record, which has one bank here.
    // Captions left in the extra bank labels by an earlier run are then not printed.
    bool banka2 = false, banka3 = false;
    if (citsKlients != 0) {
        db::Query q(
            c,
            QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, ADRESE, ADRESE2, REGNR, PVNKODS, N_BANKA.GNOS "
                           "BANKA, N_KLIENT.KONTS FROM N_KLIENT LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = "
                           "N_BANKA.ISN WHERE N_KLIENT.ISN = :ISN"),
            tr);
        q.setParam(u"ISN", citsKlients);
        q.open();
        // A client that is not found yields empty texts, so the sender's labels are cleared and
        // keep nothing from before.
        auto f = [&](const char* n) {
            return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString();
        };
        set("NosutGNOS", f("KLIENTS")), set("NosutAdrese", f("ADRESE")),
            set("NosutTirdzAdrese", f("ADRESE2"));
        set("NosutPvnNr", f("PVNKODS")), set("NosutRegNr", f("REGNR")), set("NosutBanka", f("BANKA"));
        set("NosutKonts", f("KONTS"));
    } else if (bankNr == 2 || bankNr == 3) {
        const int nodala = pz("ISNODALA").toInt();
        // With bank number 3 the name is still the firm's and the rest is the department's; with 2
        // the name is the department's as well.
        auto dep = [&](const char* col) {
            return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala,
                                   QString::fromLatin1(col));
        };
        set("NosutGNOS", bankNr == 3 ? Isi(QStringLiteral("ISIORGNOS")).toString() : dep("GNOS"));
        set("NosutAdrese", dep("ADRESE")), set("NosutTirdzAdrese", dep("TIRDZNADR"));
        set("NosutPvnNr", dep("NODOKLA_NR")), set("NosutRegNr", dep("REGNR")),
            set("NosutBanka", dep("BANKNOS"));
        set("NosutKonts", dep("BANKKONTS")), set("NosutBanka2", dep("BANKNOS2")),
            set("NosutKonts2", dep("BANKKONTS2"));
        set("NosutBanka3", dep("BANKNOS3")), set("NosutKonts3", dep("BANKKONTS3"));
        banka2 = izrT(Isi2(QStringLiteral("IZRBANKA2"))), banka3 = izrT(Isi2(QStringLiteral("IZRBANKA3")));
    } else {
        auto isi = [&](const char* n) { return Isi(QString::fromLatin1(n)).toString(); };
        set("NosutGNOS", isi("ISIORGNOS")), set("NosutAdrese", isi("ISIORGADR"));
        set("NosutTirdzAdrese", isi("ISIORGTIRADR")), set("NosutPvnNr", isi("ISINOD_NR"));
        set("NosutRegNr", isi("ISIREGNR")), set("NosutBanka", isi("ISIBANKNOS")),
            set("NosutKonts", isi("ISINORREKINS"));
        set("NosutBanka2", isi("ISIBANKNOS2")), set("NosutKonts2", isi("ISINORREKINS2"));
        set("NosutBanka3", isi("ISIBANKNOS3")), set("NosutKonts3", isi("ISINORREKINS3"));
        banka2 = izrT(Isi2(QStringLiteral("IZRBANKA2"))), banka3 = izrT(Isi2(QStringLiteral("IZRBANKA3")));
    }
    QuickRep1.band(QStringLiteral("bndBanka2"))->enabled = banka2;
    QuickRep1.band(QStringLiteral("bndBanka3"))->enabled = banka3;

    // Sender's licence: the department's, and its licence for goods without alcohol when a line has a
    // licence.
    {
        const QString licence = GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"),
                                                pz("ISNODALA").toInt(), QStringLiteral("LICENCE"));
        db::Query q(c,
                    QStringLiteral("SELECT COUNT(*) SK FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
                                   "N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN AND N_KLPREC.ISLICENC > 1"),
                    tr);
        q.setParam(u"ISN", pavadzime);
        q.open();
        // COUNT without grouping returns one row even when nothing matches, so the field is read
        // without testing for the end.
        const bool arLicenci = q.field(u"SK").asInt() > 0;
        QString teksts = QStringLiteral("Licence :") + licence;
        if (arLicenci)
            teksts +=
                QLatin1Char(' ') + GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"),
                                                   pz("ISNODALA").toInt(), QStringLiteral("LICENCE_BEZALK"));
        set("lbLicence", teksts);
        // The band collapses when there is nothing to say: no department licence and no line whose
        // goods have an ISLICENC above 1. One of the two is enough to keep it.
        QuickRep1.band(QStringLiteral("bndLicence"))->height = licence.isEmpty() && !arLicenci ? 0 : izrU(19);
    }
    const QString maksatajs = pz("MAKSATAJS").toString();
    // The payer is shown when the setting asks for it and the waybill names one. The caption is
    // set in either case, as it is invisible at a height of 0.
    QuickRep1.band(QStringLiteral("bndMaksatajs"))->height =
        iestatijums(QStringLiteral("IZRMAKSATAJANOS")) == QLatin1String("T") && !maksatajs.isEmpty()
            ? izrU(19)
            : 0;
    set("lbMaksatajs", QStringLiteral("Maksātājs :") + maksatajs);

    // Receiver.
    const int strv = pz("ISKLSTRV").toInt();
    // The receiver's name may be followed by the structural unit, as in "Saņēmējs :Client / Unit".
    // That needs the setting, a unit key above 0 and a unit with a name.
    QString sanemejs = QStringLiteral("Saņēmējs :") + pz("KLIENTS").toString();
    const QString strvNos =
        strv > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_KL_STRV"), strv, QStringLiteral("GNOS"))
                 : QString();
    if (izrT(Isi2(QStringLiteral("IZRADDSTRUKTURV"))) && !strvNos.isEmpty())
        sanemejs += QStringLiteral(" / ") + strvNos;
    set("SanGNOS", sanemejs);
    const QString tel = pz("TELEFONS").toString();
    el("SanTelefons")->enabled = izrT(Isi2(QStringLiteral("IZRTELEFONS"))) && !tel.isEmpty();
    set("SanTelefons", QStringLiteral("Tel.") + tel);
    set("SanAdrese", pz("ADRESE").toString());
    {
        const QString strvAdr = strv > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_KL_STRV"), strv,
                                                           QStringLiteral("ADRESE"))
                                         : QString();
        const QString t = strvAdr.trimmed();
        // A unit's address field can hold a vehicle identification number; the car block below
        // prints that same field as VIN. A trimmed text of exactly 17 characters without a space
        // is taken for such a number and is not used as a delivery address.
        const bool vin = t.length() == 17 && !t.contains(QLatin1Char(' '));
        const QString free = pz("ADRESEFREE").toString(), adrese2 = pz("ADRESE2").toString();
        QString pieg;
        // The delivery address is the first one available: the unit's address unless it looks like
        // a VIN, then the free address of the waybill, then the client's second address, and last
        // the legal address.
        if (!strvAdr.isEmpty() && !vin)
            pieg = strvAdr;
        else if (free.isEmpty() && adrese2.isEmpty())
            pieg = pz("ADRESE").toString();
        else
            pieg = free.isEmpty() ? adrese2 : free;
        set("SanPiegAdrese", pieg);
        // The weight is set in both directions, so a bold address from an earlier run does not
        // stay bold.
        el("SanPiegAdrese")->font.setBold(izrT(Isi2(QStringLiteral("IZRSANADRBOLD"))));
    }
    set("SanPvnNr", pz("PVNKODS").toString());
    set("SanRegNr", pz("REGNR").toString());
    const QString sanemBanka = pz("SANEMBANKA").toString();
    // Without a bank on the waybill, the client's bank and account are printed. Otherwise the text
    // has the form bank|account.
    if (sanemBanka.isEmpty()) {
        set("SanBanka", GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), pz("ISBANKA").toInt(),
                                        QStringLiteral("GNOS")));
        set("SanKonts", pz("KONTS").toString());
    } else {
        // For "ABC|123" the bank is looked up by "ABC" and 123 is printed as the account. Without
        // a bar the whole text is the bank and the account stays empty.
        const qsizetype bar = sanemBanka.indexOf(QLatin1Char('|'));
        const QString sakums = bar < 0 ? sanemBanka : sanemBanka.left(bar);
        // The waybill holds the beginning of the bank's name, so the full name is found by prefix.
        // If several banks match, the one with the lowest ISN is taken; if none does, the label is
        // empty.
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 GNOS FROM N_BANKA WHERE GNOS STARTING WITH :S ORDER BY ISN"),
            tr);
        q.setParam(u"S", sakums);
        q.open();
        set("SanBanka", q.eof() ? QString() : q.field(u"GNOS").asString());
        set("SanKonts", bar < 0 ? QString() : sanemBanka.mid(bar + 1));
    }
    const QString kods = pz("IDKODS").toString();
    set("SanKods", kods.isEmpty() ? QString() : QStringLiteral("Kl.Kods:") + kods);
    // A firm can rename the carrier row; an empty setting restores the default caption.
    const QString soferaNos = Isi(QStringLiteral("ISIIZRSOFERNOS")).toString();
    set("lbSoferisCap", soferaNos.isEmpty() ? QStringLiteral("Pārvadātājs:") : soferaNos);
    {
        const int masina = pz("ISMASINA").toInt();
        QString soferis = pz("SOFERIS").toString();
        // A vehicle key above 1 replaces the driver text of the waybill, provided the vehicle has
        // a name or a plate number. The new text runs name, registration number, plate and driver,
        // with absent registration and plate numbers left out. A missing or blank vehicle row
        // keeps the waybill's own text.
        if (masina > 1) {
            db::Query q(
                c, QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN=:ISN"),
                tr);
            q.setParam(u"ISN", masina);
            q.open();
            auto f = [&](const char* n) {
                return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString();
            };
            if (!f("GNOS").isEmpty() || !f("VALSTS_NR").isEmpty()) {
                soferis = f("GNOS");
                if (!f("REGNR").isEmpty()) soferis += QStringLiteral(" Reģ.Nr.") + f("REGNR");
                if (!f("VALSTS_NR").isEmpty()) soferis += QStringLiteral(" Auto ") + f("VALSTS_NR");
                soferis += QLatin1Char(' ') + f("VADITAJS");
            }
        }
        set("SanSoferis", soferis);
    }
    const int sanLic = pz("ISLICENCSANEM").toInt();
    // Keys 0 and 1 count as no licence and collapse the band.
    QuickRep1.band(QStringLiteral("bndSanLicence"))->height = sanLic != 0 && sanLic != 1 ? izrU(19) : 0;
    set("lbSanLicence",
        QStringLiteral("Licence :") +
            GetNotUseString(Savienojums(), QStringLiteral("N_LICENC"), sanLic, QStringLiteral("GNOS")));

    // Payment band.
    const double kopsumma = pz("KOPSUMMA").toDouble() / Kurss;
    const QDate lidz = izrDatums(pz("APM_LIDZ"));
    // A remainder of up to a cent counts as paid, so rounding does not leave a due date on a
    // settled waybill. A waybill with a total of 0 reads as paid too. Otherwise a due date is
    // printed if it is valid and later than the first day of 1900, and the label is empty if not.
    if (kopsumma - pz("APMAKS_SUM").toDouble() <= 0.01)
        set("lbApmLidz", QStringLiteral("P/Z apmaksāta"));
    else if (lidz.isValid() && lidz > QDate(1900, 1, 1))
        set("lbApmLidz", QStringLiteral("Samaksāt līdz : ") + lidz.toString(QStringLiteral("dd.MM.yyyy")));
    else
        set("lbApmLidz", QString());
    const QString apmaksasVeids =
        ApmKontaDati(Savienojums(), pz("ISAPMAKSVEIDS").toInt(), 1).toString().trimmed();
    set("lbApmNoteik", apmaksasVeids.isEmpty() ? QStringLiteral("Apm.noteik.")
                                               : QStringLiteral("Apm.noteik. ") + apmaksasVeids);
    // The balance is worked out further down only when it is to be printed. A hidden label may
    // keep an old caption without effect.
    el("lbKlBilance")->enabled = izrT(Isi(QStringLiteral("ISIIZRKLBIL")));
    if (el("lbKlBilance")->enabled)
        set("lbKlBilance",
            izrF("Kl.atlikums : %10.2f",
                 core::roundMoney(KlientaBilance(c, pz("ISKLIENT").toInt(), !izrT(pz("NELEGALIZ")), false, {},
                                                 pz("DATUMS").toDateTime()))));
    set("lbApraksts", QStringLiteral("Apraksts : ") + pz("INTRA_DARV").toString());

    // An empty setting for the agent's title falls back to "Aģents :", and the name itself is
    // filled in even when the band has no height.
    const bool agents = izrT(Isi(QStringLiteral("ISIIZRAGENTS")));
    QuickRep1.band(QStringLiteral("bndAgents"))->height = agents ? izrU(20) : 0;
    const QString agentaNos = Isi2(QStringLiteral("IZRAGENTANOS")).toString();
    set("lbAgentsCap", agentaNos.isEmpty() ? QStringLiteral("Aģents :") : agentaNos);
    set("lbAgents", GetNotUseString(Savienojums(), QStringLiteral("N_AGENTS"), pz("ISAGENTS").toInt(),
                                    QStringLiteral("GNOS")));
    QuickRep1.band(QStringLiteral("bndKomplektetajs"))->enabled =
        izrT(Isi2(QStringLiteral("IZRKOMPLEKTEJANOS")));
    set("lbKomplektetajs", QStringLiteral("Komplektētājs :") + pz("KOMPLEKTEJA").toString());
    const QString galvasTeksts = Isi2(QStringLiteral("IZRKOMENTPZGALVATXT")).toString();
    // Three things have to agree: the flag is on, the text is not empty, and the waybill does not
    // suppress it with NEDRKOMENTPZ. Windows line ends are reduced to a single line feed, as in
    // the payment comment below.
    QuickRep1.band(QStringLiteral("bndGalvasKoment"))->enabled =
        izrT(Isi2(QStringLiteral("IZRKOMENTPZGALVAFLAG"))) && !galvasTeksts.isEmpty() &&
        !izrT(pz("NEDRKOMENTPZ"));
    set("mmGalvasKoment", QString(galvasTeksts).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Delivery contract, payment comment, payments, client comment.
    {
        const int klients = pz("ISKLIENT").toInt();
        auto kl = [&](const char* col) {
            return GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), klients,
                                   QString::fromLatin1(col));
        };
        db::Query q(c, QStringLiteral("SELECT LIGNR, LIGNO, LIGLIDZ FROM N_KLIENT WHERE ISN=:ISN"), tr);
        q.setParam(u"ISN", klients);
        q.open();
        const QString ligNr = q.eof() ? QString() : q.field(u"LIGNR").asString();
        const QDate no = q.eof() ? QDate() : izrDatums(q.field(u"LIGNO").value());
        // This is the end of the contract. Within the block it hides the outer variable of the
        // same name, which is the payment date.
        const QDate lidz = q.eof() ? QDate() : izrDatums(q.field(u"LIGLIDZ").value());
        // The contract line needs its setting, a contract number and a start date after
        // 31.12.1899; earlier dates count as not entered. The setting is read from the client when
        // the client has its own layout.
        const bool ligums =
            (KlientaIzskats ? kl("ISIIZRLIGUMADATI") : Isi(QStringLiteral("ISIIZRLIGUMADATI")).toString()) ==
                QLatin1String("T") &&
            !ligNr.isEmpty() && no.isValid() && no > QDate(1899, 12, 31);
        QuickRep1.band(QStringLiteral("bndLigums"))->height = ligums ? izrU(17) : 0;
        QString t = QStringLiteral("Saskaņā ar piegādes līgumu Nr ") + ligNr + QStringLiteral(" no ") +
                    no.toString(QStringLiteral("dd.MM.yyyy"));
        // The end is optional. Without a usable end date the sentence stops after the start date.
        if (lidz.isValid() && lidz > QDate(1899, 12, 31))
            t += QStringLiteral(" darbojas līdz ") + lidz.toString(QStringLiteral("dd.MM.yyyy"));
        set("lbLigums", t);
    }
    // The waybill's flag decides, and the text comes from its payment type. The band prints even
    // when that text is empty.
    QuickRep1.band(QStringLiteral("bndApmKoment"))->enabled = izrT(pz("APMKOMFLAG"));
    set("mmApmKoment", GetNotUseString(Savienojums(), QStringLiteral("O_APMKONTI"),
                                       pz("ISAPMAKSVEIDS").toInt(), QStringLiteral("KOMENTARS"))
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    {
        // The payments are queried only when the setting shows them. Counted are rows of O_APMPAV
        // whose payment has SANEM_IZR 2 and whose PASUTIJUMS is "F", empty or null.
        const bool radit = izrT(Isi2(QStringLiteral("IZRAPMATSIFR")));
        QuickRep1.band(QStringLiteral("bndApmaksas"))->enabled = radit;
        QString t = QStringLiteral("Apmaksas dok.:");
        if (radit) {
            db::Query q(
                c,
                QStringLiteral("SELECT O_APMAKS.APMAKS_DOK, O_APMPAV.SUMMA FROM O_APMPAV JOIN O_APMAKS ON "
                               "O_APMPAV.ISAPMAKS = O_APMAKS.ISN WHERE O_APMPAV.ISPAVADZ = :ISN AND "
                               "O_APMAKS.SANEM_IZR = 2 AND COALESCE(O_APMPAV.PASUTIJUMS,'F') IN ('F','') "
                               "ORDER BY O_APMPAV.ISN"),
                tr);
            q.setParam(u"ISN", pavadzime);
            double samaksats = 0;
            for (q.open(); !q.eof(); q.next()) {
                t += q.field(u"APMAKS_DOK").asString() + QStringLiteral(" EUR ") +
                     core::formatFloat(u"0.00", q.field(u"SUMMA").asDouble()) + QLatin1Char(',');
                samaksats += q.field(u"SUMMA").asDouble();
            }
            // The remainder follows only when something was paid. Payments A of 30 and B of 20 on
            // a waybill of 100 give "Apmaksas dok.:A EUR 30.00,B EUR 20.00, Atlikums 50.00". The
            // total is used undivided, because this row is written in EUR.
            if (samaksats > 0)
                t += QStringLiteral(" Atlikums ") +
                     core::formatFloat(u"0.00", pz("KOPSUMMA").toDouble() - samaksats);
        }
        set("lbApmaksas", t);
    }
    // Car data of the waybill's structural unit.
    {
        const bool radit = izrT(Isi2(QStringLiteral("IZRAUTOMOBDATI")));
        QuickRep1.band(QStringLiteral("bndAuto"))->enabled = radit;
        // The four texts start empty, so a hidden block or a unit that is not found clears the
        // labels and no earlier car stays behind.
        QString dati[4];
        if (radit) {
            db::Query q(
                c, QStringLiteral("SELECT GNOS, ADRESE, NOZARE, AUTO_GADS FROM N_KL_STRV WHERE ISN=:ISN"),
                tr);
            q.setParam(u"ISN", pz("ISKLSTRV").toInt());
            q.open();
            // The order of these fields matches the order in which dati is handed to the labels:
            // model, VIN, registration number, year.
            const char* lauki[] = {"GNOS", "ADRESE", "NOZARE", "AUTO_GADS"};
            if (!q.eof())
                for (int i = 0; i < 4; ++i)
                    dati[i] = q.field(QString::fromLatin1(lauki[i])).asString();
        }
        set("lbAutoModelis", dati[0]);
        set("lbAutoVin", dati[1]);
        set("lbAutoRegNr", dati[2]);
        set("lbAutoGads", dati[3]);
        set("lbAutoNobraukums", pz("NOBRAUKUMS_KM").toString());
    }
    const QString klKoment = pz("KLKOMENT").toString();
    // The client's comment needs both a text and the setting, which comes from the client's record
    // or from the firm's settings depending on KlientaIzskats.
    QuickRep1.band(QStringLiteral("bndKlKoment"))->enabled =
        !klKoment.isEmpty() &&
        (KlientaIzskats ? iestatijums(QStringLiteral("IZR_KL_KOMENTARS"))
                        : Isi2(QStringLiteral("IZR_KL_KOMENTARS")).toString()) == QLatin1String("T");
    set("lbKlKoment", klKoment);

    // Free comment: the waybill's, else the department's.
    QString brivs = pz("KOMENTARSFREE").toString();
    if (brivs.isEmpty())
        brivs = GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), pz("ISNODALA").toInt(),
                                QStringLiteral("IZRKOMENTARS"));
    set("mmBrivsKoment", brivs);
    QuickRep1.band(QStringLiteral("bndBrivsKoment"))->enabled = !brivs.isEmpty();

    // Signatures or the electronic statement.
    const bool elektroniski = izrT(Isi2(QStringLiteral("IZRELEKTRONPARAKSTS")));
    // Signatures and the electronic statement exclude each other through this one flag.
    QuickRep1.band(QStringLiteral("bndParaksti"))->enabled = !elektroniski;
    // The signature block can be pinned to the foot of the page instead of following the comments
    // directly.
    QuickRep1.band(QStringLiteral("bndParaksti"))->alignBottom =
        izrT(Isi2(QStringLiteral("IZRPARAKSTS_END")));
    QuickRep1.band(QStringLiteral("bndElektroniski"))->enabled = elektroniski;
    const bool kastes = izrT(Isi2(QStringLiteral("IZRKASTESRINDA")));
    el("lbKastes1")->enabled = kastes;
    el("lbKastes2")->enabled = kastes;
    // The taller band makes room for the two crate rows, which end at 38.5 mm.
    QuickRep1.band(QStringLiteral("bndParaksti"))->height = kastes ? 39 : 30;
    rep::Element* paraksts = el("imgParaksts");
    paraksts->enabled = izrT(Isi2(QStringLiteral("IZRPARAKSTS_LOGO")));
    // The picture is cleared when the setting is off, so the element does not hold on to the image
    // of an earlier run.
    paraksts->image =
        paraksts->enabled ? QImage::fromData(Isi(QStringLiteral("ISIPARAKSTSLOGO")).toBytes()) : QImage();
    // Without a name the label keeps its present caption, which on a first run is the line of
    // underscores from veidotJoslas.
    if (!IzsniedzejaVards.isEmpty())
        set("lbIzsniedzejs", QStringLiteral("Vārds, Uzvārds : ") + IzsniedzejaVards);
    // An unknown receiver gets underscores to be filled in by hand.
    const QString pienema = pz("PZSANEMPERS").toString();
    set("lbSanemejs",
        QStringLiteral("Vārds, Uzvārds : ") + (pienema.isEmpty() ? QStringLiteral("________") : pienema));
    // The receiver's date is the later of the two. Written on the 5th and shipped on the 7th, the
    // waybill shows the 7th; with a shipping date on the 3rd, or none, it shows the 5th. A setting
    // replaces it with a blank to fill in by hand. The issue date and the delivery date are
    // printed unchanged.
    const QDate datums = izrDatums(pz("DATUMS")), atkr = izrDatums(pz("DAT_ATKR"));
    set("lbIzsnDatums", DatumsVardiem(datums) + QStringLiteral("/izsniegšanas datums/"));
    set("lbSanDatums", izrT(Isi(QStringLiteral("ISIIZRSANEMDATUMS")))
                           ? QStringLiteral("20___.gada '___'_________________________")
                           : DatumsVardiem(atkr.isValid() && atkr > datums ? atkr : datums));
    set("lbPiegDatums", DatumsVardiem(atkr) + QStringLiteral("/piegādes datums/"));
}

// Lays out the line table for one run: number formats, captions, widths, the flow into rows, band
// heights and fonts. Each step starts from the design and then applies the settings, because the
// cells keep whatever the last run gave them. Widths have to be final before the flow, and the
// flow has to be done before the heights.
void TPrIzrPav::izvietotKolonnas() {
    // Formats by the settings.
    const bool bezDecimalam = izrT(Isi(QStringLiteral("ISIDAUDZBEZDECIMAL")));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", bezDecimalam ? QStringLiteral("#0") : QStringLiteral("#0.000"));
    // The total gets the same mask as the lines, so both show whole pieces or both show three
    // decimals.
    Tabula.column(QStringLiteral("DTDaudzums")).sum->mask =
        bezDecimalam ? QStringLiteral("#0") : QStringLiteral("#0.000");
    int zimes = KlientaIzskats ? iestatijums(QStringLiteral("IZRBEZPVNZIMES")).toInt()
                               : Isi(QStringLiteral("ISIIZRBEZPVNZIMES")).toInt();
    // Allowed are 0 to 7 decimals. Anything else becomes 0, which stands for the default and not
    // for whole numbers: 9 leads to 0 and so to three decimals.
    if (zimes < 0 || zimes > 7) zimes = 0;
    // All the amounts are first put back to three decimals. Otherwise a field widened by one run
    // would keep that format in the next.
    for (const char* f : {"CENA", "CENABEZPVNARATLAIDI", "SUMBEZPVNARATL", "SUMBEZPVN", "PVNSUMMA",
                          "SUMARPVN", "SUMARPVNARATL", "CENAARPVNARATLAIDI", "CENAARPVNBEZATLAIDES",
                          "LITRAZASSUMMA", "APJOMASUMMA", "LITRAZA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"PARDCENA9", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"CENA9SUMMA", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"IepakSkaits", QStringLiteral("#0.0"));
    ReportSQL.setDisplayFormat(u"GarantTalonuSkaits", QStringLiteral("#0"));
    // beiguTeksti rounds the goods sum with this mask, and uses the number of decimals to tell a
    // chosen format from the default.
    m_summasMaska = QStringLiteral("#0.000");
    m_summasZimes = zimes;
    // The chosen decimals apply to the net prices and sums: 2 gives "#0.00". VAT and the amounts
    // that include it keep three decimals.
    if (zimes > 0) {
        m_summasMaska = QStringLiteral("#0.") + QString(zimes, QLatin1Char('0'));
        const QString m = QStringLiteral("#0.") + QString(zimes, QLatin1Char('0'));
        for (const char* f : {"CENA", "CENABEZPVNARATLAIDI", "SUMBEZPVNARATL", "SUMBEZPVN"})
            ReportSQL.setDisplayFormat(QString::fromLatin1(f), m);
    }

    // Captions.
    auto cap = [&](const char* col, const QString& teksts) {
        Tabula.column(QString::fromLatin1(col)).caption->caption = teksts;
    };
    // Returns the caption from the setting or, if that is empty, the default from the design.
    // Without the default an unset name would erase a heading at the first run.
    auto vaiNos = [&](const char* isi2, const char* noklusetais) {
        const QString v = Isi2(QString::fromLatin1(isi2)).toString();
        return v.isEmpty() ? QString::fromUtf8(noklusetais) : v;
    };
    cap("DTCena9", vaiNos("ISIIZR9CENANOS", "9. cena"));
    cap("DTCena9Summa", vaiNos("IZR9CENASUMNOS", "9. cenas summa"));
    cap("DTGnos3", vaiNos("IZRGNOS3_NOS", "Zovade 3. nosaukums"));
    cap("DTLitraza", vaiNos("IZRLITRNOSAUK", "Zovade litrāža/svars"));
    cap("DTArtikuls2", Isi(QStringLiteral("ISIIZR2ARTNOS")).toString());
    cap("DTArtikuls3", Isi(QStringLiteral("ISIIZR3ARTNOS")).toString());
    // The heading tells what ReportSQLCalcFields puts into the name cell: the certificate and the
    // comment are added to both under the same settings. RaditKomentarus carries the decision
    // about the comment over to the lines.
    QString nos = iestatijums(QStringLiteral("ISIIZRSERTIF")) == QLatin1String("T")
                      ? QStringLiteral("Zovade nosaukums / Sertifikāts")
                      : QStringLiteral("Zovade nosaukums");
    if (iestatijums(QStringLiteral("IZRKOMENTPIENOS")) == QLatin1String("T")) {
        nos += QStringLiteral(" / Komentārs");
        RaditKomentarus = true;
    }
    cap("DTNosaukums", nos);
    // Widths: the design's, the expiry column's by its setting, then the length settings (characters
    // times the font size); the detail font is the design's until the font-size step below.
    const std::vector<IzrKolonna>& kolonnas = izrKolonnas();
    // Column i of the table belongs to entry i of the list. Width and font size are both restored,
    // since the length settings below multiply by the font size and a changed size from the last
    // run would change the widths.
    for (size_t i = 0; i < Tabula.columns.size(); ++i) {
        rep::Table::Parts& p = Tabula.columns[i];
        p.caption->width = kolonnas[i].kolonna.width;
        // A column may have a heading without a value cell, so the pointer is tested before use.
        if (p.value) {
            p.value->width = kolonnas[i].kolonna.width;
            p.value->font.setPointSizeF(rep::defaultFont(8).pointSizeF());
        }
    }
    // The expiry column is wider when an hour is printed behind the date: 130 pixels instead of
    // 80.
    const double derigs = izrT(Isi(QStringLiteral("ISIIZRDERLAIKS"))) ? 130 : 80;
    Tabula.column(QStringLiteral("DTDerigs")).caption->width = izrU(derigs);
    Tabula.column(QStringLiteral("DTDerigs")).value->width = izrU(derigs);
    // Turns a length in characters into a width for heading and value alike: 20 characters at 8
    // points give 160 pixels. A length that is 0 or negative leaves the design's width. The last
    // argument picks the font to count with, the heading's or the value's. The parameter zimes is
    // a number of characters and hides the number of decimals above.
    auto garums = [&](const char* kol, double zimes, bool galvasFonts) {
        if (!(zimes > 0)) return;
        const rep::Table::Parts& p = Tabula.column(QString::fromLatin1(kol));
        const QFont& f = galvasFonts ? p.caption->font : p.value->font;
        p.caption->width = izrU(zimes * f.pointSizeF());
        p.value->width = p.caption->width;
    };
    garums("DTGnos3", Isi2(QStringLiteral("IZRGNOS3_GARUMS")).toDouble(), true);
    garums("DTArtikuls", Isi(QStringLiteral("ISIIZRARTIKGARUMS")).toDouble(), false);
    garums("DTArtikuls2", Isi(QStringLiteral("ISIIZRARTIK2GARUMS")).toDouble(), false);
    garums("DTArtikuls3", Isi(QStringLiteral("ISIIZRARTIK3GARUMS")).toDouble(), false);
    // The client's setting arrives as text and has to be parsed, while the firm's setting is read
    // as a number directly.
    garums("DTNosaukums",
           KlientaIzskats ? rep::parseNumber(iestatijums(QStringLiteral("ISIIZRGNOSGARUMS")))
                          : Isi(QStringLiteral("ISIIZRGNOSGARUMS")).toDouble(),
           true);

    // Left to right, wrapping onto up to four rows.
    const double rinda = izrU(RindasAugstums);
    rep::Flow plusma;
    // The left offset is a setting in pixels. The flow is allowed slightly more than the page
    // body: at a body of 190 mm the factor gives about 195.8 mm.
    plusma.left = izrU(Isi2(QStringLiteral("IZROFSET")).toDouble());
    plusma.width = QuickRep1.page.bodyWidthMm() * 740.0 / 718.0;
    plusma.gap = izrU(1);
    // Each entry holds the top of the headings and the top of the values for one row of columns.
    // Headings step by fixed amounts. Values also move down by the extra line height once per row
    // above them: with a setting of 10 pixels the value tops are 0, 27, 54 and 80 pixels.
    plusma.rows = {{izrU(8), 0},
                   {izrU(36), izrU(17) + rinda},
                   {izrU(67), izrU(34) + 2 * rinda},
                   {izrU(98), izrU(50) + 3 * rinda}};
    std::vector<bool> redzami;
    // The visibility list must have one entry per column in table order. An empty setting means
    // that the column is always shown.
    for (const QString& iest : m_iestatijumi) {
        const bool redzams = iest.isEmpty() || iestatijums(iest) == QLatin1String("T");
        // The bar code needs a taller line, and the detail height below depends on this flag.
        if (iest == QLatin1String("IZRBARCODE") && redzams) SvitrkodsRadits = true;
        redzami.push_back(redzams);
    }
    // Places the visible columns and reports the row it ended in; the tops of that row determine
    // the heights of the header and detail bands.
    const rep::FlowEnd beigas = rep::flowColumns(Tabula, redzami, plusma);
    const double hTop = beigas.row.captionTop, dTop = beigas.row.valueTop;
    // The waybill's own totals under the VAT and total-with-VAT columns.
    for (auto [kol, sum] :
         {std::pair{"DTPvnSumma", "SumPvnKop"}, std::pair{"DTSumArPvnAtl", "SumKopsumma"}}) {
        const rep::Table::Parts& p = Tabula.column(QString::fromLatin1(kol));
        // Each total takes over position, width and visibility from its column, so it has to
        // follow the flow.
        rep::Element* e = el(sum);
        e->enabled = p.value->enabled;
        e->left = p.value->left;
        e->width = p.value->width;
    }
    // These are the totals stored on the waybill, divided by the rate, and not sums of the printed
    // lines; the two can differ by rounding.
    el("SumPvnKop")->caption = izrF("%10.2f", pz("PVNSUMMA").toDouble() / Kurss);
    el("SumKopsumma")->caption = izrF("%10.2f", pz("KOPSUMMA").toDouble() / Kurss);
    // With all columns in one row the heading top is 8 pixels, which makes the header 41 pixels
    // high; each further row moves it down.
    Tabula.header->height = hTop + izrU(33);
    // The last row's top is followed by 15 pixels for the text, the extra line height and 14 more
    // when bar codes are printed.
    Tabula.detail->height = dTop + izrU(15) + rinda + (SvitrkodsRadits ? izrU(14) : 0);
    // When the lines take more than 29 mm, the summary gets 41 pixels instead of 20. The
    // comparison is in millimetres.
    Tabula.summary->height = Tabula.detail->height > 29 ? izrU(41) : izrU(20);
    Tabula.value(QStringLiteral("DTNosaukums"))->charset = IrKrievuFonts(Savienojums());
    const int fonts = Isi2(QStringLiteral("IZRPZFONTSIZE")).toInt();
    // The font size is applied last, after widths and flow, so a larger font does not widen the
    // columns. The bar code and three other columns keep 8 points. A setting of 0 or below leaves
    // the design's size everywhere.
    if (fonts > 0)
        for (size_t i = 0; i < Tabula.columns.size(); ++i) {
            rep::Element* v = Tabula.columns[i].value;
            if (!v) continue;
            const QString& n = v->name;
            if (n != QLatin1String("DTBarCode") && n != QLatin1String("DTGnos3") &&
                n != QLatin1String("DTIepakSkaits") && n != QLatin1String("DTCena9Summa"))
                v->font.setPointSizeF(fonts);
        }
}

// Works out the calculated fields of one line from its own columns and the settings. It is called
// through onCalcFields, so it must not depend on other lines. The results feed the columns by
// field name.
void TPrIzrPav::ReportSQLCalcFields(db::DataSet& ds) {
    const double daudzums = ds.field(u"DAUDZUMS").asDouble(), kaste = ds.field(u"SKKASTE").asDouble();
    // Dividing by the carton size is skipped when that is 0, and both package fields then stay
    // unset. A quantity of 30 in cartons of 12 gives 2.5 packages and the text " 2.50x12.00".
    if (kaste != 0) {
        ds.field(u"IepakSkaitsSTR").setValue(core::format(u"%5.2fx%5.2f", {daudzums / kaste, kaste}));
        ds.field(u"IepakSkaits").setValue(daudzums / kaste);
    }
    const double dienas = ds.field(u"DERDIENAS").asDouble();
    // A shelf life of 0 days means none is recorded, and the expiry text stays unset. Otherwise
    // there are three forms: the number of days, a date with an hour, or a plain date.
    if (dienas != 0) {
        QString d;
        if (IzrDerTermDienas == QLatin1String("T")) {
            d = core::formatFloat(u"0", dienas) + QStringLiteral(" dienas");
        } else if (izrT(Isi(QStringLiteral("ISIIZRDERLAIKS")))) {
            // The decimals of the shelf life are hours and not a fraction of a day. With two
            // decimals, 2.12 is 2 days and 12 hours and 2.05 is 2 days and 5 hours. A closing zero
            // is dropped, so that 2.5, written as "50", means 5 hours.
            const int veselas = int(dienas);
            const QString frac = QString::number(dienas - veselas, 'f', 2).mid(2);
            const int stundas = frac.endsWith(QLatin1Char('0')) ? frac.left(1).toInt() : frac.toInt();
            // This form counts from the moment of printing, whereas the plain date below counts
            // from the date of the waybill.
            const QDateTime tagad = QuickRep1.clock ? QuickRep1.clock() : core::now();
            QDate datums = tagad.date().addDays(veselas);
            int h = tagad.time().hour() + stundas;
            // Hours beyond midnight move on to the next day: printed at 22 o'clock with 5 hours to
            // add, h is 27, which gives one more day and 3:00. Minutes are dropped.
            datums = datums.addDays(h / 24);
            h %= 24;
            d = datums.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(",laiks:") +
                QString::number(h) + QStringLiteral(":00");
        } else {
            // Half days round to the even number: 2.5 adds 2 days and 3.5 adds 4.
            d = izrDatums(ds.field(u"DATUMS").value())
                    .addDays(qint64(core::roundHalfEven(dienas, 0)))
                    .toString(QStringLiteral("dd.MM.yyyy"));
        }
        ds.field(u"DerigsLidz").setValue(d);
    }
    // The certificate's name goes into its own field for any key above 0. It joins the goods name
    // below under stricter terms: the setting is on, the key is above 1 and the name is not "Nav
    // notekts".
    const int sert = ds.field(u"ISSERTIF").asInt();
    const QString sertifikats =
        sert > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), sert, QStringLiteral("GNOS"))
                 : QString();
    ds.field(u"Sertifikats").setValue(sertifikats);
    const QString koment = ds.field(u"PRECKOMENT").asString();
    QString nos =
        IzrKomentGnos == QLatin1String("T") && !koment.isEmpty() ? koment : ds.field(u"PRECE").asString();
    if (RaditKomentarus && !koment.isEmpty()) nos += QStringLiteral(" \\ ") + koment;
    if (iestatijums(QStringLiteral("ISIIZRSERTIF")) == QLatin1String("T") && !sertifikats.isEmpty() &&
        sert > 1 && sertifikats != QLatin1String("Nav notekts"))
        nos += QStringLiteral(" \\ ") + sertifikats;
    // The calculated field holds 250 characters, so a longer text is cut here.
    ds.field(u"PreceunSertif").setValue(nos.left(250));
    const int lic = ds.field(u"ISLICENCSANEM").asInt();
    ds.field(u"LicenceSanem")
        .setValue(
            lic > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_LICENC"), lic, QStringLiteral("GNOS"))
                    : QString());
    // One warranty card is counted per piece, and 0 for goods without one, so the column can be
    // summed.
    ds.field(u"GarantTalonuSkaits").setValue(izrT(ds.field(u"GARANTTALONS").value()) ? daudzums : 0.0);
    QString art = ds.field(u"ARTIKULS").asString().trimmed();
    // Shorter articles are filled with zeros from the left to 13 places: 12345 becomes
    // 0000000012345. Longer ones pass unchanged, and an empty article becomes thirteen zeros.
    if (art.length() < 13) art = art.rightJustified(13, QLatin1Char('0'));
    ds.field(u"BarCode").setValue(art);
}

// Sums the waybill's lines without VAT, either those whose goods have a reverse-charge code or
// those with 0 or none. The line's discount and its skonto are applied one after the other: 2
// pieces at 10 with -10 and -2 give 20 x 0.90 x 0.98 = 17.64. The result is not rounded; the
// callers round it to three decimals.
double TPrIzrPav::reversaSumma(db::Connection& c, db::Transaction* tr, bool reverss) const {
    db::Query q(
        c,
        QStringLiteral(
            "SELECT SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00))*(1+"
            "COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) S FROM O_PRCOUT JOIN N_KLPREC ON "
            "O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN AND ") +
            (reverss ? QStringLiteral("N_KLPREC.PVN_REVERSS > 0")
                     : QStringLiteral("COALESCE(N_KLPREC.PVN_REVERSS,0) = 0")),
        tr);
    q.setParam(u"ISN", PavadzISN);
    q.open();
    // reverse-charge sums are divided by the rate like the other totals
    return q.eof() ? 0.0 : q.field(u"S").asDouble() / Kurss;
}

// Fills the totals block from three sources: the stored totals of the waybill, the sums of the
// printed lines and a few queries. It runs just before the block prints, when the line sums are
// final. The order inside counts: the closing text decides whether "Bez PVN" is shown, the VAT
// rows depend on that, and the discount is derived from the goods sum set before it.
void TPrIzrPav::beiguTeksti() {
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    auto set = [&](const char* n, const QString& v) { el(n)->caption = v; };
    // Formats with the decimals chosen in izvietotKolonnas, which must have run before.
    auto maska = [&](double v) { return core::formatFloat(m_summasMaska, v); };
    const bool reverss = izrT(pz("PVN_REVERSS"));
    const double bezPvn = pz("BEZPVNSUMMA").toDouble() / Kurss, pvnKop = pz("PVNSUMMA").toDouble() / Kurss;
    const double kopsumma = pz("KOPSUMMA").toDouble() / Kurss;
    const double citas = (pz("CITAS_IZM").toDouble() + pz("CITAS2_IZM").toDouble()) / Kurss;

    // Closing text, legal notes and the reverse-charge breakdown.
    QString beigas;
    // The label and the breakdown band are switched off first, because the reverse-charge branch
    // below can only switch them on.
    el("lbPapildBezPvn")->enabled = false;
    set("lbPrecuSummaCap", QStringLiteral("Preču summa bez PVN"));
    rep::Band* rev = QuickRep1.band(QStringLiteral("bndReverss"));
    rev->enabled = false;
    QStringList atsifrejums;
    // "+ 0" keeps the goods index out of the join: the waybill's own lines are read first, else every
    // goods row is joined to the waybill's line index in turn
    db::Query ir138(
        c,
        QStringLiteral(
            "SELECT COUNT(*) SK FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE + 0 = N_KLPREC.ISN "
            "WHERE O_PRCOUT.ISPAVOUT = :ISN AND N_KLPREC.NODOKLIS = 0 AND N_KLPREC.PVN_138 = 'T'"),
        tr);
    ir138.setParam(u"ISN", PavadzISN);
    ir138.open();
    // One of three closing texts is chosen, in this order: the note on used goods if a zero-rated
    // line is marked PVN_138, the reverse-charge note, or the comment of the waybill. The count
    // query yields one row even when it finds nothing.
    if (ir138.field(u"SK").asInt() > 0) {
        // Lists the purchase waybills that contain any of these used goods, each number once and
        // in order. The search goes by goods, so purchases other than the one that supplied this
        // sale are named too.
        db::Query lietotas(
            c,
            QStringLiteral("SELECT DISTINCT O_PAVADZ.NR_PAVADZ FROM O_PRECE JOIN O_PAVADZ ON "
                           "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PRECE.ISPRECE IN (SELECT "
                           "O_PRCOUT.ISPRECE FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
                           "N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN AND N_KLPREC.NODOKLIS = 0 AND "
                           "N_KLPREC.PVN_138 = 'T') ORDER BY 1"),
            tr);
        lietotas.setParam(u"ISN", PavadzISN);
        QString l;
        for (lietotas.open(); !lietotas.eof(); lietotas.next())
            l += lietotas.field(u"NR_PAVADZ").asString() + QLatin1Char(',');
        // Removes the comma after the last number; the length test skips an empty list.
        if (l.length() > 1) l.chop(1);
        beigas =
            QStringLiteral("*īpašais PVN piemērošanas režīms lietotām precēm, saskaņā ar PVN likuma 138. "
                           "pantu. Iepirkuma pavadzīmes nr. ") +
            l;
    } else if (reverss) {
        db::Query q(
            c,
            QStringLiteral("SELECT N_KLPREC.PVN_REVERSS FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
                           "N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN ORDER BY O_PRCOUT.ISN"),
            tr);
        q.setParam(u"ISN", PavadzISN);
        q.open();
        // Two codes are needed for the choice below: that of the first line, whatever it is, and
        // the first one above 0.
        const int pirmais = q.eof() ? 0 : q.field(u"PVN_REVERSS").asInt();
        int kods = 0;
        for (; !q.eof(); q.next())
            if (q.field(u"PVN_REVERSS").asInt() > 0) {
                kods = q.field(u"PVN_REVERSS").asInt();
                break;
            }
        // Code 1 counts only when the very first line has it. Codes 1, 3 give the text for 1;
        // codes 0, 3, 1 give the text for 3; codes 0, 1, 3 give 0 and so no text.
        beigas = izrLikumaTeksts(pirmais == 1 ? 1 : (kods == 1 ? 0 : kods));
        set("lbPrecuSummaCap", QStringLiteral("PVN apgrieztais *"));
        const double bez = reversaSumma(c, tr, false);
        // Goods outside the reverse charge on the same waybill get a sum of their own. Showing
        // this label also brings back the VAT rows further down.
        if (bez > 0) {
            el("lbPapildBezPvn")->enabled = true;
            set("lbPapildBezPvn", QStringLiteral("Bez PVN ") + maska(core::roundHalfAway(bez, 3)));
        }
        db::Query k(
            c,
            QStringLiteral(
                "SELECT N_KLPREC.PVN_REVERSS, SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+"
                "COALESCE(O_PRCOUT.PIECENOJ,0)/100.00))*(1+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) S FROM "
                "O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE "
                "O_PRCOUT.ISPAVOUT = :ISN AND N_KLPREC.PVN_REVERSS > 0 GROUP BY 1 ORDER BY 1"),
            tr);
        k.setParam(u"ISN", PavadzISN);
        // One row per code, such as "R3: 120.00 EUR". The band is switched on by the first row, so
        // it stays hidden when no goods carry a code.
        for (k.open(); !k.eof(); k.next()) {
            rev->enabled = true;
            // the breakdown stays in EUR, as labelled
            atsifrejums << QStringLiteral("R%1: %2").arg(
                k.field(u"PVN_REVERSS").asString(), core::formatFloat(u"0.00 EUR", k.field(u"S").asDouble()));
        }
    } else if (iestatijums(QStringLiteral("IZRNEDRUKATKOMENT")) != QLatin1String("T")) {
        // The waybill's comment comes first and the firm's standard closing text replaces it when
        // empty. The setting tested before suppresses both.
        beigas = pz("KOMENTARS").toString();
        if (beigas.isEmpty()) beigas = Isi(QStringLiteral("ISIIZRTEXTSBEIGAS")).toString();
    }
    // Returnable packaging table, or the packaging materials of the lines.
    QFont beiguFonts = rep::defaultFont(9);
    if (izrT(Isi2(QStringLiteral("IZRPIEGATGRTARA")))) {
        // The table of returnable packaging is aligned with spaces, which needs a font of fixed
        // width. The label gets its font at each run, so the normal one returns when the table is
        // off.
        beiguFonts = QFont(QStringLiteral("Courier New"), 11);
        beigas += QStringLiteral(" Atgrieztā tara\n");
        db::Query q(c, QStringLiteral("SELECT FIRST 12 GNOS FROM N_KLPREC WHERE TARA='T' ORDER BY GNOS, ISN"),
                    tr);
        QStringList nosaukumi;
        for (q.open(); !q.eof(); q.next())
            nosaukumi << q.field(u"GNOS").asString();
        // Two names share a row, each followed by a blank to fill in. The first is cut or padded
        // to 10 characters; with "___" and a space that makes 14, and the whole is then cut or
        // padded to 24, leaving 10 for the second. An odd last name still gets the second blank.
        for (qsizetype i = 0; i < nosaukumi.size(); i += 2) {
            QString r = nosaukumi[i].leftJustified(10, QLatin1Char(' '), true) + QStringLiteral("___");
            if (i + 1 < nosaukumi.size()) r += QLatin1Char(' ') + nosaukumi[i + 1];
            beigas += r.leftJustified(24, QLatin1Char(' '), true) + QStringLiteral("___\n");
        }
    } else {
        // Weighs the packaging per material as quantity times the weight per piece. The sum has no
        // grouping, so there is one row to read even for a waybill without lines.
        db::Query q(
            c,
            QStringLiteral("SELECT SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_STIKLS) A, "
                           "SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_PLASTMASA) B, "
                           "SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_PET) C, "
                           "SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_METALS) D, "
                           "SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_PAPIRS_KOMPON) E, "
                           "SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.IEPAK_KOKSNE) F FROM O_PRCOUT JOIN N_KLPREC ON "
                           "O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN"),
            tr);
        q.setParam(u"ISN", PavadzISN);
        q.open();
        // The field letters and the captions below are matched by index.
        const char* lauki[] = {"A", "B", "C", "D", "E", "F"};
        const char* nosaukumi[] = {"Stikls=", "Plastmasa=", "PET=", "Metāls=", "Kompon.=", "Koksne.="};
        double kopa = 0;
        for (const char* l : lauki)
            kopa += q.field(QString::fromLatin1(l)).asDouble();
        // The heading is written only if there is a total, and materials with 0 are skipped:
        // "Iepak :Stikls=1.20kg PET=0.30kg ".
        if (kopa != 0) {
            beigas += QStringLiteral("Iepak :");
            for (int i = 0; i < 6; ++i)
                if (const double v = q.field(QString::fromLatin1(lauki[i])).asDouble(); v != 0)
                    beigas += QString::fromUtf8(nosaukumi[i]) + core::formatFloat(u"0.00", v) +
                              QStringLiteral("kg ");
        }
    }
    el("lbBeiguTeksts")->font = beiguFonts;
    set("mmReverss", atsifrejums.join(QLatin1Char('\n')));
    set("lbBeiguTeksts", beigas);

    // Goods sum: the lines less deposit packaging, or the reverse-charge goods.
    RinduSumma = rep::parseNumber(maska(m_sumBez->value()));
    // the goods sum is money beside the other totals: cents, unless the firm chose its decimals
    const auto precuSumma = [&](double v) {
        // Without chosen decimals m_summasMaska has three, but the goods sum still prints in
        // cents: 12.346 becomes 12.35. With 4 chosen decimals it prints 12.3460.
        return m_summasZimes == 0 ? core::formatFloat(u"#0.00", core::roundMoney(v)) : maska(v);
    };
    set("lbPrecuSumma", reverss ? precuSumma(core::roundHalfAway(reversaSumma(c, tr, true), 3))
                                : precuSumma(RinduSumma - DepozitaSumma));

    // VAT lines on or off.
    const bool bezPvnRindam =
        (KlientaIzskats ? iestatijums(QStringLiteral("ISIIZRPZPVNNERAD"))
                        : Isi2(QStringLiteral("ISIIZRPZPVNNERAD")).toString()) == QLatin1String("T");
    // The setting hides the rows for goods sum and total without VAT, and the VAT rows follow
    // through pvnRedzams.
    for (const char* n : {"lbPrecuSummaCap", "lbPrecuSumma", "lbKopaCap", "lbKopa"})
        el(n)->enabled = !bezPvnRindam;
    // A waybill entirely under reverse charge has no VAT to show. If it also holds ordinary goods,
    // lbPapildBezPvn is on by now and the VAT rows remain.
    const bool pvnRedzams = !bezPvnRindam && !(reverss && !el("lbPapildBezPvn")->enabled);
    el("lbPvnCap")->enabled = pvnRedzams;
    el("shPVNKonti")->enabled = pvnRedzams;
    // Passes the 5 % VAT as read, before division by the rate.
    const auto [precuKonti, pvnKonti] = IzrakstisanasKontejumi(Savienojums(), PavadzISN, m_pvn5);
    set("shSummaKonti", precuKonti);
    set("shPVNKonti", pvnKonti);
    el("lbPvn")->enabled = pvnRedzams;
    // With the rows hidden, the goods sum is set equal to the net total, so the difference below
    // shrinks to the other costs. Otherwise that difference is goods sum less net total plus other
    // costs: 100, 95 and 5 give a discount of 10, while 100, 105 and 0 give a markup of 5. Less
    // than a cent prints nothing.
    if (bezPvnRindam) RinduSumma = bezPvn;

    // Discount or markup.
    const double d = RinduSumma - bezPvn + citas;
    set("lbAtlaide", std::abs(d) >= 0.01 ? izrF("%10.3f", std::abs(d)) : QString());
    set("lbAtlaideCap", std::abs(d) < 0.01 ? QString()
                        : d > 0            ? QStringLiteral("Atlaide")
                                           : QStringLiteral("Piecenojums"));
    QString proc;
    // A percentage is printed only if it holds for the whole waybill. The query returns one row
    // per distinct line percentage, and with two or more the label stays empty. The sign is
    // dropped, as the caption already says whether it is a discount or a markup.
    if (const double p = pz("PIECENOJ").toDouble(); p != 0) {
        db::Query q(
            c, QStringLiteral("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT = :ISN GROUP BY PIECENOJ"), tr);
        q.setParam(u"ISN", PavadzISN);
        int n = 0;
        for (q.open(); !q.eof(); q.next())
            ++n;
        if (n < 2) proc = izrF("%6.2f", std::abs(p)) + QLatin1Char('%');
    }
    set("lbAtlaideProc", proc);

    // Other costs or deposit packaging.
    const QString citiNos = Isi(QStringLiteral("ISIIZRCITI1TEXT")).toString();
    set("lbCitasCap", DepozitaSumma > 0        ? QStringLiteral("Depozīta tara")
                      : std::abs(citas) < 0.01 ? QString()
                      : citiNos.isEmpty()      ? QStringLiteral("Citas izm.")
                                               : citiNos);
    // The row is shared: as soon as there is deposit packaging, its sum takes the place of the
    // other costs, and the percentage, which belongs to those, is left out.
    const double citiProc = pz("CITAS1_PROC").toDouble();
    set("lbCitasProc", !(DepozitaSumma > 0) && citiProc != 0
                           ? izrF("%6.2f", std::abs(citiProc)) + QLatin1Char('%')
                           : QString());
    set("lbCitas", DepozitaSumma > 0        ? izrF("%10.3f", DepozitaSumma)
                   : std::abs(citas) < 0.01 ? QString()
                                            : izrF("%10.3f", citas));

    // Total without VAT.
    set("lbKopaCap", std::abs(m_sumAratl->value() - m_sumBez->value()) >= 0.01
                         ? QStringLiteral("Kopā ar atlaidi")
                         : QStringLiteral("Kopā"));
    set("lbKopa", Kurss == 1 ? core::formatFloat(u"#0.00", bezPvn) : izrF("%10.2f", m_sumAratl->value()));

    // VAT caption and value.
    const double specLikme = pz("SPECPVNLIKME").isNull() ? -1 : pz("SPECPVNLIKME").toDouble();
    // A special rate on the waybill overrides the default. Null is turned into -1, so that a
    // special rate of 0 still counts as one.
    const double likme = specLikme != -1 ? specLikme : DefPvn();
    const QString pvnCap =
        PvnLikmjuParaksts(pvnKop, PVN5Summa, PVN12Summa, likme, rinda("NODOKLIS"), DefPvn());
    set("lbPvnCap", pvnCap);
    set("lbPvn", core::formatFloat(u"#0.00", pvnKop));

    // Total to pay and the amount in words.
    el("lbEUR")->enabled = Kurss == 1;
    // At a rate of 1 the stored total of the waybill is printed. The number is formatted and
    // parsed back before it is put into words, so that words and figures agree to the cent.
    if (Kurss == 1) {
        SummaVardiem = rep::parseNumber(core::formatFloat(u"#0.00", kopsumma));
        set("lbApmaksai", core::formatFloat(u"#0.00", kopsumma));
        set("lbVardiem", SumLat(SummaVardiem, PavadzValuta, QString()));
    } else {
        // In another currency the amount is built from the printed lines, net after discount plus
        // VAT, and rounded once at the end: 100.12 and 21.03 give 121.15. Currency and rate are
        // named before the words.
        SummaVardiem = rep::parseNumber(izrF("%10.2f", m_sumAratl->value() + m_sumPvn->value()));
        set("lbApmaksai", izrF("%10.2f", SummaVardiem));
        set("lbVardiem", QStringLiteral("Valūta=") + PavadzValuta + QStringLiteral(" Kurss=") +
                             core::format(u"%7.4f. ", {Kurss}) +
                             SumLat(SummaVardiem, PavadzValuta, QString()));
    }

    // Skonto.
    const double skonto = pz("SKONTO_ATL").toDouble();
    // The caption is filled regardless and shown only for a skonto other than 0.
    el("lbSkonto")->enabled = skonto != 0;
    set("lbSkonto", QStringLiteral("t.sk.Skonto ") + core::formatFloat(u"0.0", skonto) + QLatin1Char('%') +
                        core::formatFloat(u" 0.000", pz("SKONTO_SUM").toDouble()));

    // Excise.
    el("lbAkcize")->enabled = false;
    // Excise is the rate per piece times the quantity, summed over the lines. It is shown in EUR
    // and therefore not divided by the rate; a sum of 0 keeps the label hidden.
    if (izrT(Isi2(QStringLiteral("IZRAKCIZNOD")))) {
        db::Query q(
            c,
            QStringLiteral("SELECT SUM(N_KLPREC.AKCIZNOD*O_PRCOUT.DAUDZUMS) S FROM O_PRCOUT JOIN N_KLPREC ON "
                           "O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN"),
            tr);
        q.setParam(u"ISN", PavadzISN);
        q.open();
        const double a = q.field(u"S").asDouble();
        if (a > 0) {
            el("lbAkcize")->enabled = true;
            set("lbAkcize", QStringLiteral("Tajā skaitā akcīzes nodoklis : ") +
                                core::formatFloat(u"0.00", a) + QStringLiteral(" EUR"));
        }
    }
}
