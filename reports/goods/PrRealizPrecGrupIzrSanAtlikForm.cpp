/*
 * Prints received and sold quantities side by side in month columns, with opening and closing
 * balances around them. The constructor lays out the bands once. PirmsVaicajuma then turns the
 * chosen options into the statement, its ordering and empty caches before each run, and Parametri
 * binds the values. While rows are read, onCalcFields spreads every movement row into a month
 * field and adds the item's balances, which Atlikumi fetches and caches. The rows themselves stay
 * invisible: the group footers print sums of those fields, and their afterPrint handlers carry the
 * balances into the section totals.
 */
#include "reports/goods/PrRealizPrecGrupIzrSanAtlikForm.h"
#include "common/output/DrukasSesija.h"

#include "common/stock/Atlikumi.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

// Widths of the name, row caption, balance, month and total columns. The x positions below are
// derived from them with a gap of 1 between columns, so a changed width moves everything to its
// right.
const double IzrNosPlatums = 50, IzrRindasTeksts = 12, IzrAtlPlatums = 16, IzrMenPlatums = 15,
             IzrKopaPlatums = 17;
// 50 + 1 + 12 + 1 = 64, the left edge of the opening balance column.
const double IzrSakX = IzrNosPlatums + 1 + IzrRindasTeksts + 1;

// Left edge of month column k, counted from 0: column 0 starts at 64 + 16 + 1 = 81 and each
// further one 16 later, so column 9 starts at 225.
double IzrMenX(int k) {
    return IzrSakX + IzrAtlPlatums + 1 + k * (IzrMenPlatums + 1);
}
// One step past the last month: IzrMenX(10) = 81 + 160 = 241. The total column then starts at 258
// and ends at 275, which is why the page is landscape. Keep both below IzrSakX, from which they
// are computed.
const double IzrBeigX = IzrMenX(TPrRealizPrecGrupIzrSanAtlik::Menesi);
const double IzrKopaX = IzrBeigX + IzrAtlPlatums + 1;

// Gives a figure or its caption the common right-aligned 8 point look. It replaces the whole font,
// so a different font has to be set after this call. The element is returned so that the call can
// be chained.
rep::Element* IzrLabaja(rep::Element* e, bool trekns = false) {
    e->align = Qt::AlignRight | Qt::AlignTop;
    e->font = rep::defaultFont(8, trekns);
    return e;
}

} // namespace

TPrRealizPrecGrupIzrSanAtlik::TPrRealizPrecGrupIzrSanAtlik(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizPrecGrupIzrSanAtlik"),
                  QStringLiteral("REALIZĀCIJA PA PREČU GRUPĀM")) {
    QuickRep1.page.landscape = true;
    // A selection without rows gives no printout instead of a page with empty totals.
    QuickRep1.printIfEmpty = false;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1, RealizAtlasesEtiketes());

    // column header
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    rep::Element* nos =
        QRBand3->addLabel(QStringLiteral("NosaukumsCaption"), 0, 1, IzrNosPlatums + IzrRindasTeksts, 8,
                          QStringLiteral("Zovade artikuls, Zovade/grupas nosaukums"));
    nos->font = rep::defaultFont(8, true);
    nos->stretch = true;
    IzrLabaja(QRBand3->addLabel(QStringLiteral("SakAtlikCaption"), IzrSakX, 5, IzrAtlPlatums, 4,
                                QStringLiteral("Sākuma Atlik.")),
              true);
    // Spans the ten month columns without the gap after the last one: 10 * 16 - 1 = 159, from 81
    // to 240.
    QRBand3
        ->addLabel(QStringLiteral("MenesiCaption"), IzrMenX(0), 0.5, Menesi * (IzrMenPlatums + 1) - 1, 4,
                   QStringLiteral("MĒNEŠI"))
        ->align = Qt::AlignHCenter | Qt::AlignTop;
    QuickRep1.element(QStringLiteral("MenesiCaption"))->font = rep::defaultFont(8, true);
    // The captions are only dashes here because the period is not known yet. Their names count
    // from 1, like the MEN_ fields, while IzrMenX counts from 0.
    for (int k = 0; k < Menesi; ++k)
        IzrLabaja(QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), IzrMenX(k), 5, IzrMenPlatums, 4,
                                    QStringLiteral("-")),
                  true);
    IzrLabaja(QRBand3->addLabel(QStringLiteral("BeigAtlikCaption"), IzrBeigX, 5, IzrAtlPlatums, 4,
                                QStringLiteral("Beigu Atlik.")),
              true);
    IzrLabaja(QRBand3->addLabel(QStringLiteral("KopaCaption"), IzrKopaX, 5, IzrKopaPlatums, 4,
                                QStringLiteral("Kopā")),
              true);

    // MEN_1 to MEN_10 take sold quantities and SAN_1 to SAN_10 received ones. The sums further
    // down find these fields by the same composed names, so prefix and numbering must stay alike
    // in both places.
    for (const char* prefikss : {"MEN_", "SAN_"})
        for (int k = 1; k <= Menesi; ++k)
            ReportSQL.addCalcField(QString::fromLatin1(prefikss) + QString::number(k), db::FieldType::Real);
    for (const char* lauks : {"KOPA", "KopaSan", "SakAtlik", "BeigAtlik"})
        ReportSQL.addCalcField(QString::fromLatin1(lauks), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Nosaukums"), db::FieldType::Text, 100);
    // Runs per row and turns one dated movement into columns. A sold quantity of 5 in the third
    // month, FLAG 1, sets MEN_3 and KOPA to 5 and KopaSan to 0; with another FLAG it sets SAN_3
    // and KopaSan instead.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const int k = MenesaKolonna(ds.field(u"DATUMS").asDate(), DatumsNo, Menesi);
        const double v = ds.field(u"DAUDZUMS").asDouble();
        const bool realiz = ds.field(u"FLAG").asInt() == 1;
        // A negative k means the date belongs to no month column. Such a row sets no month field
        // and adds 0 to both totals, so the total column stays equal to the sum of the months.
        if (k >= 0)
            ds.field((realiz ? QStringLiteral("MEN_") : QStringLiteral("SAN_")) + QString::number(k + 1))
                .setValue(v);
        ds.field(u"KOPA").setValue(k >= 0 && realiz ? v : 0.0);
        ds.field(u"KopaSan").setValue(k >= 0 && !realiz ? v : 0.0);
        // Balances exist per goods item only. With lines per group, no stock procedure is called
        // and both figures are 0.
        const auto [sak, beig] = Grupesana == 0 ? Atlikumi(ds.field(u"ISPRECE").value().toInt64())
                                                : std::pair<double, double>{0, 0};
        ds.field(u"SakAtlik").setValue(sak);
        ds.field(u"BeigAtlik").setValue(beig);
        ds.field(u"Nosaukums")
            .setValue(Grupesana == 0 ? ds.field(u"ARTIKULS").asString().trimmed() + QLatin1Char(' ') +
                                           ds.field(u"PRECE").asString()
                                     : ds.field(u"GRUPA").asString());
    };

    QRBand2->height = 0; // the rows never print, only their sums
    // Reads a key from the current row. The group expressions below are evaluated while the report
    // runs, so they follow the options set after construction.
    const auto atslega = [this](const char16_t* lauks) {
        return QVariant(qlonglong(ReportSQL.field(lauks).value().toInt64()));
    };
    // When AtskaitesVeids is 1 the key is the constant 0, so the section never changes during the
    // run; PirmsVaicajuma also switches its header and footer off.
    QRPrecuGrupasGrupesana = QuickRep1.addGroup(
        QStringLiteral("QRPrecuGrupasGrupesana"),
        [this, atslega] { return AtskaitesVeids == 1 ? QVariant(0) : atslega(u"ISPRGRUPA"); }, 5, 10);
    QRZovadeGrupesana = QuickRep1.addGroup(
        QStringLiteral("QRZovadeGrupesana"),
        [this, atslega] {
            // A line stands for a goods group only when there are no sections and Grupesana is 1.
            // In the other cases it breaks on ISPRECE.
            return atslega(AtskaitesVeids == 1 && Grupesana == 1 ? u"ISPRGRUPA" : u"ISPRECE");
        },
        0, 10);
    rep::Band* galva = QRPrecuGrupasGrupesana->header();
    galva->addLabel(QStringLiteral("GrupaTeksts"), 0, 0.5, 15, 4, QStringLiteral("Grupa :"))->font =
        rep::defaultFont(8, true);
    galva->addField(QStringLiteral("GRUPA"), 16, 0.5, 150, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(8, true);
    QRPrecuGrupasBeigas = QRPrecuGrupasGrupesana->footer();
    QRPrecuGrupasBeigas->name = QStringLiteral("QRPrecuGrupasBeigas");
    ZovadeGrupasBeigas = QRZovadeGrupesana->footer();
    ZovadeGrupasBeigas->name = QStringLiteral("ZovadeGrupasBeigas");

    ZovadeGrupasBeigas
        ->addField(QStringLiteral("Nosaukums"), 0, 0.5, IzrNosPlatums, 9, QStringLiteral("Nosaukums"))
        ->font = rep::defaultFont(8);
    QuickRep1.element(QStringLiteral("Nosaukums"))->stretch = true;
    // The balances are printed as plain fields, not as sums: every row of an item carries the same
    // two values, so an item with 7 movement rows would otherwise show seven times its stock.
    IzrLabaja(ZovadeGrupasBeigas->addField(QStringLiteral("SakAtlik"), IzrSakX, 0.5, IzrAtlPlatums, 4,
                                           QStringLiteral("SakAtlik"), QStringLiteral("#0.00")));
    IzrLabaja(ZovadeGrupasBeigas->addField(QStringLiteral("BeigAtlik"), IzrBeigX, 0.5, IzrAtlPlatums, 4,
                                           QStringLiteral("BeigAtlik"), QStringLiteral("#0.00")));
    QRPrecuGrupasBeigas
        ->addLabel(QStringLiteral("KopaGrupaiTeksts"), 0, 0.5, IzrNosPlatums, 4,
                   QStringLiteral("Kopā grupai :"))
        ->font = rep::defaultFont(8, true);
    // The section's balances come from the running members, not from a rep::Sum, for the same
    // reason: each item may count once only. They are read at print time, when the section's item
    // lines have already been added.
    IzrLabaja(QRPrecuGrupasBeigas->addExpression(
                  QStringLiteral("GrSakAtlik"), IzrSakX, 0.5, IzrAtlPlatums, 4,
                  [this] { return QVariant(m_grupasSak); }, QStringLiteral("#0.00")),
              true);
    IzrLabaja(QRPrecuGrupasBeigas->addExpression(
                  QStringLiteral("GrBeigAtlik"), IzrBeigX, 0.5, IzrAtlPlatums, 4,
                  [this] { return QVariant(m_grupasBeig); }, QStringLiteral("#0.00")),
              true);
    QRBand4->height = 10;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 0.5, IzrNosPlatums, 4, QStringLiteral("Kopā :"))
        ->font = rep::defaultFont(8, true);

    // two lines of sums in each footer and the summary: received, then sold
    struct Josla {
        rep::Band* b;
        rep::Group* g;
        const char* prefikss;
    };
    // The prefix keeps the element and sum names of the three bands apart, for example PrSAN_1,
    // GrSAN_1 and KopSAN_1. The summary has no group, so its sums run over the whole report.
    const Josla joslas[] = {{ZovadeGrupasBeigas, QRZovadeGrupesana, "Pr"},
                            {QRPrecuGrupasBeigas, QRPrecuGrupasGrupesana, "Gr"},
                            {QRBand4, nullptr, "Kop"}};
    for (const Josla& j : joslas) {
        const QString p = QString::fromLatin1(j.prefikss);
        const bool trekns = j.b != ZovadeGrupasBeigas;
        for (int rinda = 0; rinda < 2; ++rinda) {
            const double y = 0.5 + rinda * 4.5;
            const QString veids = rinda == 0 ? QStringLiteral("SAN_") : QStringLiteral("MEN_");
            j.b->addLabel(p + veids + QStringLiteral("Teksts"), IzrNosPlatums + 1, y, IzrRindasTeksts, 4,
                          rinda == 0 ? QStringLiteral("Saņ:") : QStringLiteral("Realiz :"))
                ->font = rep::defaultFont(8, trekns);
            // The extra pass with k equal to Menesi places the total column, fed from KopaSan or
            // KOPA instead of a numbered month field.
            for (int k = 0; k <= Menesi; ++k) {
                const QString lauks = k < Menesi
                                          ? veids + QString::number(k + 1)
                                          : (rinda == 0 ? QStringLiteral("KopaSan") : QStringLiteral("KOPA"));
                rep::Sum* s = QuickRep1.addSum(p + lauks, lauks, j.g);
                // The detail band has no height and prints nothing, so the sums have to take in
                // suppressed rows too.
                s->includeSuppressed = true;
                IzrLabaja(j.b->addSum(p + lauks, k < Menesi ? IzrMenX(k) : IzrKopaX, y,
                                      k < Menesi ? IzrMenPlatums : IzrKopaPlatums, 4, s,
                                      QStringLiteral("#0.00")),
                          trekns);
            }
        }
    }
    // Adds the item's balances to the section once its line has been printed; a line that was not
    // printed is left out. The current row still belongs to that item here.
    ZovadeGrupasBeigas->afterPrint = [this](bool printed) {
        if (!printed) return;
        m_grupasSak += ReportSQL.field(u"SakAtlik").asDouble();
        m_grupasBeig += ReportSQL.field(u"BeigAtlik").asDouble();
    };
    // Cleared after the section footer has shown the totals, so the next section starts from zero.
    // Clearing earlier would print zeros.
    QRPrecuGrupasBeigas->afterPrint = [this](bool) { m_grupasSak = m_grupasBeig = 0; };
}

// Takes the two agent conditions that this report keeps apart from AgentuWhere. Other names go to
// the base class, which must keep receiving them or its conditions would stay unset.
void TPrRealizPrecGrupIzrSanAtlik::UzstaditNosacijumu(const QString& loceklis,
                                                      const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("AgentuAtgrWhere"))
        AgentuAtgrWhere = nosacijums;
    else if (loceklis == QLatin1String("AgentuSanemWhere"))
        AgentuSanemWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// Prepares everything that depends on the options. It has to finish before BazesSql, OrderBy and
// Parametri are used, because those only hand out what is stored here.
void TPrRealizPrecGrupIzrSanAtlik::PirmsVaicajuma() {
    RealizMenesuVirsraksti(QuickRep1, NemtAtgriesanu, DatumsNo, DatumsLidz, Menesi);
    const bool sadalas = AtskaitesVeids != 1;
    QRPrecuGrupasGrupesana->header()->enabled = sadalas;
    QRPrecuGrupasBeigas->enabled = sadalas;
    // The cache is keyed by goods item alone, without dates or departments. Balances kept from an
    // earlier run would be wrong for a new period or selection.
    m_atlikumi.clear();
    m_grupasSak = m_grupasBeig = 0;

    // The conditions travel in this request because Nosacijumi returns an empty list. A condition
    // not copied here would have no effect on the rows.
    IzrSanAtlikPieprasijums p;
    p.Grupesana = Grupesana;
    p.AtskaitesVeids = AtskaitesVeids;
    p.Apstiprinasana = Apstiprinasana;
    p.NemtAtgriesanu = NemtAtgriesanu;
    p.NodaluWhere = NodaluWhere;
    p.PrecuGrupuWhere = PrecuGrupuWhere;
    p.PrecuWhere = PrecuWhere;
    p.Papild1GrupuWhere = Papild1GrupuWhere;
    p.Papild2GrupuWhere = Papild2GrupuWhere;
    p.Papild3GrupuWhere = Papild3GrupuWhere;
    p.KlientuWhere = KlientuWhere;
    p.KlGrupuWhere = KlGrupuWhere;
    p.AgentuWhere = AgentuWhere;
    p.AgentuAtgrWhere = AgentuAtgrWhere;
    p.AgentuSanemWhere = AgentuSanemWhere;
    p.Nodalas = IezimetasNodalas;
    // Text and ordering are built from the same request so that they fit each other. The parameter
    // values stay in m_sql until Parametri binds them.
    m_sql = IzrSanAtlikSql(p);
    m_orderBy = IzrSanAtlikOrderBy(p);
}

void TPrRealizPrecGrupIzrSanAtlik::Parametri() {
    RealizParametri(ReportSQL, AriBezRealizacijas, DatumsNo, DatumsLidz, m_sql.parametri);
}

// Sums the stock over the selected departments and remembers the pair. The calculated fields ask
// for it on every row, but with 3 departments an item costs 6 procedure calls once, however many
// rows it has. With no department selected both balances are 0.
std::pair<double, double> TPrRealizPrecGrupIzrSanAtlik::Atlikumi(qint64 prece) {
    const auto it = m_atlikumi.constFind(prece);
    if (it != m_atlikumi.constEnd()) return *it;
    // in the run's snapshot, so the balances agree with the movements the same lines print
    std::pair<double, double> a{0, 0};
    for (const qint64 n : IezimetasNodalas) {
        // The opening balance is that of the day before the period, so movements of the first day
        // count as movements and not as opening stock. The closing balance includes the last day.
        a.first += ZovadeAtlikumsProc(Savienojums(), &Lasisana(), int(prece), int(n), DatumsNo.addDays(-1));
        a.second += ZovadeAtlikumsProc(Savienojums(), &Lasisana(), int(prece), int(n), DatumsLidz);
    }
    m_atlikumi.insert(prece, a);
    return a;
}

// Stores one named option and returns true; an unknown name changes nothing and returns false. The
// values take effect at the next PirmsVaicajuma.
bool TPrRealizPrecGrupIzrSanAtlik::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("Grupesana"))
        Grupesana = vertiba.toInt();
    else if (nosaukums == QLatin1String("AtskaitesVeids"))
        AtskaitesVeids = vertiba.toInt();
    else if (nosaukums == QLatin1String("Apstiprinasana"))
        Apstiprinasana = vertiba.toInt();
    else if (nosaukums == QLatin1String("NemtAtgriesanu"))
        NemtAtgriesanu = vertiba.toBool();
    else if (nosaukums == QLatin1String("AriBezRealizacijas"))
        AriBezRealizacijas = vertiba.toBool();
    else if (nosaukums == QLatin1String("IezimetasNodalas"))
        IezimetasNodalas = AtslegasNoOpcijas(vertiba);
    else
        return false;
    return true;
}
