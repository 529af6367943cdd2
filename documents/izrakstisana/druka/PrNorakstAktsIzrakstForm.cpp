#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"

#include "common/logi/Izskats.h"
#include "documents/ramis/NorakstisanasAkts.h"
#include "platform/report/Columns.h"

rep::Table AktaKolonnas(rep::Report& r, const QString& cenasParaksts, const QString& cenasLauks,
                        const QString& summasParaksts, const QString& summasLauks,
                        const rep::TableBands& joslas) {
    rep::Table t = ramis::AktaKolonnas(r, cenasParaksts, cenasLauks, summasParaksts, summasLauks, joslas,
                                       QStringLiteral("#0.00"));
    for (const rep::Table::Parts& p : t.columns)
        p.caption->stretch = true;
    return t;
}

TPrNorakstAktsIzrakst::TPrNorakstAktsIzrakst(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrNorakstAktsIzrakst"), QStringLiteral("NORAKSTĪŠANAS AKTS")) {
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOMENTARS, N_KLPREC.GNOS PRECE, "
        "N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, O_PRCOUT.IEP_CENA, O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS SUMMA FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = "
        "O_PAVOUT.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE O_PAVOUT.ISN = :ISN "
        "ORDER BY O_PRCOUT.ISN"));
    ReportSQL.setDisplayFormat(u"IEP_CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    const QFont f9 = rep::defaultFont(9), f8 = rep::defaultFont(8);

    rep::Band* galva = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    rep::Element* firma = galva->addLabel(QStringLiteral("lbFirma"), 0, 0, 110, 5, QString());
    firma->font = rep::defaultFont(10, true);
    firma->onPrint = [this](QString& t) { t = Isi(QStringLiteral("ISIORGNOS")).toString(); };
    rep::Element* laiks = galva->addSysData(QStringLiteral("QRSysData1"), 120, 0, 70, 4.5,
                                            rep::SysDataKind::DateTime, QStringLiteral("Drukāts : "));
    laiks->font = f8;
    laiks->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 120, 4.5, 70, 4.5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->font = f8;
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    ramis::AktaApstiprinajums(galva, [this] { return Isi(QStringLiteral("ISINORAKTHEAD")).toString(); });

    rep::Band* tb = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 22);
    rep::Element* virsraksts = tb->addLabel(QStringLiteral("lbVirsraksts"), 0, 2, 190, 7, QString());
    virsraksts->font = rep::defaultFont(13, true);
    virsraksts->font.setItalic(true);
    virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    virsraksts->onPrint = [this](QString& t) {
        t = QStringLiteral("AKTS PAR PREČU NORAKSTĪŠANU Nr. ") + pz("NR_PAVADZ").toString().trimmed() +
            QLatin1Char('-') + pz("DATUMS").toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    ParakstsUnLauks(tb, "lbDatums", QStringLiteral("Datums :"), "DTDatums", 0, 11, 20, 40, "DATUMS");
    ParakstsUnLauks(tb, "lbIemesls", QStringLiteral("Iemesls :"), "DTIemesls", 0, 16, 20, 169, "KOMENTARS")
        ->stretch = true;
    rep::Band* sastavs = tb->addChild(QStringLiteral("ChildSastavs"), 5.3);
    rep::Element* locekli = sastavs->addLabel(QStringLiteral("lbSastavs"), 0, 0.5, 190, 4.5, QString());
    locekli->font = f9;
    locekli->stretch = true;
    ramis::AktaKomisija(sastavs);

    const rep::Table t = AktaKolonnas(QuickRep1, QStringLiteral("Iep.Cena bez PVN"),
                                      QStringLiteral("IEP_CENA"), QStringLiteral("Iep.Summa bez PVN"),
                                      QStringLiteral("SUMMA"), {.headerHeight = 9, .summaryHeight = 22});
    t.header->frame = {true, true, true, true};
    // the goods' names wrap in the write-off act
    t.value(QStringLiteral("PRECE"))->stretch = true;
    ramis::AktaNorakstisanasSumma(QuickRep1, t, QStringLiteral("SUMMA"), QStringLiteral("#0.00"),
                                  [this] { return Isi(QStringLiteral("ISINORAKTKOMISIJA")).toString(); });
}

void TPrNorakstAktsIzrakst::QuickRep1BeforePrint() {
    SaktIzdruku();
    AtvertPavadzimi();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
    // the members from the settings in one band, else the underscored commission
    const QString locekli = Isi(QStringLiteral("ISINORAKTSASTAVS")).toString();
    el("lbSastavs")->caption = locekli;
    QuickRep1.band(QStringLiteral("ChildSastavs"))->height = locekli.isEmpty() ? 0 : 5.3;
    QuickRep1.band(QStringLiteral("ChildKomisija"))->height = locekli.isEmpty() ? 28.6 : 0;
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
}
