/*
 * Prints sales by month with one line per goods item or goods group. Each query row carries a date
 * and a value, which the onCalcFields handler puts into the matching month field; the rows
 * themselves take no space, and the group footer prints their sums. PirmsVaicajuma turns the
 * selected options into the SELECT and the ORDER BY, and Parametri then uses the parameters kept
 * with that SELECT, so it has to run afterwards. Counters of marked goods run beside the sums and
 * decide whether a line's figures are hidden, in print and in the workbook alike.
 */
#include "reports/goods/PrRealizPrecGrupForm.h"

#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

const double RpgNosPlatums = 62, RpgMenPlatums = 15, RpgKopaPlatums = 18;

// Month columns are 16 units apart: k = 0 starts at 63, k = 1 at 79. Passing Menesi gives the
// start of the total column, which follows the last month.
double RpgMenX(int k) {
    return RpgNosPlatums + 1 + k * (RpgMenPlatums + 1);
}

} // namespace

// Each sum and callback here reads the row through m_kolonnas and the options through this at the
// moment it is called, so options changed after construction still take effect.
TPrRealizPrecGrup::TPrRealizPrecGrup(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizPrecGrup"), QStringLiteral("REALIZĀCIJA PA PREČU GRUPĀM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = false;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;

    AtlasesJosla(QuickRep1, QRBand1,
                       {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                        {"KlientuGrupuAtlase", "Klientu grupa(s):"},
                        {"AgentuAtlase", "Aģents(i):"},
                        {"KlientuAtlase", "Klients(-i) :"},
                        {"PrecuGrupuAtlase", "Preču grupa (s):"},
                        {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                        {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                        {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                        {"PrecuAtlase", "Prece (s):"}});

    // column header
    const QFont virsraksti = rep::defaultFont(8, true);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3
        ->addLabel(QStringLiteral("NosaukumsCaption"), 0, 1, RpgNosPlatums, 8,
                   QStringLiteral("Zovade artikuls, Zovade/grupas nosaukums"))
        ->font = virsraksti;
    QuickRep1.element(QStringLiteral("NosaukumsCaption"))->stretch = true;
    QRBand3
        ->addLabel(QStringLiteral("MenesiCaption"), RpgMenX(0), 0.5, Menesi * (RpgMenPlatums + 1) - 1, 4,
                   QStringLiteral("MĒNEŠI"))
        ->align = Qt::AlignHCenter | Qt::AlignTop;
    QuickRep1.element(QStringLiteral("MenesiCaption"))->font = virsraksti;
    for (int k = 0; k < Menesi; ++k) {
        rep::Element* e = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), RpgMenX(k), 5,
                                            RpgMenPlatums, 4, QStringLiteral("-"));
        e->font = virsraksti;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    rep::Element* kopa = QRBand3->addLabel(QStringLiteral("KopaCaption"), RpgMenX(Menesi), 5, RpgKopaPlatums,
                                           4, QStringLiteral("Kopā"));
    kopa->font = virsraksti;
    kopa->align = Qt::AlignRight | Qt::AlignTop;

    // the rows' month values
    for (int k = 1; k <= Menesi; ++k)
        ReportSQL.addCalcField(QStringLiteral("MEN_%1").arg(k), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("KOPA"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Nosaukums"), db::FieldType::Text, 100);
    // At most one month field is filled per row: with k = 2 and a value of 5, MEN_3 and KOPA
    // become 5 and the other months stay unset.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const int k = MenesaKolonna(m_kolonnas(ds, KolDatums).asDate(), DatumsNo, Menesi);
        const double v = m_kolonnas(ds, KolDaudzums).asDouble();
        if (k >= 0) m_kolonnas(ds, KolMen1 + k).setValue(v);
        // A date outside the shown months gives a negative k and counts as 0 here, so the total
        // always equals the sum of the months on the line.
        m_kolonnas(ds, KolKopa).setValue(k >= 0 ? v : 0.0);
        // When grouping is on, the line shows the KolGrupa text alone. Otherwise the article comes
        // first, trimmed so that padding does not widen the gap before the name.
        m_kolonnas(ds, KolNosaukums)
            .setValue(Grupesana != 0 ? m_kolonnas(ds, KolGrupa).asString()
                                     : m_kolonnas(ds, KolArtikuls).asString().trimmed() + QLatin1Char(' ') +
                                           m_kolonnas(ds, KolGrupa).asString());
    };

    // the rows themselves never print: one line per group of rows
    QRBand2->height = 0;
    // The key is worked out for each row because Grupesana may change between runs: 1 groups by
    // goods group, any other value by goods item. Rows with the same key have to follow one
    // another, or the same item would get several lines.
    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"),
        [this] {
            return QVariant(qlonglong(
                m_kolonnas(ReportSQL, Grupesana == 1 ? KolIsPrGrupa : KolIsPrece).value().toInt64()));
        },
        0, 5);
    GrupasBeigas = QRGroup1->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    GrupasBeigas->addField(QStringLiteral("Nosaukums"), 0, 0.5, RpgNosPlatums, 4, QStringLiteral("Nosaukums"))
        ->font = rep::defaultFont(8);
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, RpgNosPlatums, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    // purchase figures of marked goods counted into a line or the total hide them from a user who may
    // not see those
    const auto marketas = [this] {
        // Gives 1 for a marked row and 0 for others, so a sum above 0 means that at least one
        // marked row was counted.
        return m_kolonnas(ReportSQL, KolNeriepcenuuser).asString() == QLatin1String("T") ? 1.0 : 0.0;
    };
    // One counter covers a single line and the other the whole report. A marked item therefore
    // hides its own line and the grand total, but not the other lines.
    m_grupaMarketa = QuickRep1.addSum(QStringLiteral("GrMarketas"), marketas, QRGroup1);
    m_visasMarketas = QuickRep1.addSum(QStringLiteral("KopMarketas"), marketas);
    // Every sum of this report sets this, because the rows it adds up are never printed
    // themselves.
    for (rep::Sum* m : {m_grupaMarketa, m_visasMarketas})
        m->includeSuppressed = true;
    // The loop goes one step past the months, and that last step is the total column KOPA. Names
    // and group sums are added in the same order, so EksportaRinda can use one index for both.
    for (int k = 0; k <= Menesi; ++k) {
        const QString lauks = k < Menesi ? QStringLiteral("MEN_%1").arg(k + 1) : QStringLiteral("KOPA");
        m_kolonnuVardi.push_back(lauks);
        const double platums = k < Menesi ? RpgMenPlatums : RpgKopaPlatums;
        // Captures k by value because it is called long after the loop has ended. The last step
        // uses kopai instead, since KolMen1 + Menesi would lie beyond the month columns.
        const auto vertiba = [this, k] { return m_kolonnas(ReportSQL, KolMen1 + k).asDouble(); };
        const auto kopai = [this] { return m_kolonnas(ReportSQL, KolKopa).asDouble(); };
        const std::function<double()> lauka = k < Menesi ? std::function<double()>(vertiba) : kopai;
        rep::Sum* grupai = QuickRep1.addSum(QStringLiteral("Gr") + lauks, lauka, QRGroup1);
        grupai->includeSuppressed = true;
        m_grupasSummas.push_back(grupai);
        rep::Element* e = GrupasBeigas->addSum(QStringLiteral("Gr") + lauks, RpgMenX(k), 0.5, platums, 4,
                                               grupai, QStringLiteral("#0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = rep::defaultFont(8);
        // Whether to hide the figure is decided while printing, when the counter already includes
        // all rows of the line; at construction nothing has been counted yet.
        e->onPrint = [this](QString& t) {
            if (SummasSleptas(m_grupaMarketa)) t = Slepts;
        };
        // Without a group argument the sum runs over the whole report. It uses the same source as
        // the line sums, so the grand total agrees with the printed lines.
        rep::Sum* visiem = QuickRep1.addSum(QStringLiteral("Kop") + lauks, lauka);
        visiem->includeSuppressed = true;
        rep::Element* s = QRBand4->addSum(QStringLiteral("Kop") + lauks, RpgMenX(k), 1, platums, 4, visiem,
                                          QStringLiteral("#0.00"));
        s->align = Qt::AlignRight | Qt::AlignTop;
        s->font = virsraksti;
        s->onPrint = [this](QString& t) {
            if (SummasSleptas(m_visasMarketas)) t = Slepts;
        };
    }
    // Export rows follow the group footer, because EksportaRinda reads the group sums, which are
    // complete only there.
    EksportaRindasJosla(GrupasBeigas);
}

void TPrRealizPrecGrup::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    RealizMenesuVirsraksti(QuickRep1, NemtAtgriesanu, DatumsNo, DatumsLidz, Menesi);

    // Gathers the options in one request used for both the SELECT and the ORDER BY, so the two
    // cannot be built from different settings. An option that affects the query has to be copied
    // here, or it has no effect on it.
    RealizPrecGrupPieprasijums p;
    p.Grupesana = Grupesana;
    p.AtskaitesVeids = AtskaitesVeids;
    p.Kartosana = Kartosana;
    p.NemtAtgriesanu = NemtAtgriesanu;
    p.KartotPecGalaSummas = KartotPecGalaSummas;
    p.NodaluWhere = NodaluWhere;
    p.PrecuGrupuWhere = PrecuGrupuWhere;
    p.PrecuWhere = PrecuWhere;
    p.Papild1GrupuWhere = Papild1GrupuWhere;
    p.Papild2GrupuWhere = Papild2GrupuWhere;
    p.Papild3GrupuWhere = Papild3GrupuWhere;
    p.KlientuWhere = KlientuWhere;
    p.KlGrupuWhere = KlGrupuWhere;
    p.AgentuWhere = AgentuWhere;
    p.Nodalas = NodaluBloki(NodaluKoks, IezimetasNodalas);
    m_sql = RealizPrecGrupSql(p);
    m_orderBy = RealizPrecGrupOrderBy(p);
}

// The values come from the statement built by the last PirmsVaicajuma and must match its text, so
// the two are kept together in m_sql.
void TPrRealizPrecGrup::Parametri() {
    RealizParametri(ReportSQL, AriBezRealizacijas, DatumsNo, DatumsLidz, m_sql.parametri);
}

// The names must equal those in m_kolonnuVardi, MEN_1 onwards and then KOPA, because EksportaRinda
// fills the cells by that list.
void TPrRealizPrecGrup::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    for (int k = 1; k <= Menesi; ++k)
        e.AddColumn(QStringLiteral("MEN_%1").arg(k), 6);
    e.AddColumn(QStringLiteral("KOPA"), 6);
}

void TPrRealizPrecGrup::EksportaRinda(TExcelExport& e) {
    static const QString artikuls = QStringLiteral("ARTIKULS"), nosaukums = QStringLiteral("NOSAUKUMS");
    e.SetValue(artikuls, m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(nosaukums, m_kolonnas(ReportSQL, KolGrupa).asString());
    // Leaving here keeps article and name in the row but sets none of its figures, not even the
    // total.
    if (SummasSleptas(m_grupaMarketa)) return; // hidden in print, not written either
    for (int k = 0; k <= Menesi; ++k)
        e.SetSkaitlis(m_kolonnuVardi[size_t(k)], m_grupasSummas[size_t(k)]->value());
}

// Marked goods matter only when AtskaitesVeids is 1; for any other value the figures are shown and
// the price check is not called. The counter must exist, which the constructor ensures before any
// callback can run.
bool TPrRealizPrecGrup::SummasSleptas(const rep::Sum* marketas) const {
    return AtskaitesVeids == 1 && IepirkumaCenaSlepta(marketas->value() > 0);
}

// Only stores the value; it reaches the query at the next PirmsVaicajuma. An unknown name returns
// false and changes nothing, and the base class is not asked.
bool TPrRealizPrecGrup::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("Grupesana"))
        Grupesana = vertiba.toInt();
    else if (nosaukums == QLatin1String("AtskaitesVeids"))
        AtskaitesVeids = vertiba.toInt();
    else if (nosaukums == QLatin1String("NemtAtgriesanu"))
        NemtAtgriesanu = vertiba.toBool();
    else if (nosaukums == QLatin1String("AriBezRealizacijas"))
        AriBezRealizacijas = vertiba.toBool();
    else if (nosaukums == QLatin1String("KartotPecGalaSummas"))
        KartotPecGalaSummas = vertiba.toBool();
    else if (nosaukums == QLatin1String("NodaluKoks"))
        NodaluKoks = AtslegasNoOpcijas(vertiba);
    else if (nosaukums == QLatin1String("IezimetasNodalas"))
        IezimetasNodalas = AtslegasNoOpcijas(vertiba);
    else
        return false;
    return true;
}
