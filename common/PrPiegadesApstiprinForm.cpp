/*
 * Lays out the printed delivery confirmation in code and fills it for one order at a time. The
 * constructor sets the query text, bands and columns once; the report's beforePrint hook then
 * binds the current IsnPasPav and opens the query for each print. Rows pass from ReportSQL through
 * m_rows to the report, whose fields find their values by column name, so the names in the SELECT
 * and in the bands must agree. IsnPasPav therefore has to be set before the report is started.
 */
#include "common/PrPiegadesApstiprinForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"

// The one shared form, null until RaditPrPiegadesApstiprin is first called.
TPrPiegadesApstiprin* PrPiegadesApstiprin = nullptr;

TPrPiegadesApstiprin* RaditPrPiegadesApstiprin(QWidget* owner) {
    return ui::getOrCreate(PrPiegadesApstiprin, owner);
}

// Needs no open database: only the query's text and formats are set here, while the connection and
// the order number come at print time.
TPrPiegadesApstiprin::TPrPiegadesApstiprin(QWidget* owner)
    : ui::Form(owner, QStringLiteral("PrPiegadesApstiprin")) {
    setWindowTitle(QStringLiteral("Piegādes apstiprinājums"));
    QuickRep1.title = windowTitle();
    QuickRep1.page = rep::PageSetup::a4();
    QuickRep1.printIfEmpty = true; // an order without lines still prints its headers and zero totals
    QuickRep1.rows = &m_rows;

    // The sum uses the packed quantity, not the ordered one: 10 ordered and 8 packed at 1.50 give
    // 12.00. All joins are inner, so an order without lines returns no row at all, not even its
    // client and number.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, O_PASPRC.DAUDZUMS, "
        "O_PASPRC.ATKR_DAUDZ, O_PASPRC.CENA, O_PASPRC.CENA*O_PASPRC.ATKR_DAUDZ SUMMA, N_KLPREC.GNOS PRECE, "
        "N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA FROM O_PASPAV, N_KLIENT, O_PASPRC, N_KLPREC "
        "WHERE O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPRC.ISPASPAV = O_PASPAV.ISN "
        "AND N_KLPREC.ISN = O_PASPRC.ISPRECE AND O_PASPAV.ISN = :ISPASPAV"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"ATKR_DAUDZ", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("0.00"));

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), bold8 = rep::defaultFont(8, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    // Left empty here and kept in a member, because the company name is filled in before each
    // print.
    shISIORGNOS = galva->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 120, 5, QString());
    shISIORGNOS->font = f9;
    galva->addSysData(QStringLiteral("QRSysData3"), 0, 6, 190, 8, rep::SysDataKind::Title)->font =
        rep::defaultFont(16, true);
    rep::Element* drukats = galva->addSysData(QStringLiteral("QRSysData2"), 120, 0, 70, 5,
                                              rep::SysDataKind::DateTime, QStringLiteral("Drukāts: "));
    drukats->align = right;
    drukats->font = f9;
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData4"), 140, 15, 50, 5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse: "));
    lapa->align = right;
    lapa->font = f9;

    rep::Band* virsraksts = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 17);
    // Places one caption and its field on a line: the caption ends at 35, the field runs from 36
    // to the right edge at 190. Tops of 1, 6 and 11 with a height of 5 end at 16, inside the
    // band's 17.
    auto rinda = [&](const char* lbl, const char* fld, double top, const QString& caption,
                     const char* field) {
        virsraksts->addLabel(QString::fromLatin1(lbl), 0, top, 35, 5, caption)->font = f9;
        virsraksts->addField(QString::fromLatin1(fld), 36, top, 154, 5, QString::fromLatin1(field))->font =
            f9;
    };
    rinda("QRLabel37", "QRDBText9", 1, QStringLiteral("Klients:"), "KLIENTS");
    rinda("QRLabel10", "QRDBText10", 6, QStringLiteral("Pasūtijuma Nr:"), "NR_PAVADZ");
    rinda("QRLabel9", "QRDBText11", 11, QStringLiteral("Datums:"), "DATUMS");

    rep::Band* kolonnas = QuickRep1.addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 6);
    kolonnas->frame.top = kolonnas->frame.bottom = true;
    rep::Band* rindas = QuickRep1.addBand(BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    rep::Band* kopa = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 6);
    kopa->frame.top = true;
    // One entry places a column in the heading, detail and summary bands alike, which keeps them
    // aligned. A null summa means the column has no total.
    struct Kolonna {
        const char* virsraksts;
        const char* nosaukums;
        const char* lauks;
        const char* summa;
        double left, width;
    };
    // Each column starts one unit after the previous one ends, as 0 + 24 gives 25, and the last
    // ends at 168 + 22 = 190. Changing a width means shifting every column to its right.
    const Kolonna saraksts[] = {
        {"Artikuls", "QRDBText1", "ARTIKULS", nullptr, 0, 24},
        {"Zovade nosaukums", "QRDBText6", "PRECE", nullptr, 25, 68},
        {"Mērvien.", "QRDBText4", "MERVIENIBA", nullptr, 94, 14},
        {"Pasūtīts", "QRDBText7", "DAUDZUMS", "QRExpr2", 109, 18},
        {"Sakompl.", "QRDBText2", "ATKR_DAUDZ", "QRExpr3", 128, 18},
        {"Cena ar PVN", "QRDBText3", "CENA", nullptr, 147, 20},
        {"Summa ar PVN", "QRDBText8", "SUMMA", "QRExpr1", 168, 22},
    };
    // Numbers the heading labels QRLabel1 to QRLabel7. A ninth column would repeat the name
    // QRLabel9 used in the title band.
    int nr = 1;
    for (const Kolonna& k : saraksts) {
        // Decided by position: the unit at 94 counts as text, the ordered quantity at 109 as a
        // number. Moving a column across 100 changes its alignment and format.
        const bool skaitlis = k.left > 100;
        rep::Element* c = kolonnas->addLabel(QStringLiteral("QRLabel%1").arg(nr++), k.left, 1, k.width, 4,
                                             QString::fromUtf8(k.virsraksts));
        c->font = bold8;
        rep::Element* d =
            rindas->addField(QString::fromLatin1(k.nosaukums), k.left, 0.5, k.width, 4,
                             QString::fromLatin1(k.lauks), skaitlis ? QStringLiteral("#0.00") : QString());
        d->font = rep::defaultFont(8);
        if (skaitlis) c->align = d->align = right;
        if (k.summa) {
            // The sum gathers the column's values by field name, and the summary element prints it
            // at the column's own left and width.
            rep::Sum* s = QuickRep1.addSum(QString::fromLatin1(k.summa), QString::fromLatin1(k.lauks));
            rep::Element* e =
                kopa->addSum(QString::fromLatin1(k.summa), k.left, 1, k.width, 4, s, QStringLiteral("0.00"));
            e->font = bold8;
            e->align = right;
        }
    }

    QuickRep1.beforePrint = [this] { QuickRep1BeforePrint(); };
    // Comes last, when the window title and the report's elements are in place, and is skipped
    // without the main data or its database.
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this, false);
}

TPrPiegadesApstiprin::~TPrPiegadesApstiprin() = default;

// Runs at the start of each print and needs MainFormDati to exist, which the constructor does not
// require. The operation is logged before the query opens, whether or not the order has lines.
void TPrPiegadesApstiprin::QuickRep1BeforePrint() {
    InsertOperacija(QStringLiteral("ATSKAITE"), QString(), QString(), QDate::currentDate(), 0,
                    objectName() + QLatin1Char(' ') + windowTitle());
    shISIORGNOS->caption = MainFormDati->ISIORGNOS;
    // Closed first so that a second print reads the rows of the order now in IsnPasPav instead of
    // keeping the earlier result.
    ReportSQL.close();
    ReportSQL.setConnection(GalvenaisSavienojums(), &MainFormDati->ZOVADE_DB_TRAN());
    ReportSQL.setParam(QStringLiteral("ISPASPAV"), IsnPasPav);
    ReportSQL.open();
    // Replaces the title the constructor took from the window title, so the page shows this text
    // while the log entry above carries the window's.
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPiegadesApstiprin"), QStringLiteral("QuickRepBeforePrintH1"),
                      QStringLiteral("Piegādes apliecinājums")) +
        QLatin1Char(' ');
}
