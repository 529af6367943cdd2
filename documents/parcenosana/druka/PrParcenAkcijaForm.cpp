/*
 * Prints one promotion act in a layout 190 wide, with its period under the title and the promotion
 * price beside the base price. The constructor builds the calculated fields, bands and columns;
 * QuickRep1BeforePrint then takes the run values, opens the rows of the act in Akts and fills in
 * the firm, title and comment. The period, department and prices come from the rows, while the
 * title and comment are read by a query of the shared helper.
 */
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"

#include "common/data/Vaicajumi.h"
#include "documents/parcenosana/druka/PrParcenKopejais.h"
#include "platform/report/Columns.h"

TPrParcenAkcija::TPrParcenAkcija(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrParcenAkcija"), QStringLiteral("AKCIJAS")) {
    ParcenIepCenasLauks(ReportSQL);
    ReportSQL.addCalcField(QStringLiteral("CenuStarpiba"), db::FieldType::Real);
    // ParcenIepCenasLauks has just set the handler that computes IepCena, and the dataset holds
    // one handler at a time. It is kept here and called first from the new one; assigning without
    // it would leave IepCena unfilled, and calling the helper later would drop CenuStarpiba.
    auto iepCena = ReportSQL.onCalcFields;
    ReportSQL.onCalcFields = [iepCena](db::DataSet& d) {
        iepCena(d);
        // The difference is negative when the promotion is cheaper: 7.99 against a base of 9.99
        // gives -2.00.
        d.field(u"CenuStarpiba").setValue(d.field(u"CENA_UZ").asDouble() - d.field(u"PARDCENA").asDouble());
    };

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 153, 0, 37, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = f9;
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    ParcenFirmasNosaukums(galva, 190);

    QFont i9 = f9;
    i9.setItalic(true);
    // The height of 24 leaves room for the period line below the department line: it starts at 17
    // and ends at 21.5.
    rep::Band* t = ParcenVirsrakstaJosla(QuickRep1, 190, 24);
    t->addLabel(QStringLiteral("labPeriods"), 0, 17, 35, 4.5, QStringLiteral("Akcijas periods :"))->font = f9;
    t->addField(QStringLiteral("dtAkcijaNo"), 36, 17, 20, 4.5, QStringLiteral("AKCIJA_NO"),
                QStringLiteral("dd.mm.yyyy"))
        ->font = f9;
    t->addLabel(QStringLiteral("labDefise"), 57, 17, 3, 4.5, QStringLiteral("-"))->font = f9;
    t->addField(QStringLiteral("dtAkcijaLidz"), 61, 17, 20, 4.5, QStringLiteral("AKCIJA_LIDZ"),
                QStringLiteral("dd.mm.yyyy"))
        ->font = f9;

    const Qt::Alignment r = Qt::AlignRight;
    // The widths add up to 183 of the 190 available: 22 + 52 + 18 for the goods columns and 91 for
    // the five below.
    std::vector<rep::Column> kolonnas = ParcenPrecesKolonnas(22, 52);
    for (rep::Column k : std::initializer_list<rep::Column>{
             {.caption = "Akcijas daudzums",
              .field = "DAUDZUMS",
              .width = 18,
              .align = r,
              .mask = "#0.000",
              .sum = "sumDaudzums",
              .sumMask = "#0.000"},
             {.caption = "Bāzes pārd. cena ar PVN",
             .field = "PARDCENA",
             .width = 20,
             .align = r,
             .mask = "0.00"},
             {.caption = "Akcijas pārd. cena ar PVN",
             .field = "CENA_UZ",
             .width = 20,
             .align = r,
             .mask = "#0.000"},
             {.caption = "Cenu starpība", .field = "CenuStarpiba", .width = 20, .align = r, .mask = "#0.000"},
             {.caption = "Cenas Nr", .field = "KADA_CENA", .width = 13, .align = r},
         })
        kolonnas.push_back(k);
    rep::Table tab = ParcenAktaTabula(QuickRep1, kolonnas);
    // The act's comment goes in a band below the summary; the label must keep this name because
    // ParcenAktaVirsraksts fills it.
    tab.summary->addChild(QStringLiteral("ChildBand1"), 10)
        ->addLabel(QStringLiteral("labKomentars"), 0, 3, 190, 4.5, {})
        ->font = f9;
}

void TPrParcenAkcija::QuickRep1BeforePrint() {
    // a caller that opens the form by its name hands its inputs over as run values
    if (Parametrs(QStringLiteral("ArtikulaNr")).isValid())
        ArtikulaNr = Parametrs(QStringLiteral("ArtikulaNr")).toInt();
    if (Parametrs(QStringLiteral("Akts")).isValid()) Akts = Parametrs(QStringLiteral("Akts")).toInt();
    ParcenIepCenasKarodzini(*this);
    ReportSQL.close();
    // PARDCENA is the act line's CENA_NO under another name, so the base price is the one stored
    // with the act and not read from the goods. DATUMS, ISNODALA and ISPRECE feed IepCena, and
    // NERIEPCENUUSER feeds its print mask.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT %1 AS ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.NERIEPCENUUSER, O_PARCPV.DATUMS, "
            "O_PARCPV.ISNODALA, O_PARCPV.NR_PAVADZ, O_PARCPV.AKCIJA_NO, O_PARCPV.AKCIJA_LIDZ, O_PARCPV.ISN, "
            "O_PARCPV.KOMENTARS, N_DEPART.GNOS AS NODALA, O_PARCPR.ISPRECE, O_PARCPR.DAUDZUMS, "
            "O_PARCPR.CENA_UZ, O_PARCPR.CENA_NO AS PARDCENA, O_PARCPR.NODOKLIS, O_PARCPR.KADA_CENA FROM "
            "O_PARCPV JOIN O_PARCPR ON O_PARCPV.ISN = O_PARCPR.ISPARCPV JOIN N_DEPART ON O_PARCPV.ISNODALA "
            "= N_DEPART.ISN JOIN N_KLPREC ON O_PARCPR.ISPRECE = N_KLPREC.ISN WHERE O_PARCPV.ISN = :ISN "
            "ORDER BY O_PARCPR.ISN")
            .arg(ParcenArtikulaKolonna(ArtikulaNr)));
    AtvertRindas(QStringLiteral("ISN"), Akts);
    ReportSQL.first();
    ParcenIestatitFirmu(*this);
    // The title is read from the act itself, so it shows the number and date even for an act
    // without lines.
    ParcenAktaVirsraksts(*this, QStringLiteral("AKCIJAS "), Akts);
}
