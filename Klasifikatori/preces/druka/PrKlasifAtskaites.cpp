/*
 * Prepares five goods reports, which share one pattern: the constructor lays out the bands and
 * columns, and QuickRep1BeforePrint() takes over the run values, fills in the firm's name and
 * loads the rows. Four of them print straight from ReportSQL, two with the SQL fixed in the
 * constructor and two with SQL put together at each run. The group list instead copies its rows
 * into a table in memory, because their order comes from the caller's tree and not from a query. A
 * run value that is not given leaves the member as it was.
 */
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"

#include "Klasifikatori/preces/druka/KlasifAtskaisuGalva.h"
#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/report/Columns.h"

namespace {

// Article, name and second article: the columns of the two plain goods lists.
void artikuluTabula(TDrukasForma& f) {
    // Every query used with this table has to return ARTIKULS, ARTIKULS2 and the name under the
    // alias PRECE. The widths add up to 188 mm, within the 190 mm of the heading.
    rep::addTable(f.QuickRep1,
                  {
                      {.caption = "Artikuls", .field = "ARTIKULS", .width = 35, .name = "QRDBText1"},
                      {.caption = "Zovade nosaukums", .field = "PRECE", .width = 110, .name = "QRDBText2"},
                      {.caption = "2. Artikuls", .field = "ARTIKULS2", .width = 43, .name = "QRDBText3"},
                  });
}

// Runs a query whose text is put together anew for the run. The data set is closed first, since it
// may still be open from an earlier run with another text, and all rows are fetched before
// printing starts.
void atvert(TDrukasForma& f, const QString& sql) {
    f.ReportSQL.close();
    f.ReportSQL.setSelectSql(sql);
    f.ReportSQL.setConnection(f.Savienojums(), &f.Savienojums().shared());
    f.ReportSQL.open();
    f.ReportSQL.fetchAll();
}

} // namespace

TPrKlasifZovadeBezKN::TPrKlasifZovadeBezKN(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKlasifZovadeBezKN"), QStringLiteral("ZOVADE BEZ KN KODIEM")) {
    KlasifAtskaitesGalva(*this, rep::BandKind::Title, 190);
    artikuluTabula(*this);
}

// The SQL is built in three pieces: the common SELECT, a middle part that ends in "AND" or
// "WHERE", and the condition on the code that both choices share. A new middle part must end so
// that a condition can follow it.
void TPrKlasifZovadeBezKN::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("TikaiArzemju")).isValid())
        TikaiArzemju = Parametrs(QStringLiteral("TikaiArzemju")).toBool();
    KlasifFirmasNosaukums(*this);
    QString sql =
        QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS AS PRECE FROM N_KLPREC");
    if (TikaiArzemju) {
        QuickRep1.title =
            TranslateLine(QStringLiteral("TPrKlasifZovadeBezKN"), QStringLiteral("QuickRep1BeforePrint1"),
                          QStringLiteral("ZOVADE BEZ KN KODIEM TIKAI PAR ĀRZEMJU PIEGĀDĀTĀJIEM"));
        // The inner join also leaves out goods whose ISPRKLIENT matches no N_KLIENT row.
        sql += QStringLiteral(
            " JOIN N_KLIENT ON N_KLIENT.ISN = N_KLPREC.ISPRKLIENT WHERE N_KLIENT.ARZEMPIEG = 'T' AND");
    } else {
        QuickRep1.title =
            TranslateLine(QStringLiteral("TPrKlasifZovadeBezKN"), QStringLiteral("QuickRep1BeforePrint2"),
                          QStringLiteral("ZOVADE BEZ KN KODIEM"));
        sql += QStringLiteral(" WHERE");
    }
    // A code may be missing as NULL or as an empty text, so both are tested. The brackets are
    // needed: AND binds tighter than OR, and without them goods with an empty code would be listed
    // for domestic suppliers too.
    atvert(*this, sql + QStringLiteral(" (N_KLPREC.KN_KODS IS NULL OR N_KLPREC.KN_KODS = '') ORDER BY "
                                       "N_KLPREC.ARTIKULS, N_KLPREC.GNOS"));
}

TPrKlasifPrecuSaraksts::TPrKlasifPrecuSaraksts(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKlasifPrecuSaraksts"),
                   QStringLiteral("PREČU SARAKSTS AR PIEGĀDĀTĀJIEM")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    rep::Element* firma = KlasifAtskaitesGalva(*this, rep::BandKind::Title, 277);
    rep::Band* virs = QuickRep1.band(rep::BandKind::Title);
    // Makes room for the line on the sort order, which takes 21 to 26 mm, while the shared heading
    // made the band only 22 mm high.
    virs->height = 27;
    virs->addLabel(QStringLiteral("QRLabel7"), 0, 21, 190, 5,
                   QStringLiteral("Sakārtots pēc preču grupas, artikula, zovade nosaukuma"))
        ->font = firma->font;
    // NERIEPCENUUSER is not printed but must stay in the SELECT, because the price column reads it
    // to decide whether to hide the price. The inner join on N_PRGRUP, needed for sorting by group
    // name, leaves out goods without a matching group.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISPRKLIENT, N_KLPREC.PARDCENA1, "
        "N_KLPREC.PIECEN1, N_KLPREC.NERIEPCENUUSER FROM N_KLPREC JOIN N_PRGRUP ON N_PRGRUP.ISN = "
        "N_KLPREC.ISPRGRUPA WHERE "
        "N_KLPREC.PRCNEDOTATL = 'T' ORDER BY N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS"));
    ReportSQL.addCalcField(QStringLiteral("IepCena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Piegadatajs"), db::FieldType::Text, 100);
    // Runs one price query and one supplier lookup per goods row, so the time of the report grows
    // with the length of the list.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        db::Query q(
            Savienojums(),
            QStringLiteral(
                "SELECT FIRST 1 O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) AS CENA FROM O_PRECE JOIN "
                "O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PRECE.ISPRECE = :P ORDER BY "
                "O_PAVADZ.DAT_SANEM DESC"),
            &Savienojums().shared());
        // The newest DAT_SANEM comes first and only that row is taken. A missing ATLAIDE counts as
        // 0, which leaves the price equal to CENA.
        q.setParam(u"P", ds.field(u"ISN").asInt());
        q.open();
        // Goods that were never received get 0, which prints as 0.000.
        ds.field(u"IepCena").setValue(q.eof() ? 0.0 : q.field(0).asDouble());
        ds.field(u"Piegadatajs")
            .setValue(GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"),
                                      ds.field(u"ISPRKLIENT").asInt(), QStringLiteral("GNOS"))
                          .left(100));
    };
    const Qt::Alignment r = Qt::AlignRight;
    rep::addTable(
        QuickRep1,
        {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 35, .name = "QRDBText1"},
            {.caption = "Zovade nosaukums", .field = "GNOS", .width = 95, .name = "QRDBText2"},
            {.caption = "Piegādātājs", .field = "Piegadatajs", .width = 70, .name = "QRDBText3"},
            {.caption = "Iep.cena bez PVN",
             .field = "IepCena",
             .width = 24,
             .align = r,
             .mask = "#0.000",
             .name = "QRDBText4"},
            {.caption = "Pārd.cena ar PVN",
             .field = "PARDCENA1",
             .width = 24,
             .align = r,
             .mask = "#0.00",
             .name = "QRDBText5"},
            {.caption = "Uzcen. %", .field = "PIECEN1", .width = 20, .align = r, .name = "QRDBText6"},
        });
    // the purchase price follows the user's rights, as on every goods report
    QuickRep1.element(QStringLiteral("QRDBText4"))->onPrint = [this](QString& t) {
        // The user is asked for while printing and not in the constructor, since the opener can
        // hand the user over only once the form exists. The first flag hides every price, the
        // second only those of goods marked 'T'.
        const Lietotajs l = FormasLietotajs(*this);
        if (l.NERADITIEPCENU ||
            (l.NERIEPCENUIEZIM && ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T")))
            t = QStringLiteral("---");
    };
}

// The SQL and the calculated fields stay as the constructor set them; reopening is what brings in
// the current data.
void TPrKlasifPrecuSaraksts::QuickRep1BeforePrint() {
    KlasifFirmasNosaukums(*this);
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.open();
    ReportSQL.fetchAll();
}

TPrKlasifTara::TPrKlasifTara(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKlasifTara"), QStringLiteral("TARAS SARAKSTS")) {
    KlasifAtskaitesGalva(*this, rep::BandKind::Title, 190);
    artikuluTabula(*this);
}

// Any Rezims other than 1 selects the goods for scales, where one of the two marks EXPSVARI and
// EXPSVARI2 is enough. Both choices return the same columns, so the layout does not change.
void TPrKlasifTara::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("Rezims")).isValid()) Rezims = Parametrs(QStringLiteral("Rezims")).toInt();
    KlasifFirmasNosaukums(*this);
    QString kur;
    if (Rezims == 1) {
        QuickRep1.title =
            TranslateLine(QStringLiteral("TPrKlasifTara"), QStringLiteral("QuickRep1BeforePrint1"),
                          QStringLiteral("TARAS SARAKSTS"));
        kur = QStringLiteral("TARA = 'T'");
    } else {
        QuickRep1.title =
            TranslateLine(QStringLiteral("TPrKlasifTara"), QStringLiteral("QuickRep1BeforePrint2"),
                          QStringLiteral("SVERAMĀS ZOVADE"));
        kur = QStringLiteral("(EXPSVARI = 'T' OR EXPSVARI2 = 'T')");
    }
    atvert(*this, QStringLiteral("SELECT ARTIKULS, ARTIKULS2, GNOS AS PRECE FROM N_KLPREC WHERE ") + kur +
                      QStringLiteral(" ORDER BY ARTIKULS, GNOS"));
}

TPrN_KLPRECIzmainas::TPrN_KLPRECIzmainas(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrN_KLPRECIzmainas"), QStringLiteral("IZDARĪTĀS IZMAIŅAS")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    KlasifAtskaitesGalva(*this, rep::BandKind::Title, 277);
    // ISN DESC settles the order of rows logged at the same moment, so the one with the higher key
    // comes first.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT TAUSTINS, IEVKODS, IEVDAT, NUMURS, ISN_BAZE, PIEZIMES, PIEZIMES2, ISN FROM O_OPERACIJAS "
        "WHERE "
        "BAZE = 'N_KLPREC' AND IEVDAT BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY IEVDAT DESC, ISN DESC"));
    ReportSQL.addCalcField(QStringLiteral("ShTaustins"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("Izmaina"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("Prece"), db::FieldType::Text, 100);
    ReportSQL.addCalcField(QStringLiteral("ShLaiks"), db::FieldType::Text, 30);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const QString t = ds.field(u"TAUSTINS").asString();
        // An unknown operation code is printed as it stands, so the row does not lose its
        // operation.
        ds.field(u"ShTaustins")
            .setValue(t == QLatin1String("J")   ? QStringLiteral("Jauns")
                      : t == QLatin1String("L") ? QStringLiteral("Labots")
                      : t == QLatin1String("D") ? QStringLiteral("Dzēsts")
                                                : t);
        // Joins the two remarks with one space: "A" and "B" give "A B", while an empty first
        // remark gives just "B" with no leading space. The result is cut to the 200 characters of
        // the calculated field.
        QString izm = ds.field(u"PIEZIMES").asString();
        const QString otrs = ds.field(u"PIEZIMES2").asString();
        if (!otrs.isEmpty()) {
            if (!izm.isEmpty()) izm += QLatin1Char(' ');
            izm += otrs;
        }
        ds.field(u"Izmaina").setValue(izm.left(200));
        // ISN_BAZE is the key of the goods item; the ISN of this query is the key of the log row
        // itself.
        ds.field(u"Prece").setValue(GetNotUseString(*ds.connection(), QStringLiteral("N_KLPREC"),
                                                    ds.field(u"ISN_BAZE").asInt(), QStringLiteral("GNOS"))
                                        .left(100));
        const QDateTime laiks = ds.field(u"IEVDAT").asDateTime();
        ds.field(u"ShLaiks")
            .setValue(core::dateText(laiks.date()) + QLatin1Char(' ') +
                      laiks.time().toString(QStringLiteral("HH:mm:ss")));
    };
    rep::addTable(
        QuickRep1,
        {
            {.caption = "Operācija", .field = "ShTaustins", .width = 20, .name = "QRDBText1"},
            {.caption = "Zovade nosaukums", .field = "Prece", .width = 70, .name = "QRDBText2"},
            {.caption = "Lietotājs", .field = "IEVKODS", .width = 25, .name = "QRDBText3"},
            {.caption = "Datums / Laiks", .field = "ShLaiks", .width = 35, .name = "QRDBText4"},
            {.caption = "Izmaiņa", .field = "Izmaina", .width = 122, .name = "QRDBText5", .stretch = true},
        });
}

// Both dates have to be set before this point, by the member or by the run value, since the title
// and the query parameters use them.
void TPrN_KLPRECIzmainas::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("DatumsNo")).isValid())
        DatumsNo = Parametrs(QStringLiteral("DatumsNo")).toDate();
    if (Parametrs(QStringLiteral("DatumsLidz")).isValid())
        DatumsLidz = Parametrs(QStringLiteral("DatumsLidz")).toDate();
    KlasifFirmasNosaukums(*this);
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrN_KLPRECIzmainas"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("IZDARĪTĀS IZMAIŅAS PREČU SARAKSTĀ")) +
        QLatin1Char(' ') + core::dateText(DatumsNo) + QLatin1Char('-') + core::dateText(DatumsLidz);
    ReportSQL.close();
    // A database error here does not leave the method: the data set is closed, so no half-read
    // rows are printed, and the text goes to FormasKluda(). The firm's name is read before the
    // try, so an error there is not caught here.
    try {
        ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
        // both days whole: the log's rows carry their time of day
        ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
        ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(23, 59, 59, 999)));
        ReportSQL.open();
        ReportSQL.fetchAll();
    } catch (const std::exception& e) {
        ReportSQL.close();
        FormasKluda(*this, QStringLiteral("TPrN_KLPRECIzmainas::QuickRep1BeforePrint"),
                    TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                  QStringLiteral("Kļūda:\n")) +
                        QString::fromUtf8(e.what()));
    }
}

TPrPrecuGruapsZovade::TPrPrecuGruapsZovade(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPrecuGruapsZovade"),
                   QStringLiteral("PREČU GRUPU UN PREČU SARAKSTS")) {
    // The lengths given here are the ones QuickRep1BeforePrint() cuts the texts to; change them
    // together.
    cdsSaraksts.defineField(QStringLiteral("GRUPA"), db::FieldType::Text, 200);
    cdsSaraksts.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    cdsSaraksts.defineField(QStringLiteral("PRECE"), db::FieldType::Text, 200);
    cdsSaraksts.defineField(QStringLiteral("ARTIKULS"), db::FieldType::Text, 50);
    // The report walks the table in memory through this adapter and not ReportSQL.
    QuickRep1.rows = &m_saraksts;
    KlasifAtskaitesGalva(*this, rep::BandKind::Title, 190);
    // A new heading starts when ISN changes, not GRUPA, so two neighbouring groups with the same
    // text keep separate headings. This relies on the rows of one group standing together, as the
    // loading loop appends them.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("ISN")}, 7);
    g->header()->addLabel(QStringLiteral("QRLabel5"), 0, 1, 18, 5, QStringLiteral("Grupa :"))->font =
        rep::defaultFont(10, true);
    g->header()->addField(QStringLiteral("QRDBText3"), 20, 1, 170, 5, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(10, true);
    rep::addTable(QuickRep1,
                  {
                      {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 40, .name = "QRDBText1"},
                      {.caption = "Zovade nosaukums", .field = "PRECE", .width = 148, .name = "QRDBText2"},
                  });
    QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 5);
}

void TPrPrecuGruapsZovade::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("Grupas")).isValid()) {
        // A given list replaces the old one whole, even when it is empty. Entries that are not a
        // pair are skipped.
        GrupuKoks.clear();
        for (const QVariant& v : Parametrs(QStringLiteral("Grupas")).toList()) {
            const QVariantList pair = v.toList();
            if (pair.size() == 2) GrupuKoks.emplace_back(pair[0].toInt(), pair[1].toString());
        }
    }
    KlasifFirmasNosaukums(*this);
    cdsSaraksts.close();
    cdsSaraksts.open();
    // Drops the rows of an earlier run, which would otherwise be printed again before the new
    // ones.
    cdsSaraksts.emptyTable();
    db::Query q(
        Savienojums(),
        QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ISPRGRUPA = :G ORDER BY ARTIKULS, GNOS"),
        &Savienojums().shared());
    // One query object serves all groups, closed before each new key. Rows are appended in the
    // order of GrupuKoks, which thereby becomes the order of the report. A group without goods of
    // its own adds no row and so gets no heading, even if its subgroups have goods.
    for (const auto& [grupa, teksts] : GrupuKoks) {
        q.close();
        q.setParam(u"G", grupa);
        q.open();
        for (; !q.eof(); q.next()) {
            cdsSaraksts.append();
            cdsSaraksts.field(u"GRUPA").setValue(teksts.left(200));
            cdsSaraksts.field(u"ISN").setValue(grupa);
            cdsSaraksts.field(u"ARTIKULS").setValue(q.field(0).asString().left(50));
            cdsSaraksts.field(u"PRECE").setValue(q.field(1).asString().left(200));
            cdsSaraksts.post();
        }
    }
    // Appending leaves the table at its last row; the report has to start from the first.
    cdsSaraksts.first();
}
