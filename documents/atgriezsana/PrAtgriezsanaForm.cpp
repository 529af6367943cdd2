/*
 * Lays out and fills the printed waybill of one return. The constructor sets up the query and
 * veidotJoslas the bands; QuickRep1BeforePrint then opens the data and writes the captions that
 * stay the same for the whole print. Values that depend on the line or on a total come from
 * onPrint handlers while the bands are printed. These share DepozitaTarasSumma, PrecuSumma,
 * Pvn5Summa and Pvn12Summa, so the order of printing matters: lines before totals, and the goods
 * total before the discount. m_cena9 switches the form to the variant with the ninth price.
 */
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "common/output/DrukasSesija.h"
#include "documents/atgriezsana/AtgrKontejumi.h"
#include "platform/core/Clock.h"

#include "common/data/Atlase.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "platform/report/Format.h"

#include <cmath>

namespace {

// The law text by the reverse-charge code of the first reverse-charge line.
QString atgrLikumaTeksts(int kods) {
    // The texts differ only in the article number, so the sentence itself is kept once.
    auto teksts = [](const char* pants) {
        return QStringLiteral("* Saskaņā ar PVN likuma %1.pantu - PVN Nodokļa apgrieztā maksāšana.")
            .arg(QLatin1String(pants));
    };
    // Codes 3 and 9 share an article. A code not listed here, or the 0 passed when no coded line
    // is found, gives an empty text, and the free text beside the totals stays blank.
    switch (kods) {
    case 2:
        return teksts("143");
    case 3:
    case 9:
        return teksts("142");
    case 4:
        return teksts("143.1");
    case 5:
        return teksts("143.2");
    case 7:
        return teksts("143.4");
    case 8:
        return teksts("143.5");
    default:
        return QString();
    }
}

// An empty date column reads as the zero date; both print as no date.
QDate atgrDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

QString atgrF(const char* fmt, double v) {
    // The padding that a width such as %10.2f adds is trimmed off again, so 12.5 prints as 12.50.
    // Alignment is left to the printed element.
    return core::format(QString::fromLatin1(fmt), {v}).trimmed();
}

QFont atgrFont(double size, bool bold = false, bool italic = false) {
    QFont f = rep::defaultFont(size, bold);
    f.setItalic(italic);
    return f;
}

// Sum of the lines' amounts without VAT after discount; `reverss` picks the reverse-charge
// goods (code above 0) or the others.
double atgrReversaSumma(db::Connection& c, int isn, bool reverss) {
    db::Query q(c, &c.shared());
    // Each line counts as price times quantity times 1 + PIECENOJ/100: 2 pieces at 5.00 with
    // PIECENOJ -10 give 9.00. COALESCE turns an empty PIECENOJ into 0, since a null would make the
    // whole product null and SUM would leave the line out. Goods with an empty code count among
    // the others, not among the reverse-charge ones.
    q.setSql(QStringLiteral(
                 "SELECT SUM((O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00))) AS "
                 "BEZPVN FROM O_ATGPRC, N_KLPREC WHERE O_ATGPRC.ISPRECE = N_KLPREC.ISN AND ") +
             (reverss ? QStringLiteral("N_KLPREC.PVN_REVERSS>0")
                      : QStringLiteral("COALESCE(N_KLPREC.PVN_REVERSS, 0)=0")) +
             QStringLiteral(" AND O_ATGPRC.ISATGPAV = :ISATGPAV"));
    q.setParam(u"ISATGPAV", isn);
    q.open();
    return q.eof() ? 0.0 : q.field(u"BEZPVN").asDouble();
}

} // namespace

// The ordinary waybill is the case cena9 = false of the constructor below. The flag has to be
// fixed before veidotJoslas runs, because the columns and some handlers are chosen by it.
TPrAtgriezsana::TPrAtgriezsana(db::Connection& db)
    : TPrAtgriezsana(db, QStringLiteral("PrAtgriezsana"), QStringLiteral("PrAtgriezsana"), false) {}

TPrAtgriezsana::TPrAtgriezsana(db::Connection& db, const QString& name, const QString& caption, bool cena9)
    : TDrukasForma(db, name, caption), m_cena9(cena9) {
    // A return without lines gives no rows at all, because the query joins header and lines. The
    // page is still printed in that case, with galva answering null for the header fields.
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;

    // These four fields are not in the SELECT; ReportSQLCalcFields works them out for each row.
    // The lengths 250 and 60 are the same limits at which that method cuts its texts.
    ReportSQL.addCalcField(QStringLiteral("BezPVN"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SumBezPVNBezAtl"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("PreceunSertif"), db::FieldType::Text, 250);
    ReportSQL.addCalcField(QStringLiteral("LicenceSanem"), db::FieldType::Text, 60);
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"PVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"BEZPVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"BEZPVN", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"SUMBEZPVNBEZATL", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"SUMMA_9", QStringLiteral("0.000"));
    if (m_cena9) {
        // the general number format
        ReportSQL.setDisplayFormat(u"CENA", QString());
        ReportSQL.setDisplayFormat(u"DAUDZUMS", QString());
    }
    // Header, client and department fields are repeated on each line row, which is why galva can
    // read them from whatever row is current. All the joins are inner ones: a line whose goods are
    // missing from N_KLPREC would not be printed.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_ATGPRC.ISN, O_ATGPRC.ISATGPAV, "
        "O_ATGPRC.CENA, O_ATGPRC.DAUDZUMS, O_ATGPRC.NODOKLIS, O_ATGPRC.PIECENOJ, O_ATGPRC.ISSERTIF, "
        "N_KLPREC.ARTIKULS, N_DEPART.GNOS NODALA, N_DEPART.LICENCE LICENCE_MY, N_KLPREC.ARTIKULS2, "
        "N_KLPREC.INOS, N_KLPREC.MERVIENIBA, N_KLPREC.PVN_REVERSS PVN_REVERSS_PRC, N_KLPREC.DEPOZITATARA, "
        "N_KLPREC.ARTIKULS3, N_KLPREC.PARDCENA9, N_KLPREC.PARDCENA9 * O_ATGPRC.DAUDZUMS SUMMA_9, "
        "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
        "N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_ATGPAV.KOPSUMMA, O_ATGPAV.PVNSUMMA, O_ATGPAV.BEZPVNSUMMA, "
        "O_ATGPAV.FROM_WHAT, N_KLIENT.ISLICENC, O_ATGPAV.PREC_KRED, O_ATGPAV.PREC_DEB, O_ATGPAV.PRPVN_DEB, "
        "O_ATGPAV.PRPVN_KRED, O_ATGPAV.PZ_SERIJA, O_ATGPAV.DAT_ATKR, O_ATGPAV.BANK_NR, O_ATGPAV.ISNODALA, "
        "O_ATGPAV.ISMASINA, O_ATGPAV.INTRA_DARV, O_ATGPAV.PVN_REVERSS "
        "FROM O_ATGPAV, O_ATGPRC, N_KLPREC, N_DEPART, N_KLIENT "
        "WHERE O_ATGPAV.ISN = O_ATGPRC.ISATGPAV AND O_ATGPRC.ISPRECE = N_KLPREC.ISN "
        "AND O_ATGPAV.ISNODALA = N_DEPART.ISN AND O_ATGPAV.ISKLIENT = N_KLIENT.ISN AND O_ATGPAV.ISN = :ISN "
        // the VAT label reads the last printed line: the same line every time
        "ORDER BY O_ATGPRC.ISN"));
    // The calculated fields are needed by the columns and the sums, so the handler is in place
    // before the rows are opened in QuickRep1BeforePrint.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    N_ISI.setSelectSql(
        QStringLiteral("SELECT ISILOGO, ISIORGNOS, ISIORGADR, ISIORGTIRADR, ISIREGNR, ISINOD_NR, "
                       "ISIBANKNOS, ISINORREKINS FROM N_ISI"));

    veidotJoslas();
}

void TPrAtgriezsana::veidotJoslas() {
    using rep::BandKind;
    const QFont bold8 = atgrFont(8, true), f8 = atgrFont(8), f9 = atgrFont(9), bold9 = atgrFont(9, true);
    const QFont italic9 = atgrFont(9, false, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    // Page header and its child: logo, page, title with number and date.
    QRTitleBand = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("QRTitleBand"), rep::pxToMm(75));
    QRTitleBand->addImage(QStringLiteral("QRDBImage2"), 0, 0, 61, 17)->field = QStringLiteral("ISILOGO");
    // The logo comes from the firm's table and not from the return's lines, so this element gets
    // its own row source.
    QRTitleBand->element(QStringLiteral("QRDBImage2"))->rows = &m_isiRows;
    // Elements made with an empty text here get it later, either from QuickRep1BeforePrint, when
    // it is the same for the whole print, or from their onPrint handler.
    lbSysDate = QRTitleBand->addLabel(QStringLiteral("lbSysDate"), 100, 10, 90, 4, QString());
    lbSysDate->align = right;
    lbSysDate->font = f8;
    lbSysDate->onPrint = [this](QString& v) { lbSysDatePrint(v); };
    lbIeksNr =
        QRTitleBand->addLabel(QStringLiteral("lbIeksNr"), 100, 5, 90, 4, QStringLiteral("Ieksējais Nr "));
    lbIeksNr->align = right;
    lbIeksNr->font = f8;
    rep::Element* lapa = QRTitleBand->addSysData(QStringLiteral("QRSysData2"), 140, 0, 50, 4,
                                                 rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = right;
    lapa->font = f8;

    ChildBand2 = QRTitleBand->addChild(QStringLiteral("ChildBand2"), 13);
    TitleTXT = ChildBand2->addLabel(QStringLiteral("TitleTXT"), 0, 0, 55, 6, QString());
    TitleTXT->align = right;
    TitleTXT->autoSize = true;
    TitleTXT->font = atgrFont(10, true);
    TextNumurs = ChildBand2->addLabel(QStringLiteral("TextNumurs"), 56, 0, 80, 6, QString());
    TextNumurs->font = atgrFont(12, true);
    ChildBand2->addLabel(QStringLiteral("QRLabel19"), 0, 7, 40, 5, QStringLiteral("Izrakstīšanas datums:"))
        ->font = f9;
    TextDatums = ChildBand2->addLabel(QStringLiteral("TextDatums"), 40, 6.5, 90, 6, QString());
    TextDatums->font = atgrFont(12, true);

    // The firm's block, then the client's from 27 mm down; captions by role.
    QRTitle = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRTitle"), 72);
    auto caption = [&](const char* name, double left, double top, double width, const QString& text) {
        rep::Element* e = QRTitle->addLabel(QString::fromLatin1(name), left, top, width, 4.5, text);
        e->font = f9;
        return e;
    };
    auto value = [&](const char* name, double left, double top, double width) {
        rep::Element* e = QRTitle->addLabel(QString::fromLatin1(name), left, top, width, 4.5, QString());
        e->font = italic9;
        return e;
    };
    // One lambda lays out both parties, so the two blocks cannot drift apart. Element names are a
    // prefix plus a common ending, such as NosutBanka1 and SanBanka1. A block ends 25.5 below its
    // top: the firm's, starting at 0, stays clear of the client's at 27, and that one ends at
    // 52.5, above the carrier line at 54.
    auto block = [&](bool firma, double y) {
        const char* p = firma ? "Nosut" : "San";
        auto n = [&](const char* s) { return QByteArray(p) + s; };
        rep::Element* loma = QRTitle->addLabel(QString::fromLatin1(n("GNOS")), 0, y, 46, 5, QString());
        loma->font = bold9;
        rep::Element* nos = QRTitle->addLabel(QString::fromLatin1(n("GNOS1")), 47, y, 143, 5, QString());
        nos->font = atgrFont(11, true);
        caption(n("JuridAdrese"), 0, y + 5, 46, QStringLiteral("Juridiskā adrese :"));
        rep::Element* jur = value(n("JuridAdrese1"), 47, y + 5, 143);
        rep::Element* tirdz = caption(n("TirdzAdrese"), 0, y + 9, 46, QString());
        rep::Element* tirdz1 = value(n("TirdzAdrese1"), 47, y + 9, 143);
        caption(n("RegNr"), 0, y + 13, 46, QStringLiteral("Reģistr.Nr."));
        rep::Element* reg = value(n("RegNr1"), 47, y + 13, 32);
        caption(n("NodMaksKods"), 80, y + 13, 35, QStringLiteral("PVN maksātāja kods"));
        rep::Element* pvn = value(n("NodMaksKods1"), 116, y + 13, 74);
        caption(n("Banka"), 0, y + 17, 46, QStringLiteral("Banka :"));
        rep::Element* banka = value(n("Banka1"), 47, y + 17, 72);
        caption(n("Konts"), 120, y + 17, 12, QStringLiteral("Konts"));
        rep::Element* konts = value(n("Konts1"), 133, y + 17, 57);
        caption(n("Licence"), 0, y + 21, 46, QStringLiteral("Licence :"));
        if (firma) {
            QRTitle->addField(QStringLiteral("QRDBText4"), 47, y + 21, 143, 4.5, QStringLiteral("LICENCE_MY"))
                ->font = italic9;
            // The pointers are kept because the role captions and requisites are written only in
            // QuickRep1BeforePrint, when the kind of return is known. The prefixes name the block,
            // not the role: either block can be captioned as sender or receiver.
            NosutGNOS = loma, NosutGNOS1 = nos, NosutJuridAdrese1 = jur, NosutTirdzAdrese = tirdz;
            NosutTirdzAdrese1 = tirdz1, NosutRegNr1 = reg, NosutNodMaksKods1 = pvn, NosutBanka1 = banka;
            NosutKonts1 = konts;
        } else {
            QRTitle
                ->addField(QStringLiteral("QRDBText6"), 47, y + 21, 143, 4.5, QStringLiteral("LicenceSanem"))
                ->font = italic9;
            SanGNOS = loma, SanGNOS1 = nos, SanJuridAdrese1 = jur, SanTirdzAdrese = tirdz;
            SanTirdzAdrese1 = tirdz1, SanRegNr1 = reg, SanNodMaksKods1 = pvn, SanBanka1 = banka;
            SanKonts1 = konts;
        }
    };
    block(true, 0);
    block(false, 27);
    caption("shSoferisNos", 0, 54, 46, QStringLiteral("Transp.līdz. :"));
    shSoferis = value("shSoferis", 47, 54, 143);
    shSoferis->stretch = true;
    rep::Element* apraksts = caption("QRLabel18", 0, 59, 190, QStringLiteral("Apraksts : "));
    apraksts->onPrint = [this](QString& v) { QRLabel18Print(v); };
    caption("QRLabel14", 0, 64, 46, QStringLiteral("Atgriezts no pavadzīmēm :"));
    // The list of waybills has no fixed length, so this element may grow downwards.
    rep::Element* noPZ = value("shAtgrNoPZ", 47, 64, 143);
    noPZ->stretch = true;
    noPZ->onPrint = [this](QString& v) { shAtgrNoPZPrint(v); };

    // Column captions and lines.
    std::vector<rep::Column> kolonnas;
    // The widths add up to 180 in the first set and 184 in the second, within the 190 used by the
    // other bands, so a wider column has to take its room from another. The name values matter
    // too, as elements are looked up by them below.
    if (m_cena9)
        kolonnas = {
            {.caption = "3. Artikuls",
             .field = "ARTIKULS3",
             .width = 18,
             .name = "DT3Artikuls",
             .captionName = "QRLabel20"},
            {.caption = "Zovade nosaukums / Sertifikāts",
             .field = "PreceunSertif",
             .width = 55,
             .name = "DTNosaukums",
             .captionName = "QRLabel21",
             .stretch = true},
            {.caption = "Mērv.",
             .field = "MERVIENIBA",
             .width = 11,
             .name = "DTMervieniba",
             .captionName = "QRLabel22"},
            {.caption = "Daudzums",
             .field = "DAUDZUMS",
             .width = 15,
             .align = Qt::AlignRight,
             .name = "DTDaudzums",
             .captionName = "QRLabel23"},
            {.caption = "Cena bez PVN",
             .field = "CENA",
             .width = 19,
             .align = Qt::AlignRight,
             .name = "DTPardCenaBezPVN",
             .captionName = "QRLabel24"},
            {.caption = "Summa bez PVN",
             .field = "BezPVN",
             .width = 21,
             .align = Qt::AlignRight,
             .name = "DTSumBezPVN",
             .captionName = "QRLabel25"},
            {.caption = "Ieteic. cena",
             .field = "PARDCENA9",
             .width = 19,
             .align = Qt::AlignRight,
             .name = "DTCena9",
             .captionName = "QRLabel26"},
            {.caption = "Ieteic. summa",
             .field = "SUMMA_9",
             .width = 22,
             .align = Qt::AlignRight,
             .name = "DTSumma9",
             .captionName = "QRLabel27"},
        };
    else
        kolonnas = {
            {.caption = "Artikuls",
             .field = "ARTIKULS",
             .width = 22,
             .name = "DTArtikuls",
             .captionName = "QRLabel20"},
            {.caption = "Zovade nosaukums / Sertifikāts",
             .field = "PreceunSertif",
             .width = 66,
             .name = "DTNosaukums",
             .captionName = "QRLabel21",
             .stretch = true},
            {.caption = "Mērv.",
             .field = "MERVIENIBA",
             .width = 12,
             .name = "DTMervieniba",
             .captionName = "QRLabel22"},
            {.caption = "Daudzums",
             .field = "DAUDZUMS",
             .width = 18,
             .align = Qt::AlignRight,
             .name = "DTDaudzums",
             .captionName = "QRLabel23"},
            {.caption = "Cena bez PVN",
             .field = "CENA",
             .width = 22,
             .align = Qt::AlignRight,
             .name = "DTPardCenaBezPVN",
             .captionName = "QRLabel24"},
            {.caption = "Summa bez PVN",
             .field = "BezPVN",
             .width = 25,
             .align = Qt::AlignRight,
             .name = "DTSumBezPVN",
             .captionName = "QRLabel25"},
            {.caption = "PVN %",
             .field = "NODOKLIS",
             .width = 19,
             .align = Qt::AlignRight,
             .name = "QRDBText7",
             .captionName = "QRLabel26"},
        };
    const rep::Table tabula = rep::addTable(
        QuickRep1, kolonnas, {.header = QStringLiteral("QRBand3"), .detail = QStringLiteral("QRBand2")});
    QRBand3 = tabula.header;
    QRBand2 = tabula.detail;
    DTNosaukums = tabula.value(QStringLiteral("DTNosaukums"));
    // DTArtikuls and QRDBText7 exist only in the ordinary set of columns, so looking them up for
    // the ninth-price variant would find nothing to attach a handler to.
    if (!m_cena9) {
        QRBand2->element(QStringLiteral("DTArtikuls"))->onPrint = [this](QString& v) { DTArtikulsPrint(v); };
        QRBand2->element(QStringLiteral("QRDBText7"))->onPrint = [this](QString& v) { QRDBText7Print(v); };
    }
    // The deposit total is gathered after each line has been printed, and is therefore complete by
    // the time the totals band asks for it.
    QRBand2->afterPrint = [this](bool printed) { QRBand2AfterPrint(printed); };

    // Totals: a zero-height summary and its child chain.
    QRBand4 = QuickRep1.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 0);
    ChildBand1 = QRBand4->addChild(QStringLiteral("ChildBand1"), 40);
    ChildBand1->frame.top = true;
    auto kop = [&](const char* name, double left, double top, double width, const QString& text,
                   bool alignRight = false) {
        rep::Element* e = ChildBand1->addLabel(QString::fromLatin1(name), left, top, width, 4.5, text);
        e->font = f9;
        if (alignRight) e->align = right;
        return e;
    };
    // The totals stand in three columns: captions from 70 to 134, amounts from 135 to 159 and
    // additions from 161 to 190, which is the right edge. The rule above the grand total is also
    // drawn from capL to 190.
    const double capL = 70, capW = 64, valL = 135, valW = 24, extL = 161, extW = 29;
    kop("QRLabel15", 0, 1, 30, QStringLiteral("Daudzuma summa"));
    rep::Sum* daudzums = QuickRep1.addSum(QStringLiteral("QRExpr1"), QStringLiteral("DAUDZUMS"));
    rep::Element* qrExpr1 =
        ChildBand1->addSum(QStringLiteral("QRExpr1"), 31, 1, 22, 4.5, daudzums, QStringLiteral("#0.000"));
    qrExpr1->font = f9;
    lbSummaBezPVN = kop("lbSummaBezPVN", capL, 1, capW, QStringLiteral("Preču summa bez PVN"), true);
    rep::Sum* bezPvn = QuickRep1.addSum(QStringLiteral("QRExpr2"), QStringLiteral("BezPVN"));
    rep::Element* qrExpr2 =
        ChildBand1->addSum(QStringLiteral("QRExpr2"), valL, 1, valW, 4.5, bezPvn, QStringLiteral("#0.000"));
    qrExpr2->font = f9;
    qrExpr2->align = right;
    // QRExpr2Print stores PrecuSumma, which shAtlaideSumPrint reads. This element is therefore
    // added ahead of shAtlaideSum and has to stay ahead of it.
    qrExpr2->onPrint = [this](QString& v) { QRExpr2Print(v); };
    lbPapildSummaBezPVN = kop("lbPapildSummaBezPVN", extL, 1, extW, QString());
    kop("shTxtAtlaide", capL, 6, capW, QStringLiteral("Atlaide"), true);
    kop("shAtlaideSum", valL, 6, valW, QString(), true)->onPrint = [this](QString& v) {
        shAtlaideSumPrint(v);
    };
    BrivTekstsBeigas = kop("BrivTekstsBeigas", 0, 6, 68, QString());
    BrivTekstsBeigas->stretch = true;
    kop("shDepozitaTara", capL, 11, capW, QString(), true)->onPrint = [this](QString& v) {
        shDepozitaTaraPrint(v);
    };
    kop("shCitasIzmSuma", valL, 11, valW, QString(), true)->onPrint = [this](QString& v) {
        shCitasIzmSumaPrint(v);
    };
    kop("QRLabel1", capL, 16, capW, QStringLiteral("Kopā ar atlaidi"), true);
    rep::Element* bezPvnSumma =
        ChildBand1->addField(QStringLiteral("QRDBText3"), valL, 16, valW, 4.5, QStringLiteral("BEZPVNSUMMA"));
    bezPvnSumma->align = right;
    bezPvnSumma->font = f9;
    shSummaKonti = kop("shSummaKonti", extL, 16, extW, QString());
    shPVN12Label = kop("shPVN12Label", 0, 21, 16, QStringLiteral("PVN 12 %"));
    shPVN12Value = kop("shPVN12Value", 17, 21, 17, QString());
    shPVN5Label = kop("shPVN5Label", 35, 21, 14, QStringLiteral("PVN 5 %"));
    shPVN5Value = kop("shPVN5Value", 50, 21, 17, QString());
    kop("QRLabel3", capL, 21, capW, QString(), true)->onPrint = [this](QString& v) { QRLabel3Print(v); };
    rep::Element* pvnSumma =
        ChildBand1->addField(QStringLiteral("QRDBText2"), valL, 21, valW, 4.5, QStringLiteral("PVNSUMMA"));
    pvnSumma->align = right;
    pvnSumma->font = f9;
    // With PVNSUMMA 10.00 and reduced-rate VAT of 2.40 this prints 7.60. Without reduced rates the
    // handler leaves the field's own text alone.
    if (m_cena9)
        pvnSumma->onPrint = [this](QString& v) {
            // the standard rate's VAT alone beside its label
            const double samaz = core::roundMoney(Pvn5Summa + Pvn12Summa);
            if (samaz > 0) v = atgrF("%10.2f", galva(QStringLiteral("PVNSUMMA")).toDouble() - samaz);
        };
    shPVNKonti = kop("shPVNKonti", extL, 21, extW, QString());
    ChildBand1->addShape(QStringLiteral("QRShape1"), capL, 26.5, 190 - capL, 0.5, rep::ShapeKind::HLine);
    kop("QRLabel4", capL, 27.5, capW, QStringLiteral("Kopējā summa"), true)->font = bold9;
    rep::Element* kopsumma =
        ChildBand1->addField(QStringLiteral("QRDBText1"), valL, 27.5, valW, 4.5, QStringLiteral("KOPSUMMA"));
    kopsumma->align = right;
    kopsumma->font = bold9;
    kop("shLVL_Label", extL, 27.5, extW, QStringLiteral("EUR"))->font = bold9;
    QRLabel13 = kop("QRLabel13", 0, 33.5, 30,
                    m_cena9 ? QStringLiteral("Summa vārdiem :") : QStringLiteral("Summa apmaksai :"));
    if (m_cena9) {
        // The sum of the ninth-price amounts takes the place of lbPapildSummaBezPVN. The two
        // overlap, which works because QuickRep1BeforePrint switches that label off in this
        // variant.
        rep::Sum* summa9 = QuickRep1.addSum(QStringLiteral("QRExpr3"), QStringLiteral("SUMMA_9"));
        rep::Element* e =
            ChildBand1->addSum(QStringLiteral("QRExpr3"), 165, 1, 22, 4.5, summa9, QStringLiteral("#0.000"));
        e->font = f9;
        e->align = right;
    }
    // The field supplies the total as a formatted number and QRDBText5Print replaces it with
    // words. These can take more than one line, hence stretch.
    rep::Element* vardiem =
        ChildBand1->addField(QStringLiteral("QRDBText5"), 31, 33.5, 159, 4.5, QStringLiteral("KOPSUMMA"));
    vardiem->font = atgrFont(9, true, true);
    vardiem->stretch = true;
    vardiem->onPrint = [this](QString& v) { QRDBText5Print(v); };

    // Reverse-charge amounts by code, only when the return has them.
    bndReverss = ChildBand1->addChild(QStringLiteral("bndReverss"), 10);
    bndReverss
        ->addLabel(QStringLiteral("QRLabel29"), 0, 1, 190, 4.5,
                   QStringLiteral("Īpašais PVN piemērošanas režīms - nodokļa apgrieztā maksāšana (summas bez "
                                  "PVN):"))
        ->font = bold8;
    // One label holds all the codes, a line for each, and grows with their number.
    lbR_Atsifrejums = bndReverss->addLabel(QStringLiteral("lbR_Atsifrejums"), 0, 5.5, 100, 4.5, QString());
    lbR_Atsifrejums->font = f9;
    lbR_Atsifrejums->stretch = true;

    // Signatures: issuer left, receiver right.
    ChildBand4 = bndReverss->addChild(QStringLiteral("ChildBand4"), 34);
    // The left half starts at 0 and the right one at 100, each 90 wide. Labels given an empty text
    // are the dates, filled by their handlers at print time.
    auto par = [&](const char* name, double left, double top, const QString& text) {
        rep::Element* e = ChildBand4->addLabel(QString::fromLatin1(name), left, top, 90, 4.5, text);
        e->font = f9;
        return e;
    };
    const QString vardsUzvards = QStringLiteral("Vārds, uzvārds ____________________________");
    par("lbIzsniedza", 0, 3, QStringLiteral("Izsniedza :"))->font = bold9;
    par("QRLabel5", 0, 8, vardsUzvards)->onPrint = [this](QString& v) { QRLabel5Print(v); };
    par("DatVardIzsniedza", 0, 13, QString())->onPrint = [this](QString& v) { DatVardIzsniedzaPrint(v); };
    par("lbIzsniedzaParaksts", 0, 19, QStringLiteral("Izsniedza  ________________________________"));
    par("lbIzsniedzaZV", 18, 23.5, QStringLiteral("(paraksts   Z.V)"));
    par("QRLabel16", 0, 28.5, QString())->onPrint = [this](QString& v) { QRLabel16Print(v); };
    par("lbPienema", 100, 3, QStringLiteral("Pieņēma :"))->font = bold9;
    par("QRLabel10", 100, 8, vardsUzvards)->onPrint = [this](QString& v) { QRLabel10Print(v); };
    par("DatVardPienema", 100, 13, QString())->onPrint = [this](QString& v) { DatVardPienemaPrint(v); };
    par("lbPienemaParaksts", 100, 19, QStringLiteral("Pieņēma  ________________________________"));
    par("lbPienemaZV", 118, 23.5, QStringLiteral("(paraksts   Z.V)"));
}

db::Value TPrAtgriezsana::galva(const QString& field) const {
    // Reads from the current row of ReportSQL. While lines are printed that is the line itself,
    // and in the totals it is the last one printed; for header fields the row makes no difference.
    // A closed or empty query gives a null value instead of a read outside the rows.
    if (!ReportSQL.active() || ReportSQL.isEmpty() || ReportSQL.row() < 0) return db::Value();
    return ReportSQL.value(ReportSQL.row(), field);
}

void TPrAtgriezsana::QuickRep1BeforePrint() {
    db::Connection& c = Savienojums();
    // The name can arrive in two ways: as a run value when the form is made by name, or set
    // directly on the member. A run value wins, and without one the member is left as it was.
    if (Parametrs(QStringLiteral("LietotajaPilnaisVards")).isValid())
        LietotajaPilnaisVards = Parametrs(QStringLiteral("LietotajaPilnaisVards")).toString();
    // The first row by ISN holds the settings. The SELECT takes all columns so that iestatijums
    // can ask for any by name; with no row it answers null, and each use below has to cope with
    // that.
    db::Query isi2(c, QStringLiteral("SELECT * FROM N_ISI2 ORDER BY ISN"), &c.shared());
    isi2.open();
    auto iestatijums = [&](const char* name) {
        return isi2.eof() ? db::Value() : isi2.field(QString::fromLatin1(name)).value();
    };
    m_defPvn = iestatijums("DEF_PVN").toDouble();

    // The firm's table is closed first, so that the connection can be set and the data read afresh
    // for this print.
    N_ISI.close();
    N_ISI.setConnection(c, &Savienojums().shared());
    N_ISI.open();

    // This has to come before the first call of galva, which answers null until the rows are open.
    AtvertRindas(QStringLiteral("ISN"), IsnAtgPav);

    // Number with its series, and the issue date in words.
    QString numurs;
    // Series AB and number 123 print as AB-123 with a blank in front; without a series only the
    // number is left.
    const QString serija = galva(QStringLiteral("PZ_SERIJA")).toString();
    if (!serija.isEmpty()) numurs = QLatin1Char(' ') + serija.trimmed() + QLatin1Char('-');
    TextNumurs->caption = numurs + galva(QStringLiteral("NR_PAVADZ")).toString().trimmed();
    TextDatums->caption = DatumsVardiem(atgrDatums(galva(QStringLiteral("DATUMS"))));

    // Everything the previous run may have left is put back. DepozitaTarasSumma matters most,
    // because it is added to line by line and a second run of the same form would count the
    // deposits twice.
    BrivTekstsBeigas->caption.clear();
    lbPapildSummaBezPVN->enabled = false;
    lbSummaBezPVN->caption = QStringLiteral("Preču summa bez PVN");
    DepozitaTarasSumma = 0;
    bndReverss->enabled = false;
    R_Atsifrejums.clear();

    // This is the flag on the return itself; the codes looked up below belong to the goods.
    // Without the flag the reverse-charge texts stay off even when some goods carry a code.
    const bool reverss = galva(QStringLiteral("PVN_REVERSS")).toString() == QLatin1String("T");
    if (reverss) {
        db::Query q(c, &Savienojums().shared());
        // the first line of the return with reverse-charge goods decides the law text
        q.setSql(
            QStringLiteral("SELECT N_KLPREC.PVN_REVERSS FROM O_ATGPRC, N_KLPREC WHERE O_ATGPRC.ISPRECE = "
                           "N_KLPREC.ISN AND N_KLPREC.PVN_REVERSS>0 AND O_ATGPRC.ISATGPAV = :ISATGPAV "
                           "ORDER BY O_ATGPRC.ISN"));
        q.setParam(u"ISATGPAV", IsnAtgPav);
        q.open();
        // When no line has a coded product the query is at its end, and 0 leads to an empty law
        // text.
        BrivTekstsBeigas->caption = atgrLikumaTeksts(q.eof() ? 0 : q.field(u"PVN_REVERSS").asInt());
        lbSummaBezPVN->caption = QStringLiteral("PVN apgrieztais *");
        // The main total will show the reverse-charge goods alone, as QRExpr2Print sees to that,
        // so the rest of the goods get a label of their own beside it. With nothing left over the
        // label stays off.
        const double bezReversa = atgrReversaSumma(Savienojums(), IsnAtgPav, false);
        if (bezReversa > 0) {
            lbPapildSummaBezPVN->enabled = true;
            lbPapildSummaBezPVN->caption = core::formatFloat(u"Bez PVN 0.00", core::roundMoney(bezReversa));
        }
        q.close();
        // One amount for each code, after the discount. Goods worth 100.00 under code 2 give the
        // line R2: 100.00 EUR, and the lines are joined into one label after the loop. The first
        // row found is what switches the band on.
        q.setSql(
            QStringLiteral("SELECT N_KLPREC.PVN_REVERSS, SUM((O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+"
                           "COALESCE(O_ATGPRC.PIECENOJ,0)/100.00))) AS BEZPVN FROM O_ATGPRC, N_KLPREC WHERE "
                           "O_ATGPRC.ISPRECE = N_KLPREC.ISN AND N_KLPREC.PVN_REVERSS>0 AND "
                           "O_ATGPRC.ISATGPAV = :ISATGPAV GROUP BY N_KLPREC.PVN_REVERSS ORDER BY 1"));
        q.setParam(u"ISATGPAV", IsnAtgPav);
        for (q.open(); !q.eof(); q.next()) {
            bndReverss->enabled = true;
            R_Atsifrejums << QStringLiteral("R%1: %2").arg(
                q.field(u"PVN_REVERSS").asString(),
                core::formatFloat(u"0.00 EUR", q.field(u"BEZPVN").asDouble()));
        }
    }
    lbR_Atsifrejums->caption = R_Atsifrejums.join(QLatin1Char('\n'));

    // Vehicle: carrier, its registration number, plate and driver.
    {
        db::Query q(c, QStringLiteral("SELECT GNOS, VALSTS_NR, VADITAJS, REGNR FROM N_MASINA WHERE ISN=:ISN"),
                    &Savienojums().shared());
        q.setParam(u"ISN", galva(QStringLiteral("ISMASINA")).toInt());
        q.open();
        // A return without a known vehicle finds no row, and each part then becomes an empty text
        // instead of a read past the end.
        auto f = [&](const char* n) {
            return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString();
        };
        shSoferis->caption = f("GNOS") + QStringLiteral(" Reģ.Nr.") + f("REGNR") + QStringLiteral(" Auto ") +
                             f("VALSTS_NR") + QLatin1Char(' ') + f("VADITAJS");
    }

    // VAT of the reduced rates.
    Pvn12Summa = 0;
    Pvn5Summa = 0;
    {
        // The VAT is worked out from the lines, as the header holds only the total. Two pieces at
        // 10.00 taxed at 12 give 2.40. Each rate is rounded on its own, so later comparisons with
        // PVNSUMMA work with rounded parts.
        db::Query q(c,
                    QStringLiteral(
                        "SELECT SUM(CENA*DAUDZUMS*(1+COALESCE(PIECENOJ,0)/100)*(COALESCE(NODOKLIS,0)/100)) "
                        "SUMMA FROM O_ATGPRC "
                        "WHERE NODOKLIS=:NODOKLIS AND ISATGPAV=:ISATGPAV"),
                    &Savienojums().shared());
        // The query is closed at the end of each pass so that it can run again with the next rate.
        for (int likme : {5, 12}) {
            q.setParam(u"NODOKLIS", likme);
            q.setParam(u"ISATGPAV", IsnAtgPav);
            q.open();
            const double s = core::roundMoney(q.eof() ? 0.0 : q.field(u"SUMMA").asDouble());
            (likme == 5 ? Pvn5Summa : Pvn12Summa) = s;
            q.close();
        }
    }
    // The four elements go on or off as a group: with VAT at only one of the two rates, the other
    // is printed as 0.00.
    const bool samazinatas = Pvn5Summa + Pvn12Summa > 0;
    for (rep::Element* e : {shPVN5Label, shPVN5Value, shPVN12Label, shPVN12Value})
        e->enabled = samazinatas;
    if (samazinatas) {
        shPVN5Value->caption = atgrF("%10.2f", Pvn5Summa);
        shPVN12Value->caption = atgrF("%10.2f", Pvn12Summa);
    }

    // Roles of the two blocks.
    const int noKurienes = galva(QStringLiteral("FROM_WHAT")).toInt();
    const QString nosutitajs = QStringLiteral("Nosūtītājs :"), sanemejs = QStringLiteral("Saņēmējs :");
    const QString izsniegsana = QStringLiteral("Izsniegšanas vietas adrese :");
    const QString sanemsana = QStringLiteral("Saņemšanas vietas adrese :");
    // FROM_WHAT 1 makes the firm the sender and the client the receiver; any other value swaps
    // them. The address captions are swapped along with the roles, while the blocks keep their
    // places on the page.
    const bool piegadatajam = noKurienes == 1;
    NosutGNOS->caption = piegadatajam ? nosutitajs : sanemejs;
    SanGNOS->caption = piegadatajam ? sanemejs : nosutitajs;
    NosutTirdzAdrese->caption = piegadatajam ? izsniegsana : sanemsana;
    SanTirdzAdrese->caption = piegadatajam ? sanemsana : izsniegsana;

    QString virsraksts = QStringLiteral("ATGRIEŠANAS PAVADZĪME ");
    const QString pircejaVirsraksts = iestatijums("ISIATGRPIRCHEAD").toString();
    // The heading from the settings replaces the usual one only for FROM_WHAT 2, and only when it
    // is filled in.
    if (noKurienes == 2 && !pircejaVirsraksts.isEmpty()) virsraksts = pircejaVirsraksts;
    TitleTXT->caption = virsraksts + QLatin1Char(' ');

    // Header height in screen pixels; an unset value keeps the designed height.
    const db::Value augstums = iestatijums("IZRPZHEADGAR");
    QRTitleBand->height = rep::pxToMm(augstums.isNull() ? 75 : augstums.toInt());

    lbIeksNr->caption = QStringLiteral("Ieksējais Nr ") + QString::number(IsnAtgPav);

    SanGNOS1->caption = galva(QStringLiteral("KLIENTS")).toString();
    SanJuridAdrese1->caption = galva(QStringLiteral("ADRESE")).toString();
    SanTirdzAdrese1->caption = galva(QStringLiteral("ADRESE2")).toString();
    SanRegNr1->caption = galva(QStringLiteral("REGNR")).toString();
    SanNodMaksKods1->caption = galva(QStringLiteral("PVNKODS")).toString();
    SanBanka1->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), galva(QStringLiteral("ISBANKA")).toInt(),
                        QStringLiteral("GNOS"), FormasLietotajs(*this).LietotajaVards);
    SanKonts1->caption = galva(QStringLiteral("KONTS")).toString();

    const int bankNr = galva(QStringLiteral("BANK_NR")).toInt();
    // The firm's data is taken from the first row; with the table empty, each requisite prints
    // blank.
    auto isi = [&](const char* name) {
        return N_ISI.isEmpty() ? QString() : N_ISI.value(0, QString::fromLatin1(name)).toString();
    };
    // the firm named in the setting always prints its own requisites on the 9th-price waybill
    const bool pasuRekvizitiFirmai = m_cena9 && isi("ISIORGNOS") == m_pasuRekvizituFirma;
    // BANK_NR 2 and 3 print the requisites of the return's department, any other value those of
    // the firm. The exception for the named firm applies only in the ninth-price variant and
    // compares the whole name, so a changed spelling in the firm's table ends it.
    if ((bankNr == 2 || bankNr == 3) && !pasuRekvizitiFirmai) {
        const int nodala = galva(QStringLiteral("ISNODALA")).toInt();
        auto dep = [&](const char* col) {
            return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala,
                                   QString::fromLatin1(col), FormasLietotajs(*this).LietotajaVards);
        };
        // The one difference between the two numbers is the name: 3 keeps the firm's name above
        // the department's requisites, 2 prints the department's own.
        NosutGNOS1->caption = bankNr == 3 ? isi("ISIORGNOS") : galva(QStringLiteral("NODALA")).toString();
        NosutJuridAdrese1->caption = dep("ADRESE");
        NosutTirdzAdrese1->caption = dep("TIRDZNADR");
        NosutRegNr1->caption = dep("REGNR");
        NosutNodMaksKods1->caption = dep("NODOKLA_NR");
        NosutBanka1->caption = dep("BANKNOS");
        NosutKonts1->caption = dep("BANKKONTS");
    } else {
        NosutGNOS1->caption = isi("ISIORGNOS");
        NosutJuridAdrese1->caption = isi("ISIORGADR");
        NosutTirdzAdrese1->caption = isi("ISIORGTIRADR");
        NosutRegNr1->caption = isi("ISIREGNR");
        NosutNodMaksKods1->caption = isi("ISINOD_NR");
        NosutBanka1->caption = isi("ISIBANKNOS");
        NosutKonts1->caption = isi("ISINORREKINS");
    }

    DTNosaukums->charset = IrKrievuFonts(Savienojums());

    // Posting accounts: the return's own, else the accounts of returns.
    const auto [summasKonti, pvnKonti] = AtgrKontejumuTeksti(
        c,
        {galva(QStringLiteral("PREC_DEB")).toString(), galva(QStringLiteral("PREC_KRED")).toString(),
         galva(QStringLiteral("PRPVN_DEB")).toString(), galva(QStringLiteral("PRPVN_KRED")).toString()},
        galva(QStringLiteral("ISNODALA")).toInt(), noKurienes);
    shSummaKonti->caption = summasKonti;
    shPVNKonti->caption = pvnKonti;

    lbSysDate->enabled = iestatijums("IZRDRUKASLAIKS").toString() == QLatin1String("T");
    // This has to stay at the end, since it takes back texts and switches set above for the
    // ordinary waybill. The reduced rates share one pair of elements here: 1.05 at 5 % and 2.40 at
    // 12 % print as 3.45, and the pair is hidden when the sum is 0.
    if (m_cena9) {
        lbSysDate->enabled = false;
        lbIeksNr->enabled = false;
        bndReverss->enabled = false;
        BrivTekstsBeigas->caption.clear();
        lbSummaBezPVN->caption = QStringLiteral("Preču summa bez PVN");
        lbPapildSummaBezPVN->enabled = false;
        // one pair for the reduced rates, 5 and 12 % together
        const double samaz = core::roundMoney(Pvn5Summa + Pvn12Summa);
        shPVN12Label->enabled = shPVN12Value->enabled = false;
        shPVN5Label->enabled = shPVN5Value->enabled = samaz > 0;
        shPVN5Value->caption = samaz > 0 ? atgrF("%10.2f", samaz) : QString();
    }
}

void TPrAtgriezsana::ReportSQLCalcFields(db::DataSet& ds) {
    const double cena = ds.field(u"CENA").asDouble(), daudzums = ds.field(u"DAUDZUMS").asDouble();
    // BezPVN is plain price times quantity, while SumBezPVNBezAtl is the one with PIECENOJ
    // applied, whatever its name suggests. At 10.00 for 3 pieces and PIECENOJ -10 they are 30 and
    // 27. The printed goods total is built on the first, which lets shAtlaideSumPrint show the
    // difference.
    ds.field(u"BezPVN").setValue(cena * daudzums);
    ds.field(u"SumBezPVNBezAtl").setValue((ds.field(u"PIECENOJ").asDouble() / 100 + 1) * daudzums * cena);
    const QString prece = ds.field(u"PRECE").asString();
    const int sertifikats = ds.field(u"ISSERTIF").asInt();
    db::Connection& c = Savienojums();
    // Without a certificate the goods name stands alone. Otherwise the two are joined by a slash
    // and cut to the 250 characters the calculated field was made with.
    if (sertifikats < 1) {
        ds.field(u"PreceunSertif").setValue(prece);
    } else {
        db::Query q(c, QStringLiteral("SELECT GNOS FROM N_SERTIF WHERE ISN=:ISN"), &Savienojums().shared());
        q.setParam(u"ISN", sertifikats);
        q.open();
        ds.field(u"PreceunSertif")
            .setValue(
                (prece.trimmed() + QLatin1Char('/') + (q.eof() ? QString() : q.field(u"GNOS").asString()))
                    .left(250));
    }
    // The licence depends on the client only, so it is the same on each row; the query still runs
    // for each of them because calculated fields belong to a row.
    db::Query q(c, QStringLiteral("SELECT GNOS FROM N_LICENC WHERE ISN=:ISN"), &Savienojums().shared());
    q.setParam(u"ISN", ds.field(u"ISLICENC").asInt());
    q.open();
    ds.field(u"LicenceSanem").setValue(q.eof() ? QString() : q.field(u"GNOS").asString().left(60));
}

void TPrAtgriezsana::QRBand2AfterPrint(bool printed) {
    // A line whose band was not printed adds nothing. The amount added is price times quantity
    // before the discount, the same measure as the total from which QRExpr2Print takes it away.
    if (printed && galva(QStringLiteral("DEPOZITATARA")).toString() == QLatin1String("T"))
        DepozitaTarasSumma += galva(QStringLiteral("BEZPVN")).toDouble();
}

void TPrAtgriezsana::DTArtikulsPrint(QString& value) {
    // Without the flag the text already read from ARTIKULS stays as it is.
    if (OtraisArtikuls) value = galva(QStringLiteral("ARTIKULS2")).toString();
}

void TPrAtgriezsana::QRDBText7Print(QString& value) {
    // The deposit case is tested first, so packaging without VAT prints a dash even in a
    // reverse-charge return. Otherwise coded goods in such a return print their code in place of
    // the rate, and other lines keep the plain number.
    if (galva(QStringLiteral("NODOKLIS")).toDouble() == 0 &&
        galva(QStringLiteral("DEPOZITATARA")).toString() == QLatin1String("T"))
        value = QStringLiteral("-");
    else if (galva(QStringLiteral("PVN_REVERSS")).toString() == QLatin1String("T") &&
             galva(QStringLiteral("PVN_REVERSS_PRC")).toInt() > 0)
        value = PVNReversaKods(galva(QStringLiteral("PVN_REVERSS_PRC")).toInt());
}

void TPrAtgriezsana::shAtgrNoPZPrint(QString& value) {
    db::Query q(Savienojums(),
                QStringLiteral("SELECT NR_PAVADZ, DATUMS FROM O_ATGSADAL WHERE ISATGPAV=:ISPAVADZ"),
                &Savienojums().shared());
    q.setParam(u"ISPAVADZ", IsnAtgPav);
    QString s;
    // Each waybill is added as number, dash, date and a comma, and the last comma is cut off after
    // the loop. A return not split over any waybill leaves the text empty.
    for (q.open(); !q.eof(); q.next())
        s += q.field(u"NR_PAVADZ").asString() + QLatin1Char('-') +
             atgrDatums(q.field(u"DATUMS").value()).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(',');
    if (s.length() > 1) s.chop(1);
    value = s;
}

void TPrAtgriezsana::QRLabel18Print(QString& value) {
    value = QStringLiteral("Apraksts : ") + galva(QStringLiteral("INTRA_DARV")).toString();
}

void TPrAtgriezsana::QRExpr2Print(QString& value) {
    // The full total is kept before the printed text is replaced, because the discount is measured
    // against it in both variants. It is read from the formatted text and therefore has the three
    // decimals of that format.
    PrecuSumma = rep::parseNumber(value);
    if (m_cena9) return;
    // In a reverse-charge return the printed amount covers only the coded goods, after the
    // discount. Otherwise the deposits are taken out, as they have a row of their own: a total of
    // 100 with deposits of 4 prints 96.00 here and 4.00 there.
    if (galva(QStringLiteral("PVN_REVERSS")).toString() == QLatin1String("T"))
        value =
            core::formatFloat(u"0.00", core::roundMoney(atgrReversaSumma(Savienojums(), IsnAtgPav, true)));
    else
        value = core::formatFloat(u"0.00", PrecuSumma - DepozitaTarasSumma);
}

void TPrAtgriezsana::shAtlaideSumPrint(QString& value) {
    // Goods of 30.00 against a header amount of 27.00 print 3.000. A surcharge comes out negative
    // and is printed as well, hence abs in the test; differences under 0.01 count as rounding and
    // leave the place blank.
    const double d = PrecuSumma - galva(QStringLiteral("BEZPVNSUMMA")).toDouble();
    value = std::abs(d) >= 0.01 ? atgrF("%10.3f", d) : QString();
}

void TPrAtgriezsana::shDepozitaTaraPrint(QString& value) {
    // The caption and the amount in shCitasIzmSumaPrint use the same condition and have to keep
    // doing so, or one would be printed without the other.
    value = DepozitaTarasSumma > 0 && !m_cena9 ? QStringLiteral("Depozīta tara") : QString();
}

void TPrAtgriezsana::shCitasIzmSumaPrint(QString& value) {
    value = DepozitaTarasSumma > 0 && !m_cena9 ? atgrF("%10.2f", DepozitaTarasSumma) : QString();
}

void TPrAtgriezsana::QRLabel3Print(QString& value) {
    // The ninth-price variant shows only the standard-rate VAT on this row, so the caption names
    // that rate, with any decimals cut off: 21 gives PVN 21% :.
    if (m_cena9) {
        value = QStringLiteral("PVN ") + QString::number(int(m_defPvn)) + QStringLiteral("% :");
        return;
    }
    const double t = galva(QStringLiteral("PVNSUMMA")).toDouble();
    const double r12 = Pvn12Summa, r5 = Pvn5Summa;
    const QString likme = core::shortestText(m_defPvn);
    // The order of the tests decides the caption. No VAT at all names the rate of the current
    // line; VAT wholly at 12 % says so; no reduced rates gives the standard rate; reduced rates
    // covering everything give just the total caption. What is left is a mix: a VAT of 10.00 with
    // 2.40 at 12 % and a standard rate of 21 prints PVN 21 %7.60 Kopā PVN.
    if (core::sameMoney(t, 0)) {
        const db::Value nodoklis = galva(QStringLiteral("NODOKLIS"));
        value = QStringLiteral("PVN ") +
                (nodoklis.isNull() ? QString() : core::shortestText(nodoklis.toDouble())) + QLatin1Char('%');
    } else if (r12 != 0 && core::sameMoney(t, r12)) {
        // all of the VAT is at 12 %: the rule meant the 12 % sum, the 5 % one never matches here
        value = QStringLiteral("PVN 12 % Kopā");
    } else if (r12 == 0 && r5 == 0) {
        value = QStringLiteral("PVN ") + likme + QLatin1Char('%');
    } else if (std::abs(t - r12 - r5) < 0.01) {
        value = QStringLiteral(" Kopā PVN");
    } else {
        value = QStringLiteral("PVN ") + likme + QStringLiteral(" %") +
                core::formatFloat(u"0.00", t - r12 - r5) + QStringLiteral(" Kopā PVN");
    }
}

void TPrAtgriezsana::QRDBText5Print(QString& value) {
    // The number is taken back from the text already formatted for the field, so the words agree
    // with the printed total to the cent.
    value = SumLat(rep::parseNumber(value), QString(), QString());
}

void TPrAtgriezsana::lbSysDatePrint(QString& value) {
    // The time is taken once, so date and clock time belong to the same moment even around
    // midnight. A clock set on the report replaces the system one, which allows a print with a
    // fixed time.
    const QDateTime tagad = QuickRep1.clock ? QuickRep1.clock() : core::now();
    value = QStringLiteral("Drukāts :") + tagad.date().toString(QStringLiteral("dd.MM.yyyy")) +
            QLatin1Char(' ') + tagad.time().toString(QStringLiteral("HH:mm:ss"));
}

void TPrAtgriezsana::QRLabel5Print(QString& value) {
    // For FROM_WHAT 1 the goods leave the firm, so the user is the issuer. In other cases, or
    // without a name, the line for writing by hand stays.
    if (galva(QStringLiteral("FROM_WHAT")).toInt() == 1 && !LietotajaPilnaisVards.isEmpty())
        value = QStringLiteral("Vārds, Uzvārds : ") + LietotajaPilnaisVards;
}

void TPrAtgriezsana::QRLabel10Print(QString& value) {
    // The mirror of QRLabel5Print: for FROM_WHAT 2 the firm takes the goods in, and the user's
    // name goes to the receiver's side. A return of one kind therefore never has the name on both
    // sides.
    if (galva(QStringLiteral("FROM_WHAT")).toInt() == 2 && !LietotajaPilnaisVards.isEmpty())
        value = QStringLiteral("Vārds, Uzvārds : ") + LietotajaPilnaisVards;
}

void TPrAtgriezsana::DatVardIzsniedzaPrint(QString& value) {
    // The date of issue is the date of the return, in words as in the heading, passed through
    // atgrDatums so that a zero date counts as none.
    value =
        DatumsVardiem(atgrDatums(galva(QStringLiteral("DATUMS")))) + QStringLiteral("/izsniegšanas datums/");
}

void TPrAtgriezsana::DatVardPienemaPrint(QString& value) {
    const db::Value v = galva(QStringLiteral("DAT_ATKR"));
    // An empty date, or one not later than the start of 2000, counts as not filled in, and a blank
    // line is printed for writing the date by hand. This also catches early placeholder dates that
    // are not null.
    value = !v.isNull() && v.toDateTime() > QDateTime(QDate(2000, 1, 1), QTime(0, 0))
                ? DatumsVardiem(v.toDateTime().date())
                : QStringLiteral("20__.gada___________________________________");
}

void TPrAtgriezsana::QRLabel16Print(QString& value) {
    // This line stands on the issuer's side and shows the same DAT_ATKR as the receiver's date,
    // but as the delivery date and without the blank line for writing by hand.
    value =
        DatumsVardiem(atgrDatums(galva(QStringLiteral("DAT_ATKR")))) + QStringLiteral("/piegādes datums/");
}
