#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"

#include "common/logi/Izskats.h"
#include "platform/report/Columns.h"

namespace norakstisanas_akts {

const QString Apstiprinu = QStringLiteral("Apstiprinu : __________________________________________");
const QString Komisija = QStringLiteral(
    "Komisija : ___________________________________________________________________________________");
const QString Svitra(80, QLatin1Char('_'));

} // namespace norakstisanas_akts

rep::Table AktaKolonnas(rep::Report& r, const QString& cenasParaksts, const QString& cenasLauks,
                        const QString& summasParaksts, const QString& summasLauks,
                        const rep::TableBands& joslas) {
    rep::Table t = rep::addTable(
        r,
        {{.caption = QStringLiteral("Artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 28},
         {.caption = QStringLiteral("Zovade nosaukums"), .field = QStringLiteral("PRECE"), .width = 66},
         {.caption = QStringLiteral("Mērv."), .field = QStringLiteral("MERVIENIBA"), .width = 14},
         {.caption = QStringLiteral("Daudzums"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 24,
          .align = Qt::AlignRight,
          .sum = QStringLiteral("QRExprDaudzums"),
          .sumMask = QStringLiteral("#0.000")},
         {.caption = cenasParaksts, .field = cenasLauks, .width = 26, .align = Qt::AlignRight},
         {.caption = summasParaksts,
          .field = summasLauks,
          .width = 27,
          .align = Qt::AlignRight,
          .sum = QStringLiteral("QRExprSumma"),
          .sumMask = QStringLiteral("#0.00")}},
        joslas, {.captionHeight = 8});
    for (const rep::Table::Parts& p : t.columns)
        p.caption->stretch = true;
    return t;
}

TPrNorakstAktsIzrakst::TPrNorakstAktsIzrakst(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrNorakstAktsIzrakst"), QStringLiteral("NORAKSTĪŠANAS AKTS")) {
    namespace na = norakstisanas_akts;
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
    rep::Element* apst = galva->addLabel(QStringLiteral("lbApstiprinu"), 100, 9.5, 90, 4.5, na::Apstiprinu);
    apst->font = f9;
    apst->stretch = true;
    rep::Element* otra =
        galva->addLabel(QStringLiteral("lbApstiprinu2"), 100, 15, 90, 4.5,
                        QStringLiteral("____________________________________________________"));
    otra->font = f9;
    // a set approval text replaces the line and its second rule
    galva->beforePrint = [this, apst, otra] {
        const QString t = Isi(QStringLiteral("ISINORAKTHEAD")).toString();
        apst->caption = t.isEmpty() ? norakstisanas_akts::Apstiprinu : t;
        otra->enabled = t.isEmpty();
        return true;
    };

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
    rep::Band* komisija = sastavs->addChild(QStringLiteral("ChildKomisija"), 28.6);
    komisija
        ->addLabel(QStringLiteral("lbKomisija"), 0, 1, 190, 4.5,
                   QStringLiteral("         Komisija sekojošā sastāvā : "
                                  "_______________________________________________________________________"))
        ->font = f9;
    for (int i = 0; i < 4; ++i)
        komisija->addLabel(QStringLiteral("lbKomisija%1").arg(i + 1), 50, 7 + i * 5.3, 140, 4.5, na::Svitra)
            ->font = f9;

    const rep::Table t = AktaKolonnas(QuickRep1, QStringLiteral("Iep.Cena bez PVN"),
                                      QStringLiteral("IEP_CENA"), QStringLiteral("Iep.Summa bez PVN"),
                                      QStringLiteral("SUMMA"), {.headerHeight = 9, .summaryHeight = 22});
    t.header->frame = {true, true, true, true};
    // the goods' names wrap in the write-off act
    t.value(QStringLiteral("PRECE"))->stretch = true;
    t.summary->frame = {true, true, true, true};
    t.summary
        ->addLabel(QStringLiteral("lbNorakstSumma"), 0, 7, 60, 4.5, QStringLiteral("Norakstīšanas summa"))
        ->font = rep::defaultFont(9, true);
    rep::Sum* summa = QuickRep1.addSum(QStringLiteral("sumNorakst"), QStringLiteral("SUMMA"));
    rep::Element* s =
        t.summary->addSum(QStringLiteral("QRExprNorakst"), 163, 7, 27, 4.5, summa, QStringLiteral("#0.00"));
    s->font = rep::defaultFont(9, true);
    s->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* kom =
        t.summary->addLabel(QStringLiteral("lbKomisijaParaksts"), 0, 15, 190, 4.5, na::Komisija);
    kom->font = f9;
    kom->stretch = true;
    kom->onPrint = [this](QString& teksts) {
        const QString k = Isi(QStringLiteral("ISINORAKTKOMISIJA")).toString();
        if (!k.isEmpty()) teksts = k;
    };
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
