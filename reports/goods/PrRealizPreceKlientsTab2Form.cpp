/*
 * Prints a cross table of sold quantities with goods in the rows and customers, optionally split
 * by unit or delivery address, in the columns. Before each run PirmsVaicajuma sets the title and
 * calls VeidotKolonnas, whose own query decides which customer stands in which column. The main
 * query, put together from BazesSql and OrderBy, then returns one row per goods item and customer.
 * onCalcFields moves the row's quantity into the matching column, and the group footer prints the
 * sums. Both queries share SarakstuNosacijumi for their list conditions and SaistitSarakstus for
 * the values, so the two must change together.
 */
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

constexpr double NosPlatums = 60, KopaPlatums = 13, KolPlatums = 9.5;

// Left edge of customer column k, counted from 0, after the name and total columns: column 0
// starts at 60 + 13 = 73 and column 2 at 92. For k equal to the number of columns it gives the
// right edge of the table.
double KolonnasX(int k) {
    return NosPlatums + KopaPlatums + k * KolPlatums;
}

// Top of the first selection line, just under the title, which takes 8 to 13 in the same band.
constexpr double AtlasesSakums = 14;

// Converts a list entry for binding: text stays text and everything else becomes a 64-bit key.
db::Value Vertiba(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return v.toString();
    return v.toLongLong();
}

// Builds the placeholders of an IN list: prefix KLS with 3 entries gives ":KLS0,:KLS1,:KLS2".
// SaistitSarakstus binds the same names, counted from 0. No entries give an empty text and thus an
// invalid IN(), so callers test the list first.
QString Vietas(const char* prefikss, qsizetype skaits) {
    QStringList v;
    for (qsizetype i = 0; i < skaits; ++i)
        v << QStringLiteral(":%1%2").arg(QLatin1String(prefikss)).arg(i);
    return v.join(QLatin1Char(','));
}

} // namespace

TPrRealizPreceKlientsTab2::TPrRealizPreceKlientsTab2(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizPreceKlientsTab2"),
                  QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē")) {
    QuickRep1.page.landscape = true;
    // The report is printed even when the selection has no rows.
    QuickRep1.printIfEmpty = true;
    BezHronometra = true;
    const double platums = KolonnasX(KolonnuSkaits);

    // no page header: the title band, printed once, carries the selection lines, the title, page, time
    // and firm
    QRBand5->enabled = false;
    QRBand5->height = 0;
    AtlasesJosla(QuickRep1, QRBand1, RealizAtlasesEtiketes(), nullptr);
    QRBand1
        ->addSysData(QStringLiteral("QRSysData2"), platums - 50, 0, 50, 4, rep::SysDataKind::PageNumber,
                     QStringLiteral("Lappuse : "))
        ->align = Qt::AlignRight;
    QRBand1
        ->addSysData(QStringLiteral("QRSysData1"), platums - 70, 4, 70, 4, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->align = Qt::AlignRight;
    rep::Element* virsraksts =
        QRBand1->addSysData(QStringLiteral("QRSysData3"), 0, 8, platums, 5, rep::SysDataKind::Title);
    virsraksts->align = Qt::AlignHCenter;
    virsraksts->font = rep::defaultFont(10, true);
    // The firm's name is fetched when the label prints; the caption given here is only a
    // placeholder.
    QRBand1->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 110, 4, QStringLiteral("shISIORGNOS"))->onPrint =
        [this](QString& teksts) { teksts = FormasFirma(*this).ISIORGNOS; };

    // the column captions: the first cell names both axes
    hdKlienti = QRBand3;
    hdKlienti->name = QStringLiteral("hdKlienti");
    hdKlienti->height = 14;
    hdKlienti->frame.top = hdKlienti->frame.bottom = true;
    const QFont mazs = rep::defaultFont(8);
    rep::Element* e = hdKlienti->addLabel(QStringLiteral("QRLabel1"), 0, 1, NosPlatums, 4,
                                          QStringLiteral("Klienta nosaukums"));
    e->align = Qt::AlignRight | Qt::AlignTop;
    e->font = mazs;
    hdKlienti->addLabel(QStringLiteral("QRLabel2"), 0, 9, NosPlatums, 4, QStringLiteral("Preču nosaukums"))
        ->font = mazs;
    e = hdKlienti->addLabel(QStringLiteral("QRLabel3"), NosPlatums, 1, KopaPlatums, 4,
                            QStringLiteral("Kopā"));
    e->align = Qt::AlignHCenter | Qt::AlignTop;
    e->font = mazs;
    // VeidotKolonnas finds these captions by name, KlNos1 onwards, and replaces the dash. The
    // captions may stretch because code, name and address rarely fit a width of 9.2.
    for (int k = 0; k < KolonnuSkaits; ++k) {
        e = hdKlienti->addLabel(QStringLiteral("KlNos%1").arg(k + 1), KolonnasX(k), 0.5, KolPlatums - 0.3, 13,
                                QStringLiteral("-"));
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        e->font = mazs;
        e->stretch = true;
    }
    // With BezVirsrakstiem set, the captions print only the first time in a run; otherwise they
    // print every time. PirmaGalva is cleared after the decision, and PirmsVaicajuma sets it again
    // for the next run.
    hdKlienti->beforePrint = [this] {
        const bool drukat = !(BezVirsrakstiem && !PirmaGalva);
        PirmaGalva = false;
        return drukat;
    };

    // each row's quantity in its column; the rows themselves never print
    for (int k = 1; k <= KolonnuSkaits; ++k)
        ReportSQL.addCalcField(QStringLiteral("Daudzums%1").arg(k), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShGnos"), db::FieldType::Text, 200);
    // Puts the row's quantity into the column of its customer and clears the others. If column 3
    // belongs to customer 57, a row of that customer with quantity 4 sets Daudzums3 to 4. A row
    // whose customer has no column leaves all of them empty and so adds to no total.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const qint64 klients = ds.field(u"ISKLIENT").asInt64();
        const QString atslega = ds.field(u"ADRESEFREE").asString();
        for (int k = 0; k < KolonnuSkaits; ++k) {
            auto f = ds.field(QStringLiteral("Daudzums%1").arg(k + 1));
            // Unused columns hold key 0, so a row with customer 0 must not match them. When the
            // table is split, the unit or address must match too, since one customer can then own
            // several columns.
            if (KolonnuKlienti[size_t(k)] == klients && klients != 0 &&
                (!Dalijums() || KolonnuAtslegas[size_t(k)] == atslega))
                f.setValue(ds.field(u"DAUDZUMS").asDouble());
            else
                f.clear();
        }
        ds.field(u"ShGnos").setValue(ds.field(u"ARTIKULS").asString().trimmed() + QLatin1Char(' ') +
                                     ds.field(u"PRECE").asString());
    };
    // The query rows are only carriers for the sums; what the reader sees as a table row is the
    // footer of QRGroup2.
    QRBand2->height = 0;

    QRGroup1 = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISAGENTS")}, 6, 0);
    QRGroup1->header()
        ->addLabel(QStringLiteral("QRLabelAgents"), 0, 1, 34, 4, QStringLiteral("Maršruts/Aģents :"))
        ->font = rep::defaultFont(9, true);
    QRGroup1->header()
        ->addField(QStringLiteral("QRDBTextAgents"), 35, 1, 120, 4, QStringLiteral("AGENTS"))
        ->font = rep::defaultFont(9, true);
    // One table row per goods item. The query returns either a single agent or the constant 0, so
    // adding the agent key shifts all item keys equally: with agent 5, items 10 and 11 give 15 and
    // 16, and the break still falls where the item changes.
    QRGroup2 = QuickRep1.addGroup(
        QStringLiteral("QRGroup2"),
        [this] {
            return QVariant(
                qlonglong(ReportSQL.field(u"ISAGENTS").asInt64() + ReportSQL.field(u"ISN").asInt64()));
        },
        0, 4.5);
    bndGrupasBeigas = QRGroup2->footer();
    bndGrupasBeigas->name = QStringLiteral("bndGrupasBeigas");
    bndGrupasBeigas->frame.bottom = true;
    bndGrupasBeigas->addField(QStringLiteral("ShGnos"), 0, 0.3, NosPlatums, 4, QStringLiteral("ShGnos"))
        ->font = mazs;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("QRLabelKopa"), 0, 1, NosPlatums, 4, QStringLiteral("Kopā atskaitē : "))
        ->font = rep::defaultFont(8, true);
    for (int k = 0; k < KolonnuSkaits; ++k) {
        const QString lauks = QStringLiteral("Daudzums%1").arg(k + 1);
        // RSum restarts with each goods item, while KSum has no group and runs through the whole
        // report. Both read the same calculated field.
        m_rinda[size_t(k)] = QuickRep1.addSum(QStringLiteral("RSum%1").arg(k + 1), lauks, QRGroup2);
        m_kopa[size_t(k)] = QuickRep1.addSum(QStringLiteral("KSum%1").arg(k + 1), lauks);
        // Needed because the detail rows are never printed, and the sums must count them all the
        // same.
        for (rep::Sum* s : {m_rinda[size_t(k)], m_kopa[size_t(k)]})
            s->includeSuppressed = true;
        bndGrupasBeigas
            ->addSum(QStringLiteral("QRExprR%1").arg(k + 1), KolonnasX(k), 0.3, KolPlatums - 0.3, 4,
                     m_rinda[size_t(k)], QStringLiteral("#.###"))
            ->align = Qt::AlignRight;
        QRBand4
            ->addSum(QStringLiteral("QRExprK%1").arg(k + 1), KolonnasX(k), 1, KolPlatums - 0.3, 4,
                     m_kopa[size_t(k)], QStringLiteral("#.###"))
            ->align = Qt::AlignRight;
    }
    // Adds up the column sums, so the total beside a goods item always agrees with the columns
    // shown. The expressions below keep their own copy of this function, as the local one ends
    // with the constructor.
    const auto summa = [](const std::array<rep::Sum*, KolonnuSkaits>& s) {
        double v = 0;
        for (const rep::Sum* x : s)
            v += x->value();
        return QVariant(v);
    };
    bndGrupasBeigas
        ->addExpression(
            QStringLiteral("shRindasSumma"), NosPlatums, 0.3, KopaPlatums - 0.5, 4,
            [this, summa] { return summa(m_rinda); }, QStringLiteral("0.0"))
        ->align = Qt::AlignRight;
    QRBand4
        ->addExpression(
            QStringLiteral("shKopSumma"), NosPlatums, 1, KopaPlatums - 0.5, 4,
            [this, summa] { return summa(m_kopa); }, QStringLiteral("0.0"))
        ->align = Qt::AlignRight;
    for (rep::Element* x : {bndGrupasBeigas->element(QStringLiteral("shRindasSumma")),
                            QRBand4->element(QStringLiteral("shKopSumma"))})
        x->font = mazs;
}

// Stores one named option; an unknown name returns false and changes nothing. StrukturvDalijums
// takes precedence over AdresuDalijums wherever the statements are built, should both be set.
bool TPrRealizPreceKlientsTab2::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("Apstiprinasana"))
        Apstiprinasana = vertiba.toInt();
    else if (nosaukums == QLatin1String("AgentaISN"))
        AgentaISN = vertiba.toLongLong();
    else if (nosaukums == QLatin1String("KlientuSaraksts"))
        KlientuSaraksts = vertiba.toList();
    else if (nosaukums == QLatin1String("DalijumaSaraksts"))
        DalijumaSaraksts = vertiba.toList();
    else if (nosaukums == QLatin1String("StrukturvDalijums"))
        StrukturvDalijums = vertiba.toBool();
    else if (nosaukums == QLatin1String("AdresuDalijums"))
        AdresuDalijums = vertiba.toBool();
    else if (nosaukums == QLatin1String("BezVirsrakstiem"))
        BezVirsrakstiem = vertiba.toBool();
    else if (nosaukums == QLatin1String("TabulasDala"))
        TabulasDala = vertiba.toString();
    else
        return false;
    return true;
}

// The mapping is used in VeidotKolonnas too, so that the column query translates the conditions
// with the same columns.
db::ColumnList TPrRealizPreceKlientsTab2::Kolonnas() const {
    return RealizKlientuKolonnas();
}

// VeidotKolonnas adds the same list to the column query; a condition left out there would produce
// columns for customers without rows. AgentuWhere is not in the list: the agent is limited through
// AgentaISN in SarakstuNosacijumi.
std::vector<const db::Condition*> TPrRealizPreceKlientsTab2::Nosacijumi() const {
    return {&PrecuGrupuWhere,   &NodaluWhere,       &PrecuWhere,        &KlientuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere};
}

// Conditions for the agent, the customer list, the split and the approval state, appended to both
// queries. Each part starts with AND, so the text has to follow an existing WHERE condition. A
// placeholder is written only where SaistitSarakstus also binds a value.
QString TPrRealizPreceKlientsTab2::SarakstuNosacijumi() const {
    QString s;
    if (AgentaISN != 0) s += QStringLiteral(" AND O_PAVOUT.ISAGENTS=:ISAGENTS ");
    // An empty customer list means no restriction.
    if (!KlientuSaraksts.isEmpty())
        s += QStringLiteral(" AND O_PAVOUT.ISKLIENT IN(") + Vietas("KLS", KlientuSaraksts.size()) +
             QStringLiteral(") ");
    if (StrukturvDalijums) {
        // the hub passes the units of the block; none would leave no valid list, so every unit counts
        if (!DalijumaSaraksts.isEmpty())
            s += QStringLiteral(" AND O_PAVOUT.ISKLSTRV IN(") + Vietas("DAL", DalijumaSaraksts.size()) +
                 QStringLiteral(") ");
    } else if (AdresuDalijums) {
        // The brackets hold the OR parts together; without them the OR would bypass the conditions
        // before it. Waybills without an address are kept beside the listed ones, and with an
        // empty list only they remain.
        s += QStringLiteral(" AND (");
        if (!DalijumaSaraksts.isEmpty())
            s += QStringLiteral("  O_PAVOUT.ADRESEFREE IN(") + Vietas("DAL", DalijumaSaraksts.size()) +
                 QStringLiteral(") OR ");
        s += QStringLiteral(" O_PAVOUT.ADRESEFREE IS NULL OR O_PAVOUT.ADRESEFREE='') ");
    }
    // approved: every flag other than 'T', an empty or missing one included
    if (Apstiprinasana == 1)
        s += QStringLiteral(" AND (O_PAVOUT.NELEGALIZ IS NULL OR O_PAVOUT.NELEGALIZ<>'T')");
    // 1 keeps approved waybills, 2 the others, and a different value adds no condition. The NULL
    // test above is needed because NULL<>'T' is not true in SQL.
    if (Apstiprinasana == 2) s += QStringLiteral(" AND O_PAVOUT.NELEGALIZ='T'");
    return s;
}

// Binds the values for the placeholders of SarakstuNosacijumi under the same tests and numbering.
// It is a template because it serves both the db::Query of the columns and ReportSQL.
template <class Q> void TPrRealizPreceKlientsTab2::SaistitSarakstus(Q& q) const {
    if (AgentaISN != 0) q.setParam(QStringLiteral("ISAGENTS"), db::Value(qint64(AgentaISN)));
    for (qsizetype i = 0; i < KlientuSaraksts.size(); ++i)
        q.setParam(QStringLiteral("KLS%1").arg(i), Vertiba(KlientuSaraksts[i]));
    // Without a split the DAL names are not in the statement, so they are not bound even if the
    // list has entries.
    if (Dalijums())
        for (qsizetype i = 0; i < DalijumaSaraksts.size(); ++i) {
            const QVariant& v = DalijumaSaraksts[i];
            // units are keys, addresses texts, whatever type the caller's list carries
            q.setParam(QStringLiteral("DAL%1").arg(i),
                       StrukturvDalijums ? db::Value(v.toLongLong()) : db::Value(v.toString()));
        }
}

// Sets up one run: title, columns, agent heading and selection lines. The columns have to be known
// before the first row is read, because onCalcFields compares each row with them.
void TPrRealizPreceKlientsTab2::PirmsVaicajuma() {
    const QString forma = QStringLiteral("TPrRealizPreceKlientsTab2");
    QString virsraksts;
    // The unit split decides the title first, then the agent together with the address split, then
    // the agent alone. An address split without an agent gets the title for reports without an
    // agent.
    if (StrukturvDalijums)
        virsraksts = TranslateLine(forma, QStringLiteral("QuickRepBeforePrintH1"),
                                   QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma "
                                                  "izteiksmē ar struktūrvienību dalījumu"));
    else if (AgentaISN != 0 && AdresuDalijums)
        virsraksts = TranslateLine(forma, QStringLiteral("QuickRepBeforePrintH3"),
                                   QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma "
                                                  "izteiksmē ar adrešu dalījumu"));
    else if (AgentaISN != 0)
        virsraksts = TranslateLine(
            forma, QStringLiteral("QuickRepBeforePrintH4"),
            QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē"));
    else
        virsraksts = TranslateLine(
            forma, QStringLiteral("QuickRepBeforePrintH2"),
            QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē bez aģenta"));
    QuickRep1.title = virsraksts + QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) +
                      QLatin1Char('-') + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    // Names the part of the table when the caller prints it in several blocks; an empty text adds
    // nothing, not even the comma.
    if (!TabulasDala.isEmpty()) QuickRep1.title += QStringLiteral(", ") + TabulasDala;

    VeidotKolonnas();

    const bool arAgentu = AgentaISN != 0;
    QRGroup1->header()->enabled = arAgentu;
    // Without an agent the query returns 0 as agent key, so the group gets no fields and its
    // header is switched off above.
    QRGroup1->fields = arAgentu ? QStringList{QStringLiteral("ISAGENTS")} : QStringList{};
    AtlasesRindas();
    PirmaGalva = true;
}

// Places the selection lines that have a condition directly under each other and hides the rest.
// With two conditions set, they stand at 14 and 18.5, y ends at 23 and the band is 24 high; with
// none it is 15 high.
void TPrRealizPreceKlientsTab2::AtlasesRindas() {
    const db::Condition* const nosacijumi[] = {&NodaluWhere,       &KlGrupuWhere,      &KlientuWhere,
                                               &AgentuWhere,       &PrecuGrupuWhere,   &Papild1GrupuWhere,
                                               &Papild2GrupuWhere, &Papild3GrupuWhere, &PrecuWhere};
    double y = AtlasesSakums;
    // The two lists are matched by position only. A label added or moved in RealizAtlasesEtiketes
    // needs the same change in the array above, or a line would show or hide by another line's
    // condition.
    const auto& joslas = RealizAtlasesEtiketes(); // in the order of the conditions above
    for (size_t i = 0; i < joslas.size(); ++i) {
        const QString e = QString::fromLatin1(joslas[i].first);
        const bool drukat = !nosacijumi[i]->isEmpty();
        // Caption and value are two elements, the first named with the ending Teksts. A hidden
        // pair is moved as well but does not advance y.
        for (rep::Element* x : {QuickRep1.element(e + QStringLiteral("Teksts")), QuickRep1.element(e)}) {
            x->enabled = drukat;
            x->top = y;
        }
        if (drukat) y += 4.5;
    }
    QRBand1->height = y + 1;
}

// Finds the customers that occur in the selection and assigns them to columns in order of name. It
// must apply the same restrictions as the main query, otherwise quantities would lack a column or
// columns would stay empty.
void TPrRealizPreceKlientsTab2::VeidotKolonnas() {
    // All three variants return five fields in the same order: customer key, name, code, unit key,
    // and unit name or address. The reading loop and the ORDER BY numbers depend on these
    // positions, so the variant without a split fills the last two with constants.
    QString sql = QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.IDKODS, ");
    if (StrukturvDalijums)
        sql += QStringLiteral("O_PAVOUT.ISKLSTRV,  N_KL_STRV.GNOS ADRESEFREE ");
    else if (AdresuDalijums)
        sql += QStringLiteral("0 ISKLSTRV, COALESCE(O_PAVOUT.ADRESEFREE, '') ADRESEFREE ");
    else
        sql += QStringLiteral("0 ISKLSTRV, CAST(' ' AS VARCHAR(250)) ADRESEFREE ");
    sql += QStringLiteral(
        "FROM O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
        "N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA "
        "= "
        "N_PRGRUP.ISN");
    if (StrukturvDalijums) sql += QStringLiteral(" JOIN N_KL_STRV ON O_PAVOUT.ISKLSTRV = N_KL_STRV.ISN");
    sql += QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    // The conditions are merged into one object so that the parameter names in its text and those
    // in params() belong together.
    db::Condition atlase;
    for (const db::Condition* n : Nosacijumi())
        atlase.add(*n);
    if (!atlase.isEmpty()) sql += QStringLiteral(" AND ") + atlase.sql(Kolonnas());
    sql += SarakstuNosacijumi();
    // Grouping leaves one line per future column. Sorting is by customer name, then unit name or
    // address; the customer key comes last to keep customers of equal name in a fixed order.
    if (StrukturvDalijums)
        sql += QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.IDKODS, N_KL_STRV.GNOS, "
                              "O_PAVOUT.ISKLSTRV ORDER BY 2, 5, 1 ");
    else if (AdresuDalijums)
        sql += QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.IDKODS, "
                              "COALESCE(O_PAVOUT.ADRESEFREE, '') ORDER BY 2, 5, 1 ");
    else
        sql += QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.IDKODS ORDER BY 2, 1 ");
    m_kolonnuVaicajums = sql;

    db::Query q(Savienojums(), sql);
    const db::Params vertibas = atlase.params();
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        q.setParam(nosaukums, vertiba);
    // This query has its own names, DAT_NO and DAT_LIDZ, while the main query uses DATNO and
    // DATLIDZ.
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    SaistitSarakstus(q);
    q.open();
    // The lines are copied as text first, so that their number is known before any column is
    // filled and the query can be closed.
    std::vector<std::array<QString, 5>> rindas;
    for (; !q.eof(); q.next())
        rindas.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                          q.field(3).asString(), q.field(4).asString()});
    q.close();
    if (rindas.size() > size_t(KolonnuSkaits))
        Zinot(TranslateLine(QStringLiteral("PrRealizPreceKlientsTab2"),
                            QStringLiteral("QuickRep1BeforePrint1"),
                            QStringLiteral("Klientu skaits pārsniedz 21 !!!")));

    // Everything is reset because a run with fewer customers would otherwise keep columns of the
    // previous one. The 0 marks a column as unused for onCalcFields.
    KolonnuKlienti.fill(0);
    for (QString& a : KolonnuAtslegas)
        a.clear();
    for (int k = 0; k < KolonnuSkaits; ++k)
        QuickRep1.element(QStringLiteral("KlNos%1").arg(k + 1))->caption = QStringLiteral("-");
    // Fills columns from the left and stops at the last one; customers beyond it get no column,
    // and their quantities appear nowhere in the table.
    for (size_t k = 0; k < rindas.size() && k < size_t(KolonnuSkaits); ++k) {
        const std::array<QString, 5>& r = rindas[k];
        // The caption reads code, customer name, then unit name or address.
        QuickRep1.element(QStringLiteral("KlNos%1").arg(k + 1))->caption =
            r[2] + QLatin1Char(' ') + r[1] + QLatin1Char(' ') + r[4];
        KolonnuKlienti[k] = r[0].toLongLong();
        // Must be the same text that BazesSql returns as ADRESEFREE: the unit key written as text
        // in a unit split, otherwise the address. The unit's name serves the caption only.
        KolonnuAtslegas[k] = StrukturvDalijums ? r[3] : r[4];
    }
}

// The main query up to its last list condition. It contains SUM but no GROUP BY, which OrderBy
// supplies, so that further conditions can still follow the WHERE part.
QString TPrRealizPreceKlientsTab2::BazesSql() const {
    const bool arAgentu = AgentaISN != 0;
    // Without an agent, constants take the place of the key and name, so that the groups and
    // fields which read ISAGENTS and AGENTS work in both cases.
    QString sql = arAgentu ? QStringLiteral("SELECT O_PAVOUT.ISAGENTS,  N_AGENTS.GNOS AGENTS, ")
                           : QStringLiteral("SELECT 0 ISAGENTS, CAST(' ' AS VARCHAR(60)) AGENTS, ");
    sql += QStringLiteral(" N_KLIENT.GNOS KLIENTS, O_PAVOUT.ISKLIENT, N_KLPREC.ARTIKULS, N_KLPREC.ISN, ");
    // The unit key is cast to text because onCalcFields compares ADRESEFREE as text with the
    // column's key, for example "12" with "12".
    if (StrukturvDalijums)
        sql += QStringLiteral("CAST(O_PAVOUT.ISKLSTRV AS VARCHAR(250)) ADRESEFREE, ");
    else if (AdresuDalijums)
        sql += QStringLiteral("O_PAVOUT.ADRESEFREE, ");
    else
        sql += QStringLiteral(" CAST(' ' AS VARCHAR(250)) ADRESEFREE, ");
    // a waybill whose agent has no row still counts: the agent is joined outer
    sql += QStringLiteral(
        "N_KLPREC.GNOS PRECE, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PRCOUT JOIN O_PAVOUT ON "
        "O_PRCOUT.ISPAVOUT = "
        "O_PAVOUT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
        "N_KLIENT.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN LEFT JOIN N_AGENTS ON "
        "O_PAVOUT.ISAGENTS = N_AGENTS.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ");
    return sql + SarakstuNosacijumi();
}

// Supplies both GROUP BY and ORDER BY. The grouping has to name every column that BazesSql selects
// outside SUM, so a column added there must be added here as well.
QString TPrRealizPreceKlientsTab2::OrderBy(int) const {
    const bool arAgentu = AgentaISN != 0;
    const QString dalijums = StrukturvDalijums ? QStringLiteral(", O_PAVOUT.ISKLSTRV")
                             : AdresuDalijums  ? QStringLiteral(", O_PAVOUT.ADRESEFREE")
                                               : QString();
    // Goods sort before customers, since all rows of an item have to be adjacent: QRGroup2 starts
    // a new table row whenever the item changes. The item key in the order keeps two items with
    // equal article and name from mixing.
    return QStringLiteral(" GROUP BY ") +
           (arAgentu ? QStringLiteral(" O_PAVOUT.ISAGENTS, N_AGENTS.GNOS, ") : QString()) +
           QStringLiteral(
               "N_KLIENT.GNOS, O_PAVOUT.ISKLIENT, N_KLPREC.ARTIKULS, N_KLPREC.ISN, N_KLPREC.GNOS") +
           dalijums + QStringLiteral(" ORDER BY ") +
           (arAgentu ? QStringLiteral(" N_AGENTS.GNOS, O_PAVOUT.ISAGENTS, ") : QString()) +
           QStringLiteral(
               " N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN, N_KLIENT.GNOS, O_PAVOUT.ISKLIENT") +
           dalijums;
}

// The base class binds its own parameters first; then the agent and list values follow, for the
// placeholders that BazesSql added through SarakstuNosacijumi.
void TPrRealizPreceKlientsTab2::Parametri() {
    TPrAtskaite::Parametri();
    SaistitSarakstus(ReportSQL);
}
