/*
 * Lays out and runs the report of how many weeks the stock of a goods item lasts. The constructor
 * fixes bands and columns once; PirmsVaicajuma then packs the chosen conditions into a request,
 * keeps the resulting SQL and its parameters in m_sql, and writes the captions that depend on the
 * dates. BazesSql and Parametri both read m_sql, so PirmsVaicajuma has to run before either. Print
 * and export read the same ReportSQL rows, but the export does not round to the print masks.
 */
#include "reports/goods/PrPrecuPietiekamibaForm.h"

#include "platform/report/Columns.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

// Captions a week column from its first and last day: 4 to 10 March 2024 gives
// "Izrakst.+pārviet.no 04.03.2024-10.03.2024 nedēļā".
QString NedelasTeksts(const std::pair<QDate, QDate>& n) {
    return QStringLiteral("Izrakst.+pārviet.no ") + n.first.toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char('-') + n.second.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" nedēļā");
}

// Gives up to 15 significant digits with a point as decimal separator: 12.3456 stays whole in the
// file, while a column masked 0.00 prints two decimals. A null becomes an empty text, which keeps
// it apart from a real zero.
QString PilnsSkaitlis(const db::DataField& f) {
    return f.isNull() ? QString() : QString::number(f.asDouble(), 'g', 15);
}

} // namespace

TPrPrecuPietiekamiba::TPrPrecuPietiekamiba(db::Connection& db)
    // the form's caption, which the log rows carry, is the ABC report's
    : TPrAtskaite(db, QStringLiteral("PrPrecuPietiekamiba"), QStringLiteral("PREČU ABC ATSKAITE")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = false;
    double y = AtlasesJosla(QuickRep1, QRBand1,
                                  {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                                   {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                                   {"KlientuAtlase", "Piegādātājs(-i) :"},
                                   {"PrecuAtlase", "Prece(-s):"},
                                   {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                                   {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                                   {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                                   {"KlientuGrupuAtlase", "Klientu grupa (-s) :"}},
                                  "lbTikaiArAtlikumu");
    QuickRep1.element(QStringLiteral("lbTikaiArAtlikumu"))->caption =
        QStringLiteral("Tikai zovade ar atlikumu");
    // Left empty because the text depends on the period; PirmsVaicajuma finds the label by this
    // name and fills it.
    QRBand1->addLabel(QStringLiteral("lbDienuSkaits"), 0, y, 80, 4, QString());
    QRBand1->height = y + 5;

    // Computed for each row rather than read from the query: 12 transferred and 30 sold give 42.
    // The printed column and the export both read it by this name.
    ReportSQL.addCalcField(QStringLiteral("ParvIzrakstKopa"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"ParvIzrakstKopa")
            .setValue(ds.field(u"PARV_NO").asDouble() + ds.field(u"IZRAKSTITS").asDouble());
    };
    QRBand3->height = 13;
    // The week columns start with a placeholder caption, and PirmsVaicajuma reaches them through
    // captionName. The digit in lbIzraksParv must match the one in PARVIZRAKST, or the dates would
    // stand over another week's figures. No column has a sum, so no totals band is passed.
    const rep::Table t =
        rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr,
                        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
                         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 56, .stretch = true},
                         {.caption = "Tekošais atlikums",
                          .field = "ATLIKUMS",
                          .width = 17,
                          .align = Qt::AlignRight,
                          .mask = "0.000"},
                         {.caption = "MIN pasūt.",
                          .field = "MIN_PASUT",
                          .width = 14,
                          .align = Qt::AlignRight,
                          .mask = "0.00"},
                         {.caption = "Pārvietots no nodaļas",
                          .field = "PARV_NO",
                          .width = 18,
                          .align = Qt::AlignRight,
                          .mask = "0.00"},
                         {.caption = "Izrakstīts no nodaļas",
                          .field = "IZRAKSTITS",
                          .width = 18,
                          .align = Qt::AlignRight,
                          .mask = "0.00"},
                         {.caption = "Pārvietots Izrakstīts KOPĀ",
                          .field = "ParvIzrakstKopa",
                          .width = 18,
                          .align = Qt::AlignRight,
                          .mask = "0.00"},
                         {.caption = "Zovade pietiekamība nedēļām",
                          .field = "PIETIEKAMIBA_NEDELAM",
                          .width = 20,
                          .align = Qt::AlignRight,
                          .mask = "0.00"},
                         {.caption = "-",
                          .field = "PARVIZRAKST3",
                          .width = 25,
                          .align = Qt::AlignRight,
                          .mask = "0.00",
                          .captionName = "lbIzraksParv3"},
                         {.caption = "-",
                          .field = "PARVIZRAKST2",
                          .width = 25,
                          .align = Qt::AlignRight,
                          .mask = "0.00",
                          .captionName = "lbIzraksParv2"},
                         {.caption = "-",
                          .field = "PARVIZRAKST1",
                          .width = 25,
                          .align = Qt::AlignRight,
                          .mask = "0.00",
                          .captionName = "lbIzraksParv1"}});
    // The dated captions are long for a width of 25, so captions get a height of 11 inside the
    // 13-high band and may stretch. A column without a caption element is skipped.
    for (const rep::Table::Parts& k : t.columns)
        if (k.caption) {
            k.caption->height = 11;
            k.caption->stretch = true;
        }
    QRBand2->frame.bottom = false;
    QRBand4->height = 0;
}

// NodaluNoWhere is a member of this class, so both spellings of its name are caught here; other
// names go on to the base class.
void TPrPrecuPietiekamiba::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodaluNoWhere") || loceklis == QLatin1String("NodalaNoWhere"))
        NodaluNoWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

void TPrPrecuPietiekamiba::PirmsVaicajuma() {
    QuickRep1.element(QStringLiteral("lbTikaiArAtlikumu"))->enabled = TikaiArAtlikumiem;
    // Parametri calls PietiekamibasNedela with the same end date and n, which keeps each caption
    // on the week its figures are queried for.
    for (int n = 1; n <= 3; ++n)
        QuickRep1.element(QStringLiteral("lbIzraksParv%1").arg(n))->caption =
            NedelasTeksts(PietiekamibasNedela(DatumsLidz, n));
    QuickRep1.element(QStringLiteral("lbDienuSkaits"))->caption =
        QStringLiteral("Atskaites dienu skiats : ") + QString::number(DatumsNo.daysTo(DatumsLidz));
    // Each condition has to be copied into the request: Nosacijumi returns an empty list, so one
    // left out here would not narrow the rows.
    PietiekamibasPieprasijums p;
    p.NodaluWhere = NodaluWhere;
    p.NodaluNoWhere = NodaluNoWhere;
    p.PrecuGrupuWhere = PrecuGrupuWhere;
    p.PiegadatajuWhere = PiegadatajuWhere;
    p.PrecuWhere = PrecuWhere;
    p.Papild1GrupuWhere = Papild1GrupuWhere;
    p.Papild2GrupuWhere = Papild2GrupuWhere;
    p.Papild3GrupuWhere = Papild3GrupuWhere;
    p.KlGrupuWhere = KlGrupuWhere;
    p.TikaiArAtlikumiem = TikaiArAtlikumiem;
    m_sql = PietiekamibasSql(p);
}

// The numbers are positions in the select list of m_sql, so adding or moving a column there
// changes the sorting. Choice 3, for example, sorts by the eighth column, then the second. An
// unknown choice adds no ORDER BY and leaves the row order to the database.
QString TPrPrecuPietiekamiba::OrderBy(int kartosana) const {
    switch (kartosana) {
    case 0:
        return QStringLiteral(" ORDER BY 2, 3 ");
    case 1:
        return QStringLiteral(" ORDER BY 3, 2 ");
    case 2:
        return QStringLiteral(" ORDER BY 4, 2 ");
    case 3:
        return QStringLiteral(" ORDER BY 8, 2 ");
    default:
        return {};
    }
}

void TPrPrecuPietiekamiba::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    // Fills one pair of parameters per week; n = 2 sets DAT_NO2 and DAT_LIDZ2.
    for (int n = 1; n <= 3; ++n) {
        const auto [no, lidz] = PietiekamibasNedela(DatumsLidz, n);
        ReportSQL.setParam(QStringLiteral("DAT_NO%1").arg(n), QDateTime(no, QTime(0, 0)));
        ReportSQL.setParam(QStringLiteral("DAT_LIDZ%1").arg(n), QDateTime(lidz, QTime(0, 0)));
    }
    for (const auto& [nosaukums, vertiba] : m_sql.parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// EksportaRinda writes under these same names, so a rename must be made in both. The query's PRECE
// is called NOSAUKUMS in the file.
void TPrPrecuPietiekamiba::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},     {"NOSAUKUMS", 1},    {"ATLIKUMS", 6},        {"MIN_PASUT", 6},
        {"PARV_NO", 6},      {"IZRAKSTITS", 6},   {"ParvIzrakstKopa", 6}, {"PIETIEKAMIBA_NEDELAM", 1},
        {"PARVIZRAKST3", 6}, {"PARVIZRAKST2", 6}, {"PARVIZRAKST1", 6}};
    for (const auto& [n, veids] : kolonnas)
        e.AddColumn(QString::fromLatin1(n), veids);
}

void TPrPrecuPietiekamiba::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    for (const char* lauks : {"ATLIKUMS", "MIN_PASUT", "PARV_NO", "IZRAKSTITS", "ParvIzrakstKopa",
                              "PIETIEKAMIBA_NEDELAM", "PARVIZRAKST3", "PARVIZRAKST2", "PARVIZRAKST1"})
        e.SetValue(QString::fromLatin1(lauks), PilnsSkaitlis(ReportSQL.field(QString::fromLatin1(lauks))));
}

// Returns true for an option taken here and false for a name this report does not know.
bool TPrPrecuPietiekamiba::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("TikaiArAtlikumiem"))
        TikaiArAtlikumiem = vertiba.toBool();
    else if (nosaukums == QLatin1String("KartosanasSeciba"))
        Kartosana = vertiba.toInt();
    else if (nosaukums == QLatin1String("NodaluSaraksts"))
        AtslegasNoOpcijas(vertiba); // checked only: the departments reach the query as the conditions
    else
        return false;
    return true;
}
