/*
 * Prints a loading sheet whose comment column is put together in memory from two query fields. The
 * constructor adds that calculated field and its handler, the running page header and the table,
 * while RindasSql extends the shared select with the extra columns that the handler and the table
 * read. The calculated field, the handler and the select therefore have to be changed together.
 */
#include "documents/izrakstisana/druka/PrPackListLatviskiForm.h"

#include "platform/report/Columns.h"

QString LapasKomentars(const QString& rindas, const QString& preces) {
    // The blank is added only when a goods comment follows, so a lone line comment gets no
    // trailing blank. With an empty line comment the result starts with the blank.
    const QString t = preces.isEmpty() ? rindas : rindas + QLatin1Char(' ') + preces;
    // The cut matches the 100 characters of SHKOMENT. A line comment of 70 and a goods comment of
    // 40 make 111 with the blank, so the last 11 characters of the goods comment are dropped.
    return t.left(100);
}

TPrPackListLatviski::TPrPackListLatviski(db::Connection& db)
    : TIekrausanasLapa(db, QStringLiteral("PrPackListLatviski"), true) {
    ReportSQL.addCalcField(QStringLiteral("SHKOMENT"), db::FieldType::Text, 100);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(QStringLiteral("SHKOMENT"))
            .setValue(LapasKomentars(ds.field(QStringLiteral("PRECKOMENT")).asString(),
                                     ds.field(QStringLiteral("PRECKLASIFKOMENT")).asString()));
    };
    QuickRep1.firstPageHeader = false;
    const QFont f9 = rep::defaultFont(9);
    rep::Band* h = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 10);
    h->addLabel(QStringLiteral("lbLapaVirsraksts"), 0, 0, 40, 4.5, QStringLiteral("IEKRAUŠANAS LAPA"))->font =
        f9;
    h->addField(QStringLiteral("DTLapaNr"), 41, 0, 40, 4.5, QStringLiteral("NR_PAVADZ"))->font = f9;
    h->addLabel(QStringLiteral("lbLappuse"), 150, 0, 18, 4.5, QStringLiteral("Lappuse :"))->font = f9;
    h->addSysData(QStringLiteral("shLappuse"), 169, 0, 21, 4.5, rep::SysDataKind::PageNumber)->font = f9;
    h->addLabel(QStringLiteral("lbLapaSanemejs"), 0, 5, 25, 4.5, QStringLiteral("Saņēmējs :"))->font = f9;
    h->addField(QStringLiteral("DTLapaKlients"), 26, 5, 164, 4.5, QStringLiteral("KLIENTS"))->font = f9;
    Virsraksts(true);
    rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("Artikuls"),
             .field = QStringLiteral("ARTIKULS"),
             .width = 25,
             .stretch = true},
            {.caption = QStringLiteral("Nosaukums"),
             .field = QStringLiteral("PRECE"),
             .width = 65,
             .stretch = true},
            {.caption = QStringLiteral("Daudzums"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 20,
             .align = Qt::AlignRight},
            {.caption = QStringLiteral("Mērv."), .field = QStringLiteral("MERVIENIBA"), .width = 14},
            {.caption = QStringLiteral("Komentārs"),
             .field = QStringLiteral("SHKOMENT"),
             .width = 50,
             .stretch = true},
            {.caption = QStringLiteral("Aizv."),
             .field = QStringLiteral("VARAIZVIETOT"),
             .width = 11,
             .align = Qt::AlignHCenter},
        });
}

// Both fragments start with a comma because they continue a column list. The alias
// PRECKLASIFKOMENT keeps the goods' comment apart from the line's PRECKOMENT, and the calculation
// handler looks it up by that name.
QString TPrPackListLatviski::RindasSql() const {
    return LapasSql(
        RinduKolonnas(QStringLiteral(", O_PRCOUT.VARAIZVIETOT"),
                      QStringLiteral(", N_KLPREC.MERVIENIBA, N_KLPREC.KOMENTARS PRECKLASIFKOMENT")));
}
