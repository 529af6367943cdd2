/*
 * Prints an order as an annex to a purchase contract, with the goods table, the totals and
 * signature lines. The constructor creates the layout with empty captions; QuickRep1BeforePrint
 * sets the price formats, opens the rows and then fills the captions by element name. The goods
 * and discount sums are added up from the rows, while the net amount, VAT and grand total come
 * from the order's stored sums. A separate query decides whether the VAT is shown as one figure or
 * split by rate.
 */
#include "documents/pasutijumi/druka/PrLigumaPielikumsForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"

TPrLigumaPielikums::TPrLigumaPielikums(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrLigumaPielikums"), QStringLiteral("Līguma pielikums")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"ATLAIDE", QStringLiteral("#0.00"));
    PasutCenuLauki(ReportSQL);
    ReportSQL.setDisplayFormat(u"ShSumma", QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 16);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(12, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* dv = t->addLabel(QStringLiteral("lbDatumsVardiem"), 0, 8, 190, 5, QString());
    dv->font = f9;
    dv->align = Qt::AlignHCenter | Qt::AlignTop;
    // The last two arguments name the price and sum headings, which QuickRep1BeforePrint looks up
    // to set their captions.
    Tabula = rep::addTable(QuickRep1, PasutRekinaKolonnas("Mērv.", 44, "lbCenaCap", "lbSummaCap"),
                           {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;

    rep::Band* sb = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 1);
    sb->frame.top = true;
    rep::Band* kb = sb->addChild(QStringLiteral("bndKopsummas"), 38);
    // Has to run before the lines below, which look up lbKopaCap and KopSumma among the rows it
    // creates.
    PasutKopsummuRindas(kb, 1);
    // the grand total in bold in a frame
    el("lbKopaCap")->font = b9;
    el("KopSumma")->font = b9;
    // The frame spans 18.5 to 24 and is placed by fixed coordinates, so it must be moved by hand
    // if the rows of totals shift.
    kb->addShape(QStringLiteral("shKopaRamis"), 124, 18.5, 66, 5.5, rep::ShapeKind::Rect);
    kb->addLabel(QStringLiteral("lbPardevejs"), 0, 30, 90, 4.5,
                 QStringLiteral("Pārdevējs :________________________________"))
        ->font = b9;
    kb->addLabel(QStringLiteral("lbPircejs"), 100, 30, 90, 4.5,
                 QStringLiteral("Pircējs :____________________________"))
        ->font = b9;
}

void TPrLigumaPielikums::QuickRep1BeforePrint() {
    SaktIzdruku();
    // The price mask is asked for at each printing and not in the constructor, so both price
    // columns use the one that applies to this printout.
    const QString maska = cenasMaska();
    for (const char* f : {"CENAARPVN", "ShCena"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), maska);
    // CENAARPVN adds VAT to the price before any discount: 10.00 with NODOKLIS 20 gives 12.00, and
    // an empty rate counts as 0. The joins require the goods, department and client to exist, so a
    // line lacking one of them is not returned.
    AtvertRinduSql(
        QStringLiteral(
            "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, "
            "O_PASPRC.ISPASPAV, "
            "O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, "
            "O_PASPRC.DAUDZUMS, "
            "O_PASPAV.KOPSUMMA, "
            "O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, "
            "N_KLPREC.ARTIKULS, "
            "N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.MERVIENIBA, "
            "O_PASPAV.PIEGADPIRCEJS, "
            "O_PASPAV.KOMENTARS FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT WHERE O_PASPAV.ISN = "
            "O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = N_DEPART.ISN AND "
            "O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.ISN = :ISN"),
        QStringLiteral(" ORDER BY O_PASPRC.ISN"));
    // From here on the captions read the opened rows, so none of this can move above
    // AtvertRinduSql.
    const QDate datums = rinda("DATUMS").toDateTime().date();
    el("TitleTXT")->caption = QStringLiteral("PIELIKUMS NR 1 PIE PIRKUMA LĪGUMA ") +
                              rinda("NR_PAVADZ").toString().trimmed() + QStringLiteral(" no ") +
                              core::dateText(datums);
    // An order without a valid date gets an empty line instead of a date in words.
    el("lbDatumsVardiem")->caption = datums.isValid() ? DatumsVardiem(datums) : QString();
    el("lbCenaCap")->caption = QStringLiteral("Cena bez PVN bez atl.");
    el("lbSummaCap")->caption = QStringLiteral("Summa bez PVN bez atlaides");
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
    // This sum and the discount below are computed from the rows, but the three after them are
    // stored on the order, so they agree only while the stored sums match the lines.
    el("PrecuSumma")->caption = core::formatFloat(u"#0.000", rinduSumma("BezPVN"));
    el("AtlaideSumma")->caption = core::formatFloat(u"#0.000", rinduSumma("SumAtlaide"));
    el("BezPvnSumma")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
    el("PvnSumma")->caption = PasutSumma(rinda("PVNSUMMA"));
    el("KopSumma")->caption = PasutSumma(rinda("KOPSUMMA"));

    // the reduced rates of the contract's time (5 % and 10 %) beside the standard one
    const double samazinata = db::scalar<double>(
        Savienojums(),
        QStringLiteral("SELECT SUM(CENA*DAUDZUMS*(1+COALESCE(ATLAIDE,0)/100)*(COALESCE(NODOKLIS,0)/100)) PVN "
                       "FROM O_PASPRC WHERE "
                       "ISPASPAV=:ISPASPAV AND NODOKLIS IN (5, 10)"),
        {{QStringLiteral("ISPASPAV"), PasutijumaIsn}}, 0.0);
    // A line of 100.00 with ATLAIDE -10 and NODOKLIS 5 adds 100 * 0.9 * 0.05 = 4.50 to the reduced
    // VAT. A sum of 0, as with no such lines, keeps the VAT in a single row.
    const bool sadalits = samazinata != 0;
    // With a split the caption names no rate, since the figure covers several; otherwise it shows
    // the default rate from the company's data.
    el("lbPvnCap")->caption =
        sadalits
            ? QStringLiteral("PVN KOPĀ")
            : QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
    // The standard part is not summed from lines but is what remains of the stored VAT: 22.50 in
    // total less 4.50 reduced leaves 18.00. Any rounding difference between the order and its
    // lines therefore ends up in it.
    const std::pair<const char*, QString> s[] = {
        {"lbPvnSamCap", QStringLiteral("PVN 5 %")},
        {"lbPvnSam", core::formatFloat(u"0.00", samazinata)},
        {"lbPvnStdCap", QStringLiteral("PVN 18 %")},
        {"lbPvnStd", core::formatFloat(u"0.00", rinda("PVNSUMMA").toDouble() - samazinata)}};
    for (const auto& [nos, v] : s) {
        el(nos)->caption = v;
        // Set in both directions on each run, so rows shown for one order do not linger when the
        // next has no reduced VAT.
        el(nos)->enabled = sadalits;
    }
}
