/*
 * Prints one order with its lines, totals, amount in words and VAT split. The constructor sets
 * number formats and prepares ReportSQL, then veidotJoslas lays out the bands;
 * QuickRep1BeforePrint opens the rows and writes into the elements by name. The rows have to be
 * open before the captions are set, because the order's own data come from a row and two of the
 * totals are added up over the lines.
 */
#include "documents/pasutijumi/druka/PrPasutJorvastForm.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace {

// The order's totals and dates repeat on each line, so a single row supplies them. CENAARPVN is
// the price with VAT before the discount: CENA 10 with NODOKLIS 21 gives 12.10, and a null
// NODOKLIS counts as 0. The text stops at the WHERE clause because the sort order is passed to
// AtvertRinduSql separately.
const QString kJorvastSql = QStringLiteral(
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
    "O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, O_PASPRC.DAUDZUMS, "
    "O_PASPAV.KOPSUMMA, "
    "O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, "
    "N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, "
    "N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, "
    "O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ FROM O_PASPAV, O_PASPRC, N_KLPREC, "
    "N_DEPART, N_KLIENT WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
    "O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.ISN = :ISN");

} // namespace

TPrPasutJorvast::TPrPasutJorvast(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutJorvast"), QStringLiteral("PrPasutJorvast")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"ATLAIDE", QStringLiteral("#0.00"));
    // ShCena and ShSumma are not columns of kJorvastSql, and neither are BezPVN and SumAtlaide,
    // which are summed at print time.
    for (const char* f : {"CENAARPVN", "ShCena", "ShSumma"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    PasutCenuLauki(ReportSQL);
    veidotJoslas();
}

// Called once, from the constructor. Values known only at print time get empty labels here, while
// APM_LIDZ and KOMENTARS are bound to their columns and need no code later.
void TPrPasutJorvast::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 104);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(13, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    PasutPusuBloki(t, 50, "Piegādes vietas adrese :");
    t->addLabel(QStringLiteral("lbApmLidzCap"), 0, 91, 48, 4.5, QStringLiteral("Apmaksāt līdz :"))->font = b9;
    rep::Element* a = t->addField(QStringLiteral("DTApmLidz"), 49, 91, 60, 4.5, QStringLiteral("APM_LIDZ"));
    a->font = f9;
    a->mask = QStringLiteral("dd.mm.yyyy");
    t->addLabel(QStringLiteral("lbPiezimes"), 0, 96, 48, 4.5, QStringLiteral("Piezīmes :"))->font = b9;
    rep::Element* k =
        t->addField(QStringLiteral("DTKomentars"), 49, 96, 141, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;

    Tabula = rep::addTable(QuickRep1, PasutRekinaKolonnas("Mērvien.", 44, "lbCenaCap", "lbSummaCap"),
                           {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;

    // The summary band itself is just 1 high and framed above and below, which draws a double rule
    // under the table. The totals and the signature lines sit in its child band.
    rep::Band* sb = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 1);
    sb->frame.top = true;
    sb->frame.bottom = true;
    rep::Band* kb = sb->addChild(QStringLiteral("bndKopsummas"), 42);
    PasutKopsummuRindas(kb, 1);
    kb->addLabel(QStringLiteral("lbSumLatCap"), 0, 24.5, 33, 4.5, QStringLiteral("Summa apmaksai :"))->font =
        f9;
    rep::Element* sl = kb->addLabel(QStringLiteral("SumLatVal"), 34, 24.5, 156, 4.5, QString());
    sl->font = b9;
    sl->stretch = true;
    kb->addLabel(QStringLiteral("lbSastadits"), 0, 31, 90, 4.5,
                 QStringLiteral("Sastādīts :________________________________"))
        ->font = b9;
    kb->addLabel(QStringLiteral("lbSaskanots"), 100, 31, 90, 4.5,
                 QStringLiteral("Saskaņots :____________________________"))
        ->font = b9;

    PasutNosacijumuKajene(QuickRep1, QStringLiteral("lbNosacijums"));
}

void TPrPasutJorvast::QuickRep1BeforePrint() {
    SaktIzdruku();
    ReportSQL.close();
    // the lines come as the database returns them; entry order keeps that stable
    AtvertRinduSql(kJorvastSql, QStringLiteral(" ORDER BY O_PASPRC.ISN"));

    // The value 1 turns the document into an order to a supplier, with the captions for orderer
    // and supplier; with another value the same two blocks are headed sender and receiver.
    const bool piegadatajam = rinda("PIEGADPIRCEJS").toInt() == 1;
    el("TitleTXT")->caption = QStringLiteral("PASŪTĪJUMS ") + rinda("NR_PAVADZ").toString().trimmed() +
                              QLatin1Char('-') + core::dateText(rinda("DATUMS").toDateTime().date());
    el("NosutGNOS")->caption = piegadatajam ? QStringLiteral("Pasūtītājs :") : QStringLiteral("Nosūtītājs :");
    el("SanGNOS")->caption = piegadatajam ? QStringLiteral("Piegādātājs :") : QStringLiteral("Saņēmējs :");

    AizpilditPusuBlokus();
    el("PRECE")->charset = IrKrievuFonts(Savienojums());

    // These two amounts are added up from the lines, whereas the three after them are the totals
    // stored with the order. Rounding per line can therefore leave a small difference between the
    // two groups.
    const double bezPvn = rinduSumma("BezPVN"), atlaide = rinduSumma("SumAtlaide");
    el("PrecuSumma")->caption = core::formatFloat(u"#0.000", bezPvn);
    el("AtlaideSumma")->caption = core::formatFloat(u"#0.000", atlaide);
    el("BezPvnSumma")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
    el("PvnSumma")->caption = PasutSumma(rinda("PVNSUMMA"));
    el("KopSumma")->caption = PasutSumma(rinda("KOPSUMMA"));
    // Without lines there is no row to take KOPSUMMA from, so the words stay blank instead of
    // spelling out an amount. The sum is rounded as money first, so the words do not carry further
    // decimals.
    el("SumLatVal")->caption =
        ReportSQL.isEmpty() ? QString()
                            : SumLat(core::roundMoney(rinda("KOPSUMMA").toDouble()), QString(), QString());

    // only the 5 % rate is split out; without it the standard rate, also for no VAT at all
    PvnSadalijums p = PvnSadalit(PasutijumaLikmesPvn(Savienojums(), PasutijumaIsn, 5), 0,
                                 rinda("PVNSUMMA").toDouble(), FormasFirma(*this).DEF_PVN);
    // Without a split the whole VAT stands under one caption with the firm's DEF_PVN; a rate of 21
    // gives "PVN 21 %".
    if (!p.sadalits)
        p.kopaParaksts =
            QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
    el("lbPvnCap")->caption = p.kopaParaksts;
    const std::pair<const char*, QString> sadalijums[] = {{"lbPvnSamCap", p.samazinataParaksts},
                                                          {"lbPvnSam", p.samazinata},
                                                          {"lbPvnStdCap", p.standartaParaksts},
                                                          {"lbPvnStd", p.standarta}};
    // enabled is written in both cases, not just when there is a split, so a second print from the
    // same form does not keep the visibility of the first.
    for (const auto& [nos, v] : sadalijums) {
        el(nos)->caption = v;
        el(nos)->enabled = p.sadalits;
    }
}
