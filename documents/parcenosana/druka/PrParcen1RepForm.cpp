#include "documents/parcenosana/druka/PrParcen1RepForm.h"

#include "common/atlase/ParcenPavSum.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/parcenosana/druka/PrParcenKopejais.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

TPrParcen_1Rep* PrParcen_1Rep = nullptr;

TPrParcen_1Rep* RaditPrParcen_1Rep(QWidget* owner) {
    return ui::getOrCreate(PrParcen_1Rep, owner);
}

TPrParcen_1Rep::TPrParcen_1Rep(QWidget* owner)
    : TDrukasForma(owner, QStringLiteral("PrParcen_1Rep"), QStringLiteral("PĀRCENOŠANAS AKTS")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    ParcenIepCenasLauks(ReportSQL);

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    galva
        ->addSysData(QStringLiteral("QRSysData1"), 180, 0, 60, 4.5, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->font = f9;
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 240, 0, 37, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = f9;
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    ParcenFirmasNosaukums(galva, 277);

    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 18);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 277, 9, {});
    QFont lielais = rep::defaultFont(16, true);
    lielais.setItalic(true);
    virs->font = lielais;
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addLabel(QStringLiteral("labNodala"), 0, 12, 35, 4.5, QStringLiteral("Nodaļa/Noliktava :"))->font = f9;
    QFont i9 = f9;
    i9.setItalic(true);
    t->addField(QStringLiteral("dtNodala"), 36, 12, 120, 4.5, QStringLiteral("NODALA"))->font = i9;

    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 24},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 60, .stretch = true},
            {.caption = "Iepirkuma cena bez PVN",
             .field = "IepCena",
             .width = 18,
             .align = r,
             .mask = "#0.000",
             .name = "dtIepCena",
             .captionName = "labIepCena"},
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
        },
        {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true, .left = true, .right = true};
    tab.summary->frame = {.top = true, .bottom = true, .left = true, .right = true};
    tab.summary->addLabel(QStringLiteral("labKopa"), 0, 1, 40, 4, QStringLiteral("Kopā"))->font =
        rep::defaultFont(8, true);
    const rep::Element* starpiba = tab.column(QStringLiteral("STARPIBA")).value;
    rep::Element* kopa =
        tab.summary->addLabel(QStringLiteral("QRLabel16"), starpiba->left, 1, starpiba->width, 4, {});
    kopa->font = rep::defaultFont(8, true);
    kopa->align = Qt::AlignRight | Qt::AlignTop;

    rep::Band* beigas = tab.summary->addChild(QStringLiteral("ChildBand1"), 20);
    beigas
        ->addLabel(QStringLiteral("labParaksts"), 90, 6, 100, 4.5,
                   QStringLiteral("_____________________ / _____________________"))
        ->font = f9;
    beigas->addLabel(QStringLiteral("labKomentars"), 0, 13, 277, 4.5, {})->font = f9;
}

void TPrParcen_1Rep::QuickRep1BeforePrint() {
    ParcenIepCenasKarodzini(*this);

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
    ReportSQL.setConnection(GalvenaisSavienojums(), &MainFormDati->ZOVADE_DB_TRAN());
    ReportSQL.open();
    ReportSQL.first();

    QuickRep1.element(QStringLiteral("shISIORGNOS"))->caption =
        MainFormDati ? MainFormDati->ISIORGNOS : QString();
    QString virsraksts = QStringLiteral("PĀRCENOŠANA ");
    QString komentars, kopa = QStringLiteral("--");
    if (!vairaki() && !Akti.empty()) {
        db::Query q(GalvenaisSavienojums(),
                    QStringLiteral("SELECT NR_PAVADZ, DATUMS, KOMENTARS FROM O_PARCPV WHERE ISN = :I"));
        q.setParam(u"I", Akti.front());
        q.open();
        if (!q.eof()) {
            virsraksts = QStringLiteral("PĀRCENOŠANA Nr. ") + q.field(0).asString().trimmed() +
                         QLatin1Char('-') + q.field(1).asDate().toString(QStringLiteral("dd.MM.yyyy"));
            komentars = q.field(2).asString();
        }
        TParcenPavSum summa(Akti.front());
        summa.Aprekins();
        kopa = QString::asprintf("%10.2f", summa.Get());
    }
    QuickRep1.element(QStringLiteral("TitleTXT"))->caption = virsraksts;
    QuickRep1.element(QStringLiteral("labNodala"))->enabled = !vairaki();
    QuickRep1.element(QStringLiteral("dtNodala"))->enabled = !vairaki();
    QuickRep1.element(QStringLiteral("labKomentars"))->caption = komentars;
    QuickRep1.element(QStringLiteral("QRLabel16"))->caption = kopa;
}
