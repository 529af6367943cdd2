#include "documents/pasutijumi/druka/PrSudzibasForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumiDati.h"

TPrSudzibas* PrSudzibas = nullptr;

TPrSudzibas* GetPrSudzibas(QWidget* owner) {
    return ui::getOrCreate(PrSudzibas, owner);
}

TPrSudzibas::TPrSudzibas(QWidget* owner)
    : TPasutDrukasForma(owner, QStringLiteral("PrSudzibas"), QStringLiteral("Sūdzību saraksts")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::Percent;
    QuickRep1.previewPercent = 100;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 17);
    g->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 120, 4.5, QString())->font = f9;
    g->addSysData(QStringLiteral("QRSysData3"), 0, 6, 130, 8, rep::SysDataKind::Title)->font =
        rep::defaultFont(14, true);
    g->addSysData(QStringLiteral("QRSysData1"), 135, 0, 55, 4.5, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts: "))
        ->font = f9;
    g->addSysData(QStringLiteral("QRSysData2"), 135, 5, 55, 4.5, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse: "))
        ->font = f9;
    Tabula = rep::addTable(QuickRep1,
                           {
                               {.caption = "Klienta kods", .field = "IDKODS", .width = 25},
                               {.caption = "Klients", .field = "KLIENTS", .width = 55},
                               {.caption = "Telefons", .field = "TELEFONS", .width = 25},
                               {.caption = "Sūdzība", .field = "SUDZIBAS", .width = 82, .stretch = true},
                           });
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 3)->frame.top = true;
}

void TPrSudzibas::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = MainFormDati->ISIORGNOS;
    QuickRep1.title = TranslateLine(QStringLiteral("TPrSudzibas"), QStringLiteral("QuickRep1BeforePrint"),
                                    QStringLiteral("Sūdzību saraskts"));
    // the list's own columns and values, bound; an order without a complaint is left out
    QString sql = QStringLiteral("SELECT N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.TELEFONS, "
                                 "O_PASPAV.SUDZIBAS FROM O_PASPAV JOIN "
                                 "N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_DEPART ON "
                                 "O_PASPAV.ISNODALA = N_DEPART.ISN WHERE "
                                 "O_PASPAV.SUDZIBAS != ''");
    if (!PasutijumuFiltrs.isEmpty())
        sql += QStringLiteral(" AND ") + PasutijumuFiltrs.sql(PasutijumuSarakstaKolonnas());
    ReportSQL.close();
    ReportSQL.clearParams();
    const db::Params vertibas = PasutijumuFiltrs.params();
    for (const auto& [nos, v] : vertibas.items())
        ReportSQL.setParam(nos, v);
    ReportSQL.setConnection(GalvenaisSavienojums(), &MainFormDati->ZOVADE_DB_TRAN());
    ReportSQL.setSelectSql(sql + QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PASPAV.ISN"));
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}
