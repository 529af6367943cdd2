/*
 * Lays out a landscape repricing act in the constructor and refills it before each run from the
 * act keys in Akti. Bands and columns name their fields there, so every alias they use must stay
 * in the SELECT built by QuickRep1BeforePrint. That method takes over the run values first, then
 * reads the rows, and last sets the captions, finding elements by the names given here or in the
 * shared helpers. The layout outlives a run, so whatever depends on the number of acts is set anew
 * each time.
 */
#include "documents/parcenosana/druka/PrParcen1RepForm.h"

#include "common/atlase/ParcenPavSum.h"
#include "common/data/Vaicajumi.h"
#include "documents/parcenosana/druka/PrParcenKopejais.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

TPrParcen_1Rep::TPrParcen_1Rep(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrParcen_1Rep"), QStringLiteral("PĀRCENOŠANAS AKTS")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    // Adds the calculated IepCena that the purchase-price column prints. Its handler reads
    // ISPRECE, ISNODALA and DATUMS, so the SELECT must keep these three although no column shows
    // them.
    ParcenIepCenasLauks(ReportSQL);

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    galva
        ->addSysData(QStringLiteral("QRSysData1"), 180, 0, 60, 4.5, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->font = f9;
    // Starts at 240 and is 37 wide, so its right edge meets the layout width of 277 that the title
    // band and the firm's name also use.
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 240, 0, 37, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = f9;
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    ParcenFirmasNosaukums(galva, 277);

    ParcenVirsrakstaJosla(QuickRep1, 277, 18);

    const Qt::Alignment r = Qt::AlignRight;
    // The widths must fit in 277: the three goods columns take 24 + 60 + 18 = 102 and the eight
    // below take 150, together 252.
    std::vector<rep::Column> kolonnas = ParcenPrecesKolonnas(24, 60);
    for (rep::Column k : std::initializer_list<rep::Column>{
             {.caption = "Daudzums",
              .field = "DAUDZUMS",
              .width = 18,
              .align = r,
              .mask = "#0.000",
              .sum = "sumDaudzums",
              .sumMask = "#0.000"},
             {.caption = "Vecā pārd. cena ar PVN",
             .field = "CENA_NO",
             .width = 18,
             .align = r,
             .mask = "#0.00000"},
             {.caption = "Vecā pārd. summa ar PVN",
             .field = "SUMMA_NO",
             .width = 20,
             .align = r,
             .mask = "#0.00000",
             .sum = "sumSummaNo",
             .sumMask = "#0.000"},
             {.caption = "Jaunā pārd. cena ar PVN",
             .field = "CENA_UZ",
             .width = 18,
             .align = r,
             .mask = "#0.00000"},
             {.caption = "Jaunā pārd. summa ar PVN",
             .field = "SUMMA_UZ",
             .width = 20,
             .align = r,
             .mask = "#0.00000",
             .sum = "sumSummaUz",
             .sumMask = "#0.000"},
             {.caption = "Cenu starpība", .field = "CENU_STARP", .width = 20, .align = r, .mask = "#0.00000"},
             {.caption = "Summu starpība", .field = "STARPIBA", .width = 22, .align = r, .mask = "#0.00000"},
             {.caption = "Cenas Nr", .field = "KADA_CENA", .width = 14, .align = r},
         })
        kolonnas.push_back(k);
    rep::Table tab = ParcenAktaTabula(QuickRep1, kolonnas);
    // STARPIBA has no sum of its own. QRLabel16 takes the column's left edge and width, so the
    // total set as a caption before each run stays under it when other widths change.
    const rep::Element* starpiba = tab.column(QStringLiteral("STARPIBA")).value;
    rep::Element* kopa =
        tab.summary->addLabel(QStringLiteral("QRLabel16"), starpiba->left, 1, starpiba->width, 4, {});
    kopa->font = rep::defaultFont(8, true);
    kopa->align = Qt::AlignRight | Qt::AlignTop;

    // The child band holds the signature line and labKomentars, which starts empty.
    // ParcenAktaVirsraksts looks labKomentars up by that name, so renaming it here would break the
    // shared helper's lookup.
    rep::Band* beigas = tab.summary->addChild(QStringLiteral("ChildBand1"), 20);
    beigas
        ->addLabel(QStringLiteral("labParaksts"), 90, 6, 100, 4.5,
                   QStringLiteral("_____________________ / _____________________"))
        ->font = f9;
    beigas->addLabel(QStringLiteral("labKomentars"), 0, 13, 277, 4.5, {})->font = f9;
}

// Run values win over the members, and a value that was not given leaves its member as the caller
// set it.
void TPrParcen_1Rep::QuickRep1BeforePrint() {
    // a caller that opens the form by its name hands its inputs over as run values
    if (Parametrs(QStringLiteral("ArtikulaNr")).isValid())
        ArtikulaNr = Parametrs(QStringLiteral("ArtikulaNr")).toInt();
    if (Parametrs(QStringLiteral("Akti")).isValid()) {
        // Cleared first so that the handed-over keys replace those of an earlier run instead of
        // joining them.
        Akti.clear();
        for (qint64 k : db::parseKeyList(Parametrs(QStringLiteral("Akti")).toString()))
            Akti.push_back(int(k));
    }
    ParcenIepCenasKarodzini(*this);

    // With no acts the list becomes IN (0), because an empty IN () is not valid SQL. For a
    // quantity of 10 repriced from 1.50 to 2.00 the row gives SUMMA_NO 15, SUMMA_UZ 20, CENU_STARP
    // 0.50 and STARPIBA 5. Rows follow the line key, whatever the order of Akti.
    ReportSQL.close();
    // the keys are whole numbers from the register, written as numbers
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT %1 AS ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.NERIEPCENUUSER, O_PARCPV.DATUMS, "
            "O_PARCPV.ISNODALA, O_PARCPV.NR_PAVADZ, O_PARCPV.KOMENTARS, O_PARCPV.ISN, N_DEPART.GNOS AS "
            "NODALA, O_PARCPR.ISPRECE, O_PARCPR.KADA_CENA, O_PARCPR.CENA_NO, O_PARCPR.CENA_NO * "
            "O_PARCPR.DAUDZUMS AS SUMMA_NO, O_PARCPR.DAUDZUMS, O_PARCPR.CENA_UZ, O_PARCPR.CENA_UZ * "
            "O_PARCPR.DAUDZUMS AS SUMMA_UZ, O_PARCPR.CENA_UZ - O_PARCPR.CENA_NO AS CENU_STARP, "
            "(O_PARCPR.CENA_UZ - O_PARCPR.CENA_NO) * O_PARCPR.DAUDZUMS AS STARPIBA, O_PARCPR.NODOKLIS "
            "FROM O_PARCPV JOIN O_PARCPR ON O_PARCPV.ISN = O_PARCPR.ISPARCPV JOIN N_DEPART ON "
            "O_PARCPV.ISNODALA = N_DEPART.ISN JOIN N_KLPREC ON O_PARCPR.ISPRECE = N_KLPREC.ISN WHERE "
            "O_PARCPV.ISN IN (%2) ORDER BY O_PARCPR.ISN")
            .arg(ParcenArtikulaKolonna(ArtikulaNr),
                 db::keyListSql(Akti.empty() ? std::vector<qint64>{0}
                                             : std::vector<qint64>(Akti.begin(), Akti.end()))));
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.open();
    ReportSQL.first();

    ParcenIestatitFirmu(*this);
    // one act: its number, date and comment; several: a plain title, no department, no total
    ParcenAktaVirsraksts(*this, QStringLiteral("PĀRCENOŠANA "), vairaki() || Akti.empty() ? 0 : Akti.front());
    // The dashes stay when there are several acts or none. For one act the sum comes from
    // TParcenPavSum, not from the printed rows, and is padded to ten characters: 1234.5 becomes
    // three spaces and 1234.50.
    QString kopa = QStringLiteral("--");
    if (!vairaki() && !Akti.empty()) {
        TParcenPavSum summa(Savienojums(), Akti.front());
        summa.Aprekins();
        kopa = QString::asprintf("%10.2f", summa.Get());
    }
    // Both elements are set in either direction, so that a single act printed after a run of
    // several gets its department line back.
    QuickRep1.element(QStringLiteral("labNodala"))->enabled = !vairaki();
    QuickRep1.element(QStringLiteral("dtNodala"))->enabled = !vairaki();
    QuickRep1.element(QStringLiteral("QRLabel16"))->caption = kopa;
}
